// Documentation reports: any bytes as a program's help file, its source text and a register
// block file, reported as the classic text file. The report never stops half-way: the
// text file is written, and each of its pages ends with the form feed line.
#include "docs/dossier.h"

#include "base/file_io.h"
#include "fuzz_support.h"

using namespace korva;
using namespace korva::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(AsText(data, size));
  Sandbox box;
  Korva& k = box.k;
  for (const char* name : {"prog.hlp", "prog.t58", "prog_01.wri"}) korva::testing::WriteFile(box.Data() / name, bytes);
  k.shell.ProgramFilePath = (box.Data() / "prog.t58").string();
  k.files.CurrentFolder = box.Data().string();
  // The help bubble shows: the report begins with the help file.
  k.skins.Picture20.Visible = true;
  const std::string report = (box.Data() / "prog.txt").string();
  box.host.fileChoices.push_back(FileDialogChoice{report, 1});

  DossierChoices choices;
  choices.Kind = DossierKind::Classic;
  choices.TextFile = true;
  RunDocumentationReport(k, choices);

  const auto written = ReadWholeFile(report, 64u << 20);
  Require(written.has_value());
  Require(written->empty() || written->ends_with("\f\r\n"));
  Require(box.host.printedDocuments.empty());
  return 0;
}
