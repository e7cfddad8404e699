#include "docs/report_output.h"
#include "docs/report_sections.h"

namespace korva {

void PrintLabelsAndRegisterUse(DocReport&) {}

}  // namespace korva
