#include "keyboard/key_position.h"

#include <array>
#include <string_view>

#include "base/text_codec.h"
#include "instructions/instruction_table.h"
#include "instructions/step_space.h"
#include "keyboard/calc_mode_dispatch.h"
#include "keyboard/key_path.h"
#include "keyboard/keyboard_overlays.h"
#include "keyboard/prompts.h"
#include "machine/number_entry.h"
#include "core/korva.h"

namespace korva {

namespace {

// An open interval of a coordinate and what it stands for.
struct Span {
  int from;
  int to;
  int index;
};

constexpr bool Inside(int v, const Span& s) { return s.from < v && v < s.to; }

constexpr std::array<Span, 6> kColumnSpans{{
    {129, 531, 10}, {600, 1245, 0}, {1465, 2110, 1}, {2330, 2975, 2}, {3195, 3840, 3}, {4060, 4705, 4},
}};
constexpr std::array<Span, 9> kRowSpans{{
    {480, 915, 0}, {1160, 1595, 1}, {1840, 2275, 2}, {2520, 2955, 3}, {3200, 3635, 4},
    {3880, 4315, 5}, {4560, 4995, 6}, {5240, 5675, 7}, {5920, 6355, 8},
}};
// The upper label strip of the top row, on skins with double labels.
constexpr Span kUpperStrip{200, 480, 0};

constexpr std::array<Span, 5> kCardColumns{{
    {-1000000, 970, 0}, {970, 1870, 1}, {1930, 2830, 2}, {2900, 3770, 3}, {3860, 4725, 4},
}};
constexpr Span kCardUpperBand{320, 570, 2};  // labels of A'..E'
constexpr Span kCardLowerBand{660, 910, 0};  // labels of A..E

constexpr int kKeyPitchX = 865;
constexpr int kKeyPitchY = 680;

// The code text of the key at (row, column) on `layer`; a key without a code on that layer
// gives its primary code.
std::string_view KeyText(int row, int column, int layer) {
  const int code = CodeAtKey(row, column, layer);
  return InstructionOf(code == kNoCode ? CodeAtKey(row, column, 0) : code).key;
}

bool OnGrid(int row, int column) { return row >= 0 && row <= 8 && column >= 0 && column <= 4; }

// In learn mode, the step at the program pointer is SB* (SBR IND keyed, merged into one
// step), as the display shows it.
bool PointerStepIsIndirectCall(const Korva& k) {
  const int step = k.program.ProgramPointer;
  if (!k.keyboard.LrnMode || !IsProgramStep(step)) return false;
  return Trim(k.program.memory.StepMnemonics[static_cast<std::size_t>(step)]) == InstructionOf(codes::kSbStar).mnemonic;
}

// The 2nd key pressed on the 2nd layer: "26" after an indirect SBR; else a second 2nd
// switches the third layer ("XX"), or with a branch waiting for its label gives the third
// layer to that label ("YY"); after "XX" it is a plain 2nd again.
std::string SecondKeyOnSecondLayer(Korva& k) {
  if (PointerStepIsIndirectCall(k)) return "26";
  if (k.keyboard.KeyCode == "XX") return "21";
  if (IsBranchPending(k)) return "YY";
  CancelPendingPrompt(k);
  return "XX";
}

// INV on the third layer switches the alphanumeric mode on; the key itself types nothing.
void SwitchAlphaModeOn(Korva& k) {
  DisplayControls& d = k.machine.display;
  ShowAlphaKeyboardOverlay(k);
  k.keyboard.AlphaMode = true;
  k.keyboard.KeyCode.clear();
  SetKeyLayer(k, KeyLayer::Primary);
  if (IsBranchPending(k)) {
    // An alphanumeric label follows the branch.
    // The prompt keeps the direct name of the waiting instruction: "SBR ~__", "EQ ~__".
    d.Indicateur3.Caption = Trim(FixedText(PromptHead(k), 3)) + " ~__";
  } else {
    ClearInv(k);
    d.Indicateur2.Caption = "Alpha";
    d.Indicateur3.Caption = k.keyboard.AlphaRegister;
  }
  FaceControl& third = k.skins.Picture4;
  if (third.Visible) {
    k.keyboard.ThirdKeyHiddenForAlpha = true;
    third.Visible = false;
    k.changes.Touch(View::Face);
  }
  k.changes.Touch(View::Display);
}

// Presses the key of the current position with the layer `shift`. A press that no handler
// takes leaves the layer as it was before it, so that a dropped right click does not give
// the next key its 2nd function unseen.
void PressWithLayer(Korva& k, int shift) {
  const KeyLayer before = k.keyboard.ShiftState;
  k.keyboard.ShiftState = static_cast<KeyLayer>(shift);
  if (!PressKey(k)) k.keyboard.ShiftState = before;
}

}  // namespace

KeyPosition CurrentKeyPosition(const Korva& k) {
  return {k.keyboard.KeyRow, k.keyboard.KeyColumn, static_cast<int>(k.keyboard.ShiftState)};
}

void SetKeyPosition(Korva& k, const KeyPosition& position) {
  k.keyboard.KeyRow = position.KeyRow;
  k.keyboard.KeyColumn = position.KeyColumn;
  k.keyboard.ShiftState = static_cast<KeyLayer>(position.ShiftState);
}

void KeyPositionToCode(Korva& k) {
  KeyboardState& kb = k.keyboard;
  const int row = kb.KeyRow;
  const int column = kb.KeyColumn;
  const int shift = static_cast<int>(kb.ShiftState);
  std::string code;

  if (row == 1 && column == 10) {
    if (!IsBranchPending(k)) CancelPendingPrompt(k);
    code = "YY";
  } else if (!OnGrid(row, column)) {
    code = "ZZ";
  } else if (row == 1 && column == 0) {
    if (shift == 2) {
      code = SecondKeyOnSecondLayer(k);
    } else if (shift == 3 && !k.skins.Picture4.Visible) {
      code = "XX";
    } else {
      code = "21";
    }
  } else if (row == 1 && column == 1 && shift == 3) {
    SwitchAlphaModeOn(k);
    return;
  } else {
    int layer = shift == 2 || shift == 3 ? shift : 0;
    if (row == 0 && k.skins.HitZone == KeyHitZone::DoubleUpperStrip) layer = 2;
    code = KeyText(row, column, layer);
  }
  kb.KeyCode = code;
}

void PointAtKeyboard(Korva& k, int /*button*/, int /*shift*/, int x, int y) {
  SkinsState& s = k.skins;
  KeyboardState& kb = k.keyboard;
  FaceControl& frame = s.carre;

  frame.Visible = false;
  frame.Width = s.carrebase.Width;
  frame.Height = s.carrebase.Height;
  frame.BorderWidth = s.carrebase.BorderWidth;
  frame.BorderVisible = s.carrebase.BorderVisible;
  kb.KeyboardPointer = FacePointer::Default;

  kb.KeyColumn = 9;
  kb.KeyRow = 9;
  for (const Span& c : kColumnSpans) {
    if (Inside(x, c)) kb.KeyColumn = c.index;
  }
  if (s.HitZone != KeyHitZone::Single) {
    s.HitZone = KeyHitZone::DoubleKey;
    if (Inside(y, kUpperStrip)) {
      kb.KeyRow = 0;
      s.HitZone = KeyHitZone::DoubleUpperStrip;
    }
  }
  for (const Span& r : kRowSpans) {
    if (Inside(y, r)) kb.KeyRow = r.index;
  }

  const bool upperStrip = kb.KeyRow == 0 && s.HitZone == KeyHitZone::DoubleUpperStrip;
  if (OnGrid(kb.KeyRow, kb.KeyColumn) && !upperStrip &&
      !s.KeyOperable[static_cast<std::size_t>(kb.KeyRow)][static_cast<std::size_t>(kb.KeyColumn)]) {
    kb.KeyRow = 9;
    kb.KeyColumn = 9;
  }

  const int row = kb.KeyRow;
  const int column = kb.KeyColumn;
  if (OnGrid(row, column) && !(row == 0 && s.CacheFonc[static_cast<std::size_t>(column)].Visible)) {
    frame.Left = s.carrebase.Left + (column == 0 ? 8 : kKeyPitchX * column);
    frame.Top = s.carrebase.Top + kKeyPitchY * row;
    if (row == 0 && s.HitZone == KeyHitZone::DoubleUpperStrip) {
      frame.Height = 220;
      frame.Top = 240;
    } else if (row == 0 && s.HitZone == KeyHitZone::DoubleKey) {
      frame.Height = 435;
      frame.Top = 480;
    }
    frame.Visible = true;
    kb.KeyboardPointer = FacePointer::Key;
  }
  if (column == 10 && row == 1 && s.Picture4.Visible) {
    frame.Left = 20;
    frame.Top = 1160;
    frame.Visible = true;
    kb.KeyboardPointer = FacePointer::Key;
  }
  k.changes.Touch(View::Pointer);
  k.host.ProcessEvents();
}

namespace {

// A press on the keyboard or the card closes the skin chooser strip over the face.
void CloseSkinStrip(Korva& k) {
  if (!k.skins.Picture35.Visible) return;
  k.skins.Picture35.Visible = false;
  k.changes.Touch(View::Face);
}

}  // namespace

void PressKeyboardAt(Korva& k, int button, int shift, int x, int y) {
  CloseSkinStrip(k);
  PointAtKeyboard(k, button, shift, x, y);
  PressWithLayer(k, (button & kRightButton) != 0 ? 2 : static_cast<int>(k.keyboard.ShiftState));
}

void PointAtThirdKey(Korva& k) {
  FaceControl& frame = k.skins.carre;
  frame.Visible = false;
  frame.Left = 70;
  frame.Top = 1170;
  frame.Width = 545;
  frame.Height = 405;
  frame.Visible = true;
  k.changes.Touch(View::Pointer);
}

void PressThirdKey(Korva& k) {
  k.keyboard.KeyColumn = 10;
  k.keyboard.KeyRow = 1;
  PressWithLayer(k, static_cast<int>(k.keyboard.ShiftState));
}

void PointAtCard(Korva& k, int /*button*/, int /*shift*/, int x, int y) {
  KeyboardState& kb = k.keyboard;
  k.changes.Touch(View::Pointer);
  kb.CardPointer = FacePointer::Default;
  int column = -1;
  for (const Span& c : kCardColumns) {
    if (Inside(x, c)) column = c.index;
  }
  kb.KeyRow = 0;
  const Span* band = Inside(y, kCardUpperBand) ? &kCardUpperBand : Inside(y, kCardLowerBand) ? &kCardLowerBand : nullptr;
  if (band && column >= 0) {
    const int index = column + (band == &kCardUpperBand ? 10 : 15);
    if (UserKeyLabelActive(k, index)) {
      kb.CardPointer = FacePointer::Key;
      kb.KeyColumn = column;
      kb.CardBandShift = band->index;
      return;
    }
    kb.CardPointer = FacePointer::NoDrop;
  }
  kb.KeyColumn = -99;
}

void PressCardAt(Korva& k, int button, int shift, int x, int y) {
  CloseSkinStrip(k);
  PointAtCard(k, button, shift, x, y);
  if (k.keyboard.KeyColumn >= 0) PressWithLayer(k, k.keyboard.CardBandShift);
}

bool UserKeyLabelActive(const Korva& k, int index) {
  if (index < 0 || index >= static_cast<int>(k.skins.LabelEti.size())) return false;
  return !Trim(k.skins.LabelEti[static_cast<std::size_t>(index)].Caption).empty();
}

void PressUserKeyLabel(Korva& k, int index) {
  if (!UserKeyLabelActive(k, index)) return;
  k.keyboard.KeyRow = 0;
  const bool secondLayer = index < 5 || (index >= 10 && index < 15);
  k.keyboard.KeyColumn = index % 5;
  PressWithLayer(k, secondLayer ? 2 : 0);
}

}  // namespace korva
