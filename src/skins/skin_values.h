// How the face reads the values of skin, cover and mask files, and where it finds a skin's
// files. Colours are converted between their stored decimal form and 0x00BBGGRR here only.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/text_codec.h"
#include "base/number_rules.h"

namespace korva {

class Korva;

// One key of a skin's settings file <skin>.ini.
struct SkinIniKey {
  const char* section;
  const char* key;
};
// Every key of a skin's settings file, in the order the file lists them (and the skin
// parameters editor reads and writes them).
inline constexpr std::array<SkinIniKey, 31> kSkinIniKeys{{
    {"Parametres", "Mode"},   {"Parametres", "Couleur1"}, {"Parametres", "Couleur2"}, {"Parametres", "Couleur3"},
    {"Parametres", "Couleur4"}, {"Parametres", "Diodes"},  {"Cadre", "Top"},          {"Cadre", "Height"},
    {"Cadre", "Left"},         {"Cadre", "Width"},         {"Cadre", "Thick"},        {"Cadre", "Visible"},
    {"Cadre", "Label"},        {"Indicateur", "Top"},      {"Colonnes", "Top"},       {"Display", "Top"},
    {"Display", "Left"},       {"Display", "Height"},      {"Card", "Present"},       {"Reader", "Left"},
    {"Reader", "Top"},         {"Reader", "Color"},        {"Reader", "CoulAuto"},    {"Reader", "Text"},
    {"Reader", "Text_Color"},  {"Reader", "Font"},         {"Reader", "Bold"},        {"Reader", "Italic"},
    {"Reader", "Size"},        {"Help", "Left"},           {"Help", "Top"},
}};

// A number rounded to an integer that a position or size can hold (16 bits); nothing
// when the text does not convert or the value does not fit.
std::optional<int> ParseShortInteger(std::string_view text, char decimalSeparator);
// A stored colour: the decimal text of a 24-bit value, red in the low byte. Nothing when the
// text does not convert or the value is not a colour.
std::optional<std::uint32_t> ParseStoredColour(std::string_view text, char decimalSeparator);
std::string StoredColourText(std::uint32_t colour);
// An integer written as the locale writes numbers.
std::string IntegerText(int value);

// True for a yes/no value that means no: "N" in any case.
bool IsNoValue(std::string_view value);

// A name that stays inside its folder: not empty, no folder separator, not "." or "..".
bool IsPlainFileName(std::string_view name);
// The file of that name in the folder: the exact name when it exists, else a file whose
// name differs only in letter case, else the exact name (missing).
std::string FileInFolder(const std::string& folder, const std::string& fileName);
// The Skins and Fonts resource folders and a file of the Skins folder.
std::string SkinsFolder(Korva& k);
std::string FontsFolder(Korva& k);
std::string SkinFilePath(Korva& k, const std::string& fileName);
// <Skins folder>/<SkinName>.ini, empty when the skin is the built-in one or its name would
// leave the folder.
std::string SkinIniPath(Korva& k);

}  // namespace korva
