// The keyboard trace: with the TRACE switch on and the keyboard trace set, the lines that
// keys print before they act and once an operand instruction is complete, as they reach the
// print file (20 columns each).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "printer/print_file_fixture.h"

namespace korva {
namespace {

using Lines = std::vector<std::string>;

// x = 5 without FIX is the number field of eleven blanks and 5.
const std::string kFive = std::string(11, ' ') + "5";

// A trace line as the print file holds it: filled with blanks to 20 columns.
std::string Col20(const std::string& line) { return line + std::string(20 - line.size(), ' '); }

class KeyTraceTest : public testing::PrintFileTest {
 protected:
  KeyTraceTest() {
    k.machine.run.TraceOn = true;
    k.config.trace.TraceKeyboard = true;
  }
};

TEST_F(KeyTraceTest, NothingIsPrintedWithoutTheKeyboardTrace) {
  k.config.trace.TraceKeyboard = false;
  Keys("5 STO 0 5 INV lnx CLR");
  k.config.trace.TraceKeyboard = true;
  k.machine.run.TraceOn = false;
  Keys("5 STO 0 5 INV lnx CLR");
  EXPECT_TRUE(Printed().empty());
}

TEST_F(KeyTraceTest, AShortKeySequenceTracesItsInstructionsAndResults) {
  Keys("5 STO 0 5 INV SUM 1 2 INV lnx FIX 2 CLR");
  EXPECT_EQ(Printed(), (Lines{
                           Col20(kFive + " STO 05"),
                           Col20(kFive + "SUM 12I"),
                           // The INV mark goes with the key before it acts, then e^5.
                           Col20(kFive + "   ILNX"),
                           Col20(" 148.4131591       "),
                           // FIX before it acts, then x in the new format.
                           Col20(" 148.4131591  FIX 2"),
                           Col20("      148.41"),
                           Col20(std::string(16, ' ') + "CLR"),
                       }));
  EXPECT_FALSE(k.keyboard.TraceInvPending);
}

TEST_F(KeyTraceTest, EachInstructionKindHasItsOwnLines) {
  const struct {
    const char* keys;  // keyed after 5
    Lines lines;
  } cases[] = {
      {"OP 2 3", {}},
      // OP 05's own line (the cleared print registers), then the instruction.
      {"OP 0 5", {std::string(20, ' '), Col20(std::string(13, ' ') + "OP  05")}},
      {"OP 0 1", {Col20(kFive + " OP  01")}},
      // OP 50 shows x and the OP before, the new x after (the seconds since 1970 at the host clock).
      {"OP 5 0", {Col20(kFive + "  OP 50"), Col20("  1709802302")}},
      {"STX 1 2 3", {Col20(kFive + "STX123 ")}},
      {"INV STX 1 2 3", {Col20(kFive + "STX123I")}},
      // Register 25 holds 0: x in FIX 0 after.
      {"FIX IND 2 5", {Col20(kFive + "  FX*25"), Col20(std::string(10, ' ') + "5.")}},
      {"INV lnx", {Col20(kFive + "   ILNX"), Col20(" 148.4131591")}},
      {"lnx", {Col20(kFive + "    LNX"), Col20(" 1.609437912")}},
      {"+ 2 =", {Col20(kFive + "    +"), Col20("           2    =  "), Col20("           7")}},
      {"( 2", {Col20(std::string(16, ' ') + "(")}},
      {"IND", {}},
      {"CP", {Col20(std::string(16, ' ') + "CP")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    Keys("CLR INV FIX 5");
    ForgetPrinted();
    Keys(c.keys);
    EXPECT_EQ(Printed(), c.lines);
    EXPECT_FALSE(k.keyboard.TraceInvPending);
  }
}

TEST_F(KeyTraceTest, TheInvMarkGoesOnlyToTheNextInstruction) {
  Keys("5 INV SUM 0 5 RCL 0 5");
  EXPECT_EQ(Printed(), (Lines{Col20(kFive + "SUM 05I"), Col20(std::string(10, ' ') + "-5 RCL 05")}));
}

}  // namespace
}  // namespace korva
