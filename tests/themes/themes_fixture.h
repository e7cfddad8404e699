// A calculator with a face to dress and the resource folders a theme names: Themes,
// Wallpapers, Buttons, Printers, PC100 and Sounds beside the Skins of the skins' fixture.
#pragma once

#include <string>

#include "skins/skins_fixture.h"

namespace korva::testing {

class ThemesTest : public SkinsTest {
 protected:
  ThemesTest() {
    themes = data / "Themes";
    wallpapers = data / "Wallpapers";
    buttons = data / "Buttons";
    printers = data / "Printers";
    pc100 = data / "PC100";
    sounds = data / "Sounds";
    for (const auto& d : {themes, wallpapers, buttons, printers, pc100, sounds}) fs::create_directories(d);
    k.config.ResourceFolders[kThemes] = themes.string();
    k.config.ResourceFolders[kWallpapers] = wallpapers.string();
    k.config.ResourceFolders[kButtons] = buttons.string();
    k.config.ResourceFolders[kPrinters] = printers.string();
    k.config.ResourceFolders[kPC100] = pc100.string();
    k.config.ResourceFolders[kSounds] = sounds.string();
  }
  std::string Theme(const std::string& name, const std::string& text) {
    WriteFile(themes / name, text);
    return (themes / name).string();
  }

  fs::path themes, wallpapers, buttons, printers, pc100, sounds;
};

}  // namespace korva::testing
