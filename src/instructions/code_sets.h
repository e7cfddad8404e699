// Sets of codes that step decoding, learn mode and the labels read, derived from the
// instruction table.
#pragma once

#include "instructions/instruction_table.h"

namespace korva::code_sets {

// The branches and tests that take a label or an address.
inline constexpr CodeSet kJumps = OfFamily(Family::Goto) | OfFamily(Family::Call) | OfFamily(Family::Test);
inline constexpr CodeSet kCallsAndTests = OfFamily(Family::Call) | OfFamily(Family::Test);
inline constexpr CodeSet kJumpsAndExtended = kJumps | OfFamily(Family::ExtendedRegister);
// A register or flag, then a label or an address.
inline constexpr CodeSet kCounters = OfFamily(Family::Loop) | OfFamily(Family::FlagTest) | OfFamily(Family::Compare);
inline constexpr CodeSet kDszIff = OfFamily(Family::Loop) | OfFamily(Family::FlagTest);
inline constexpr CodeSet kLabelDefiners = OfFamily(Family::Label) | OfFamily(Family::Goto) | OfFamily(Family::Call);
inline constexpr CodeSet kGotoSbr = OfFamily(Family::Goto) | OfFamily(Family::Call);
inline constexpr CodeSet kGotoIndirectCall = OfFamily(Family::GotoIndirect) | OfFamily(Family::CallIndirect);
// A register, OP or program number follows in one step.
inline constexpr CodeSet kRegisterOperands =
    OfFamily(Family::Register) | OfFamily(Family::Program) | OfFamily(Family::Op) | kGotoIndirectCall;
// The merged indirect forms (PG*, ST*, GT*, SB* ...).
inline constexpr CodeSet kMergedForms = [] {
  CodeSet s;
  for (const Instruction& i : kInstructionTable) {
    if (i.indirect != kNoCode) s = s.With(i.indirect);
  }
  return s;
}();
// The register operands that are no merged form.
inline constexpr CodeSet kDirectRegisterOperands = kRegisterOperands.Without(kMergedForms);
// Step decoding reads the operand of these before the IND rule of DSZ and IFF, and of the
// other register operands after it.
inline constexpr CodeSet kTwoDigitLoaders = CodeSet{}
                                                .With(CodeOf("PGM"))
                                                .With(CodeOf("LPG"))
                                                .With(CodeOf("LDP"))
                                                .With(CodeOf("LIB"))
                                                .With(CodeOf("STO"))
                                                .With(CodeOf("IND"));
inline constexpr CodeSet kTwoDigitRegisters = kRegisterOperands.Without(kTwoDigitLoaders | kGotoIndirectCall);
inline constexpr CodeSet kOneStepAfter = kGotoIndirectCall | kCounters;
// An address follows in two steps (IND: the register that holds it).
inline constexpr CodeSet kAddressOperands =
    kGotoSbr | OfFamily(Family::ExtendedRegister) | OfFamily(Family::Test) | CodeSet{}.With(CodeOf("IND"));

}  // namespace korva::code_sets
