#include "core/korva.h"
#include "docs/dossier.h"
#include "docs/program_sheet.h"
#include "docs/report_output.h"
#include "docs/report_sections.h"

namespace korva {

void RunDocumentationReport(Korva& k, const DossierChoices& choices) {
  k.notBuilt.Record(choices.Kind == DossierKind::ProgramSheet ? "PrintProgramSheet" : "PrintDocumentationReport");
}

}  // namespace korva
