#include "skins/skin_strip.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "base/text_codec.h"
#include "config/language.h"
#include "core/korva.h"
#include "machine/number_entry.h"
#include "skins/card_reader.h"
#include "skins/skin_favourites.h"
#include "skins/skin_loader.h"
#include "skins/skin_gallery.h"
#include "skins/skin_mask.h"

namespace korva {
namespace {

bool RpnKindChosen(const SkinsState& s) { return s.Qsk[1].Selected; }

// The keyboard with the colour of its back and no overlay labels printed on it (equal fore
// and back colours), the mask put on again over it.
void PlainKeyboard(Korva& k) {
  FaceControl& keyboard = k.skins.Picture1c;
  keyboard.BackColor = kKeyboardBackColour;
  ApplySkinMask(k);
  keyboard.ForeColor = keyboard.BackColor;
}

// The card reader as the strip leaves it: only the full width shows it, and only as the
// user keeps it (an enabled drawer is one the user has not hidden).
void PlaceCardReaderBesideStrip(Korva& k) {
  SkinsState& s = k.skins;
  if (k.shell.WidthMode != WindowWidth::Full) {
    s.carte.Visible = false;
    s.carte2.Visible = false;
    return;
  }
  if (s.carte2.Enabled) {
    LayoutCardReaderSlot(k);
    s.carte2.Visible = s.carte.Enabled;
  } else {
    if (s.carte.Enabled) s.carte.Visible = true;
    s.carte2.Visible = false;
  }
}

void TellStrip(Korva& k) {
  k.changes.Touch(View::Panels);
  k.changes.Touch(View::Face);
}

}  // namespace

void ClearEntryIndicators(Korva& k) {
  SetKeyLayer(k, KeyLayer::Primary);
  ClearInv(k);
  DisplayControls& d = k.machine.display;
  d.Indicateur3.Caption.clear();
  d.ChpSaisie.Caption.clear();
  k.changes.Touch(View::Display);
}

void ToggleSkinStrip(Korva& k) {
  SkinsState& s = k.skins;
  if (s.Picture35.Visible) {
    CloseSkinStrip(k);
    return;
  }
  const bool rpn = k.machine.CalcMode == EntryMode::Rpn;
  s.Qsk[0].Selected = !rpn;
  s.Qsk[1].Selected = rpn;
  ListSkins(k, s.SkinName);
  s.Picture4.Visible = false;
  PlainKeyboard(k);
  ClearEntryIndicators(k);
  s.Picture35.Top = kSkinStripTop;
  CallHook(k.hooks.CloseSidePanels, k, 0);
  s.Picture35.Visible = true;
  // The skin on the face chosen in the list counts as a choice: it goes on again, and so a
  // keyboard cover that was on goes away. A skin the list does not offer stays as it is.
  if (std::find(s.Combo6Items.begin(), s.Combo6Items.end(), s.SkinName) != s.Combo6Items.end()) {
    s.Combo6.Caption = s.SkinName;
    ChooseStripSkin(k);
  }
  PlaceCardReaderBesideStrip(k);
  TellStrip(k);
}

void CloseSkinStrip(Korva& k) {
  k.skins.Picture35.Visible = false;
  TellStrip(k);
}

void ChooseStripSkin(Korva& k) {
  SkinsState& s = k.skins;
  s.SkinName = s.Combo6.Caption;
  // The skin's own colours apply.
  s.ColoursFromIni = false;
  s.Picture4.Visible = false;
  ClearEntryIndicators(k);
  ApplySkin(k);
  TellStrip(k);
}

void ChooseStripSkinKind(Korva& k, int index) {
  if (index != 0 && index != 1) return;
  SkinsState& s = k.skins;
  s.Qsk[0].Selected = index == 0;
  s.Qsk[1].Selected = index == 1;
  ListSkins(k, s.SkinName);
  TellStrip(k);
}

void LoadFavouriteSkins(Korva& k, const std::string& name) {
  const std::optional<std::vector<std::string>> list = ReadFavouritesList(FavouritesFilePath(k, ""));
  if (!list) return;
  SkinsState& s = k.skins;
  const bool rpn = RpnKindChosen(s);
  std::vector<std::string> offered;
  bool named = false;
  for (const std::string& skin : *list) {
    if (skin == name) named = true;
    if (IsRpnSkinName(skin) == rpn) offered.push_back(skin);
  }
  if (offered.empty()) {
    ListSkins(k, name);
    return;
  }
  s.Combo6Items = std::move(offered);
  s.Combo6.Caption = named ? name : std::string();
  s.Picture3.Tag = kFavouritesView;
  TellStrip(k);
}

void FavouritesButtonMouseDown(Korva& k, int button) {
  SkinsState& s = k.skins;
  if (button == kRightButton) {
    k.shell.PopupMenuOpen = true;
    k.host.ShowFavouritesMenu();
  } else if (button == kLeftButton) {
    if (s.Picture3.Tag == kFavouritesView) ListSkins(k, s.SkinName);
    else LoadFavouriteSkins(k, s.SkinName);
  }
  TellStrip(k);
}

void FavouritesMenuClick(Korva& k, int index) {
  SkinsState& s = k.skins;
  const std::string path = FavouritesFilePath(k, "");
  if (path.empty()) return;
  const std::string shown = Trim(s.Combo6.Caption);
  if (index == 0) {
    // The built-in skin's empty entry is no name to keep.
    if (!shown.empty()) AddFavourite(path, shown, true);
    // The list stays as it is, showing the skin on the face.
    s.Combo6.Caption = s.SkinName;
  } else if (index == 2) {
    if (!shown.empty()) RemoveFavourite(path, shown);
    if (s.Picture3.Tag == kFavouritesView) LoadFavouriteSkins(k, s.SkinName);
    else ListSkins(k, s.SkinName);
  } else {
    return;
  }
  TellStrip(k);
}

std::array<std::string, 3> FavouritesMenuCaptions(const Korva& k) {
  const auto& captions = k.config.language.mFav;
  return {captions[0].value_or(kAddFavouriteCaption), std::string(),
          captions[2].value_or(kRemoveFavouriteCaption)};
}

std::string SkinStripCaption(const Korva& k) { return LangCaption(k, 37, kSkinStripCaption); }

}  // namespace korva
