#include "docs/program_sheet.h"

#include "docs/dossier.h"
#include "docs/report_output.h"

namespace korva {

void PrintProgramSheet(DocReport&, const ProgramInfo&) {}

}  // namespace korva
