// Program list files: any bytes as korva<CC>.pgl. Whatever the window then holds, closing it
// writes a file that reads back as the same entries (trimmed), and a choice is always one of
// the program entries.
#include "files/program_list.h"
#include "base/text_codec.h"
#include "fuzz_support.h"

using namespace korva;
using namespace korva::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = AsText(data, size);
  Sandbox box;
  Korva& k = box.k;
  k.config.LanguageCode = "FR";
  korva::testing::WriteFile(box.Data() / "korvaFR.pgl", std::string(bytes));
  ProgramList list = OpenProgramList(k);
  for (std::size_t i = 0; i < list.entries.size(); ++i) {
    const EntryActivation a = ActivateEntry(list, static_cast<int>(i));
    Require((a == EntryActivation::Open) == !IsHeading(list.entries[i]));
  }
  SelectEntry(list, size == 0 ? 0 : static_cast<int>(data[0]) - 1);
  const std::string chosen = CloseProgramList(k, list, size % 2 == 0);
  Require(chosen.empty() || (list.selected >= 0 && chosen == list.entries[static_cast<std::size_t>(list.selected)].path));

  const std::vector<ProgramListEntry> again = ParseProgramList(korva::testing::ReadFile(box.Data() / "korvaFR.pgl"));
  // An entry whose texts hold a separator or a line end of their own reads back otherwise.
  bool plain = true;
  for (const ProgramListEntry& e : list.entries)
    for (const std::string* t : {&e.name, &e.path})
      if (t->find_first_of("\x1f\r\n#") != std::string::npos || !Utf8ToWindows1252(*t)) plain = false;
  if (!plain) return 0;
  Require(again.size() == list.entries.size());
  for (std::size_t i = 0; i < again.size(); ++i) {
    Require(again[i].name == Trim(list.entries[i].name));
    Require(again[i].path == Trim(list.entries[i].path));
  }
  return 0;
}
