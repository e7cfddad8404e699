#include "docs/report_frame.h"

#include "base/file_io.h"
#include "base/guarded.h"
#include "base/text_codec.h"
#include "config/paths.h"
#include "core/korva.h"
#include "docs/companion_files.h"
#include "docs/dossier.h"
#include "docs/program_sheet.h"
#include "docs/report_output.h"
#include "docs/report_sections.h"

namespace korva {
namespace {

// The logo of the enhanced layout's footer, a member of the packaged resource archive.
constexpr const char* kReportLogo = "doclogo.bmp";
// The print job's name when the program has no file.
constexpr const char* kApplicationTitle = "Korva";

// A program kept as source text is listed as that text; any other (a library-module
// program too, whose file is a .t59) as the table of its steps.
bool ListsSourceText(const std::string& docProgramPath) {
  const std::string name = UpperAscii(FileNameFromPath(docProgramPath));
  return name.ends_with(".T58") || name.ends_with(".RPN");
}

// A section that fails stops where it is and the report goes on: the font goes back to the
// report's own, and the page it left open is ended, so that the next section starts at the
// top of a page as its drawings expect.
template <class Step>
void RunSection(DocReport& report, Step&& step) {
  try {
    step();
  } catch (...) {
    report.SetFont(12.0, false);
    if (report.DocLineOnPage != 0) Guarded([&] { report.EndPage(); });
  }
}

void BlankLines(DocReport& report, int count) {
  for (int i = 0; i < count; ++i) report.Imprime(" ");
  report.DocLineOnPage += count;
}

// Asks where the text file goes: the program's name with ".txt" in the current folder.
std::optional<std::string> ChooseReportTextFile(Korva& k, const std::string& docProgramPath) {
  FileDialogRequest request;
  request.folder = k.files.CurrentFolder;
  request.fileName = ReportTextFileName(docProgramPath);
  request.defaultExtension = "txt";
  request.filters = {{"Fichier texte", {"*.txt"}}};
  const std::optional<FileDialogChoice> choice = k.host.ChooseSaveFile(request);
  if (!choice || Trim(choice->path).empty()) return std::nullopt;
  return choice->path;
}

void RunSections(Korva& k, DocReport& report, const ReportSteps& steps) {
  // The header, while the help bubble offers the program's documentation on the face.
  if (k.skins.Picture20.Visible) {
    BlankLines(report, 2);
    RunSection(report, [&] { steps.HeaderAndCard(report); });
    Guarded([&] { report.EndPage(); });
  }
  RunSection(report, [&] {
    if (ListsSourceText(report.DocProgramPath)) {
      steps.SourceListing(report);
    } else {
      steps.StepTable(report);
    }
  });
  if (report.DocLineOnPage != 0) Guarded([&] { report.EndPage(); });
  RunSection(report, [&] { steps.LabelsAndRegisterUse(report); });
  RunSection(report, [&] { steps.SubPrograms(report); });
  std::vector<std::string> files;
  Guarded([&] { files = steps.RegisterFiles(report); });
  if (!files.empty()) {
    BlankLines(report, 2);
    RunSection(report, [&] { steps.RegisterTables(report, files); });
    Guarded([&] { report.EndPage(); });
  }
}

}  // namespace

ReportSteps DefaultReportSteps() {
  ReportSteps steps;
  steps.HeaderAndCard = PrintHeaderAndCard;
  steps.SourceListing = PrintSourceListing;
  steps.StepTable = PrintStepTable;
  steps.LabelsAndRegisterUse = PrintLabelsAndRegisterUse;
  steps.SubPrograms = PrintSubPrograms;
  steps.RegisterFiles = ReportRegisterFiles;
  steps.RegisterTables = PrintRegisterTables;
  steps.ProgramSheet = PrintProgramSheet;
  return steps;
}

std::string ReportTextFileName(const std::string& docProgramPath) {
  std::string name = FileNameFromPath(Trim(docProgramPath));
  const std::size_t dot = name.find_last_of('.');
  if (dot != std::string::npos) name.erase(dot);
  if (Trim(name).empty()) name = "korva";
  return name + ".txt";
}

void RunDocumentationReport(Korva& k, const DossierChoices& choices) {
  RunDocumentationReport(k, choices, DefaultReportSteps());
}

void RunDocumentationReport(Korva& k, const DossierChoices& choices, const ReportSteps& steps) {
  const bool sheet = choices.Kind == DossierKind::ProgramSheet;
  // The program sheet goes to a printer only; the text file takes the classic layout only,
  // whatever kind the form was left on when it offered no printer.
  const bool textFile = choices.TextFile && !sheet;
  DocReport report(k, textFile, !textFile && choices.Kind == DossierKind::Enhanced);
  report.DocPageNumber = 0;
  report.DocLineOnPage = 0;
  report.DocProgramPath = FindProgramDocFile(k, "t59");

  std::string textPath;
  if (textFile) {
    const std::optional<std::string> chosen = ChooseReportTextFile(k, report.DocProgramPath);
    if (!chosen) return;  // cancelled: nothing written, nothing printed
    textPath = *chosen;
  } else {
    const std::string name = Trim(FileNameFromPath(report.DocProgramPath));
    report.printed.jobTitle = name.empty() ? kApplicationTitle : name;
    report.printed.printer = choices.Printer;
    report.SetFont(12.0, false);
    if (report.enhanced) {
      Guarded([&] { ExtractPackagedResources(k, kReportLogo); });
      report.logoPath = JoinPath(k.config.TempFolder, kReportLogo);
    }
  }

  k.host.SetHourglassPointer(true);
  if (sheet) {
    // The sheet's pages have no footer: a failing sheet only stops where it is.
    Guarded([&] { steps.ProgramSheet(report, choices.Info); });
  } else {
    RunSections(k, report, steps);
  }
  k.host.SetHourglassPointer(false);

  if (textFile) {
    WriteFileWhole(textPath, TextFileBytes(report.text));
  } else {
    k.host.PrintDocument(report.FinishedDocument());
  }
}

}  // namespace korva
