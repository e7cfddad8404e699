/*
 * Moves one of two listing controls live while a modal pad is open. Opening resets the shared pad
 * state, picks the target from the focused control and records its place. Bar changes and the
 * reset then write straight to that control, looking it up through the state on each call.
 */
#include "program/position_pad.h"

#include <algorithm>

#include "config/language.h"
#include "core/korva.h"

namespace korva {

namespace {

// The language file's line for the caption Lang(8).
constexpr int kPositionCaptionLine = 107;

// Points at the live control in the listing, so writes through it take effect directly; null means
// no target, and callers test for it first.
Control* MovedControl(Korva& k) {
  ProgramListing& listing = k.program.listing;
  switch (listing.positionPad.Moved) {
    case PadTarget::Chercher: return &listing.Chercher;
    case PadTarget::Fcher: return &listing.Fcher;
    case PadTarget::None: break;
  }
  return nullptr;
}

int HeldToBar(const PadScrollBar& bar, int value) { return std::clamp(value, bar.Min, bar.Max); }

PadTarget TargetOf(std::string_view activeControl) {
  if (activeControl == "Chercher") return PadTarget::Chercher;
  if (activeControl == "Fcher" || activeControl == "Text1") return PadTarget::Fcher;
  return PadTarget::None;
}

// The control moved: the listing's view shows it, and the window repaints now.
void Moved(Korva& k) {
  k.changes.Touch(View::Listing);
  // Callers finish updating both bar and control before this, since pending events run here.
  k.host.ProcessEvents();
}

}  // namespace

void OpenPositionPad(Korva& k, std::string_view activeControl) {
  PositionPadState& pad = k.program.listing.positionPad;
  pad = PositionPadState{};
  pad.Open = true;
  pad.BackColor = k.skins.TexteHlp.BackColor;
  pad.ForeColor = k.skins.TexteHlp.ForeColor;
  pad.Caption = LanguageLineOr(k, kPositionCaptionLine, pad.Caption);

  pad.Moved = TargetOf(activeControl);
  const Control* moved = MovedControl(k);
  if (!moved) return;
  pad.RememberedLeft = moved->Left;
  pad.RememberedTop = moved->Top;
  // Only the bar is clamped: a control at Left 9500 gives a bar value of 9000, while
  // RememberedLeft keeps 9500 for an exact reset.
  pad.chpleft.Value = HeldToBar(pad.chpleft, moved->Left);
  pad.chptop.Value = HeldToBar(pad.chptop, moved->Top);
}

void ShowPositionPad(Korva& k, std::string_view activeControl) {
  OpenPositionPad(k, activeControl);
  // Returns once the pad is closed, so the state must be filled before it and can be cleared
  // after.
  k.host.ShowPositionPad();
  ClosePositionPad(k);
}

namespace {

// A bar moved: the moved control's side follows the bar's value, held to its range.
void FollowBar(Korva& k, PadScrollBar PositionPadState::*bar, int Control::*side, int value) {
  PositionPadState& pad = k.program.listing.positionPad;
  Control* moved = MovedControl(k);
  if (!moved) return;
  (pad.*bar).Value = HeldToBar(pad.*bar, value);
  // Uses the clamped value, not the raw argument: 5 becomes 10, the bar's Min.
  moved->*side = (pad.*bar).Value;
  Moved(k);
}

}  // namespace

void ChangePositionPadLeft(Korva& k, int value) { FollowBar(k, &PositionPadState::chpleft, &Control::Left, value); }

void ChangePositionPadTop(Korva& k, int value) { FollowBar(k, &PositionPadState::chptop, &Control::Top, value); }

void ResetPositionPad(Korva& k) {
  PositionPadState& pad = k.program.listing.positionPad;
  Control* moved = MovedControl(k);
  if (!moved) return;
  moved->Left = pad.RememberedLeft;
  moved->Top = pad.RememberedTop;
  pad.chpleft.Value = HeldToBar(pad.chpleft, pad.RememberedLeft);
  pad.chptop.Value = HeldToBar(pad.chptop, pad.RememberedTop);
  Moved(k);
}

// Moved falls back to None, so a later bar change or reset does nothing.
void ClosePositionPad(Korva& k) { k.program.listing.positionPad = PositionPadState{}; }

}  // namespace korva
