// The skin loader: turns the skin named by SkinName into the calculator face (pictures,
// user-key covers, key frame, display geometry, colours and digit set, entry mode, card
// reader and help icon, mask), and its companions.
#pragma once

#include <string>
#include <vector>

#include "skins/skins_state.h"

namespace korva {

class Korva;

// Shows the picture at path on the control, sized by its pixels; false (control unchanged)
// when the file is missing or is not a picture.
bool LoadPicture(FaceControl& c, const std::string& path);
// Applies SkinName; a skin whose pictures are missing or are not pictures falls back to the
// built-in skin of the entry mode and empties SkinName. Ends with the mask.
void ApplySkin(Korva& k);
// The built-in geometry, colours and card reader.
void ResetSkinLayout(Korva& k);
// Centres the module's parameters icon Config2 on the module image and puts its label beside it.
void CentreConfigOnModule(SkinsState& s);
// Moves the display block down by dy twips and places the indicator and column-number
// rows from the current skin's [Indicateur] and [Colonnes] values.
void ShiftDisplayLayout(Korva& k, int dy);
// Applies the four colours and loads the digit set when it changed.
void ApplySkinIndicatorColours(Korva& k);
// Every key operable.
void MarkAllKeysOperable(Korva& k);
// <Skins>/<skin>3<suffix>.bmp when it exists, else <Skins>/<skin>3.bmp (existing or not).
std::string SkinKeyCoverPath(Korva& k, const std::string& suffix);
// True when <Skins>/<name>4.bmp exists; false for an empty or blank name.
bool SkinHasThirdFunctionImage(Korva& k, const std::string& name);
// The keyboard pictures of the Skins folder (<skin>2.bmp, any letter case of "2.bmp"): the
// files that list a skin, sorted without regard to case; none when the folder is missing.
std::vector<std::string> KeyboardPictureFiles(Korva& k);
// Refills the skin chooser with the skins of the mode chosen in it, showing name.
void ListSkins(Korva& k, const std::string& name);
// The base name of a skin's cover look-ups: the skin's name, or for the built-in skin
// "ti58" ("ti58rpn" in RPN mode).
std::string SkinBaseName(const Korva& k);

// Where the help icon goes when the skin's [Help] Left or Top is not stated: beside a
// collapsed reader tab, else at its usual column; a little below the card drawer.
int UnstatedHelpLeft(const SkinsState& s);
int UnstatedHelpTop(const SkinsState& s);

// What the settings and the continuous memory keep of the skins, and putting it back: the
// skin is applied again, so that the face shows what was kept.
SkinsSaved SaveSkinsState(const Korva& k);
void RestoreSkinsState(Korva& k, const SkinsSaved& saved);

// The skin's layout from the current skin's settings file, as applying the skin sets it:
// key frame, key labels, display geometry, card labels, card reader, help icon. Colours,
// digit set, entry mode and pictures stay as they are. Nothing for the built-in skin.
void ApplySkinIniLayout(Korva& k);
// "True" or "Vrai" in any case; shorter words (such as "Oui") are not.
bool IsTrueWord(const std::string& value);
// A [Parametres] Diodes value as a digit-set name: the built-in names in any case give
// "Red", "Green", "Grey"; another name takes an upper-case first letter and a lower-case rest.
std::string DigitSetFromSkin(const std::string& value);

// ALT K: writes the look in force into the current skin's <skin>.ini, all keys or none, and
// says whether that worked. Nothing for the built-in skin.
void SaveSkinIni(Korva& k);

}  // namespace korva
