/*
 * Turns clicks, keys and drags on the register panel into changes of the calculator, and
 * calculator state back into the captions of the panel. The chosen entry of ComboReg together with
 * Hundreds decides which register a range row stands for, and filling, recalling and writing share
 * that mapping, while the x and t rows ignore it and follow the entry mode. ShowRegisterPanel sets
 * up the ranges and marks the rows stale; FillRegisterPanel later reads the values and clears the
 * mark. An edit runs from BeginRegisterEdit through RegSaiText to ConfirmRegisterEdit, with
 * EditRow remembering the target row in between. Changes reach the screen through k.changes.Touch.
 */
#include "program/register_panel.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "base/text_codec.h"
#include "machine/calculator_error.h"
#include "machine/display.h"
#include "machine/number_entry.h"
#include "machine/number_text.h"
#include "machine/registers.h"
#include "machine/rpn_stack.h"
#include "program/listing.h"
#include "program/program_keys.h"
#include "core/korva.h"

namespace korva {

namespace {

// Left limits of the panel: the listing's edge, and the right edge by window width.
constexpr int kPanelMinLeft = 5520;
constexpr int kPanelMaxLeftFull = 10400;
constexpr int kPanelMaxLeftMedium = 6805;
constexpr int kPanelMaxTop = 3040;
constexpr int kPanelShownTop = 1340;
constexpr int kPanelMediumLeft = 6720;
constexpr int kPicProgNarrowLeft = 7490;
constexpr std::size_t kPrintRegisterWidth = 10;

RegisterPanel& Panel(Korva& k) { return k.program.registerPanel; }
const RegisterPanel& Panel(const Korva& k) { return k.program.registerPanel; }

// In the full window the panel stays left of the side panel's tabs, which lie in front of
// the desk: the close button and the clear column stay in reach.
int PanelMaxLeftFull(const Korva& k) {
  // The panel's own width is subtracted because Left is its left edge: with the side panel closed
  // at 15000 and a width of 5000, the limit is 10000 and not 10400.
  return std::min(kPanelMaxLeftFull, k.shell.PanelClosedLeft - Panel(k).TraceReg.Width);
}

bool Rpn(const Korva& k) { return k.machine.CalcMode == EntryMode::Rpn; }

// The stack register (0 X, 1 Y, 2 Z, 3 T) that the x row (0) or the t row (1) shows in RPN.
int StackRegisterOfRow(const Korva& k, int row) {
  // The pair wraps round the stack: with StackPairFirst 3 the x row shows T (3) and the t row
  // shows X, since (3 + 1) % 4 is 0. That is why callers ask RowIsX and do not take the x row to
  // be x.
  return (k.machine.entryControls.StackPairFirst + (row == kXRow ? 0 : 1)) % 4;
}

// Whether a row of x and t shows x itself: the row named X.
bool RowIsX(const Korva& k, int row) {
  if (!Rpn(k)) return row == kXRow;
  return StackRegisterOfRow(k, row) == 0;
}

RegisterRange ChosenRange(const Korva& k) {
  const RegisterPanel& p = Panel(k);
  // An index outside the list gives a default range, so callers never read past the end of
  // ComboReg.
  if (p.ComboRegIndex < 0 || p.ComboRegIndex >= static_cast<int>(p.ComboReg.size())) return {};
  return p.ComboReg[static_cast<std::size_t>(p.ComboRegIndex)];
}

// The register number of a decade row: hundreds, decade, row.
int RowRegisterNumber(const Korva& k, int row) {
  // Hundreds 1, decade 0 and row 5 give register 105. The result has a meaning only while the
  // chosen range is a decade.
  return 100 * Panel(k).Hundreds + 10 * ChosenRange(k).decade + row;
}

// Pads to at least two digits: 5 becomes "05", while 105 stays as it is.
std::string TwoDigitNumber(int n) {
  std::string s = std::to_string(n);
  if (s.size() < 2) s.insert(0, 2 - s.size(), '0');
  return s;
}

// Cuts or pads with blanks to exactly ten characters, so a text written from the panel keeps the
// fixed width of a print register.
std::string PaddedPrintRegister(std::string_view text) {
  std::string s(text.substr(0, std::min(text.size(), kPrintRegisterWidth)));
  s.resize(kPrintRegisterWidth, ' ');
  return s;
}

void HideCopyButtons(Korva& k) {
  for (Control& c : Panel(k).CopCol) c.Visible = false;
}

void HideEditBox(Korva& k) {
  RegisterPanel& p = Panel(k);
  p.RegSai.Visible = false;
  p.RegVal.Visible = false;
  // -1 fails IsRangeRow, so a confirm that arrives after the box has closed writes nothing.
  p.EditRow = -1;
  p.EditFocusRequest = false;
}

void ShowRow(RegisterPanelRow& row, bool visible) {
  row.NumReg.Visible = visible;
  row.AffReg.Visible = visible;
  row.RegCE.Visible = visible;
}

// The value of register number n through the offset; a number that maps outside the
// registers shows nothing.
std::string RegisterValueText(const Korva& k, int n) {
  // The error ends here because filling a row is not a calculation: one unmapped number leaves its
  // own row blank and the remaining rows are still filled.
  try {
    return NumberText(k, ReadRegister(k, n));
  } catch (const CalculatorError&) {
    return {};
  }
}

void FillRangeRows(Korva& k) {
  RegisterPanel& p = Panel(k);
  const RegisterRange range = ChosenRange(k);
  for (int r = 0; r < kRangeRows; ++r) {
    RegisterPanelRow& row = p.rows[static_cast<std::size_t>(r)];
    switch (range.kind) {
      case RegisterRangeKind::Decade: {
        const int n = RowRegisterNumber(k, r);
        row.NumReg.Caption = TwoDigitNumber(n);
        row.AffReg.Caption = RegisterValueText(k, n);
        // Shown again at each fill, because the OP range hides rows and ShowRegisterPanel goes
        // back to the first range without passing through ChooseRegisterRange. The HIR and OP
        // cases leave visibility to ChooseRegisterRange.
        ShowRow(row, true);
        break;
      }
      case RegisterRangeKind::Hir:
        row.NumReg.Caption = "H" + std::to_string(r);
        row.AffReg.Caption = NumberText(k, k.machine.HirRegisters[static_cast<std::size_t>(r)]);
        break;
      case RegisterRangeKind::PrintRegisters:
        // Rows 1 to 4 hold print registers 0 to 3 of the array; the other rows are hidden for this
        // range and keep their old captions.
        if (r >= 1 && r <= 4) {
          row.NumReg.Caption = "OP" + std::to_string(r);
          row.AffReg.Caption = k.printer.PrintRegisters[static_cast<std::size_t>(r - 1)];
        }
        break;
    }
  }
}

// The value of the stack register s (0 X .. 3 T) as the rows show it: x and t for X and Y.
double StackValue(const Korva& k, int s) {
  // X and Y are read from XRegister and TRegister, not from PileRPN, so a write to either stack
  // register has to update these as well (see WriteRowValue).
  if (s == 0) return k.machine.XRegister;
  if (s == 1) return k.machine.TRegister;
  return k.machine.PileRPN[static_cast<std::size_t>(s)];
}

void FillStackRows(Korva& k) {
  RegisterPanel& p = Panel(k);
  const MachineState& m = k.machine;
  for (int row : {kXRow, kTRow}) {
    const double v = !Rpn(k) ? (row == kXRow ? m.XRegister : m.TRegister) : StackValue(k, StackRegisterOfRow(k, row));
    p.rows[static_cast<std::size_t>(row)].AffReg.Caption = NumberText(k, v);
  }
}

// Writes a row's value (`text` is its shown text, which an OP row keeps): the x and t rows
// whatever the range is, else the range's register.
void WriteRowValue(Korva& k, int row, double v, std::string_view text) {
  // The x and t rows return before the range is looked at, so the switch below sees range rows
  // only. The callers set the row's caption themselves and touch the Registers view.
  MachineState& m = k.machine;
  if (row == kXRow || row == kTRow) {
    if (!Rpn(k)) {
      if (row == kXRow) {
        m.XRegister = v;
        DisplayNumber(k, m.XRegister);
      } else {
        m.TRegister = v;
      }
      return;
    }
    const int s = StackRegisterOfRow(k, row);
    if (s == 0) {
      // x and its label take the value, and the stack does not lift under it.
      m.XRegister = v;
      // The stack takes the value rounded by RoundTo15 while XRegister keeps it as given, so the
      // two may differ in the last digits.
      m.PileRPN[0] = RoundTo15(v);
      m.ParenLevelOrNoLift = 1;
      DisplayNumber(k, m.XRegister);
    } else {
      m.PileRPN[static_cast<std::size_t>(s)] = RoundTo15(v);
      // Y is also t: without this line StackValue would go on showing the old value at the next
      // fill.
      if (s == 1) m.TRegister = v;
    }
    k.changes.Touch(View::Display);
    return;
  }
  switch (ChosenRange(k).kind) {
    case RegisterRangeKind::Hir:
      m.HirRegisters[static_cast<std::size_t>(row)] = v;
      break;
    case RegisterRangeKind::PrintRegisters:
      // A print register holds characters, so the shown text is stored and v is not used.
      if (row >= 1 && row <= 4) k.printer.PrintRegisters[static_cast<std::size_t>(row - 1)] = PaddedPrintRegister(text);
      break;
    case RegisterRangeKind::Decade:
      // MapRegisterIndex runs inside the trapped call too, so a row number that the offset carries
      // outside the registers is handled as a calculator error and does not escape to the widget.
      TrapCalculatorErrors(k, [&] { WriteDataRegister(k, MapRegisterIndex(k, RowRegisterNumber(k, row)), v); });
      break;
  }
}

bool IsRangeRow(int row) { return row >= 0 && row < kPanelRows; }

// The side panels give way to the listing and the register panel; the listing, the panel
// and its copy buttons stay (mode 4).
void CloseSidePanelsForPanel(Korva& k) {
  HideEditBox(k);
  CallHook(k.hooks.CloseSidePanels, k, 4);
}

}  // namespace

std::vector<RegisterRange> OfferedRegisterRanges(const Korva& k) {
  const Partition& part = k.program.partition;
  const bool ti58 = part.CalculatorModel == "8";
  const int last = part.LastProgramStep;
  std::vector<RegisterRange> ranges;
  for (int d = 0; d < 10; ++d) {
    // A decade is offered when all its registers lie below the program steps: eight steps
    // make one register, counted down from the top of memory.
    bool offered = false;
    // Last step 989 offers all ten decades without the comparison below, which would refuse each
    // of them (989 is not below 880).
    if (last == 989) {
      offered = true;
    } else if (ti58) {
      // A decade takes 80 steps. With last step 239, decade 2 is offered (239 < 240) and decade 3
      // is not (239 >= 160), which gives registers 00 to 29. Decade 5 needs its own test, as its
      // bound would be 0 and a last step of 0 is not below it.
      offered = d < 5 ? last < 400 - 80 * d : d == 5 && last == 0;
    } else {
      // With last step 479, decade 5 is offered (479 < 480) and decade 6 is not (479 >= 400),
      // which gives registers 00 to 59. Below step 160 all ten decades are offered.
      offered = last < 880 - 80 * d;
    }
    if (offered) ranges.push_back({RegisterRangeKind::Decade, d});
  }
  ranges.push_back({RegisterRangeKind::Hir, 0});
  ranges.push_back({RegisterRangeKind::PrintRegisters, 0});
  return ranges;
}

std::string RegisterRangeCaption(const RegisterRange& range) {
  switch (range.kind) {
    case RegisterRangeKind::Hir:
      return "HIR";
    case RegisterRangeKind::PrintRegisters:
      return "OP";
    case RegisterRangeKind::Decade:
      break;
  }
  return std::to_string(range.decade) + "0-" + std::to_string(range.decade) + "9";
}

bool RegisterPanelShown(const Korva& k) { return Panel(k).TraceReg.Visible; }

void FillRegisterPanel(Korva& k) {
  RegisterPanel& p = Panel(k);
  FillRangeRows(k);
  FillStackRows(k);
  // Any non-zero flag counts as set, not only the -1 that SetFlagFromPanel writes.
  for (std::size_t n = 0; n < p.Flags.size(); ++n) p.Flags[n] = k.program.CalculatorFlags[n] != 0;
  const int offset = k.machine.RegisterOffset;
  p.Label8.Caption = offset != 0 ? "[Offset : " + std::to_string(offset) + " ]" : std::string();
  // Cleared last, once the captions match the calculator; the next ShowRegisterPanel sets it
  // again.
  p.RowsStale = false;
}

void ShowRegisterPanel(Korva& k) {
  RegisterPanel& p = Panel(k);
  const Partition& part = k.program.partition;
  // Only a panel that was hidden is set up afresh. Called on a panel already shown, as after a
  // recall, this keeps the chosen range, the hundreds digit and the place it was dragged to.
  if (!p.TraceReg.Visible) {
    const bool extended = part.LastProgramStep == 989;
    p.Combo3Last = extended ? 9 : 1;
    p.Hundreds = 0;
    // The bound 80 continues the rule of OfferedRegisterRanges to an eleventh decade: 880 - 80 *
    // 10 = 80, so below it registers 100 to 109 exist and a hundreds digit is of use.
    p.Combo3.Visible = extended || (part.CalculatorModel != "8" && part.LastProgramStep < 80);
    p.ComboReg = OfferedRegisterRanges(k);
    p.ComboRegIndex = 0;
    p.TraceReg.Top = kPanelShownTop;
    if (k.shell.WidthMode == WindowWidth::Full) p.TraceReg.Left = PanelMaxLeftFull(k);
    if (k.shell.WidthMode == WindowWidth::Medium) p.TraceReg.Left = kPanelMediumLeft;
  }
  CallHook(k.hooks.ApplyThemeColoursTraceRegisters, k);
  p.TraceReg.Visible = true;
  p.RowsStale = true;
  k.changes.Touch(View::Registers);
}

void HideRegisterPanel(Korva& k) {
  RegisterPanel& p = Panel(k);
  HideCopyButtons(k);
  // A text still being edited is dropped, not written to its register.
  HideEditBox(k);
  p.TraceReg.Visible = false;
  p.Picture27.Visible = false;
  k.changes.Touch(View::Registers);
}

void ChooseRegisterRange(Korva& k, int index) {
  RegisterPanel& p = Panel(k);
  if (index < 0 || index >= static_cast<int>(p.ComboReg.size())) return;
  // Set before anything else, since ChosenRange and the fill at the end both go by this index.
  p.ComboRegIndex = index;
  HideCopyButtons(k);
  switch (ChosenRange(k).kind) {
    case RegisterRangeKind::Decade:
      // The HIR and OP ranges hide Combo3, so a return to a decade has to bring it back, provided
      // there are registers from 100 on.
      if (k.program.partition.LastDataRegister >= 100) p.Combo3.Visible = true;
      break;
    case RegisterRangeKind::PrintRegisters:
      // Row 0 and the rows from 5 on have no print register behind them and are hidden.
      for (int r = 0; r < kRangeRows; ++r) ShowRow(p.rows[static_cast<std::size_t>(r)], r >= 1 && r <= 4);
      p.Combo3.Visible = false;
      break;
    case RegisterRangeKind::Hir:
      for (int r = 0; r < kRangeRows; ++r) ShowRow(p.rows[static_cast<std::size_t>(r)], true);
      p.Combo3.Visible = false;
      break;
  }
  FillRegisterPanel(k);
  k.changes.Touch(View::Registers);
}

void ChooseRegisterHundreds(Korva& k, int hundreds) {
  RegisterPanel& p = Panel(k);
  if (hundreds < 0 || hundreds > p.Combo3Last) return;
  HideCopyButtons(k);
  p.Hundreds = hundreds;
  const Partition& part = k.program.partition;
  // Where ShowRegisterPanel offers the hundreds digit, all ten decades below 100 exist: the last
  // step is 989, or below 80 and so below the 160 that decade 9 needs. The list is therefore built
  // without testing the partition.
  if (hundreds == 0) {
    p.ComboReg.clear();
    for (int d = 0; d < 10; ++d) p.ComboReg.push_back({RegisterRangeKind::Decade, d});
    p.ComboReg.push_back({RegisterRangeKind::Hir, 0});
    p.ComboReg.push_back({RegisterRangeKind::PrintRegisters, 0});
    p.ComboRegIndex = 0;
  } else if (hundreds == 1 && part.LastProgramStep != 989) {
    // Registers 100..109, and 110..119 when no step is left to the program.
    p.ComboReg = {{RegisterRangeKind::Decade, 0}};
    if (part.LastProgramStep == 0) p.ComboReg.push_back({RegisterRangeKind::Decade, 1});
    p.ComboReg.push_back({RegisterRangeKind::Hir, 0});
    p.ComboReg.push_back({RegisterRangeKind::PrintRegisters, 0});
    p.ComboRegIndex = 0;
  }
  // With last step 989 a digit from 1 to 9 changes neither the list nor the index, so the decade
  // is kept: decade 4 under hundreds 3 shows registers 340 to 349. The call also refills the rows.
  ChooseRegisterRange(k, p.ComboRegIndex);
}

void RecallRegisterRow(Korva& k, int row) {
  if (!IsRangeRow(row)) return;
  RegisterPanel& p = Panel(k);
  MachineState& m = k.machine;
  // A recall of x into itself would do nothing, so this row switches the copy buttons and returns
  // with x and number entry untouched.
  if ((row == kXRow || row == kTRow) && RowIsX(k, row)) {
    const bool shown = !p.CopCol[0].Visible;
    for (Control& c : p.CopCol) c.Visible = shown;
    k.changes.Touch(View::Registers);
    return;
  }
  const bool recalled = TrapCalculatorErrors(k, [&] {
    if (row == kXRow || row == kTRow) {
      if (!Rpn(k)) {
        m.XRegister = m.TRegister;
      } else {
        const double v = m.PileRPN[static_cast<std::size_t>(StackRegisterOfRow(k, row))];
        m.XRegister = v;
        // Both copies of x are set, so that the stack and XRegister agree. The registers above are
        // not moved: the recall replaces x and does not lift the stack.
        m.PileRPN[0] = v;
      }
      return;
    }
    switch (ChosenRange(k).kind) {
      case RegisterRangeKind::Decade:
        m.XRegister = ReadRegister(k, RowRegisterNumber(k, row));
        break;
      case RegisterRangeKind::Hir:
        m.XRegister = m.HirRegisters[static_cast<std::size_t>(row)];
        break;
      case RegisterRangeKind::PrintRegisters:
        if (row >= 1 && row <= 4) {
          const std::string& text = k.printer.PrintRegisters[static_cast<std::size_t>(row - 1)];
          // A print register may hold text that is no number; it is recalled as 0.
          m.XRegister = NumberTextValue(k, text).value_or(0);
        }
        break;
    }
  });
  // After a trapped error the display and number entry are left as the error handling set them.
  if (!recalled) return;
  DisplayNumber(k, m.XRegister);
  EndNumberEntry(k);
  // The panel is already open in the usual case, so this only marks the rows stale and the new x
  // appears at the next fill.
  ShowRegisterPanel(k);
}

void BeginRegisterEdit(Korva& k, int row) {
  if (!IsRangeRow(row)) return;
  RegisterPanel& p = Panel(k);
  HideCopyButtons(k);
  // The edit starts from the caption, not from the register, so confirming the text unchanged
  // writes back the number as it was shown.
  const Control& value = p.rows[static_cast<std::size_t>(row)].AffReg;
  // The box gets the focus with its text trimmed and all of it selected.
  p.RegSaiText = Trim(value.Caption);
  p.EditRow = row;
  p.RegSai.Visible = true;
  p.RegVal.Visible = true;
  p.EditFocusRequest = true;
  k.changes.Touch(View::Registers);
}

// The text is taken unchecked; ConfirmRegisterEdit decides whether it is a number.
void SetRegisterEditText(Korva& k, std::string_view text) { Panel(k).RegSaiText = text; }

// Pass lets the box insert the key itself, Swallow drops it, Replaced means that RegSaiText was
// changed here and the box must take it over, and Closed means that the edit has ended.
EditKeyAnswer RegisterEditKey(Korva& k, char32_t key) {
  RegisterPanel& p = Panel(k);
  const char separator = k.shell.DecimalSeparator;
  if (key == 27) {
    HideEditBox(k);
    k.changes.Touch(View::Registers);
    return EditKeyAnswer::Closed;
  }
  if (key == 13) {
    ConfirmRegisterEdit(k);
    // A box still visible after the confirm means that the text was refused and emptied, so the
    // widget has to fetch the empty text.
    return p.RegSai.Visible ? EditKeyAnswer::Replaced : EditKeyAnswer::Closed;
  }
  if (key == 8) return EditKeyAnswer::Pass;
  if (key >= '0' && key <= '9') return EditKeyAnswer::Pass;
  // The cast keeps a separator above 127 from turning into a huge value when it is compared with
  // the char32_t key. A second separator is swallowed.
  if (key == static_cast<unsigned char>(separator)) {
    return p.RegSaiText.find(separator) == std::string::npos ? EditKeyAnswer::Pass : EditKeyAnswer::Swallow;
  }
  if (key == '-') {
    // Minus works as a sign key wherever the cursor stands. A readable number is negated and
    // formatted anew, so 12 becomes -12 and a second press brings back 12.
    std::string& t = p.RegSaiText;
    if (t.empty()) {
      t = "-";
    } else if (const auto v = NumberTextValue(k, t)) {
      t = NumberText(k, -*v);
    } else if (t.front() == '-') {
      // Not yet a number ("-" alone, a lone separator): the sign comes and goes.
      t.erase(0, 1);
    } else {
      t.insert(0, 1, '-');
    }
    return EditKeyAnswer::Replaced;
  }
  return EditKeyAnswer::Swallow;
}

void ConfirmRegisterEdit(Korva& k) {
  RegisterPanel& p = Panel(k);
  // Copied now, because HideEditBox below sets EditRow to -1 before the value is written.
  const int row = p.EditRow;
  if (!IsRangeRow(row) || !p.RegSai.Visible) return;
  const auto value = NumberTextValue(k, p.RegSaiText);
  if (!value) {
    p.RegSaiText.clear();
    k.changes.Touch(View::Registers);
    return;
  }
  Control& label = p.rows[static_cast<std::size_t>(row)].AffReg;
  // The comparison also catches negative zero, which is then shown as plain "0". This caption is
  // what an OP row stores as its text.
  label.Caption = *value != 0 ? NumberText(k, *value) : "0";
  HideEditBox(k);
  WriteRowValue(k, row, *value, label.Caption);
  k.changes.Touch(View::Registers);
}

void ClearRegisterRow(Korva& k, int row) {
  if (!IsRangeRow(row)) return;
  RegisterPanel& p = Panel(k);
  HideCopyButtons(k);
  p.rows[static_cast<std::size_t>(row)].AffReg.Caption = "0";
  HideEditBox(k);
  WriteRowValue(k, row, 0, "0");
  k.changes.Touch(View::Registers);
}

void SetFlagFromPanel(Korva& k, int n, bool checked) {
  if (n < 0 || n > 9) return;
  HideCopyButtons(k);
  k.program.CalculatorFlags[static_cast<std::size_t>(n)] = checked ? -1 : 0;
  // The box is set directly, so a single flag needs no refill of the panel.
  Panel(k).Flags[static_cast<std::size_t>(n)] = checked;
  k.changes.Touch(View::Registers);
}

void ShiftStackRows(Korva& k, int button) {
  if (!Rpn(k) || (button != 0 && button != 1)) return;
  EntryModeControls& c = k.machine.entryControls;
  // Adding 3 modulo 4 is a step back that never goes negative: from 0, button 1 gives 3, and the
  // rows are then named T and X.
  c.StackPairFirst = (c.StackPairFirst + (button == 0 ? 1 : 3)) % 4;
  static constexpr const char* kNames[] = {"X", "Y", "Z", "T"};
  c.NumReg10.Caption = kNames[c.StackPairFirst];
  c.NumReg11.Caption = kNames[(c.StackPairFirst + 1) % 4];
  RegisterPanel& p = Panel(k);
  for (int row : {kXRow, kTRow}) {
    const auto s = static_cast<std::size_t>(StackRegisterOfRow(k, row));
    p.rows[static_cast<std::size_t>(row)].AffReg.Caption = NumberText(k, k.machine.PileRPN[s]);
  }
  k.changes.Touch(View::Registers);
}

namespace {

// The row that shows x for the copy buttons: row 11 when it is X, else row 10.
int CopyRow(const Korva& k) { return RowIsX(k, kTRow) ? kTRow : kXRow; }

}  // namespace

void CopyXToClipboard(Korva& k) {
  std::string text = Panel(k).rows[static_cast<std::size_t>(CopyRow(k))].AffReg.Caption;
  // The cast to unsigned char is required, since std::tolower is undefined for negative values
  // other than EOF.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  k.host.SetClipboardText(text);
  HideCopyButtons(k);
  k.changes.Touch(View::Registers);
}

void PasteClipboardIntoX(Korva& k) { PasteTextIntoX(k, k.host.ClipboardText()); }

void PasteTextIntoX(Korva& k, const std::string& text) {
  // A text that is no number leaves x and the caption alone; the copy buttons are hidden either
  // way.
  if (const auto v = NumberTextValue(k, text)) {
    Panel(k).rows[static_cast<std::size_t>(CopyRow(k))].AffReg.Caption = text;
    MachineState& m = k.machine;
    // Marks the stack as not to be lifted, as WriteRowValue does when x is edited in RPN.
    if (Rpn(k)) m.ParenLevelOrNoLift = 1;
    m.XRegister = *v;
    DisplayNumber(k, m.XRegister);
  }
  HideCopyButtons(k);
  k.changes.Touch(View::Registers);
}

void ToggleRegisterPanel(Korva& k) {
  // Learn mode ignores the button completely, so an open panel is not closed either.
  if (k.keyboard.LrnMode) return;
  StopDisplayBlink(k);
  RegisterPanel& p = Panel(k);
  ProgramListing& listing = k.program.listing;
  if (p.TraceReg.Visible) {
    HideRegisterPanel(k);
    listing.Prog.Visible = false;
    k.changes.Touch(View::Listing);
    return;
  }
  if (k.shell.WidthMode == WindowWidth::Full) FillProgramListing(k);
  // The side panels are closed before the register panel is shown, and an edit box left open goes
  // with them.
  CloseSidePanelsForPanel(k);
  ShowRegisterPanel(k);
  listing.Prog.Width = kNarrowListingWidth;
  listing.PicProg.Visible = false;
  listing.PicProg.Left = kPicProgNarrowLeft;
  p.Picture27.Visible = true;
  if (k.shell.WidthMode == WindowWidth::Medium) p.TraceReg.Left = kPanelMediumLeft;
  k.changes.Touch(View::Listing);
  k.changes.Touch(View::Panels);
}

void ToggleProgramDataView(Korva& k) {
  // The calculator-only width is refused here and not in ToggleRegisterPanel, so the calculator
  // button still works at that width.
  if (k.keyboard.LrnMode || k.shell.WidthMode == WindowWidth::CalculatorOnly) return;
  StopDisplayBlink(k);
  ToggleRegisterPanel(k);
}

// Closes in learn mode as well, unlike the toggles above.
void CloseRegisterPanel(Korva& k) {
  HideRegisterPanel(k);
  k.program.listing.Prog.Visible = false;
  k.changes.Touch(View::Listing);
}

void StartRegisterPanelDrag(Korva& k, int grabX, int grabY) {
  // Kept until the drop, which subtracts it so that the grabbed point, and not the panel's corner,
  // lands under the mouse.
  Panel(k).GrabX = grabX;
  Panel(k).GrabY = grabY;
}

void DropRegisterPanel(Korva& k, int x, int y) {
  RegisterPanel& p = Panel(k);
  HideCopyButtons(k);
  // A drop at x 9000 with GrabX 500 asks for 8500, which the medium window cuts to 6805. The right
  // limit is applied after the left one, so it wins if the two ever cross.
  int left = std::max(x - p.GrabX, kPanelMinLeft);
  if (k.shell.WidthMode == WindowWidth::Full) left = std::min(left, PanelMaxLeftFull(k));
  if (k.shell.WidthMode == WindowWidth::Medium) left = std::min(left, kPanelMaxLeftMedium);
  p.TraceReg.Left = left;
  // A drop at y 200 with GrabY 300 would give -100 and is held at 0.
  p.TraceReg.Top = std::clamp(y - p.GrabY, 0, kPanelMaxTop);
  p.TraceReg.Visible = true;
  k.changes.Touch(View::Registers);
}

}  // namespace korva
