/*
 * Shows and hides the card toolbar, carries out colour choices and resets, and runs the
 * card-parameters panel. Picture44 and Picture45 are shared with the background toolbar, so
 * Picture44's Left decides whether they act on the strip or on the window background. A choice
 * goes into the live skin state first, then to the redraw and the settings store, and the toolbar
 * closes last. The parameters panel works on copies in DocsState that become settings on
 * confirmation.
 */
#include "docs/card_colours.h"

#include <cstdint>
#include <string>

#include "config/panel_colours.h"
#include "config/settings_keys.h"
#include "config/settings_store.h"
#include "core/korva.h"
#include "docs/companion_files.h"
#include "docs/doc_area.h"
#include "skins/card_reader.h"
#include "skins/skin_mask.h"
#include "themes/theme_colours.h"

namespace korva {
namespace {

void Touch(Korva& k) {
  k.changes.Touch(View::Panels);
  k.changes.Touch(View::Face);
}

// The place alone answers, not Visible: the test stays true after the toolbar is hidden, until
// Picture44 is moved as CardMouseDown does.
bool BackgroundToolbarOpen(const Korva& k) { return k.shell.menus.Picture44.Left == kBackgroundToolbarLeft; }

void WriteColour(Korva& k, const char* key, std::uint32_t colour) {
  WriteConfigValue(k, "Apparence", key, std::to_string(colour), GetConfigStore(k));
}

// All three keys are written even when one colour changed, so the stored set matches the strip.
void WriteStripColours(Korva& k) {
  const FaceControl& strip = k.skins.Etiq;
  WriteColour(k, "LblCoul1", strip.FillColor);
  WriteColour(k, "LblCoul2", strip.BackColor);
  WriteColour(k, "LblCoul3", strip.ForeColor);
}

// The banner labels of both rows stand on the strip's colour.
void BannersOnStrip(SkinsState& s) { s.LabelEti[0].BackColor = s.LabelEti[5].BackColor = s.Etiq.BackColor; }

void HideBackgroundToolbar(Korva& k) {
  PopupMenusState& m = k.shell.menus;
  m.Picture44.Visible = m.Picture45.Visible = m.Picture48.Visible = false;
}

void AfterChoice(Korva& k) {
  HideCardToolbar(k);
  k.docs.Picture53.Visible = false;
  Touch(k);
}

// The colour dialog on one of the strip's colours; false when cancelled.
bool ChooseStripColour(Korva& k, std::uint32_t& colour) {
  const std::optional<std::uint32_t> chosen = k.host.ChooseColour(colour);
  if (!chosen) return false;
  // `colour` refers to the strip's own field, so it must be set before WriteStripColours, which
  // reads it back from Etiq.
  colour = *chosen;
  DrawProgramLabelStrip(k);
  WriteStripColours(k);
  return true;
}

void RedrawAroundBackground(Korva& k) {
  DrawCardReader(k, k.skins.carte.ForeColor);
  LayoutCardReaderSlot(k);
}

}  // namespace

bool CardToolbarOpen(const Korva& k) { return k.docs.Picture46.Visible; }

void HideCardToolbar(Korva& k) {
  DocsState& d = k.docs;
  d.Picture46.Visible = d.Picture47.Visible = d.Picture53.Visible = false;
  // While Picture44 stands at the background toolbar's place, the two shared buttons belong to
  // that toolbar and are left as they are.
  if (!BackgroundToolbarOpen(k)) k.shell.menus.Picture44.Visible = k.shell.menus.Picture45.Visible = false;
  Touch(k);
}

void CardMouseDown(Korva& k, int button) {
  if (button != kLeftButton) return;
  if (CardToolbarOpen(k)) {
    HideCardToolbar(k);
    return;
  }
  HideDocumentationToolButtons(k);
  DocsState& d = k.docs;
  PopupMenusState& m = k.shell.menus;
  // The row runs from right to left: Picture53 takes kCardToolbarLeft and each next button stands
  // kCardToolbarStep further left. Moving Picture44 here is also what hands the shared buttons
  // over to the card.
  Control* buttons[] = {&d.Picture53, &m.Picture44, &m.Picture45, &d.Picture46, &d.Picture47};
  int left = kCardToolbarLeft;
  for (Control* c : buttons) {
    c->Left = left;
    c->Top = kCardToolbarTop;
    c->Visible = true;
    left -= kCardToolbarStep;
  }
  m.Picture48.Visible = false;
  Touch(k);
}

void CardPictureClick(Korva& k) {
  Control& b = k.docs.Picture53;
  if (b.Visible) {
    b.Visible = false;
  } else {
    b.Left = kCardToolbarLeft;
    b.Top = kCardToolbarTop;
    b.Visible = true;
  }
  Touch(k);
}

void ChooseCardGridColour(Korva& k) {
  // A cancelled dialog leaves the toolbar open for another choice.
  if (ChooseStripColour(k, k.skins.Etiq.FillColor)) AfterChoice(k);
}

void ChooseCardLabelColour(Korva& k) {
  if (ChooseStripColour(k, k.skins.Etiq.ForeColor)) AfterChoice(k);
}

void ChooseCardOrBackgroundColour(Korva& k) {
  SkinsState& s = k.skins;
  if (!BackgroundToolbarOpen(k)) {
    if (!ChooseStripColour(k, s.Etiq.BackColor)) return;
    BannersOnStrip(s);
    AfterChoice(k);
    return;
  }
  const std::optional<std::uint32_t> chosen = k.host.ChooseColour(s.ImgFond.BackColor);
  if (!chosen) return;
  s.ImgFond.BackColor = *chosen;
  WriteColour(k, "Fond", *chosen);
  ApplySkinMask(k);
  ApplyThemePanelColours(k);
  RedrawAroundBackground(k);
  // This must come before AfterChoice: HideCardToolbar leaves Picture44 and Picture45 alone while
  // Picture44 is at the background place.
  HideBackgroundToolbar(k);
  AfterChoice(k);
}

void ResetCardOrBackgroundColour(Korva& k) {
  SkinsState& s = k.skins;
  if (!BackgroundToolbarOpen(k)) {
    s.Etiq.FillColor = kClassicStripGrid;
    s.Etiq.BackColor = kClassicStripBack;
    s.Etiq.ForeColor = kClassicStripLabels;
    DrawProgramLabelStrip(k);
    BannersOnStrip(s);
    WriteStripColours(k);
  } else {
    s.ImgFond.BackColor = kClassicBackground;
    // Unlike a colour choice, the reset also drops the wallpaper, both in the state and under its
    // key.
    s.ImgFond.Picture.clear();
    s.WallpaperFile.clear();
    WriteColour(k, "Fond", kClassicBackground);
    WriteConfigValue(k, "Apparence", "Wallpaper", "", GetConfigStore(k));
    ApplyThemePanelColours(k);
    RedrawAroundBackground(k);
    ApplySkinMask(k);
    HideBackgroundToolbar(k);
  }
  AfterChoice(k);
}

void OpenCardParameters(Korva& k) {
  DocsState& d = k.docs;
  // The options are copies, so choices in the panel leave the settings alone until
  // ConfirmCardParameters, and opening the panel again discards unconfirmed ones.
  d.Option10Yes = d.ShowProgramPicture;
  d.Option11Yes = k.skins.CardLabelsOnCalculator;
  d.Option12Yes = d.ShowCardPicture;
  CloseDocumentationView(k);
  d.Params3.Visible = true;
  HideCardToolbar(k);
  d.Picture53.Visible = false;
  const bool noRoom = NoRoomForCardOnFace(k);
  // Without room for the card on the face, Frame14 is hidden and Frame15 moves up by 450, from
  // 1320 to 870.
  d.Frame14Visible = !noRoom;
  d.Frame15Top = noRoom ? 870 : 1320;
  Touch(k);
}

void SelectCardOption(Korva& k, int pair, int index) {
  DocsState& d = k.docs;
  const bool yes = index == 0;
  switch (pair) {
    case 10: d.Option10Yes = yes; break;
    case 11: d.Option11Yes = yes; break;
    case 12: d.Option12Yes = yes; break;
    default: return;
  }
  Touch(k);
}

void ConfirmCardParameters(Korva& k) {
  DocsState& d = k.docs;
  d.ShowProgramPicture = d.Option10Yes;
  k.skins.CardLabelsOnCalculator = d.Option11Yes;
  d.ShowCardPicture = d.Option12Yes;
  d.Params3.Visible = false;
  WriteConfigValues(k,
                    {{"Carte", "ImgRight", OuiNon(d.ShowProgramPicture)},
                     {"Carte", "Calculatrice", OuiNon(k.skins.CardLabelsOnCalculator)},
                     {"Carte", "ImgLeft", OuiNon(d.ShowCardPicture)}},
                    GetConfigStore(k));
  // The settings must be in place first, because loading reads both picture choices. The labels
  // are placed afterwards, since that step reads CardStripPicture and ProgramHelpLoaded, which
  // loading sets.
  LoadProgramHelpAndLabels(k);
  ShowCardLabelsOnCalculator(k, k.skins.CardLabelsOnCalculator);
  Touch(k);
}

void CancelCardParameters(Korva& k) {
  k.docs.Params3.Visible = false;
  Touch(k);
}

}  // namespace korva
