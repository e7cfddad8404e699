// Whether a stored mnemonic names an instruction.
//
// A step shows an instruction when its mnemonic is the built-in one or the table's current
// entry for it (a user's verb, an RPN form), so that a program keyed with either is read
// alike. An empty step names nothing, even where the user has blanked an entry.
#pragma once

#include <string>
#include <string_view>

#include "instructions/instruction_table.h"
#include "instructions/mnemonic_table.h"

namespace korva {

class MnemonicNames {
 public:
  explicit MnemonicNames(const MnemonicArray& table) : table_(table) {}

  bool Is(const std::string& m, int code) const {
    if (m.find_first_not_of(' ') == std::string::npos) return false;
    const auto c = static_cast<std::size_t>(code);
    return m == DefaultMnemonics()[c] || m == table_[c];
  }
  bool Any(const std::string& m, const CodeSet& codes) const {
    return codes.Any([&](int code) { return Is(m, code); });
  }
  // The comparison tests, in every form they are written.
  bool Test(const std::string& m) const {
    return Any(m, OfFamily(Family::Test)) || m == "X=T" || m == "X>T" || m == "X=Y" || m == "X>Y";
  }

 private:
  const MnemonicArray& table_;
};

}  // namespace korva
