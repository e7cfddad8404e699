// The program's saved state: the steps, the pointer, the flags, the partition and the
// program settings come back, with what is worked out from them.
#include "program/program_saved.h"

#include <gtest/gtest.h>

#include "program/program_keys.h"
#include "program_fixture.h"

namespace korva {
namespace {

class ProgramSavedTest : public testing::ProgramTest {
 protected:
  // What a person sees of the program, and what it keeps.
  struct Look {
    std::vector<std::string> codes, listing;
    int pointer, userLastStep, lastStep, pauseMs;
    std::array<int, 10> flags;
    bool moduleVisible;
    bool operator==(const Look&) const = default;
  };
  Look Seen() const {
    const ProgramState& p = k.program;
    return {Codes(0, 20),      p.listing.Lines,
            p.ProgramPointer,  p.area.UserLastStep,
            p.partition.LastProgramStep, p.PauseMs,
            p.CalculatorFlags, p.ModuleCodeVisible};
  }
};

TEST_F(ProgramSavedTest, RestoreGivesBackTheProgramItsListingAndItsFlags) {
  Program("LBL A IFF 3 B 1 R/S LBL B 2 R/S");
  k.program.listing.Prog.Visible = true;
  Keys("RST SST SST STF 3");
  FillProgramListing(k);
  const Look before = Seen();
  const ProgramSaved saved = SaveProgramState(k);

  // Another program, other flags and settings, a subroutine under way.
  Program("LBL A 9 R/S");
  Keys("INV STF 3 STF 8");
  k.program.partition.LastProgramStep = 479;
  k.program.PauseMs = 100;
  k.program.ModuleCodeVisible = false;
  PushReturnAddress(k, 5);
  FillProgramListing(k);
  ASSERT_NE(Seen(), before);

  RestoreProgramState(k, saved);
  EXPECT_EQ(Seen(), before);
  EXPECT_EQ(k.program.returns.ReturnStackTop, 0);
  // The restored flag steers the restored program.
  Keys("A");
  EXPECT_EQ(X(), 2);
}

}  // namespace
}  // namespace korva
