#include "docs/report_output.h"
#include "docs/report_sections.h"

namespace korva {

void PrintHeaderAndCard(DocReport&) {}
std::string DrawReportCard(DocReport&, int, const std::array<std::string, 10>&) { return ""; }

}  // namespace korva
