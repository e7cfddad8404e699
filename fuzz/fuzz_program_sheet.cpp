// The program sheet of any help file and register block file: the bytes before the first
// NUL are the help file, the rest the block file of registers 0..24. Every page carries its
// number, every help row fits the 50-character column, and the pages printed are as many
// as the total every page shows.
#include <string>

#include "base/text_codec.h"
#include "docs/dossier.h"
#include "docs/program_sheet.h"
#include "docs/report_output.h"
#include "fuzz_support.h"
#include "program/program_memory.h"

using namespace korva;
using namespace korva::fuzzing;

namespace {

bool HasText(const PrintedPage& page, int x, int y, const std::string& text) {
  for (const PrintedItem& item : page.items)
    if (item.kind == PrintedItem::Kind::Text && item.x == x && item.y == y && item.text == text) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = AsText(data, size);
  const std::size_t nul = bytes.find('\0');
  Sandbox box;
  Korva& k = box.k;
  k.shell.ProgramFilePath = (box.Data() / "prog.t59").string();
  korva::testing::WriteFile(box.Data() / "prog.hlp", std::string(bytes.substr(0, nul)));
  if (nul != std::string_view::npos) korva::testing::WriteFile(box.Data() / "prog_01.wri", std::string(bytes.substr(nul + 1)));
  const int lastStep = static_cast<int>(size % 400);
  for (int s = 0; s <= lastStep; ++s) SetStep(k, s, "91", "R/S");
  k.program.area.AreaLastStep = lastStep;

  DocReport report(k, false, false);
  PrintProgramSheet(report, ProgramInfo{});
  const PrintedDocument document = report.FinishedDocument();
  const std::string total = " " + std::to_string(document.pages.size());
  for (std::size_t p = 0; p < document.pages.size(); ++p) {
    const PrintedPage& page = document.pages[p];
    const std::string number = " " + std::to_string(p + 1);
    Require((HasText(page, 5750, 350, number) && HasText(page, 6800, 350, total)) ||
            (HasText(page, 6250, 350, number) && HasText(page, 7300, 350, total)));
    for (const PrintedItem& item : page.items)
      if (item.kind == PrintedItem::Kind::Text && item.x == 2600) Require(CharCount(item.text) <= 50);
  }
  return 0;
}
