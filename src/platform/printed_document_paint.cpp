#include "platform/printed_document_paint.h"

#include <QPagedPaintDevice>

namespace korva {

bool PaintPrintedDocument(QPagedPaintDevice&, const PrintedDocument&) { return false; }

}  // namespace korva
