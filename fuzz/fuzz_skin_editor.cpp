// A skin's settings file and its cover's list as the skin parameters editor reads them: the
// input is split in two at the first NUL byte, <skin>.ini before it and <skin>5.ini after.
// The editor opens on the skin, OK writes everything back, and the file it wrote must open
// again and write the same keys: whatever it read, it writes what it reads back.
#include "config/ini_file.h"
#include "fuzz_support.h"
#include "skins/skin_editor.h"

using namespace korva;
using namespace korva::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Sandbox box;
  Korva& k = box.k;
  const fs::path skins = box.Data() / "Skins";
  fs::create_directories(skins);
  k.config.ResourceFolders[kSkins] = skins.string();
  const std::string input(AsText(data, size));
  const std::size_t cut = input.find('\0');
  korva::testing::WriteFile(skins / "oak.ini", input.substr(0, cut));
  korva::testing::WriteFile(skins / "oak5.bmp", "x");
  if (cut != std::string::npos) korva::testing::WriteFile(skins / "oak5.ini", input.substr(cut + 1));

  SkinEditor e = OpenSkinEditor(k, "oak");
  Require(e.pageCount == 4);
  ConfirmSkinEditor(k, e);
  if (!e.closed) return 0;  // a file the store will not write (not an ini file) is reported
  SkinEditor again = OpenSkinEditor(k, "oak");
  const std::vector<IniWrite> first = SkinEditorIniWrites(k, e);
  const std::vector<IniWrite> second = SkinEditorIniWrites(k, again);
  Require(first.size() == second.size());
  // A value is written as the settings store writes it: on one line, without control
  // characters.
  for (std::size_t i = 0; i < first.size(); ++i) Require(IniValueOnOneLine(first[i].value) == second[i].value);
  Require(SkinEditorInoperantText(again) == SkinEditorInoperantText(e));
  return 0;
}
