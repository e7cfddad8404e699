// The program listing: its lines and the mnemonics it brings up to date, the walk through
// RPN and ALG steps, comments and widths, clicks on lines, and the search.
#include "program/listing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keyboard/key_position.h"
#include "program/program_keys.h"
#include "program_fixture.h"

namespace korva {
namespace {

class ListingTest : public testing::ProgramTest {
 protected:
  const ProgramListing& Listing() const { return k.program.listing; }
  const std::string& Line(int i) const { return Listing().Lines[static_cast<std::size_t>(i)]; }
  // Writes steps as a loader does: codes with stale or missing mnemonics.
  void Steps(const std::vector<std::string>& codes) {
    for (std::size_t i = 0; i < codes.size(); ++i) SetStep(k, static_cast<int>(i), codes[i], "");
    k.program.area.UserLastStep = static_cast<int>(codes.size()) - 1;
  }
};

TEST_F(ListingTest, LinesListEveryStepOfThePartitionAndRegenerateMnemonics) {
  Steps({"42", "5", "61", "1 ", "23", "  ", "11", "0 "});
  k.program.ProgramPointer = 3;
  FillProgramListing(k);
  ASSERT_EQ(Listing().Lines.size(), 990u);
  EXPECT_EQ(Line(0), "000  42  STO");
  EXPECT_EQ(Line(1), "001  05  05 ");  // the register of STO
  EXPECT_EQ(Line(2), "002  61  GTO");
  EXPECT_EQ(Line(3), "003  01  01 ");
  EXPECT_EQ(Line(4), "004  23  23 ");
  EXPECT_EQ(Line(5), "005  00  0  ");  // a blank code lists as 00
  EXPECT_EQ(Line(6), "006  11  A  ");  // a one-letter mnemonic and two blanks
  EXPECT_EQ(Line(989), "989  00  0  ");
  EXPECT_EQ(Mnemonic(1), "05 ");
  EXPECT_EQ(Mnemonic(6), "A  ");
  EXPECT_TRUE(Listing().Prog.Visible);
  EXPECT_EQ(Listing().ListIndex, 3);
  EXPECT_EQ(Listing().ScrollLine, 7);  // the program's last step is near

  // A partition without program steps leaves the listing as it is.
  k.program.partition.LastProgramStep = 0;
  SetStep(k, 0, "43", "");
  FillProgramListing(k);
  EXPECT_EQ(Line(0), "000  42  STO");
}

TEST_F(ListingTest, StepsAfterRpnAndAlgListInTheirForms) {
  Steps({"67", "2A", "67", "24", "2B", "67"});
  FillProgramListing(k);
  EXPECT_EQ(Mnemonic(0), "EQ ");
  EXPECT_EQ(Mnemonic(1), "RPN");
  EXPECT_EQ(Mnemonic(2), "X=Y");
  EXPECT_EQ(Mnemonic(3), "CLX");
  EXPECT_EQ(Mnemonic(5), "EQ ");
  // The table is back as it was before the listing.
  EXPECT_EQ(k.instructions.mnemonics.MnemonicTable[67], "EQ ");
}

TEST_F(ListingTest, CommentsShowInTheWideListingFromItsSecondBuild) {
  Program("1 + 2");
  k.program.ShowComments = true;
  SetStepComment(k, 1, "  add  ");
  Keys("LRN");
  EXPECT_EQ(Listing().Prog.Width, k.shell.WideListingWidth);
  EXPECT_TRUE(Listing().PicProg.Visible);
  EXPECT_EQ(Line(1), "001  85  +  ");  // built while narrow
  FillProgramListing(k);
  EXPECT_EQ(Line(1), "001  85  +   // add");

  // The comment editor writes the pointer's step.
  const struct {
    const char* text;
    const char* line;
    const char* comment;
  } edits[] = {
      {" sum ", "001  85  +    //sum", "sum"},
      {"//sum", "001  85  +    //sum", "//sum"},
      {"", "001  85  +    ", ""},
  };
  for (const auto& e : edits) {
    SCOPED_TRACE(e.text);
    k.program.ProgramPointer = 1;
    OpenStepCommentEditor(k);
    EXPECT_TRUE(Listing().ProgCom.Visible);
    k.program.listing.Text6 = e.text;
    SaveStepComment(k);
    EXPECT_FALSE(Listing().ProgCom.Visible);
    EXPECT_EQ(Line(1), e.line);
    EXPECT_EQ(k.program.memory.StepComments[1], e.comment);
    FillProgramListing(k);  // the rebuilt line takes its own form
  }

  // Narrow again: no comments; outside learn mode the double click does nothing.
  ToggleListingWidth(k);
  EXPECT_EQ(Listing().Prog.Width, kNarrowListingWidth);
  EXPECT_FALSE(Listing().PicProgWide);
  Keys("LRN");
  EXPECT_FALSE(Listing().Prog.Visible);
  OpenStepCommentEditor(k);
  EXPECT_FALSE(Listing().ProgCom.Visible);
}

TEST_F(ListingTest, AClickOnALineMovesThePointer) {
  Program("1 + 2 =");
  Keys("LRN");
  PressListingLine(k, kLeftButton, 2);
  EXPECT_EQ(k.program.ProgramPointer, 2);
  EXPECT_EQ(Shown(), "002 02");
  PressListingLine(k, kRightButton, 0);
  EXPECT_EQ(k.program.ProgramPointer, 2);
  Keys("LRN");
  PressListingLine(k, kLeftButton, 1);
  EXPECT_EQ(k.program.ProgramPointer, 1);
  EXPECT_EQ(Shown(), "0.");  // outside learn mode the display keeps x
}

TEST_F(ListingTest, TheSearchFindsMnemonicsByTheirBeginning) {
  Program("STO 0 1 STF 2 x2 STO IND 0 3 RCL 0 4");  // STO 01 STF 2 X2 ST* 03 RCL 04
  Keys("LRN");
  ToggleSearchPanel(k, kLeftButton);
  EXPECT_TRUE(Listing().Fcher.Visible);
  EXPECT_EQ(Listing().FocusRequest, ListingFocus::SearchText);
  SetSearchText(k, "st");
  EXPECT_EQ(Listing().Text1, "ST");

  k.program.ProgramPointer = 0;
  std::vector<int> found;
  for (int i = 0; i < 4; ++i) {
    SearchNextStep(k);
    found.push_back(k.program.ProgramPointer);
  }
  EXPECT_EQ(found, (std::vector<int>{2, 5, 5, 5}));  // STF, ST*, and nothing after it
  SearchPreviousStep(k);
  EXPECT_EQ(k.program.ProgramPointer, 2);
  SearchPreviousStep(k);
  EXPECT_EQ(k.program.ProgramPointer, 0);
  EXPECT_EQ(Shown(), "000 42");

  // Search previous at step 0 and next at the last step do nothing, without a sound.
  host.sounds.clear();
  SearchPreviousStep(k);
  k.program.ProgramPointer = k.program.area.UserLastStep;
  SearchNextStep(k);
  EXPECT_EQ(k.program.ProgramPointer, k.program.area.UserLastStep);

  // An empty text matches the very next step; four characters never match.
  k.program.ProgramPointer = 2;
  SetSearchText(k, "");
  SearchNextStep(k);
  EXPECT_EQ(k.program.ProgramPointer, 3);
  SetSearchText(k, "STOX");
  SearchPreviousStep(k);
  EXPECT_EQ(k.program.ProgramPointer, 3);

  CloseSearchPanel(k);
  EXPECT_FALSE(Listing().Fcher.Visible);
}

TEST_F(ListingTest, EveryChangeOfTheListingIsTold) {
  Program("STO 0 1 RCL 0 1");
  Keys("LRN");
  const struct {
    const char* what;
    void (*act)(Korva&);
  } cases[] = {
      {"rebuild", FillProgramListing},
      {"position", PositionProgramListing},
      {"press a line", [](Korva& c) { PressListingLine(c, kLeftButton, 1); }},
      {"reselect", ReselectPointerLine},
      {"open the comment editor", OpenStepCommentEditor},
      {"save the comment", SaveStepComment},
      {"close the comment editor", CloseStepCommentEditor},
      {"width", ToggleListingWidth},
      {"open the search", [](Korva& c) { ToggleSearchPanel(c, kLeftButton); }},
      {"search text", [](Korva& c) { SetSearchText(c, "RC"); }},
      {"search next", SearchNextStep},
      {"search previous", [](Korva& c) { c.program.listing.Text1 = "ST"; SearchPreviousStep(c); }},
      {"close the search", CloseSearchPanel},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto before = k.changes.Of(View::Listing);
    c.act(k);
    EXPECT_NE(k.changes.Of(View::Listing), before);
  }
}

}  // namespace
}  // namespace korva
