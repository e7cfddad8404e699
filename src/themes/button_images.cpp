#include "themes/button_images.h"

#include <array>

#include "base/file_io.h"
#include "base/text_codec.h"
#include "config/paths.h"
#include "core/korva.h"
#include "skins/picture_file.h"

namespace korva {

namespace {

// One button: the setting that may override it, where its picture goes, its built-in file.
struct ButtonRow {
  std::string ButtonImages::*setting;
  std::string ButtonPictures::*shown;
  const char* builtIn;
};

// In the order the built-in pictures are loaded.
constexpr std::array<ButtonRow, 11> kRows{{
    {&ButtonImages::ModuleButtonImage, &ButtonPictures::Module, "module.ico"},
    {&ButtonImages::ConfigButtonImage, &ButtonPictures::Config2, "config.ico"},
    {&ButtonImages::LogoButtonImage, &ButtonPictures::TIlogo, "tilogo.ico"},
    {&ButtonImages::SoundOnImage, &ButtonPictures::s_y, "son_yes.ico"},
    {&ButtonImages::SoundOffImage, &ButtonPictures::s_n, "son_no.ico"},
    {&ButtonImages::CutButtonImage, &ButtonPictures::I_Cut, "cut.ico"},
    {&ButtonImages::StopButtonImage, &ButtonPictures::I_Stop, "stop.ico"},
    {&ButtonImages::TraceButtonImage, &ButtonPictures::Config, "trace.ico"},
    {&ButtonImages::OnSwitchImage, &ButtonPictures::I_On, "on.bmp"},
    {&ButtonImages::OffSwitchImage, &ButtonPictures::I_Off, "off.bmp"},
    {&ButtonImages::AdvanceButtonImage, &ButtonPictures::I_Adv, "advance.ico"},
}};

// A picture that cannot be shown leaves the button with the one it had.
void LoadInto(std::string& shown, const std::string& path) {
  if (IsPictureFile(path)) shown = path;
}

}  // namespace

void LoadButtonImages(Korva& k) {
  ButtonPictures& pictures = k.themes.pictures;
  for (const ButtonRow& row : kRows) {
    ExtractPackagedResources(k, row.builtIn);
    const std::string builtIn = JoinPath(k.config.TempFolder, row.builtIn);
    if (row.shown == &ButtonPictures::I_Adv) {
      LoadInto(pictures.I_Adv, builtIn);
    } else {
      // A damaged archive leaves the button blank rather than with a picture of before.
      pictures.*row.shown = IsPictureFile(builtIn) ? builtIn : std::string();
    }
  }
  for (const ButtonRow& row : kRows) {
    const std::string override = Trim(k.themes.buttons.*row.setting);
    if (!override.empty()) LoadInto(pictures.*row.shown, override);
  }
  WindowLayout& l = k.shell.layout;
  l.AdvanceButtonLeftInPrinter = l.AdvanceButtonLeft ? kAdvanceLeftWell : kAdvanceRightWell;
  k.changes.Touch(View::Face);
  k.changes.Touch(View::Paper);
  k.changes.Touch(View::Panels);
  k.host.ProcessEvents();
}

const std::string& SpeakerPicture(const Korva& k) {
  return k.config.sounds.SoundOn ? k.themes.pictures.s_y : k.themes.pictures.s_n;
}

const std::string& TraceSwitchPicture(const Korva& k) {
  return k.machine.run.TraceOn ? k.themes.pictures.I_On : k.themes.pictures.I_Off;
}

}  // namespace korva
