// The skin chooser strip of the main window, Picture35: the list Combo6 of the skins that
// can be put on the face (an empty entry first for the built-in skin), the options Qsk(0)
// AOS and Qsk(1) RPN that say which skins it lists, the favourites button Picture3 that
// switches between all skins and the default favourites list "korva.fav" (its menu mFav
// adds the skin shown to that list or takes it out), and the close button Picture5.
//
// This is the strip's model; the widget (skins/ui/skin_strip_widget.h) shows it and hands
// each action here. The skin command that shows the strip is the shell's (ChooseSkin).
#pragma once

#include <array>
#include <string>

namespace korva {

class Korva;

// The strip's built-in captions: the label Lang(37) and the favourites menu's items.
inline constexpr const char* kSkinStripCaption = "Habillage :";
inline constexpr const char* kAddFavouriteCaption = "Ajouter";
inline constexpr const char* kRemoveFavouriteCaption = "Enlever";

// The 2nd, INV and prompt indicators and the typed-entry field cleared, no shift pending:
// what a new look on the face must not keep showing.
void ClearEntryIndicators(Korva& k);

// Shows the strip or, when it is shown, hides it. Shown: the option of the entry mode is
// chosen, the skins of that mode listed, and the skin on the face chosen in the list again
// (which applies it afresh, so a keyboard cover that was on goes); the card reader follows
// the window's width.
void ToggleSkinStrip(Korva& k);
// Picture5 Click: the strip is hidden.
void CloseSkinStrip(Korva& k);

// Combo6 Click: the skin the list names (Combo6's text) goes on the face with its own
// colours.
void ChooseStripSkin(Korva& k);
// Qsk(index) Click: the strip lists the AOS (0) or RPN (1) skins; the entry mode stays.
void ChooseStripSkinKind(Korva& k, int index);

// The strip's list becomes the skins of the default favourites list of the kind chosen by
// Qsk (an RPN skin's name ends in "RPN"), in file order, and shows `name` when the list
// holds it. A list without a skin of that kind gives all skins of the kind (ListSkins); a
// list that cannot be read changes nothing.
void LoadFavouriteSkins(Korva& k, const std::string& name);
// Picture3 MouseDown (after the press effect): the left button switches between all skins
// and the favourites; the right button pops up the favourites menu mFav.
void FavouritesButtonMouseDown(Korva& k, int button);
// mFav(index) Click: 0 adds the skin the list shows to the default list (a missing list
// becomes a list of that name alone) and shows the skin on the face again; 2 takes it out
// of the list, and the list is made again in the view it had. Others do nothing.
void FavouritesMenuClick(Korva& k, int index);

// The favourites menu as it pops up: the captions of items 0 (add) and 2 (remove), from the
// language file's lines 97 and 98 when it gave them; item 1 is a separator.
std::array<std::string, 3> FavouritesMenuCaptions(const Korva& k);
// The strip's label Lang(37): language line 65 when the language file gave it.
std::string SkinStripCaption(const Korva& k);

}  // namespace korva
