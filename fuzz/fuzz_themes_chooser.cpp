// The themes chooser's lists: the input's lines name the files of the Themes folder (and,
// for the button page, of the Buttons folder); every line that can be a file name becomes
// a small file, the later ones with the input's bytes. The chooser lists the folder on each
// page, clicks every entry, filters by each letter and entry mode. Every name a list shows
// is a file of the folder that matches the page's pattern, and the sorted list holds only
// names of the file list.
#include <algorithm>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "themes/themes_chooser.h"

using namespace korva;
using namespace korva::fuzzing;

namespace {

std::vector<std::string> FileNames(std::string_view bytes) {
  std::vector<std::string> names;
  std::size_t from = 0;
  while (from < bytes.size() && names.size() < 40) {
    std::size_t end = bytes.find('\n', from);
    if (end == std::string_view::npos) end = bytes.size();
    std::string name(bytes.substr(from, std::min<std::size_t>(end - from, 80)));
    from = end + 1;
    if (!name.empty() && name.back() == '\r') name.pop_back();
    if (name.empty() || name == "." || name == ".." || name.find_first_of(std::string("/\0", 2)) != std::string::npos) continue;
    names.push_back(name);
  }
  return names;
}

void RequireListed(const ThemesChooser& c) {
  for (const std::string& name : c.files) {
    Require(fs::exists(fs::path(c.folder) / name));
    Require(MatchesFilePattern(name, c.pattern));
  }
  for (const std::string& name : c.sorted) Require(std::find(c.files.begin(), c.files.end(), name) != c.files.end());
}

void ClickEverything(Korva& k, ThemesChooser& c) {
  RequireListed(c);
  for (std::size_t i = 0; i < c.files.size(); ++i) ClickThemesFile(k, c, static_cast<int>(i));
  for (std::size_t i = 0; i < c.sorted.size(); ++i) ClickSortedFile(k, c, static_cast<int>(i));
  ClickThemesFile(k, c, -1);
  ClickSortedFile(k, c, static_cast<int>(c.sorted.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = AsText(data, size);
  Sandbox box;
  Korva& k = box.k;
  for (const char* d : {"Themes", "Wallpapers", "Buttons", "Printers", "PC100"}) fs::create_directories(box.Data() / d);
  k.config.ResourceFolders[kThemes] = (box.Data() / "Themes").string();
  k.config.ResourceFolders[kWallpapers] = (box.Data() / "Wallpapers").string();
  k.config.ResourceFolders[kButtons] = (box.Data() / "Buttons").string();
  k.config.ResourceFolders[kPrinters] = (box.Data() / "Printers").string();
  k.config.ResourceFolders[kPC100] = (box.Data() / "PC100").string();
  std::size_t n = 0;
  for (const std::string& name : FileNames(bytes)) {
    const std::string content = n++ % 2 ? std::string(bytes.substr(0, 256)) : std::string("[Theme]\r\nFond=255\r\n");
    std::error_code ec;
    for (const char* d : {"Themes", "Buttons", "Wallpapers"}) {
      const fs::path file = box.Data() / d / name;
      if (!fs::exists(file, ec)) korva::testing::WriteFile(file, content);
    }
  }

  for (const ThemesChooserMode mode : {ThemesChooserMode::Thm, ThemesChooserMode::Bts, ThemesChooserMode::Pap}) {
    k.themes.ChooserMode = mode;
    ThemesChooser c = OpenThemesChooser(k);
    const char* folder = mode == ThemesChooserMode::Thm ? "Themes" : mode == ThemesChooserMode::Bts ? "Buttons" : "Wallpapers";
    ChooseThemesFolder(c, (box.Data() / folder).string());
    if (mode == ThemesChooserMode::Thm) {
      for (const bool rpn : {false, true}) {
        ChooseThemeEntryMode(c, rpn);
        for (std::size_t letter = 0; letter < c.letters.size(); ++letter) {
          ChooseThemeLetter(c, static_cast<int>(letter));
          ClickEverything(k, c);
        }
      }
    } else if (mode == ThemesChooserMode::Bts) {
      for (int kind = 0; kind < kButtonKindCount; kind += 5) {
        ChooseButtonKind(k, c, kind);
        ShowAllButtonPictures(c, kind % 2 == 0);
        ClickEverything(k, c);
      }
    } else {
      ClickEverything(k, c);
    }
    ChooseThemesFolder(c, (box.Data() / "missing").string());
    RequireListed(c);
  }
  return 0;
}
