// The machine's saved state: what it keeps comes back whole, with the display redrawn.
#include "machine/machine_memory.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "machine/display_text.h"
#include "machine/function_keys.h"
#include "machine/number_text.h"
#include "machine/registers.h"
#include "machine_keys.h"
#include "support/fake_host.h"

namespace korva {
namespace {

using testing::Keys;

// What a person sees and what the registers hold, as one line.
std::string Look(const Korva& k) {
  const MachineState& m = k.machine;
  const DisplayControls& d = m.display;
  auto lamp = [](const Control& c, const char* name) { return c.Visible ? std::string(name) + " " : ""; };
  return "[" + DisplayText(k) + "] " + lamp(d.Lum[0], "DEG") + lamp(d.Lum[1], "RAD") + lamp(d.Lum[2], "GRD") +
         lamp(d.LumEE, "ENG") + lamp(d.LabelRPN, "RPN") + (d.LumFix.Visible ? "FIX" + d.LabFix.Caption + " " : "") +
         m.entryControls.NumReg11.Caption + " R03=" + std::to_string(ReadDataRegister(k, 3)) +
         " x=" + std::to_string(m.XRegister) + " t=" + std::to_string(m.TRegister) + " Y=" + NumberText(m.PileRPN[1]);
}

struct MemoryCase {
  const char* name;
  std::function<void(Korva&)> setUp;
};

TEST(MachineMemory, RestoreGivesBackTheDisplayRegistersAndModes) {
  const MemoryCase cases[] = {
      {"plain AOS", [](Korva& k) { Keys(k, "12.5 STO:03 4 X/T 2 ="); }},
      {"FIX 2 in radians", [](Korva& k) { Keys(k, "RAD 3 STO:03 2 / 3 = FIX:2"); }},
      {"ENG in grads", [](Korva& k) { Keys(k, "GRD 0.05 ENG"); }},
      {"EE", [](Korva& k) { Keys(k, "1.5 EE 7 STO:03"); }},
      {"RPN with a stack", [](Korva& k) {
         SwitchRpnAlgInstruction(k, "2A");
         Keys(k, "6 STO:03 2 X/T 9 X2");
       }},
  };
  for (const MemoryCase& c : cases) {
    SCOPED_TRACE(c.name);
    testing::FakeHost host;
    Korva k(host);
    c.setUp(k);
    const std::string before = Look(k);
    const MachineSaved saved = SaveMachineState(k);

    // Another session in between: other modes, registers and entry.
    SwitchRpnAlgInstruction(k, "2B");
    Keys(k, "CLR DEG INV ENG INV EE INV FIX:0 CMS 8 STO:03 ( 3 +");
    ASSERT_NE(Look(k), before);

    RestoreMachineState(k, saved);
    EXPECT_EQ(Look(k), before);
    EXPECT_TRUE(k.machine.EntryTerminated);
    EXPECT_TRUE(k.machine.Pile[0].empty());
    // The next digit starts a new number.
    Keys(k, "5");
    EXPECT_EQ(k.machine.XRegister, 5);
  }
}

}  // namespace
}  // namespace korva
