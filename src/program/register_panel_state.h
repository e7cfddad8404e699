// The register and flag panel TraceReg as the core keeps it: the range chosen, the rows as
// last filled, the flag boxes, the in-place edit box and the copy buttons. The panel widget
// only shows this and forwards the user's clicks (program/register_panel.h).
//
// All of it is view state: the rows are a snapshot of the calculator, filled again when the
// panel is refreshed (and while a program runs, once a frame); nothing here is saved.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/control.h"

namespace korva {

// What the range list ComboReg offers: ten data registers of a decade, the ten HIR
// registers or the four OP print registers.
enum class RegisterRangeKind : unsigned char { Decade, Hir, PrintRegisters };

struct RegisterRange {
  RegisterRangeKind kind = RegisterRangeKind::Decade;
  int decade = 0;  // 0..9 for a decade
  bool operator==(const RegisterRange&) const = default;
};

// The rows: 0..9 for the range, then the x row and the t row (X and T in AOS, a pair of the
// RPN stack in RPN; their names are the entry mode's, k.machine.entryControls).
inline constexpr int kRangeRows = 10;
inline constexpr int kXRow = 10;
inline constexpr int kTRow = 11;
inline constexpr int kPanelRows = 12;

// One row: its name NumReg(i), its value AffReg(i) and its clear button RegCE(i).
struct RegisterPanelRow {
  Control NumReg;
  Control AffReg;
  Control RegCE;
  bool operator==(const RegisterPanelRow&) const = default;
};

// The edit box's answer to a key (Korva.RegSai.KeyPress).
enum class EditKeyAnswer : unsigned char {
  Pass,      // the box takes the key as typed
  Swallow,   // the key is dropped
  Replaced,  // the box now holds RegSaiText, the caret at its end
  Closed,    // the edit ended (Esc cancels, Enter confirms)
};

struct RegisterPanel {
  // The panel; its place is kept while it is hidden.
  Control TraceReg = Placed(10400, 1340, 2900, 5250, false);

  // The range list: the ranges offered in order, and the one chosen.
  std::vector<RegisterRange> ComboReg;
  int ComboRegIndex = 0;
  // The hundreds box: shown when registers 100 and up exist; digits 0..Combo3Last offered.
  Control Combo3 = Placed(0, 0, 0, 0, false);
  int Combo3Last = 1;
  int Hundreds = 0;

  std::array<RegisterPanelRow, kPanelRows> rows{};
  // The check boxes Flags(0..9) as last filled.
  std::array<bool, 10> Flags{};
  // The offset label Label8: "[Offset : n ]" while OP 53 set an offset, else empty.
  Control Label8 = Placed(0, 0, 0, 0, true);
  // The labels Lang(28) and Lang(29).
  std::string RegistersCaption = "Registres :";
  std::string FlagsCaption = "Drapeaux";

  // The in-place edit box RegSai over the value of EditRow, with its OK button RegVal.
  Control RegSai = Placed(0, 0, 0, 0, false);
  Control RegVal = Placed(0, 0, 0, 0, false);
  std::string RegSaiText;
  int EditRow = -1;
  // The box should take the keyboard focus (with its whole text selected); the widget gives
  // it and clears the request.
  bool EditFocusRequest = false;

  // Copy x to the clipboard and paste the clipboard into x: CopCol(0) and CopCol(1).
  std::array<Control, 2> CopCol{Placed(0, 0, 0, 0, false), Placed(0, 0, 0, 0, false)};
  // The close button Picture27.
  Control Picture27 = Placed(0, 0, 0, 0, false);

  // Where a drag took hold of the panel, from its top left corner.
  int GrabX = 0;
  int GrabY = 0;

  // The rows no longer show the calculator: the widget fills them at its next paint.
  bool RowsStale = false;
};

}  // namespace korva
