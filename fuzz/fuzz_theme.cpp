// Theme files and program theme associations: the input is a theme file and, after its
// first NUL byte (which no theme holds), the association file of the program. The theme
// is loaded twice (the second load must give the same look), saved and loaded back, and
// the association is applied as opening the program does.
#include "config/settings_store.h"
#include "fuzz_support.h"
#include "themes/theme_association.h"
#include "themes/theme_files.h"

using namespace korva;
using namespace korva::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = AsText(data, size);
  const std::size_t nul = bytes.find('\0');
  const std::string thm(bytes.substr(0, nul));
  const std::string alt(nul == std::string_view::npos ? std::string_view() : bytes.substr(nul + 1));
  (void)ParseThemeAssociation(alt);

  Sandbox box;
  Korva& k = box.k;
  const fs::path themes = box.Data() / "Themes";
  for (const char* d : {"Themes", "Wallpapers", "Buttons", "Printers", "PC100"}) fs::create_directories(box.Data() / d);
  k.config.ResourceFolders[kThemes] = themes.string();
  k.config.ResourceFolders[kWallpapers] = (box.Data() / "Wallpapers").string();
  k.config.ResourceFolders[kButtons] = (box.Data() / "Buttons").string();
  k.config.ResourceFolders[kPrinters] = (box.Data() / "Printers").string();
  k.config.ResourceFolders[kPC100] = (box.Data() / "PC100").string();
  k.themes.InstallThemeFonts = true;
  korva::testing::WriteFile(themes / "fz.thm", thm);
  const std::string path = (themes / "fz.thm").string();

  LoadThemeFile(k, path);
  const ThemeLook once = CurrentThemeLook(k);
  LoadThemeFile(k, path);
  Require(CurrentThemeLook(k) == once);
  SaveThemeFile(k, (themes / "saved.thm").string());
  LoadThemeFile(k, (themes / "saved.thm").string());

  korva::testing::WriteFile(themes / "prog.alt", alt);
  k.shell.ProgramFilePath = (box.Data() / "prog.t59").string();
  WriteConfigValue(k, "Parametres", "AutoLoad", "Oui", GetConfigStore(k));
  AutoLoadProgramTheme(k);
  return 0;
}
