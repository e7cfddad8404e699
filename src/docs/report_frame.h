// The documentation report's frame: the print button's work from the output's opening
// (the save dialog of the text file, or the printer's job) through the sections in their
// fixed order to the text file written or the pages handed to the printer.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace korva {

class Korva;
class DocReport;
struct DossierChoices;
struct ProgramInfo;

// The steps the frame runs, the report's sections by default. A test hands its own to
// watch the frame's order and page ends apart from what the sections write.
struct ReportSteps {
  std::function<void(DocReport&)> HeaderAndCard;
  std::function<void(DocReport&)> SourceListing;
  std::function<void(DocReport&)> StepTable;
  std::function<void(DocReport&)> LabelsAndRegisterUse;
  std::function<void(DocReport&)> SubPrograms;
  std::function<std::vector<std::string>(const DocReport&)> RegisterFiles;
  std::function<void(DocReport&, const std::vector<std::string>&)> RegisterTables;
  std::function<void(DocReport&, const ProgramInfo&)> ProgramSheet;
};
ReportSteps DefaultReportSteps();

// The report of the choices through the given steps (RunDocumentationReport, docs/dossier.h,
// runs the sections).
void RunDocumentationReport(Korva& k, const DossierChoices& choices, const ReportSteps& steps);

// The text file proposed for a program's report: the program file's name without its
// extension and ".txt"; "korva.txt" for a program without a file.
std::string ReportTextFileName(const std::string& docProgramPath);

}  // namespace korva
