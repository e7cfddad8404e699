/*
 * Turns the raw texts of the settings store into values the program can use, driven by one
 * constant table that pairs a section and key with a default and a rule. ReadSetting fetches the
 * text, finds its row and fills a RuleContext from the application's current state;
 * ApplyReadingRule then trims the text and branches on the rule. The small builders at the top
 * keep the text, flag and number of a SettingValue in agreement. Unusable text never raises an
 * error: it gives the default or the rule's fallback, and isDefault tells callers when nothing
 * usable was stored.
 */
#include "config/settings_keys.h"

#include <array>
#include <charconv>
#include <cmath>

#include "base/file_io.h"
#include "config/settings_store.h"
#include "base/text_codec.h"
#include "core/korva.h"

namespace korva {
namespace {

using R = ReadingRule;

// One row per key. Defaults are texts in the form the key's rule gives.
constexpr SettingKey kKeys[] = {
    // [Special]
    {"Special", "TempDir", "Windows", R::TempDir},
    {"Special", "Tempo", "500", R::WholeNumber},

    // [Names]: the ten resource folders, kinds 1 to 10; the default is the key itself.
    {"Names", "Buttons", "Buttons", R::FolderName},
    {"Names", "Fonts", "Fonts", R::FolderName},
    {"Names", "Printers", "Printers", R::FolderName},
    {"Names", "Programs", "Programs", R::FolderName},
    {"Names", "Skins", "Skins", R::FolderName},
    {"Names", "Sounds", "Sounds", R::FolderName},
    {"Names", "Themes", "Themes", R::FolderName},
    {"Names", "Wallpapers", "Wallpapers", R::FolderName},
    {"Names", "PC100", "PC100", R::FolderName},
    {"Names", "Music", "Music", R::FolderName},

    // [PC100]: the printer's paper.
    {"PC100", "Font", "Courier", R::Text},
    {"PC100", "Size", "12", R::SingleNumber},
    {"PC100", "TextColor", "0", R::Colour},
    {"PC100", "PaperColor", "16777215", R::Colour},
    {"PC100", "Bold", "Non", R::OTrue},
    {"PC100", "Italic", "Non", R::OTrue},
    {"PC100", "OnlyFixed", "Oui", R::NFalse},
    {"PC100", "InstallFonts", "Non", R::OTrue},

    // [Parametres]
    {"Parametres", "Pause", "500", R::WholeNumber},
    {"Parametres", "Mode", "AOS", R::Mode},
    {"Parametres", "ModeAuto", "Non", R::OTrue},
    {"Parametres", "PreviewSkins", "Oui", R::NFalse},
    {"Parametres", "ChoixCoul", "Skin", R::ChoixCoul},
    {"Parametres", "Ecran", "600", R::WholeNumber},
    {"Parametres", "Largeur", "0", R::WholeNumber},
    {"Parametres", "Top", "0", R::SingleNumber},
    {"Parametres", "Left", "", R::OptionalSingle},  // absent: centred on the screen
    {"Parametres", "Trait", "2", R::WholeNumber},
    {"Parametres", "VoirPGM", "Non", R::OTrue},
    {"Parametres", "QuestionMaj", "Non", R::OTrue},
    {"Parametres", "AvecDatas", "Non", R::OTrue},
    {"Parametres", "LRNétendu", "Non", R::OTrue},
    {"Parametres", "Commentaires", "Non", R::OTrue},
    {"Parametres", "Langue", "", R::Langue},
    {"Parametres", "Vitesse", "10", R::SlideSpeed},
    {"Parametres", "Son", "Oui", R::NFalse},
    {"Parametres", "3rd", "Non", R::OTrue},
    {"Parametres", "Calc", "9", R::Calc},
    {"Parametres", "OP17", "N", R::Op17},
    {"Parametres", "AutoLoad", "Non", R::OTrue},
    {"Parametres", "Browser", "Externe", R::Browser},
    {"Parametres", "StartLst", "Overlay", R::StartLst},

    // [Apparence]
    {"Apparence", "Theme", "Classic", R::Text},
    {"Apparence", "Couleur1", "65535", R::Colour},     // yellow
    {"Apparence", "Couleur2", "16576", R::Colour},     // orange
    {"Apparence", "Couleur3", "255", R::Colour},       // red
    {"Apparence", "Couleur4", "16111486", R::Colour},  // light blue
    {"Apparence", "Diodes", "", R::Diodes},            // the digit-set loader falls back to "Red"
    {"Apparence", "HlpCoul1", "16777215", R::Colour},
    {"Apparence", "HlpCoul2", "4210752", R::Colour},
    {"Apparence", "LblCoul1", "2059721", R::Colour},
    {"Apparence", "LblCoul2", "1447446", R::Colour},
    {"Apparence", "LblCoul3", "16576", R::Colour},
    {"Apparence", "Fond", "16761024", R::Colour},
    {"Apparence", "Wallpaper", "", R::Text},
    {"Apparence", "Skin", "", R::Trimmed},
    {"Apparence", "Printer", "classic.bmp", R::Text},
    {"Apparence", "VoirGenHlp", "Oui", R::NFalse},
    {"Apparence", "VoirLogo", "Oui", R::NFalse},
    {"Apparence", "VoirPanneau", "Oui", R::NFalse},
    {"Apparence", "VoirModule", "Oui", R::NFalse},
    {"Apparence", "VoirReader", "Oui", R::NFalse},
    {"Apparence", "VoirSon", "Oui", R::NFalse},
    {"Apparence", "DefaultSkinAOS", "", R::Trimmed},
    {"Apparence", "DefaultSkinRPN", "", R::Trimmed},
    {"Apparence", "DefaultThmAOS", "", R::ThemeChoice},
    {"Apparence", "DefaultThmRPN", "", R::ThemeChoice},

    // [FicPrt]: the print file. EffaceFic is the key older versions wrote EffaceFIC.
    {"FicPrt", "EffaceFic", "Non", R::OTrue},
    {"FicPrt", "RepFic", "", R::RepFic},  // absent: the data folder
    {"FicPrt", "NomFic", "Korva.lst", R::Text},

    // [Carte]
    {"Carte", "Calculatrice", "Oui", R::NFalse},
    {"Carte", "ImgLeft", "Oui", R::NFalse},
    {"Carte", "ImgRight", "Oui", R::NFalse},

    // [Boutons]: resource names of folder kind 1; empty means the built-in picture.
    {"Boutons", "Module", "", R::Trimmed},
    {"Boutons", "Config", "", R::Trimmed},
    {"Boutons", "TILogo", "", R::Trimmed},
    {"Boutons", "Son1", "", R::Trimmed},
    {"Boutons", "Son2", "", R::Trimmed},
    {"Boutons", "Cut", "", R::Trimmed},
    {"Boutons", "Stop", "", R::Trimmed},
    {"Boutons", "Trace", "", R::Trimmed},
    {"Boutons", "Advance", "", R::Trimmed},
    {"Boutons", "On", "", R::Trimmed},
    {"Boutons", "Off", "", R::Trimmed},
    {"Boutons", "PositAdv", "L", R::PositAdv},

    // [Sons]: the sound file of each slot; empty means the slot's default file.
    {"Sons", "Key", "", R::Trimmed},
    {"Sons", "Printer", "", R::Trimmed},
    {"Sons", "Cut", "", R::Trimmed},
    {"Sons", "Slide", "", R::Trimmed},
    {"Sons", "Button", "", R::Trimmed},
    {"Sons", "Stop", "", R::Trimmed},

    // [Trace]
    {"Trace", "Visible", "Oui", R::NFalse},
    {"Trace", "Départ", "0", R::WholeNumber},
    {"Trace", "PasAPas", "Non", R::OTrue},
    {"Trace", "Détail", "Non", R::OTrue},
    {"Trace", "NouveauFichier", "Non", R::OTrue},
    {"Trace", "SeulementFichier", "Non", R::OTrue},
    {"Trace", "TracePGM", "Non", R::OTrue},
    {"Trace", "NOPstop", "Non", R::OTrue},
    {"Trace", "Debug", "   ", R::Debug},
    {"Trace", "Clavier", "Non", R::OTrue},
    {"Trace", "LRN", "Non", R::OTrue},

    // [Positions]: the search button and panel, in twips.
    {"Positions", "Chercher_btn_left", "5120", R::WholeNumber},
    {"Positions", "Chercher_btn_top", "180", R::WholeNumber},
    {"Positions", "Chercher_panel_left", "5480", R::WholeNumber},
    {"Positions", "Chercher_panel_top", "180", R::WholeNumber},

    // [Modules]: the library modules. Chargé is taken only while no module code is set
    // (the loader's rule).
    {"Modules", "Sous-Repertoire", "Non", R::OTrue},
    {"Modules", "Repertoire", "", R::Trimmed},
    {"Modules", "Chargé", "", R::Trimmed},
    {"Modules", "Module1", "", R::Trimmed},
    {"Modules", "Module2", "", R::Trimmed},
    {"Modules", "Module3", "", R::Trimmed},
    {"Modules", "Module4", "", R::Trimmed},
    {"Modules", "Module5", "", R::Trimmed},
    {"Modules", "Module6", "", R::Trimmed},
    {"Modules", "Module7", "", R::Trimmed},
    {"Modules", "Module8", "", R::Trimmed},
    {"Modules", "Module9", "", R::Trimmed},
    {"Modules", "Module10", "", R::Trimmed},
    {"Modules", "Module11", "", R::Trimmed},
    {"Modules", "Module12", "", R::Trimmed},
    {"Modules", "Module13", "", R::Trimmed},
    {"Modules", "Module14", "", R::Trimmed},
    {"Modules", "Module15", "", R::Trimmed},
    {"Modules", "Module16", "", R::Trimmed},

    // [Programmes]: outside programs. Empty means the launcher's own default (the desktop's
    // text or image editor; Morlith in the program folder for HLPgen), since the Windows
    // tools named by the old defaults do not exist here.
    {"Programmes", "HLPEditor", "", R::Trimmed},
    {"Programmes", "HLPgen", "", R::Trimmed},
    {"Programmes", "PNGEditor", "", R::Trimmed},
    {"Programmes", "JPGEditor", "", R::Trimmed},
    {"Programmes", "GIFEditor", "", R::Trimmed},
    {"Programmes", "REGEditor", "", R::Trimmed},

    // [Documentation]: the documentation window.
    {"Documentation", "Version", "0", R::DocVersion},
    {"Documentation", "Imprimante", "1", R::PrinterIndex},
};

// The text is rebuilt from the flag, so a stored "o" or "OUI" comes out as "Oui" and a later write
// puts the usual spelling back.
SettingValue Boolean(bool flag, bool isDefault) {
  SettingValue v;
  v.flag = flag;
  v.text = OuiNon(flag);
  v.isDefault = isDefault;
  return v;
}

// Leaves flag false and number 0, so a caller must not read a text setting through AsInt or
// AsColour.
SettingValue TextValue(std::string text, bool isDefault) {
  SettingValue v;
  v.text = std::move(text);
  v.isDefault = isDefault;
  return v;
}

// The text is made from the number, not copied from the store, so after rounding or clamping it
// shows the value really used, with the caller's separator.
SettingValue Number(double n, char separator, bool isDefault) {
  SettingValue v;
  v.number = n;
  v.text = LocaleNumberText(n, separator);
  v.isDefault = isDefault;
  return v;
}

// Rounded to the nearest whole number, halves to the even one (as the 16-bit and 32-bit
// conversions of the stored numbers round).
bool WholeIn(std::string_view text, char separator, double lo, double hi, double& out) {
  // Rounding comes before the range test, so the limits apply to the rounded value: with 32767 as
  // the upper limit "32767.4" passes as 32767, while "32767.5" goes to the even 32768 and fails.
  const auto parsed = ParseLocaleNumber(text, separator);
  if (!parsed) return false;
  const double v = std::nearbyint(*parsed);
  // Written as a negated "inside the range" so that a not-a-number, which fails both comparisons,
  // is refused as well. On any failure out keeps the caller's value.
  if (!(v >= lo && v <= hi)) return false;
  out = v;
  return true;
}

// Catalogue defaults are program text with a point, whatever the locale, so they are parsed with
// '.' and not with the separator in use. A default that is no number would count as 0.
double DefaultNumber(const SettingKey& key) {
  return ParseLocaleNumber(key.defaultValue, '.').value_or(0);
}

// Brings a folder to exactly one final slash so that two spellings compare equal: "/a/b" and
// "/a/b//" both give "/a/b/". An empty text becomes "/", the root, so callers test for an empty
// folder first.
std::string WithTrailingSlash(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  // The loop stops at one character, so the root arrives here as "/" and must not get a second
  // slash.
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

}  // namespace

// The span looks into the constant table, so it and the row pointers from FindSettingKey stay
// valid for the whole run.
std::span<const SettingKey> SettingKeys() { return kKeys; }

// A plain search from the top: if a section and key were listed twice, only the first row would
// ever be used.
const SettingKey* FindSettingKey(std::string_view section, std::string_view key) {
  for (const SettingKey& row : kKeys)
    if (EqualsNoCase(row.section, section) && EqualsNoCase(row.key, key)) return &row;
  return nullptr;
}

// The two rules differ in what unknown text means: "x" or an empty text is false here but true in
// ReadNFalse. A key's rule must therefore match its default, OTrue with "Non" and NFalse with
// "Oui".
bool ReadOTrue(std::string_view text) { return UpperCase(FirstChars(Trim(text), 1)) == "O"; }
bool ReadNFalse(std::string_view text) { return UpperCase(FirstChars(Trim(text), 1)) != "N"; }

// Needs no Korva object and changes nothing, so a text from any source can be tried against a
// rule. Every case works on the trimmed text t, never on the stored one.
SettingValue ApplyReadingRule(const SettingKey& key, std::string_view stored, const RuleContext& ctx) {
  const std::string t = Trim(stored);
  const char sep = ctx.decimalSeparator;
  switch (key.rule) {
    case R::Text:
      return t.empty() ? TextValue(key.defaultValue, true) : TextValue(t, false);
    case R::Trimmed:
      return TextValue(t, t.empty());
    case R::FolderName:
      return t.empty() ? TextValue(key.key, true) : TextValue(t, false);
    case R::OTrue:
      // Only an absent text counts as default for a Boolean: "xyz" reads as false, yet isDefault
      // stays false because something was stored.
      return Boolean(ReadOTrue(t), t.empty());
    case R::NFalse:
      return Boolean(ReadNFalse(t), t.empty());

    case R::WholeNumber: {
      double v = 0;
      if (WholeIn(t, sep, -32768, 32767, v)) return Number(v, sep, false);
      return Number(DefaultNumber(key), sep, true);
    }
    case R::SingleNumber:
    case R::OptionalSingle: {
      const auto v = ParseLocaleNumber(t, sep);
      // The bound refuses numbers too large for single precision, and a not-a-number fails the
      // comparison too; both then go the way of text that is no number.
      if (v && std::fabs(*v) <= 3.4028234663852886e38) return Number(*v, sep, false);
      // The number stays 0 here, which is also a valid stored position, so the caller must look at
      // isDefault or the empty text to know that it has to work out the value.
      if (key.rule == R::OptionalSingle) return TextValue("", true);
      return Number(DefaultNumber(key), sep, true);
    }
    case R::Colour: {
      double v = 0;
      // The range takes both the signed and the unsigned spelling of a 32-bit word: "-1" passes
      // and becomes 4294967295 below. Results above 2147483647 do not fit an int, so colours are
      // to be taken with AsColour.
      if (WholeIn(t, sep, -2147483648.0, 4294967295.0, v)) {
        // A negative 32-bit value is the same colour word read as signed.
        if (v < 0) v += 4294967296.0;
        return Number(v, sep, false);
      }
      return Number(DefaultNumber(key), sep, true);
    }
    case R::SlideSpeed: {
      double v = 0;
      // The 16-bit range is tested before the clamp, so "150" reads as 0 but "40000" fails and
      // gives the default, 10.
      if (!WholeIn(t, sep, -32768, 32767, v)) return Number(DefaultNumber(key), sep, true);
      // Above 100 means no animation; a negative step would never reach its end, so it
      // means no animation too.
      if (v > 100 || v < 0) v = 0;
      return Number(v, sep, false);
    }

    case R::TempDir: {
      // Upper case serves the comparison only; the returned text keeps the stored letters. A
      // stored "Windows" takes the same path as an absent one and is marked as default.
      const std::string up = UpperCase(t);
      if (up == "LOCAL" || up == "TEMPORARY") return TextValue(t, false);
      return TextValue("Windows", true);
    }
    case R::Mode: {
      // Any text of three characters or more settles the mode, so "rpn" gives RPN and "xyz" gives
      // AOS. Shorter text keeps ctx.current, or the key's default when the caller passed no mode.
      if (CharCount(t) > 2) return TextValue(UpperCase(FirstChars(t, 3)) == "RPN" ? "RPN" : "AOS", false);
      const std::string current = ctx.current.empty() ? std::string(key.defaultValue) : ctx.current;
      return TextValue(current == "RPN" ? "RPN" : "AOS", true);
    }
    case R::ChoixCoul:
      return TextValue(UpperCase(FirstChars(t, 3)) == "INI" ? "Ini" : "Skin", t.empty());
    case R::Langue:
      // Trimmed again after the cut, since the second character can be a space: "F x" is cut to "F
      // " and gives "F".
      return TextValue(Trim(FirstChars(t, 2)), t.empty());
    case R::Calc: {
      // Index 1 is the second character, so "58" reads "8"; a second character other than 8 or 9
      // gives "9", marked as default.
      const std::string c = Trim(CharAt(t, 1));
      const bool valid = c == "8" || c == "9";
      return TextValue(valid ? c : "9", !valid);
    }
    case R::Op17: {
      const bool automatic = FirstChars(t, 1) == "A";
      return TextValue(automatic ? "A" : "N", t.empty());
    }
    case R::Browser:
      // Compared as stored, letter case included: "interne" reads as "Externe", unlike the
      // StartLst rule just below.
      return TextValue(t == "Interne" ? "Interne" : "Externe", t.empty());
    case R::StartLst:
      return TextValue(UpperCase(t) == "APPEND" ? "Append" : "Overlay", t.empty());
    case R::Diodes: {
      const std::string up = UpperCase(t);
      if (up == "GREEN") return TextValue("Green", false);
      if (up == "GREY") return TextValue("Grey", false);
      if (up == "RED") return TextValue("Red", false);
      if (t.empty()) return TextValue("", true);
      const std::string first = FirstChars(t, 1);
      // Any other name is kept, capitalised: "bLUE" gives "Blue". The rest starts at first.size()
      // bytes, not at 1, because an accented first letter takes more than one byte.
      return TextValue(UpperCase(first) + LowerCase(t.substr(first.size())), false);
    }
    case R::RepFic: {
      const std::string data = ctx.dataFolder.empty() ? std::string() : WithTrailingSlash(ctx.dataFolder);
      if (t.empty()) return TextValue(data, true);
      std::string folder = WithTrailingSlash(ToNativePath(t));
      // Both sides have their single final slash by now, so "/opt/app" matches a program folder
      // "/opt/app/". With no data folder known, the stored folder is kept.
      if (!ctx.programFolder.empty() && folder == WithTrailingSlash(ctx.programFolder) && !data.empty())
        folder = data;
      return TextValue(folder, false);
    }
    case R::Debug: {
      if (t.empty()) return TextValue(key.defaultValue, true);
      std::string m = FirstChars(t, 3);
      // Counts characters and not bytes, so that accented letters are padded correctly: "ab"
      // becomes "ab" and one space.
      for (std::size_t n = CharCount(m); n < 3; ++n) m += ' ';
      return TextValue(m, false);
    }
    case R::PositAdv:
      return TextValue(UpperCase(FirstChars(t, 1)) == "R" ? "R" : "L", t.empty());
    case R::ThemeChoice:
      // Choosing "Classic" is the same as choosing nothing, so both give an empty text marked as
      // default.
      if (t.empty() || UpperCase(t) == "CLASSIC") return TextValue("", true);
      return TextValue(t, false);
    case R::DocVersion: {
      const std::string c = FirstChars(t, 1);
      const bool valid = c == "1" || c == "2";
      return TextValue(valid ? c : "0", !valid);
    }
    case R::PrinterIndex: {
      double v = 0;
      // A bound below 1 is raised to 1, so the range is never empty even with no printer. With
      // three printers "3" is kept and "4" gives 1.
      if (WholeIn(t, sep, 1, ctx.upperBound < 1 ? 1 : ctx.upperBound, v)) return Number(v, sep, false);
      return Number(1, sep, true);
    }
  }
  // Every rule returns inside the switch; a rule added without its own case would end here and
  // read as plain trimmed text.
  return TextValue(t, t.empty());
}

SettingValue ReadSetting(Korva& k, const std::string& store, std::string_view section, std::string_view key,
                         const std::string& current, int upperBound) {
  // Read before the catalogue is consulted, so a key without a row still yields its text, only
  // without default or rule.
  const std::string stored = ReadConfigValue(k, store, std::string(section), std::string(key));
  const SettingKey* row = FindSettingKey(section, key);
  if (!row) return TextValue(stored, stored.empty());
  return ReadSetting(k, *row, stored, current, upperBound);
}

// Does not touch the store, so it suits loaders that fetch many texts at once with
// ReadConfigValues. The context is filled anew at each call, so a changed folder or separator
// counts from the next reading on.
SettingValue ReadSetting(const Korva& k, const SettingKey& row, std::string_view stored, const std::string& current,
                         int upperBound) {
  RuleContext ctx;
  ctx.decimalSeparator = k.shell.DecimalSeparator;
  ctx.dataFolder = k.config.DataFolder;
  ctx.programFolder = k.config.env.ProgramFolder;
  ctx.current = current;
  ctx.upperBound = upperBound;
  return ApplyReadingRule(row, stored, ctx);
}

}  // namespace korva
