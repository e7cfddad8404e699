#include "keyboard/keyboard_overlays.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

#include "core/korva.h"
#include "instructions/instruction_table.h"
#include "machine/number_entry.h"
#include "skins/skin_loader.h"
#include "skins/skin_mask.h"

namespace korva {
namespace {

// Where the key codes stand on the keyboard picture: one x per key column, and per key row
// the height of its 2nd-layer codes (above the key) and of its primary codes.
constexpr std::array<int, kKeyColumns> kCodeColumnX{450, 1250, 2110, 3000, 3890};
constexpr std::array<int, kKeyRows> kSecondCodeY{260, 960, 1630, 2320, 2990, 3680, 4380, 5010, 5690};
constexpr std::array<int, kKeyRows> kPrimaryCodeY{570, 1260, 1940, 2630, 3300, 3990, 4700, 5360, 6020};

constexpr OverlayFont kKeyCodeFont{OverlayFace::SansSerif, 8, false};
constexpr OverlayFont kThirdTopRowFont{OverlayFace::Arial, 9, true};
constexpr OverlayFont kThirdFont{OverlayFace::Arial, 7, false};
constexpr OverlayFont kAlphaFont{OverlayFace::Arial, 8, true};

struct PlacedLabel {
  const char* text;
  int x;
  int y;
};

// The labels of the program's own third layer, each over its key.
constexpr PlacedLabel kThirdLayerLabels[] = {
    {"A''", 1150, 270},  {"B''", 2010, 270},  {"C''", 2880, 270},  {"D''", 3740, 270},  {"E''", 4640, 270},
    {"Alpha", 1980, 960}, {"Fnc", 4640, 960},
    {"Lib", 1200, 1640}, {"X!", 2880, 1640},
    {"Exx", 1150, 2330}, {"Stx", 2010, 2330}, {"Rcx", 2880, 2330}, {"Smx", 3710, 2330}, {"Pdx", 4640, 2330},
    {"EZR", 2010, 3000}, {"NZR", 2880, 3000}, {"Frc", 3710, 3000}, {"Mod", 4640, 3000},
    {"LdP", 1245, 3690}, {"Cas", 2010, 3690}, {"RPN", 2880, 3690}, {"ALG", 3710, 3690},
    {"LPg", 1140, 4380}, {"LE", 2010, 4380},  {"LT", 2880, 4380},  {"GR", 3710, 4380},  {"Dec", 4640, 4380},
    {"NEQ", 2010, 5020}, {"Now", 2880, 5020}, {"Rnd", 3710, 5020}, {"Inc", 4640, 5020},
    {"Key", 1230, 5720}, {"Input", 1995, 5720}, {"Cut", 2880, 5720}, {"Snd", 4640, 5720},
};
// The first row (the labels A''..E'') is written larger.
constexpr int kThirdTopRowY = 270;

// What the keys type in the alphanumeric mode, each over its key, and the names of the keys
// that edit the text.
constexpr PlacedLabel kAlphaLabels[] = {
    {"A", 1150, 240},  {"B", 2025, 240},  {"C", 2895, 240},  {"D", 3725, 240},  {"E", 4630, 240},
    {"Alpha", 1950, 945}, {"CE", 3700, 945}, {"CLR", 4600, 945},
    {"F", 2025, 1625}, {"G", 2895, 1625}, {"H", 3725, 1625},
    {"I", 2025, 2315}, {"J", 2895, 2315}, {"K", 3725, 2315},
    {"{", 1230, 2985}, {"L", 2025, 2985}, {"M", 2895, 2985}, {"N", 3725, 2985}, {"}", 4630, 2985},
    {"?", 1230, 3675}, {"O", 2025, 3675}, {"P", 2895, 3675}, {"Q", 3725, 3675}, {"\\", 4630, 3675},
    {"!", 1230, 4365}, {"R", 2025, 4365}, {"S", 2895, 4365}, {"T", 3725, 4365}, {"^", 4630, 4365},
    {"$", 1230, 5000}, {"U", 2025, 5000}, {"V", 2895, 5000}, {"W", 3725, 5000}, {"#", 4630, 5000},
    {"@", 1230, 5700}, {"X", 2025, 5700}, {"Y", 2895, 5700}, {"Z", 3725, 5700}, {":", 4630, 5700},
};
// The blank key (between Alpha and CE) shows a space mark: a floor and two posts.
constexpr OverlayBox kSpaceMark[] = {{2900, 1105, 3110, 1120}, {2900, 1050, 2915, 1120}, {3095, 1050, 3110, 1120}};

void AddLabels(std::span<const PlacedLabel> labels, std::vector<OverlayText>& out, OverlayFont (*fontOf)(int y)) {
  for (const PlacedLabel& l : labels) out.push_back({l.text, l.x, l.y, fontOf(l.y)});
}

// An overlay goes up: the keyboard's text colour becomes the ink, so that the keyboard
// control tells an overlay is drawn as it always has.
void PutUp(Korva& k, KeyboardOverlay overlay) {
  k.keyboard.Overlay = overlay;
  k.skins.Picture1c.ForeColor = k.skins.KeyCodeColour;
  k.changes.Touch(View::Face);
}

void SetThirdKeyShown(Korva& k, bool shown) {
  if (k.skins.Picture4.Visible == shown) return;
  k.skins.Picture4.Visible = shown;
  k.changes.Touch(View::Face);
}

}  // namespace

void DrawKeyCodeRow(const Korva& k, int y, int row, KeyLayer layer, std::vector<OverlayText>& out) {
  for (int column = 0; column < kKeyColumns; ++column) {
    // The codes of user keys A..E are left out under their covers.
    if (row == 0 && k.skins.CacheFonc[static_cast<std::size_t>(column)].Visible) continue;
    const int code = CodeAtKey(row, column, static_cast<int>(layer));
    if (code == kNoCode) continue;
    out.push_back({std::string(InstructionOf(code).key), kCodeColumnX[static_cast<std::size_t>(column)], y,
                   kKeyCodeFont});
  }
}

KeyboardOverlayModel KeyboardOverlayOf(const Korva& k) {
  KeyboardOverlayModel m;
  m.kind = k.keyboard.Overlay;
  if (m.kind == KeyboardOverlay::None) return m;
  m.ink = k.skins.KeyCodeColour;
  switch (m.kind) {
    case KeyboardOverlay::KeyCodes:
      for (int row = 0; row < kKeyRows; ++row) {
        DrawKeyCodeRow(k, kSecondCodeY[static_cast<std::size_t>(row)], row, KeyLayer::Second, m.texts);
        DrawKeyCodeRow(k, kPrimaryCodeY[static_cast<std::size_t>(row)], row, KeyLayer::Primary, m.texts);
      }
      break;
    case KeyboardOverlay::ThirdLayer:
      AddLabels(kThirdLayerLabels, m.texts, [](int y) { return y == kThirdTopRowY ? kThirdTopRowFont : kThirdFont; });
      break;
    case KeyboardOverlay::Alpha:
      AddLabels(kAlphaLabels, m.texts, [](int) { return kAlphaFont; });
      m.boxes.assign(std::begin(kSpaceMark), std::end(kSpaceMark));
      break;
    case KeyboardOverlay::None: break;
  }
  return m;
}

void ClearKeyboardOverlay(Korva& k) {
  FaceControl& keyboard = k.skins.Picture1c;
  keyboard.BackColor = kKeyboardBackColour;
  ApplySkinMask(k);
  k.keyboard.Overlay = KeyboardOverlay::None;
  keyboard.ForeColor = keyboard.BackColor;
  k.changes.Touch(View::Face);
}

void DrawKeyCodeOverlay(Korva& k) { PutUp(k, KeyboardOverlay::KeyCodes); }

void RedrawKeyCodeOverlay(Korva& k) {
  ClearKeyboardOverlay(k);
  SetThirdKeyShown(k, false);
  SetKeyLayer(k, KeyLayer::Primary);
  k.host.ProcessEvents();
  DrawKeyCodeOverlay(k);
}

void ToggleKeyCodeOverlay(Korva& k) {
  if (k.keyboard.LrnMode) return;
  const bool drawn = k.keyboard.Overlay != KeyboardOverlay::None;
  const bool thirdLayerUp = k.skins.Picture4.Visible;
  ClearKeyboardOverlay(k);
  // The key codes replace a third layer that is up; shown alone, they come down.
  if (!drawn || thirdLayerUp) {
    SetThirdKeyShown(k, false);
    SetKeyLayer(k, KeyLayer::Primary);
    DrawKeyCodeOverlay(k);
  }
}

void ToggleThirdKeyLabels(Korva& k) { ToggleThirdFunctionOverlay(k); }

void ToggleThirdFunctionOverlay(Korva& k) {
  KeyboardState& kb = k.keyboard;
  if (kb.AlphaMode) return;
  // A pending shift is cleared first, and only that.
  if (kb.ShiftState != KeyLayer::Primary && !k.skins.Picture4.Visible) {
    SetKeyLayer(k, KeyLayer::Primary);
    return;
  }
  if (!SkinHasThirdFunctionImage(k, k.skins.SkinName)) {
    // Without a picture of the 3rd key the key only shifts to the third layer and back.
    SetKeyLayer(k, kb.ShiftState == KeyLayer::Third ? KeyLayer::Primary : KeyLayer::Third);
    return;
  }
  if (kb.Overlay != KeyboardOverlay::None && k.skins.Picture4.Visible) {
    kb.ThirdLayerShown = false;
    SetThirdKeyShown(k, false);
    ClearKeyboardOverlay(k);
    SetKeyLayer(k, KeyLayer::Primary);
    return;
  }
  ClearKeyboardOverlay(k);
  SetThirdKeyShown(k, true);
  kb.ThirdLayerShown = true;
  PutUp(k, KeyboardOverlay::ThirdLayer);
}

void RestoreThirdLayerOnActivate(Korva& k) {
  if (k.keyboard.ThirdLayerShown && !k.skins.Picture4.Visible) ToggleThirdKeyLabels(k);
}

void ShowAlphaKeyboardOverlay(Korva& k) {
  // The 3rd key keeps the visibility it had, so that the caller can tell whether the third
  // layer was up and put it back at the end of the mode.
  const bool thirdKeyShown = k.skins.Picture4.Visible;
  k.keyboard.ThirdLayerShown = false;
  SetThirdKeyShown(k, false);
  // The angle lamps go out while letters are typed; the lit one is marked to come back.
  for (Control& lamp : k.machine.display.Lum) {
    lamp.Tag = lamp.Visible ? "1" : "";
    lamp.Visible = false;
  }
  k.changes.Touch(View::Display);
  ClearKeyboardOverlay(k);
  SetKeyLayer(k, KeyLayer::Primary);
  SetThirdKeyShown(k, thirdKeyShown);
  PutUp(k, KeyboardOverlay::Alpha);
}

bool OnDisplayCells(const Korva& k, int x, int y) {
  // The cells' span, the gaps between them included.
  const auto& cells = k.machine.display.D;
  int left = cells.front().Left, right = left, top = cells.front().Top, bottom = top;
  for (const LedCell& c : cells) {
    left = std::min(left, c.Left);
    right = std::max(right, c.Left + c.Width);
    top = std::min(top, c.Top);
    bottom = std::max(bottom, c.Top + c.Height);
  }
  return x >= left && x < right && y >= top && y < bottom;
}

void ToggleDisplayPositionLabels(Korva& k) {
  for (Control& label : k.machine.display.LblAffich) label.Visible = !label.Visible;
  k.changes.Touch(View::Display);
  k.host.ProcessEvents();
}

}  // namespace korva
