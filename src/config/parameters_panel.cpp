/*
 * Carries values between the calculator's variables and the text and flags of the parameters
 * panel. FillParametersPage copies them into k.config.panel, where the arrows and the speed scroll
 * bar change only what is shown. On OK, TakeParametersPage parses the fields back into the
 * variables and reports which differences still need work. ParametersPageWrites then builds the
 * settings from both the fields and the variables, so it counts on that reading having run first.
 */
#include "config/parameters_panel.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string_view>

#include "base/guarded.h"
#include "base/number_rules.h"
#include "base/text_codec.h"
#include "config/language.h"
#include "config/panel_colours.h"
#include "config/paths.h"
#include "config/settings_store.h"
#include "core/korva.h"

namespace korva {
namespace {

constexpr int kLargestWait = 32767;
constexpr int kSlowestScroll = 100;  // VScroll1 stands for 100 - speed

// FillParametersPage recognises a yes by its first letter, a capital O once upper-cased, so both
// words must keep their initials.
std::string YesNo(bool yes) { return yes ? "Oui" : "Non"; }

std::vector<std::string> Numbered(int first, int last) {
  std::vector<std::string> items;
  for (int i = first; i <= last; ++i) items.push_back(std::to_string(i));
  return items;
}

// The skins of the Skins folder: each file "<name>2.bmp" gives <name>, the part before the
// first "2." of the file name, sorted by file name, after the built-in look "".
std::vector<std::string> SkinItems(const Korva& k) {
  std::vector<std::string> files;
  std::error_code ec;
  const std::string folder = k.config.ResourceFolders[kSkins];
  if (!folder.empty()) {
    // A missing or unreadable folder sets ec and ends the loop; the names gathered so far are kept
    // and the list still has its "" entry.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      const std::string name = it->path().filename().string();
      // The length test keeps the substr start from wrapping below zero, and the disk is asked
      // about the file type only for names that already match.
      if (name.size() >= 5 && EqualsNoCase(std::string_view(name).substr(name.size() - 5), "2.bmp") &&
          it->is_regular_file(ec))
        files.push_back(name);
    }
  }
  std::sort(files.begin(), files.end());
  std::vector<std::string> items{""};
  // "Blue2.bmp" gives "Blue". The cut is at the first "2.", so "A2.12.bmp" gives "A".
  for (const std::string& f : files) items.push_back(f.substr(0, f.find("2.")));
  return items;
}

// The text as a whole number when it reads as one in the locale's way.
std::optional<double> NumberOf(const Korva& k, const std::string& text) {
  return ParseLocaleNumber(Trim(text), k.shell.DecimalSeparator);
}

// Drops the fraction toward zero (12.9 gives 12, -3.7 gives -3). The clamp comes before the cast
// because converting a double outside the range of int is undefined; NaN and infinities give 0.
int WholeOf(double v) {
  if (!std::isfinite(v)) return 0;
  return static_cast<int>(std::clamp(v, -2147483648.0, 2147483647.0));
}

// A field read as a number; a text that is not one becomes `fallback` first.
int NumericField(const Korva& k, std::string& field, const std::string& fallback) {
  // The fallback is put into the field itself, so the panel shows it and a setting written from
  // that text gets it too: "abc" in Text5 becomes "500" and 500 is returned.
  if (!NumberOf(k, field)) field = fallback;
  return WholeOf(NumberOf(k, field).value_or(0));
}

constexpr std::string_view kPrintFileQuestionMark = "LST";

// The print-file question names the print file's extension in place of "LST".
void NamePrintFileExtension(Korva& k) {
  auto& caption = k.config.language.Lang[18];
  if (!caption) return;
  // The position found in the upper-cased copy is used on the caption itself, which holds as long
  // as upper-casing keeps the length. For a file "prints.txt" the caption then reads "TXT"; a name
  // under three characters leaves it unchanged.
  const std::size_t at = UpperAscii(*caption).find(kPrintFileQuestionMark);
  const std::string& file = k.printer.paper.PrintFile.PrinterFileName;
  if (at == std::string::npos || file.size() < 3) return;
  caption->replace(at, kPrintFileQuestionMark.size(), UpperAscii(file.substr(file.size() - 3)));
}

}  // namespace

int ClampWaitMs(double ms) {
  // NaN would pass through std::clamp, as its comparisons are all false, and the cast would then
  // be undefined. Otherwise 40000 gives 32767 and -5 gives 0.
  if (std::isnan(ms)) return 0;
  return static_cast<int>(std::clamp(ms, 0.0, static_cast<double>(kLargestWait)));
}

void FillParametersPage(Korva& k) {
  ParametersPanelPages& p = k.config.panel;
  // Each group has its own guard, so a failure costs the rest of its group and the groups after it
  // are still filled.
  Guarded([&] { p.Text5 = std::to_string(k.program.PauseMs); });
  Guarded([&] { FillColourPage(k); });
  Guarded([&] { p.Combo1Items = Numbered(1, 20); });
  Guarded([&] {
    const std::string stored = UpperAscii(Trim(ReadConfigValue(k, GetConfigStore(k), "Parametres", "AutoLoad")));
    // front() needs a non-empty string, so a missing or blank setting reads as no.
    p.Check2 = !stored.empty() && stored.front() == 'O';
  });
  Guarded([&] {
    p.Combo1 = std::to_string(k.printer.PlotterLineWidth);
    p.Combo2 = k.config.LanguageCode;
    p.Combo4Items = {"600", "680"};
    p.Combo4 = k.shell.ScreenHeightMode == ScreenHeight::H600 ? "600" : "680";
    p.Combo7Items = {"AOS", "RPN"};
    p.Combo7 = EntryModeName(k.machine.CalcMode);
  });
  Guarded([&] {
    p.ModAuto = k.skins.ModeAuto;
    p.LabAuto = k.skins.CardLabelsOnCalculator;
    p.SkAper = k.skins.PreviewSkins;
    p.SkAperVisible = k.shell.WidthMode == WindowWidth::Full;
  });
  Guarded([&] {
    p.Label5 = std::to_string(k.shell.SlideSpeed);
    // The bar runs against the speed: speed 10 puts it at 90.
    p.VScroll1 = kSlowestScroll - k.shell.SlideSpeed;
  });
  Guarded([&] {
    p.Combo5Items = SkinItems(k);
    p.Combo5 = k.skins.SkinName;
  });
  Guarded([&] {
    p.Opt17 = k.files.Op17Auto;
    p.OptAcc = k.program.ModuleCodeVisible;
    p.OptEtd = k.program.ExtendedLrn;
    p.OptCom = k.program.ShowComments;
    p.OptLst = k.printer.paper.PrintFile.EraseLogOnCut;
    p.OptMaj = k.files.AskReloadAfterEdit;
    p.OptReg = k.skins.CardDataOffered;
  });
  Guarded([&] { NamePrintFileExtension(k); });
  k.changes.Touch(View::Panels);
}

void ShowParametersPageByArrow(Korva& k, int arrow) {
  static constexpr ParametersPage kTargets[] = {ParametersPage::Page3, ParametersPage::Page2,
                                                ParametersPage::Page1, ParametersPage::Page3,
                                                ParametersPage::Page2, ParametersPage::Page1};
  if (arrow < 0 || arrow >= static_cast<int>(std::size(kTargets))) return;
  // Only the page shown changes; what was typed on the other pages stays for the OK to read.
  k.config.panel.Shown = kTargets[arrow];
  k.changes.Touch(View::Panels);
}

// The calculator's SlideSpeed is left alone until the OK, which reads Label5 and not the bar:
// moving the bar to 70 shows "30", and 30 is what will be taken.
void ScrollSlideSpeed(Korva& k, int value) {
  ParametersPanelPages& p = k.config.panel;
  if (value > kSlowestScroll) {
    p.VScroll1 = kSlowestScroll;
    p.Label5 = "0";
  } else {
    p.VScroll1 = value;
    p.Label5 = std::to_string(kSlowestScroll - value);
  }
  k.changes.Touch(View::Panels);
}

void SlideParametersPanel(Korva& k, int from, int to) {
  FaceControl& panel = k.skins.Panneau;
  // Copied once, so that the step stays the same even if an event handled during the slide changes
  // the setting.
  const int speed = k.shell.SlideSpeed;
  if (speed > 0) {
    const int step = to < from ? -speed : speed;
    // The end test follows the direction of the step. From 0 to 250 at speed 100 the panel stands
    // at 0, 100 and 200, and the line after the loop brings it to 250.
    for (int left = from; step < 0 ? left >= to : left <= to; left += step) {
      panel.Left = left;
      k.changes.Touch(View::Panels);
      k.host.ProcessEvents();
    }
  }
  panel.Left = to;
  k.changes.Touch(View::Panels);
}

void ShowClosedParametersPanel(Korva& k) {
  ParametersPanelPages& p = k.config.panel;
  p.Bouton0Visible = p.Bouton1Visible = true;
  p.Shown = ParametersPage::None;
  k.changes.Touch(View::Panels);
}

// The mode and language variables are overwritten here, so the returned flags are the caller's one
// sign that they changed. The skin is only compared: SkinName keeps its old value until the caller
// applies the new one.
ParametersPageChanges TakeParametersPage(Korva& k) {
  ParametersPanelPages& p = k.config.panel;
  ParametersPageChanges changed;
  // Text5 keeps what was typed while PauseMs is clamped: "40000" gives 32767, and that is the
  // value ParametersPageWrites stores.
  k.program.PauseMs = ClampWaitMs(NumericField(k, p.Text5, "500"));
  p.Text5 = Trim(p.Text5);
  const int height = NumericField(k, p.Combo4, p.Combo4Items.empty() ? "600" : p.Combo4Items.front());
  // The taller layout serves any height but 600, as the settings read it.
  k.shell.ScreenHeightMode = height == 600 ? ScreenHeight::H600 : ScreenHeight::H680;
  const std::string mode = Trim(p.Combo7);
  // Compared before the assignment, since afterwards the two would no longer differ.
  if (mode != EntryModeName(k.machine.CalcMode)) {
    k.machine.CalcMode = EntryModeFromName(mode);
    changed.calcMode = true;
  }
  k.skins.ModeAuto = p.ModAuto;
  k.skins.PreviewSkins = p.SkAper;
  // A label that does not read as a number keeps the present speed.
  k.shell.SlideSpeed = WholeOf(NumberOf(k, p.Label5).value_or(k.shell.SlideSpeed));
  k.printer.PlotterLineWidth = NumericField(k, p.Combo1, p.Combo1Items.empty() ? "1" : p.Combo1Items.front());
  const std::string language = Trim(p.Combo2);
  if (language != k.config.LanguageCode) {
    k.config.LanguageCode = language;
    changed.language = true;
  }
  k.program.ModuleCodeVisible = p.OptAcc;
  k.program.ExtendedLrn = p.OptEtd;
  k.program.ShowComments = p.OptCom;
  k.printer.paper.PrintFile.EraseLogOnCut = p.OptLst;
  k.files.AskReloadAfterEdit = p.OptMaj;
  k.files.Op17Auto = p.Opt17;
  k.skins.CardDataOffered = p.OptReg;
  changed.skin = Trim(p.Combo5) != k.skins.SkinName;
  // The options just taken affect what the listing and the face show, so both are marked for
  // redrawing.
  k.changes.Touch(View::Listing);
  k.changes.Touch(View::Face);
  return changed;
}

// Pause and speed come from the variables, and the colours and digit set from the Ini values of
// k.skins, so TakeParametersPage and ApplyColourPage must both have run or the old values are
// written again. The other entries, bar the fixed "Ini", come straight from the page.
std::vector<IniWrite> ParametersPageWrites(const Korva& k) {
  const ParametersPanelPages& p = k.config.panel;
  const SkinsState& s = k.skins;
  // Colours are stored as decimal text: 0x0000FFFF is written as "65535".
  auto colour = [](std::uint32_t c) { return std::to_string(c); };
  return {
      {"Parametres", "AutoLoad", YesNo(p.Check2)},
      {"Parametres", "Mode", Trim(p.Combo7)},
      {"Parametres", "ModeAuto", YesNo(p.ModAuto)},
      {"Parametres", "PreviewSkins", YesNo(p.SkAper)},
      {"Parametres", "ChoixCoul", "Ini"},
      {"Parametres", "Ecran", Trim(p.Combo4)},
      {"Apparence", "Skin", Trim(p.Combo5)},
      {"Parametres", "Vitesse", std::to_string(k.shell.SlideSpeed)},
      {"Apparence", "Couleur1", colour(s.IniKeyFrameColour)},
      {"Apparence", "Couleur2", colour(s.IniUserKeyLabelColour)},
      {"Apparence", "Couleur3", colour(s.IniIndicatorColour)},
      {"Apparence", "Couleur4", colour(s.IniKeyCodeColour)},
      {"Apparence", "Diodes", s.glyphs.IniDigitSetName},
      {"Parametres", "Pause", std::to_string(k.program.PauseMs)},
      {"Parametres", "Trait", Trim(p.Combo1)},
      {"Parametres", "VoirPGM", YesNo(p.OptAcc)},
      {"Parametres", "LRNétendu", YesNo(p.OptEtd)},
      {"Parametres", "Commentaires", YesNo(p.OptCom)},
      {"Parametres", "Langue", Trim(p.Combo2)},
      {"FicPrt", "EffaceFic", YesNo(p.OptLst)},
      {"Carte", "Calculatrice", YesNo(p.LabAuto)},
  };
}

bool WriteParametersPage(Korva& k) {
  // Read before the write, which may set the flag itself. On a first failure it is false here and
  // the store's own message is enough; on a later one it is true and the warning below is shown,
  // so the user is told once each time.
  const bool toldBefore = k.config.WriteFailureReported;
  if (WriteConfigValues(k, ParametersPageWrites(k), GetConfigStore(k))) return true;
  // The store tells of its first failure of a run; a later one is told here, so that no
  // OK is lost unseen.
  if (toldBefore)
    k.host.ShowWarning(OurText(k,
                               "Les paramètres n'ont pas pu être enregistrés : ils restent affichés dans le "
                               "panneau.",
                               "The settings could not be written: they stay shown in the panel."),
                       "Korva");
  return false;
}

}  // namespace korva
