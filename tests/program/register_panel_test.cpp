// The register and flag panel: the ranges it offers by model and partition, what it shows,
// and what its clicks do to the calculator.
#include "program/register_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "machine/entry_mode.h"
#include "machine/registers.h"
#include "program/program_keys.h"
#include "program_fixture.h"

namespace korva::testing {
namespace {

// Drives the panel through its functions, with no widget. Panel state and calculator state are
// separate: a change made directly in the machine reaches the row captions only when
// FillRegisterPanel runs, which is why many tests call it before reading a row.
class RegisterPanelTest : public ProgramTest {
 protected:
  RegisterPanel& P() { return k.program.registerPanel; }
  // Rows 0 to 9 belong to the chosen range. kXRow and kTRow index the two further rows for x and
  // t, which stay whatever the range is.
  const RegisterPanelRow& Row(int i) { return P().rows[static_cast<std::size_t>(i)]; }

  // Writes the three fields directly, so no steps are moved into registers and an open panel is
  // not told. Call it before Open.
  void SetPartition(const char* model, int lastStep, int lastRegister) {
    k.program.partition.CalculatorModel = model;
    k.program.partition.LastProgramStep = lastStep;
    k.program.partition.LastDataRegister = lastRegister;
  }

  // Shows the panel anew and fills its rows as the widget does when it paints.
  void Open() {
    // Hiding first makes this a new showing. ShowRegisterPanel on a panel already shown is only a
    // refresh and keeps the range that was chosen.
    HideRegisterPanel(k);
    ShowRegisterPanel(k);
    FillRegisterPanel(k);
  }

  std::vector<std::string> Ranges() {
    std::vector<std::string> captions;
    for (const RegisterRange& r : P().ComboReg) captions.push_back(RegisterRangeCaption(r));
    return captions;
  }

  // An index holds only for the current partition and hundreds, since HIR and OP follow the
  // decades: HIR is 3 when registers end at 29, and 10 when all ten decades are offered. Look it
  // up after choosing the hundreds.
  int RangeIndex(const std::string& caption) {
    const auto ranges = Ranges();
    for (std::size_t i = 0; i < ranges.size(); ++i)
      if (ranges[i] == caption) return static_cast<int>(i);
    // ADD_FAILURE does not stop the test, so a valid index is still returned and the caller
    // carries on with the first range.
    ADD_FAILURE() << "no range " << caption;
    return 0;
  }

  // The order matters: beginning the edit loads the row's present value into the box, so text set
  // earlier would be replaced. The text goes in whole, without passing the key filter of
  // RegisterEditKey.
  void Edit(int row, const std::string& text) {
    BeginRegisterEdit(k, row);
    SetRegisterEditText(k, text);
    ConfirmRegisterEdit(k);
  }
};

const std::vector<std::string> kTenDecades = {"00-09", "10-19", "20-29", "30-39", "40-49", "50-59",
                                               "60-69", "70-79", "80-89", "90-99"};

// The list is taken by value, so the shared kTenDecades is copied and not extended.
std::vector<std::string> WithHirAndOp(std::vector<std::string> decades) {
  decades.push_back("HIR");
  decades.push_back("OP");
  return decades;
}

TEST_F(RegisterPanelTest, OffersTheDecadesWhoseRegistersAllExistInThePartition) {
  struct Case {
    const char* model;
    int lastStep, lastRegister;
    std::vector<std::string> ranges;
    bool hundredsBox;
    // Keeps the value 1 even where the hundreds box is hidden, so it cannot be used to tell
    // whether the box is shown.
    int lastHundreds;
  };
  // A decade is offered when its last register exists: 29 gives three decades, and -1 gives none
  // and leaves HIR and OP. The hundreds box appears once registers go past 99, and it runs to 9
  // only in the extended partition 989/999, on either model.
  const std::vector<Case> cases = {
      {"8", 239, 29, WithHirAndOp({"00-09", "10-19", "20-29"}), false, 1},
      {"8", 0, 59, WithHirAndOp({"00-09", "10-19", "20-29", "30-39", "40-49", "50-59"}), false, 1},
      {"8", 479, -1, WithHirAndOp({}), false, 1},
      {"9", 479, 59, WithHirAndOp({"00-09", "10-19", "20-29", "30-39", "40-49", "50-59"}), false, 1},
      {"9", 959, -1, WithHirAndOp({}), false, 1},
      {"9", 79, 109, WithHirAndOp(kTenDecades), true, 1},
      {"9", 0, 119, WithHirAndOp(kTenDecades), true, 1},
      {"9", 989, 999, WithHirAndOp(kTenDecades), true, 9},
      {"8", 989, 999, WithHirAndOp(kTenDecades), true, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("model ") + c.model + " last step " + std::to_string(c.lastStep));
    SetPartition(c.model, c.lastStep, c.lastRegister);
    Open();
    EXPECT_EQ(Ranges(), c.ranges);
    EXPECT_EQ(P().ComboRegIndex, 0);
    EXPECT_EQ(P().Combo3.Visible, c.hundredsBox);
    EXPECT_EQ(P().Combo3Last, c.lastHundreds);
    EXPECT_EQ(P().Hundreds, 0);
  }
}

TEST_F(RegisterPanelTest, HundredsOneOffersTheRegistersAboveNinetyNineOfTheTi59) {
  SetPartition("9", 0, 119);
  WriteDataRegister(k, 113, 7);
  Open();
  ChooseRegisterHundreds(k, 1);
  // Captions leave out the hundreds: with registers up to 119, "10-19" here means 110 to 119. Row
  // 3 of that range is 100 + 10 + 3 = 113.
  EXPECT_EQ(Ranges(), WithHirAndOp({"00-09", "10-19"}));
  ChooseRegisterRange(k, 1);
  EXPECT_EQ(Row(3).NumReg.Caption, "113");
  EXPECT_EQ(Row(3).AffReg.Caption, "7");

  SetPartition("9", 79, 109);
  Open();
  ChooseRegisterHundreds(k, 1);
  EXPECT_EQ(Ranges(), WithHirAndOp({"00-09"}));
  // The box stays visible although a single decade is left, as it is the way back to the registers
  // below 100.
  EXPECT_TRUE(P().Combo3.Visible);
  ChooseRegisterHundreds(k, 0);
  EXPECT_EQ(Ranges(), WithHirAndOp(kTenDecades));
}

TEST_F(RegisterPanelTest, TheExtendedPartitionShowsEveryRegisterThroughTheOffset) {
  WriteDataRegister(k, 8, 42);
  WriteDataRegister(k, 526, -1.5);
  // The names keep the row's own number while the values come from that number plus the offset:
  // row 05 shows register 8, and row 523 shows register 526. No partition is set here, so the test
  // relies on the one a new Korva starts with.
  k.machine.RegisterOffset = 3;
  Open();
  EXPECT_EQ(Row(5).NumReg.Caption, "05");
  EXPECT_EQ(Row(5).AffReg.Caption, "42");
  EXPECT_EQ(P().Label8.Caption, "[Offset : 3 ]");
  ChooseRegisterHundreds(k, 5);
  ChooseRegisterRange(k, RangeIndex("20-29"));
  EXPECT_EQ(Row(3).NumReg.Caption, "523");
  EXPECT_EQ(Row(3).AffReg.Caption, "-1.5");
  EXPECT_EQ(Ranges(), WithHirAndOp(kTenDecades));

  k.machine.RegisterOffset = 0;
  FillRegisterPanel(k);
  EXPECT_EQ(P().Label8.Caption, "");
}

TEST_F(RegisterPanelTest, TheOpRangeShowsRowsOneToFourAndTheFlagsStayWhole) {
  // PrintRegisters counts from 0 and the rows from 1, so index 1 is the row named OP2.
  k.printer.PrintRegisters[1] = "1234567890";
  k.program.CalculatorFlags[2] = 1;
  // Both 1 and -1 count as a set flag, so the boxes must test for a value other than zero.
  k.program.CalculatorFlags[9] = -1;
  Open();
  ChooseRegisterRange(k, RangeIndex("OP"));
  for (int r = 0; r < kRangeRows; ++r) {
    const bool shown = r >= 1 && r <= 4;
    EXPECT_EQ(Row(r).NumReg.Visible, shown) << r;
    EXPECT_EQ(Row(r).AffReg.Visible, shown) << r;
    EXPECT_EQ(Row(r).RegCE.Visible, shown) << r;
  }
  EXPECT_EQ(Row(2).NumReg.Caption, "OP2");
  EXPECT_EQ(Row(2).AffReg.Caption, "1234567890");
  EXPECT_FALSE(P().Combo3.Visible);
  const std::array<bool, 10> flags{false, false, true, false, false, false, false, false, false, true};
  EXPECT_EQ(P().Flags, flags);

  // A refresh keeps the rows as the range choice left them; HIR shows all ten again.
  ShowRegisterPanel(k);
  FillRegisterPanel(k);
  EXPECT_FALSE(Row(0).AffReg.Visible);
  ChooseRegisterRange(k, RangeIndex("HIR"));
  EXPECT_TRUE(Row(0).AffReg.Visible);
  EXPECT_EQ(Row(9).NumReg.Caption, "H9");
}

TEST_F(RegisterPanelTest, ARowsNameRecallsItIntoX) {
  WriteDataRegister(k, 4, 12.5);
  k.machine.HirRegisters[3] = 0.25;
  k.printer.PrintRegisters[0] = "0000001234";
  k.machine.TRegister = 6;
  Open();

  // The same row number reads a different store depending on the range: data register 4 here, then
  // HirRegisters[3] under HIR, and PrintRegisters[0] for row 1 under OP, whose ten digits become
  // the number 1234.
  RecallRegisterRow(k, 4);
  EXPECT_EQ(X(), 12.5);
  EXPECT_EQ(Shown(), "12.5");
  RecallRegisterRow(k, kTRow);
  EXPECT_EQ(X(), 6);
  ChooseRegisterRange(k, RangeIndex("HIR"));
  RecallRegisterRow(k, 3);
  EXPECT_EQ(X(), 0.25);
  ChooseRegisterRange(k, RangeIndex("OP"));
  RecallRegisterRow(k, 1);
  EXPECT_EQ(X(), 1234);
  // The recall refreshes the panel: the x row follows at the next paint.
  EXPECT_TRUE(P().RowsStale);
  FillRegisterPanel(k);
  EXPECT_EQ(Row(kXRow).AffReg.Caption, "1234");

  // The name X shows and hides the copy buttons and leaves x alone.
  RecallRegisterRow(k, kXRow);
  EXPECT_TRUE(P().CopCol[0].Visible && P().CopCol[1].Visible);
  EXPECT_EQ(X(), 1234);
  RecallRegisterRow(k, kXRow);
  EXPECT_FALSE(P().CopCol[0].Visible || P().CopCol[1].Visible);
}

TEST_F(RegisterPanelTest, AnEditedValueIsWrittenWhereTheRowPoints) {
  k.machine.RegisterOffset = 2;
  Open();
  // With the offset at 2, row 5 writes register 5 + 2 = 7. The caption is right straight after the
  // confirmation, without a call to FillRegisterPanel.
  Edit(5, "3.25");
  EXPECT_EQ(ReadDataRegister(k, 7), 3.25);
  EXPECT_EQ(Row(5).AffReg.Caption, "3.25");
  EXPECT_FALSE(P().RegSai.Visible || P().RegVal.Visible);

  // Editing x while HIR is chosen writes x, not an HIR register.
  ChooseRegisterRange(k, RangeIndex("HIR"));
  Edit(kXRow, "-8");
  EXPECT_EQ(X(), -8);
  EXPECT_EQ(Shown(), "-8");
  EXPECT_EQ(k.machine.HirRegisters[0], 0);
  Edit(kTRow, "2");
  EXPECT_EQ(k.machine.TRegister, 2);
  Edit(6, "1E-5");
  EXPECT_EQ(k.machine.HirRegisters[6], 1E-5);
  // What was typed is not kept as text: the caption is made from the number, with an exponent of
  // two digits.
  EXPECT_EQ(Row(6).AffReg.Caption, "1E-05");

  ChooseRegisterRange(k, RangeIndex("OP"));
  Edit(3, "42");
  // Print registers are stored ten characters wide. The padding is taken off again when the row is
  // next edited, so the box holds "42" alone.
  EXPECT_EQ(k.printer.PrintRegisters[2], "42        ");
  BeginRegisterEdit(k, 3);
  EXPECT_EQ(P().RegSaiText, "42");
}

TEST_F(RegisterPanelTest, TheEditBoxTakesOnlyANumber) {
  Open();
  BeginRegisterEdit(k, 2);
  EXPECT_TRUE(P().RegSai.Visible && P().EditFocusRequest);
  EXPECT_EQ(P().RegSaiText, "0");
  // The answer tells the widget what to do with the key: Pass lets it type the character, Swallow
  // drops it, Replaced means the text has already been changed here, and Closed means the edit is
  // over. Codes 8, 13 and 27 are Backspace, Enter and Esc.
  EXPECT_EQ(RegisterEditKey(k, U'7'), EditKeyAnswer::Pass);
  EXPECT_EQ(RegisterEditKey(k, U'a'), EditKeyAnswer::Swallow);
  EXPECT_EQ(RegisterEditKey(k, U'+'), EditKeyAnswer::Swallow);
  EXPECT_EQ(RegisterEditKey(k, 8), EditKeyAnswer::Pass);

  // "-" negates the number in the box, and makes a sign of an empty box.
  SetRegisterEditText(k, "2.5");
  EXPECT_EQ(RegisterEditKey(k, U'-'), EditKeyAnswer::Replaced);
  EXPECT_EQ(P().RegSaiText, "-2.5");
  EXPECT_EQ(RegisterEditKey(k, U'-'), EditKeyAnswer::Replaced);
  EXPECT_EQ(P().RegSaiText, "2.5");
  SetRegisterEditText(k, "");
  RegisterEditKey(k, U'-');
  EXPECT_EQ(P().RegSaiText, "-");
  RegisterEditKey(k, U'-');
  EXPECT_EQ(P().RegSaiText, "");

  // Not a number: the box is emptied and stays open; Esc then leaves everything.
  SetRegisterEditText(k, "1.2.3");
  ConfirmRegisterEdit(k);
  EXPECT_TRUE(P().RegSai.Visible);
  EXPECT_EQ(P().RegSaiText, "");
  SetRegisterEditText(k, "9");
  EXPECT_EQ(RegisterEditKey(k, 27), EditKeyAnswer::Closed);
  EXPECT_FALSE(P().RegSai.Visible);
  // The 9 in the box was dropped by Esc, and register 2 still has its first value.
  EXPECT_EQ(ReadDataRegister(k, 2), 0);

  // Enter confirms.
  BeginRegisterEdit(k, 2);
  SetRegisterEditText(k, "9");
  EXPECT_EQ(RegisterEditKey(k, 13), EditKeyAnswer::Closed);
  EXPECT_EQ(ReadDataRegister(k, 2), 9);
}

TEST_F(RegisterPanelTest, TheLocalesCommaIsTheOneSeparatorTheBoxTakes) {
  k.shell.DecimalSeparator = ',';
  Open();
  BeginRegisterEdit(k, 1);
  // A passed key does not change the text by itself, so the test sets what the widget would have
  // typed. The comma passes at "1", but at "1,5" a second one is swallowed, and so is a point.
  SetRegisterEditText(k, "1");
  EXPECT_EQ(RegisterEditKey(k, U','), EditKeyAnswer::Pass);
  SetRegisterEditText(k, "1,");
  EXPECT_EQ(RegisterEditKey(k, U'5'), EditKeyAnswer::Pass);
  SetRegisterEditText(k, "1,5");
  EXPECT_EQ(RegisterEditKey(k, U','), EditKeyAnswer::Swallow);
  EXPECT_EQ(RegisterEditKey(k, U'.'), EditKeyAnswer::Swallow);
  ConfirmRegisterEdit(k);
  EXPECT_EQ(ReadDataRegister(k, 1), 1.5);
  EXPECT_EQ(Row(1).AffReg.Caption, "1,5");
}

TEST_F(RegisterPanelTest, ClearButtonsAndFlagBoxes) {
  WriteDataRegister(k, 7, 5);
  k.printer.PrintRegisters[3] = "1111111111";
  k.machine.XRegister = 3;
  Open();
  ClearRegisterRow(k, 7);
  EXPECT_EQ(ReadDataRegister(k, 7), 0);
  EXPECT_EQ(Row(7).AffReg.Caption, "0");
  ClearRegisterRow(k, kXRow);
  EXPECT_EQ(X(), 0);
  ChooseRegisterRange(k, RangeIndex("OP"));
  ClearRegisterRow(k, 4);
  // A cleared print register is not blank: it holds "0" padded to ten characters.
  EXPECT_EQ(k.printer.PrintRegisters[3], "0         ");

  SetFlagFromPanel(k, 3, true);
  // The panel sets a flag to -1, not 1, so code that reads flags must not compare them with 1.
  EXPECT_EQ(k.program.CalculatorFlags[3], -1);
  SetFlagFromPanel(k, 3, false);
  EXPECT_EQ(k.program.CalculatorFlags[3], 0);
  // Flags are 0 to 9, so 10 is the first index past the array and the call must do nothing.
  SetFlagFromPanel(k, 10, true);  // no such box
  Keys("STF 8");
  FillRegisterPanel(k);
  EXPECT_TRUE(P().Flags[8]);
}

TEST_F(RegisterPanelTest, RpnShowsAPairOfTheStackThatTheArrowsMove) {
  k.machine.CalcMode = EntryMode::Rpn;
  // Setting CalcMode alone is not enough: this call brings the row names into line with the mode,
  // and it has to come after the assignment.
  ApplyEntryMode(k);
  k.machine.XRegister = 1;
  // Y is held twice, in TRegister and in PileRPN[1], so the test gives both the same value. The
  // stack runs X, Y, Z, T from index 0.
  k.machine.TRegister = 2;
  k.machine.PileRPN = {1, 2, 3, 4, 0, 0};
  Open();
  EXPECT_EQ(k.machine.entryControls.NumReg10.Caption, "X");
  EXPECT_EQ(k.machine.entryControls.NumReg11.Caption, "Y");
  EXPECT_EQ(Row(kTRow).AffReg.Caption, "2");

  struct Step {
    int button;
    const char* names[2];
    const char* values[2];
  };
  // Button 0 moves the pair one level up and button 1 one level down. From X/Y it goes to Y/Z, Z/T
  // and then T/X, where the second row wraps round to X with the value 1. Two steps down bring it
  // back to Y/Z.
  const Step steps[] = {{0, {"Y", "Z"}, {"2", "3"}}, {0, {"Z", "T"}, {"3", "4"}}, {0, {"T", "X"}, {"4", "1"}},
                        {1, {"Z", "T"}, {"3", "4"}}, {1, {"Y", "Z"}, {"2", "3"}}};
  for (const Step& s : steps) {
    ShiftStackRows(k, s.button);
    EXPECT_EQ(k.machine.entryControls.NumReg10.Caption, s.names[0]);
    EXPECT_EQ(k.machine.entryControls.NumReg11.Caption, s.names[1]);
    EXPECT_EQ(Row(kXRow).AffReg.Caption, s.values[0]);
    EXPECT_EQ(Row(kTRow).AffReg.Caption, s.values[1]);
  }
  // Rows Y and Z: an edit writes the stack; a recall of Z brings it into x.
  Edit(kTRow, "7");
  EXPECT_EQ(k.machine.PileRPN[2], 7);
  Edit(kXRow, "5");
  EXPECT_EQ(k.machine.PileRPN[1], 5);
  EXPECT_EQ(k.machine.TRegister, 5);
  RecallRegisterRow(k, kTRow);
  EXPECT_EQ(X(), 7);

  // Back to AOS and RPN: the rows start again from X and Y.
  k.machine.CalcMode = EntryMode::Aos;
  ApplyEntryMode(k);
  k.machine.CalcMode = EntryMode::Rpn;
  ApplyEntryMode(k);
  EXPECT_EQ(k.machine.entryControls.StackPairFirst, 0);
  EXPECT_EQ(k.machine.entryControls.NumReg11.Caption, "Y");
}

TEST_F(RegisterPanelTest, CopyAndPasteOfX) {
  k.machine.XRegister = 1E20;
  Open();
  RecallRegisterRow(k, kXRow);
  CopyXToClipboard(k);
  // The clipboard gets its own number format, with a small e, unlike the captions of the rows.
  EXPECT_EQ(host.clipboard, "1e+20");
  EXPECT_FALSE(P().CopCol[0].Visible || P().CopCol[1].Visible);

  host.clipboard = "abc";
  RecallRegisterRow(k, kXRow);
  // Text that is not a number leaves x alone, but the copy buttons are hidden all the same.
  PasteClipboardIntoX(k);
  EXPECT_EQ(X(), 1E20);
  EXPECT_FALSE(P().CopCol[1].Visible);
  host.clipboard = "-2.5";
  PasteClipboardIntoX(k);
  EXPECT_EQ(X(), -2.5);
  EXPECT_EQ(Shown(), "-2.5");
  EXPECT_EQ(Row(kXRow).AffReg.Caption, "-2.5");
}

TEST_F(RegisterPanelTest, ADropMovesThePanelWithinItsLimits) {
  struct Case {
    WindowWidth width;
    int x, y;
    int left, top;
  };
  // The new place is the drop point less the grab point (100, 50), then held to the limits: 8000
  // gives 7900, while 13000 gives 12900 and is cut to 10000. In medium width the left edge stays
  // between 5520 and 6805, and 10 - 50 is raised to a top of 0. The calculator-only width accepts
  // 11900.
  const Case cases[] = {
      {WindowWidth::Full, 8000, 2000, 7900, 1950},  {WindowWidth::Full, 13000, 9000, 10000, 3040},
      {WindowWidth::Medium, 9000, 10, 6805, 0},      {WindowWidth::Medium, 100, 500, 5520, 450},
      {WindowWidth::CalculatorOnly, 12000, 500, 11900, 450},
  };
  for (const Case& c : cases) {
    k.shell.WidthMode = c.width;
    Open();
    // Shows the copy buttons first, so that the check after the drop proves that the drop hides
    // them.
    RecallRegisterRow(k, kXRow);
    StartRegisterPanelDrag(k, 100, 50);
    DropRegisterPanel(k, c.x, c.y);
    EXPECT_EQ(P().TraceReg.Left, c.left) << c.x;
    EXPECT_EQ(P().TraceReg.Top, c.top) << c.y;
    EXPECT_TRUE(P().TraceReg.Visible);
    EXPECT_FALSE(P().CopCol[0].Visible);
  }
}

TEST_F(RegisterPanelTest, TheCalculatorButtonOpensThePanelWithTheListingAndClosesBoth) {
  Program("LBL A 1 SUM 05 R/S");
  // Starts the timer that Blinking() looks at, to show that opening the panel stops it.
  host.StartTimer(TimerId::Timer1, 500);
  ToggleRegisterPanel(k);
  EXPECT_TRUE(P().TraceReg.Visible && P().Picture27.Visible);
  // Left of the side panel's tabs (12900), which would cover its close button.
  EXPECT_EQ(P().TraceReg.Left, 10000);
  EXPECT_EQ(P().TraceReg.Top, 1340);
  EXPECT_TRUE(k.program.listing.Prog.Visible);
  EXPECT_EQ(k.program.listing.Prog.Width, kNarrowListingWidth);
  EXPECT_FALSE(k.program.listing.PicProg.Visible);
  EXPECT_FALSE(Blinking());

  ToggleRegisterPanel(k);
  EXPECT_FALSE(P().TraceReg.Visible || P().Picture27.Visible || k.program.listing.Prog.Visible);

  // In medium width it opens at its own place; learn mode and the calculator-only width
  // leave ALT V without effect.
  k.shell.WidthMode = WindowWidth::Medium;
  ToggleProgramDataView(k);
  EXPECT_EQ(P().TraceReg.Left, 6720);
  CloseRegisterPanel(k);
  EXPECT_FALSE(P().TraceReg.Visible);
  k.shell.WidthMode = WindowWidth::CalculatorOnly;
  ToggleProgramDataView(k);
  EXPECT_FALSE(P().TraceReg.Visible);
  // Back in full width, where the panel opened before, so that learn mode is the one thing left to
  // keep it closed.
  k.shell.WidthMode = WindowWidth::Full;
  Keys("LRN");
  ToggleRegisterPanel(k);
  EXPECT_FALSE(P().TraceReg.Visible);
}

TEST_F(RegisterPanelTest, AShownPanelFollowsTheKeysWithoutFillingItsRowsAtOnce) {
  Open();
  // Tells the fake host that the panel is on screen, for the case of keys pressed while it is
  // visible.
  host.shownPanels.insert("TraceReg");
  Keys("5 STO 03");
  // Only marked: the rows are filled when the panel paints.
  EXPECT_TRUE(P().RowsStale);
  // The register already holds 5, but the caption still has the 0 from Open.
  EXPECT_EQ(Row(3).AffReg.Caption, "0");
  FillRegisterPanel(k);
  EXPECT_EQ(Row(3).AffReg.Caption, "5");
}

}  // namespace
}  // namespace korva::testing
