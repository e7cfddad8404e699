#include "docs/report_output.h"
#include "docs/report_sections.h"

namespace korva {

void PrintSubPrograms(DocReport&) {}
std::vector<std::string> ReportRegisterFiles(const DocReport&) { return {}; }
void PrintRegisterTables(DocReport&, const std::vector<std::string>&) {}

}  // namespace korva
