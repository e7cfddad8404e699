/*
 * Builds the About texts and colours afresh from the calculator's state, and sends an About
 * request either to the host's window or to the parameters panel, depending on the window width.
 */
#include "shell/about.h"

#include "config/language.h"
#include "core/korva.h"
#include "shell/build_settings.h"
#include "shell/parameters_panel_commands.h"

namespace korva {
namespace {

// Red is the low byte here: 0x0000FF is full red, while 0xFF0000 would be blue.
constexpr std::uint32_t kNameRed = 0x0000FF;

}  // namespace

AboutPageModel AboutPage(const Korva& k) {
  AboutPageModel m;
  m.Lang12 = LangCaption(k, 12, "A propos de Korva");
  m.Label15 = "Korva";
  m.Lang14 = LangCaption(k, 14, "Émulateur des calculatrices programmables Texas Instruments TI-58, TI-58C et TI-59");
  // VersionDate gives a string_view, which needs this explicit std::string before + can join it.
  m.Label18 = "Version " + std::string(VersionDate());
  m.CheckUpd = OurText(k, "Rechercher une mise à jour...", "Check for update...");
  // The page wears the theme's panel colours, which the documentation text carries.
  m.BackColor = k.skins.TexteHlp.BackColor;
  m.TextColor = k.skins.TexteHlp.ForeColor;
  m.NameColor = kNameRed;
  return m;
}

void ShowAbout(Korva& k) {
  if (k.keyboard.LrnMode) return;
  if (k.shell.WidthMode != WindowWidth::Full) {
    ShowAboutWindow(k);
    return;
  }
  ParametersPanelButton(k, 1);
}

void ShowAboutWindow(Korva& k) { k.host.ShowAboutWindow(); }

}  // namespace korva
