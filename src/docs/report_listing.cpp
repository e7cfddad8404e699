#include "docs/report_output.h"
#include "docs/report_sections.h"

namespace korva {

void PrintSourceListing(DocReport&) {}
void PrintStepTable(DocReport&) {}

}  // namespace korva
