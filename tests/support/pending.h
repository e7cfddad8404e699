// Tests name a waiting instruction as its prompt shows it ("STO", "OP ", "ST*", "EQ*").
#pragma once

#include <string_view>

#include "base/text_codec.h"
#include "instructions/pending_argument.h"

namespace korva::testing {

// The waiting instruction a prompt name stands for; none for a name no instruction has.
inline PendingInstruction PendingNamed(std::string_view name) {
  const std::string_view n = TrimView(name);
  if (n == "PR*") return {CodeOf("PD*"), false};
  for (const Instruction& i : kInstructionTable) {
    if (!n.empty() && i.mnemonic == n) return {i.code, false};
  }
  for (const Instruction& i : kInstructionTable) {
    if (!n.empty() && i.starred == n) return {i.code, true};
  }
  return {};
}

}  // namespace korva::testing
