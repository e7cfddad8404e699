// Page 2 of the parameters panel: the four face colours, the LED digit set, and the three
// panel-colour tool buttons that recolour the window's panels at once.
//
// The page's choices live in k.config.colourPage while the panel is open; only the panel's
// OK (ApplyColourPage) makes them the calculator's. The tool buttons act at once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/panel_colours_state.h"

namespace korva {

class Korva;

// The custom digit sets of the Fonts folder as the lists show them: each sub-folder's name
// in list order, marked " (*)" when the set's glyphs are icons on a transparent background.
std::vector<std::string> CustomDigitSetItems(const Korva& k);

// The colour a swatch's reset button gives, the default of its settings key.
std::uint32_t SwatchResetColour(Swatch swatch);

// Fills the page from the calculator: the swatches, the custom sets of the Fonts folder,
// the digit-set option and its previews.
void FillColourPage(Korva& k);
// The panel's OK for this page: the swatches become the face colours (and the configured
// ones, which then win over a skin's), the chosen digit set becomes DigitSetName, the face
// and the display take both (a custom set that cannot be loaded falls back to Red and the
// user is told). The panel's one write then keeps them ([Apparence] Couleur1..4, Diodes),
// after the load so that a fallback is what is kept.
void ApplyColourPage(Korva& k);

// Picture24, Picture31, Picture37, Picture38: the colour dialog on the swatch; cancel
// keeps its colour.
void ChooseSwatchColour(Korva& k, Swatch swatch);
// Picture33, Picture34, Picture36, Picture39: the swatch back to its key's default.
void ResetSwatch(Korva& k, Swatch swatch);

// Diod(0..3), and Label6, Label7, Label11 for the first three: the LED colour option. A
// built-in colour empties the custom set's text and shows its previews; the custom option
// empties the previews.
void SelectDigitSetOption(Korva& k, DigitSetOption option);
// Combo8.Click: a custom set chosen from the list (the text is already set).
void CustomDigitSetClicked(Korva& k);
// Combo8.Change: the previews of the set the text names; a set of transparent glyphs is
// marked " (*)" and the hint shown.
void CustomDigitSetChanged(Korva& k);
// Combo8.GotFocus and LostFocus: the hint follows.
void CustomDigitSetFocus(Korva& k, bool focused);
// The text of the hint Lang(53).
std::string DigitSetHintText(Korva& k);

// Panneau.MouseDown and Fenetre.MouseDown: a left click on the open parameters panel shows
// the panel-colour tools over it, or hides them when they show.
void ParametersPanelMouseDown(Korva& k, int button);
// Places the three tools from left (300 twips apart) at top, then shows them, or hides them
// when they show: what a click on a panel's background does.
void TogglePanelColourTools(Korva& k, int left, int top);
// Where the tools stand over the trace and module panels.
inline constexpr int kPanelColourToolsLeft = 10920;
void HidePanelColourTools(Korva& k);
// Picture41 and Picture42: the colour dialog on the panels' text or background colour; on
// a choice the panels take it and the tools hide.
void ChoosePanelTextColour(Korva& k);
void ChoosePanelBackColour(Korva& k);
// Picture43: the classic panel colours (background 4210752, text white).
void ResetPanelColours(Korva& k);

}  // namespace korva
