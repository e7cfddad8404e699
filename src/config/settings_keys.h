// The catalogue of every section and key of the settings store, with its default and the
// rule by which its stored text is read.
//
// The loaders of the subsystems read each setting through ReadSetting (or apply
// ApplyReadingRule to a text they read themselves), so the defaults and reading rules live
// here once.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "base/number_rules.h"

namespace korva {

class Korva;

enum class ReadingRule {
  Text,            // any non-empty text, else the default
  Trimmed,         // the trimmed text, empty allowed (the default is "")
  OTrue,           // Boolean: true only when the first letter is "O"
  NFalse,          // Boolean: false only when the first letter is "N"
  WholeNumber,     // numeric in the locale's sense, rounded to a 16-bit integer, else the default
  SingleNumber,    // numeric in the locale's sense (fraction kept), else the default
  OptionalSingle,  // as SingleNumber, default "" (the caller works out the value: [Parametres] Left)
  Colour,          // numeric, a 32-bit colour 0x00BBGGRR, else the default
  TempDir,         // "LOCAL"/"TEMPORARY" in any case: the text as stored; else "Windows"
  Mode,            // more than two characters: "RPN" when the first three upper-cased are RPN,
                   // else "AOS"; two characters or fewer: the current mode stays
  ChoixCoul,       // "Ini" when the first three upper-cased are "INI", else "Skin"
  Langue,          // the first two characters, trimmed
  SlideSpeed,      // numeric, else the default; above 100 (or below 0) reads 0
  Calc,            // the second character, trimmed: "8" or "9", anything else "9"
  Op17,            // the first character: "A" (upper case only), anything else "N"
  Browser,         // "Interne" exactly, anything else "Externe"
  StartLst,        // "APPEND" in any case gives "Append", anything else "Overlay"
  Diodes,          // "Green", "Grey", "Red" in any case; other text capitalised; "" stays ""
  RepFic,          // a folder ending in "/"; the program folder reads as the data folder
  Debug,           // any non-empty text, cut or padded with spaces to three characters
  PositAdv,        // "R" when the first letter upper-cased is "R", else "L"
  ThemeChoice,     // a non-empty text other than "CLASSIC" in any case; else ""
  FolderName,      // [Names]: the trimmed text, else the key's own name
  DocVersion,      // first character "1" or "2", anything else "0"
  PrinterIndex,    // numeric and between 1 and the number of printers, else 1
};

struct SettingKey {
  const char* section;
  const char* key;
  const char* defaultValue;  // as text, in the form the rule gives
  ReadingRule rule;
};

// The paper font sizes a label can show ([PC100] Size); any other size is the key's
// default.
constexpr bool PaperFontSizeShown(double points) { return points >= 1 && points <= 1000; }

// Every key of the store, section by section.
std::span<const SettingKey> SettingKeys();
// The catalogue row of a key (section and key in any letter case), or nullptr.
const SettingKey* FindSettingKey(std::string_view section, std::string_view key);

// What a rule needs beyond the stored text.
struct RuleContext {
  char decimalSeparator = '.';
  std::string dataFolder;     // RepFic
  std::string programFolder;  // RepFic
  std::string current;        // Mode: the mode in use
  int upperBound = 1;         // PrinterIndex: the number of printers
};

// A setting as its rule reads it.
struct SettingValue {
  std::string text;      // Booleans "Oui"/"Non"; numbers as decimal text with the locale's separator
  bool flag = false;     // Booleans
  double number = 0.0;   // numbers and colours
  bool isDefault = true; // the stored text was absent or not valid for the rule

  int AsInt() const { return static_cast<int>(number); }
  std::uint32_t AsColour() const { return static_cast<std::uint32_t>(number); }
};

SettingValue ApplyReadingRule(const SettingKey& key, std::string_view stored, const RuleContext& ctx);
// Reads the key from the store text (as GetConfigStore gives it) and applies its rule.
// A key missing from the catalogue reads as its trimmed text.
SettingValue ReadSetting(Korva& k, const std::string& store, std::string_view section, std::string_view key,
                         const std::string& current = "", int upperBound = 1);
// The same rule applied to a text already read from the store.
SettingValue ReadSetting(const Korva& k, const SettingKey& row, std::string_view stored, const std::string& current = "",
                         int upperBound = 1);

// The reading rules on their own.
bool ReadOTrue(std::string_view text);
bool ReadNFalse(std::string_view text);
// Booleans as the store writes them.
inline const char* OuiNon(bool b) { return b ? "Oui" : "Non"; }

}  // namespace korva
