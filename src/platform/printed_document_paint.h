// Paints a document the core laid out (core/printed_document.h) on a paged device: a
// printer, or a PDF file.
#pragma once

#include "core/printed_document.h"

class QPagedPaintDevice;

namespace korva {

// Every page of the document on the device, a new device page for each after the first.
// False when the device cannot be painted on (nothing or part of it was printed).
bool PaintPrintedDocument(QPagedPaintDevice& device, const PrintedDocument& document);

}  // namespace korva
