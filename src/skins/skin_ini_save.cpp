// ALT K: the look in force written back into the current skin's settings file.
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "config/language.h"
#include "config/paths.h"
#include "config/settings_store.h"
#include "core/korva.h"
#include "skins/skin_loader.h"
#include "skins/skin_values.h"

namespace korva {

namespace {

namespace fs = std::filesystem;

constexpr int kMessageLineWritten = 103;

struct IniWrite {
  const char* section;
  const char* key;
  std::string value;
};

std::string YesNo(bool yes) { return yes ? "O" : "N"; }

// The keys that the main window holds, in the order the file lists them; the others keep
// what the file has.
std::vector<IniWrite> LookInForce(const Korva& k) {
  const SkinsState& s = k.skins;
  const DisplayControls& d = k.machine.display;
  const char sep = k.shell.DecimalSeparator;
  std::vector<IniWrite> w = {
      {"Parametres", "Mode", EntryModeName(k.machine.CalcMode)},
      {"Parametres", "Couleur1", StoredColourText(s.KeyFrameColour)},
      {"Parametres", "Couleur2", StoredColourText(s.UserKeyLabelColour)},
      {"Parametres", "Couleur3", StoredColourText(s.IndicatorColour)},
      {"Parametres", "Couleur4", StoredColourText(s.KeyCodeColour)},
      {"Parametres", "Diodes", k.skins.glyphs.DigitSetName},
      {"Cadre", "Top", IntegerText(s.carrebase.Top)},
      {"Cadre", "Height", IntegerText(s.carrebase.Height)},
      {"Cadre", "Left", IntegerText(s.carrebase.Left)},
      {"Cadre", "Width", IntegerText(s.carrebase.Width)},
      {"Cadre", "Thick", IntegerText(s.carrebase.BorderWidth)},
      {"Cadre", "Visible", YesNo(s.carrebase.BorderVisible)},
      {"Display", "Top", IntegerText(d.D[0].Top)},
      {"Card", "Present", YesNo(s.CardLabelsOnCalculator)},
      {"Reader", "Left", IntegerText(s.carte2.Left)},
      {"Reader", "Top", s.carte.Top == 1350 ? "" : IntegerText(s.carte.Top)},
      {"Reader", "Color", s.carte.ForeColor == s.Panneau.ForeColor ? "" : StoredColourText(s.carte.ForeColor)},
  };
  const FaceControl& caption = s.Label12;
  if (caption.Caption != "Texas Instruments") w.push_back({"Reader", "Text", caption.Caption});
  w.push_back({"Reader", "Text_Color", StoredColourText(caption.ForeColor)});
  w.push_back({"Reader", "Font", caption.FontName});
  w.push_back({"Reader", "Bold", caption.FontBold ? "True" : "False"});
  w.push_back({"Reader", "Italic", caption.FontItalic ? "True" : "False"});
  w.push_back({"Reader", "Size", LocaleNumberText(caption.FontSize, sep)});
  // The help icon is left unstated only where the loader puts an unstated icon for the
  // reader written above; anywhere else its place is written, so that the file applied
  // again gives the same face.
  const FaceControl& help = s.Picture20;
  w.push_back({"Help", "Left", help.Left == UnstatedHelpLeft(s) ? "" : IntegerText(help.Left)});
  w.push_back({"Help", "Top", help.Top == UnstatedHelpTop(s) ? "" : IntegerText(help.Top)});
  return w;
}

// Writes every key into a copy beside the file and puts the copy in its place only when all
// of them were written, so that a failure leaves the file as it was.
bool WriteAllOrNothing(Korva& k, const std::string& ini, const std::vector<IniWrite>& writes) {
  std::error_code ec;
  const fs::path target(ini);
  const fs::path work(ini + ".saving");
  fs::remove(work, ec);
  if (fs::exists(target, ec)) {
    fs::copy_file(target, work, fs::copy_options::overwrite_existing, ec);
    if (ec) return false;
  }
  bool ok = true;
  for (const IniWrite& w : writes) {
    if (WriteConfigValue(k, w.section, w.key, w.value, work.string()) != "1") {
      ok = false;
      break;
    }
  }
  if (ok) {
    fs::rename(work, target, ec);
    ok = !ec;
  }
  if (!ok) fs::remove(work, ec);
  return ok;
}

}  // namespace

void SaveSkinIni(Korva& k) {
  const std::string& name = k.skins.SkinName;
  if (name.empty() || !IsPlainFileName(name)) return;
  const std::string ini = SkinFilePath(k, name + ".ini");
  const bool written = WriteAllOrNothing(k, ini, LookInForce(k));
  if (written) {
    k.host.ShowMessage(name + ".ini " + LanguageLineOr(k, kMessageLineWritten, "enregistré") + " !", "Korva");
  } else {
    k.host.ShowMessage(name + OurText(k, ".ini : écriture impossible, le fichier n'a pas changé !",
                                      ".ini: cannot be written, the file has not changed!"),
                       "Korva");
  }
}

}  // namespace korva
