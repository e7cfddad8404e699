// The register and flag panel TraceReg: ten data registers of a chosen range (or the HIR
// registers, or the OP print registers), x and t (a pair of the stack in RPN) and the ten
// user flags. What each click on the panel does to the calculator is here; the widget
// (program/ui/register_panel_widget.h) shows k.program.registerPanel and calls these.
//
// ShowRegisterPanel (program/program_keys.h) shows the panel and marks its rows stale; the
// rows are filled from the calculator by FillRegisterPanel when the widget paints, so a
// refresh asked for at every step of a run costs the run nothing but a flag.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "program/register_panel_state.h"

namespace korva {

class Korva;

// The ranges that ComboReg offers for the partition and model, with hundreds digit 0: the
// decades whose ten registers all exist, then "HIR" and "OP".
std::vector<RegisterRange> OfferedRegisterRanges(const Korva& k);
// The caption of a range: "00-09" .. "90-99", "HIR", "OP".
std::string RegisterRangeCaption(const RegisterRange& range);

// Whether the panel is shown, as the core has it.
bool RegisterPanelShown(const Korva& k);
// Fills the rows and the flag boxes from the calculator for the range chosen, and the offset
// label. The rows of the range keep their visibility.
void FillRegisterPanel(Korva& k);
// Hides the panel with its edit box, its copy buttons and its close button.
void HideRegisterPanel(Korva& k);

// ComboReg: a range chosen (index into ComboReg).
void ChooseRegisterRange(Korva& k, int index);
// Combo3: a hundreds digit chosen.
void ChooseRegisterHundreds(Korva& k, int hundreds);

// NumReg(row): recalls the row into x; on the row of x, shows or hides the copy buttons.
void RecallRegisterRow(Korva& k, int row);

// AffReg(row): opens the edit box over the row's value, holding its text.
void BeginRegisterEdit(Korva& k, int row);
// The text of the edit box as the user changed it.
void SetRegisterEditText(Korva& k, std::string_view text);
// A key typed into the edit box (the character; 27 Esc, 8 Backspace, 13 Enter).
EditKeyAnswer RegisterEditKey(Korva& k, char32_t key);
// RegVal (OK): writes the edited value; a text that is no number empties the box, which
// stays open.
void ConfirmRegisterEdit(Korva& k);

// RegCE(row): the row's register becomes 0.
void ClearRegisterRow(Korva& k, int row);
// Flags(n): flag n set (-1) when its box is checked, else cleared.
void SetFlagFromPanel(Korva& k, int n, bool checked);
// ChgRPN(0) moves the pair of stack rows one register on, ChgRPN(1) one back (RPN only).
void ShiftStackRows(Korva& k, int button);
// CopCol(0): the text of x to the clipboard (lower case); CopCol(1): a number on the
// clipboard into x.
void CopyXToClipboard(Korva& k);
void PasteClipboardIntoX(Korva& k);
// The same with a text already read from the clipboard.
void PasteTextIntoX(Korva& k, const std::string& text);

// The calculator button Image2: opens the panel with the listing beside it, or closes both.
void ToggleRegisterPanel(Korva& k);
// ALT V: the same outside learn mode and while the window shows more than the calculator.
void ToggleProgramDataView(Korva& k);
// Picture27: closes the panel and the listing.
void CloseRegisterPanel(Korva& k);

// A mouse press on the panel's background: the point (twips, from the panel's corner) by
// which it is dragged.
void StartRegisterPanelDrag(Korva& k, int grabX, int grabY);
// The drop at (x, y) in window twips (DeplTraceReg): the panel moves there, held inside its
// limits.
void DropRegisterPanel(Korva& k, int x, int y);

}  // namespace korva
