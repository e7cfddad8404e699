#include "instructions/instruction_table.h"

namespace korva {
namespace {

// The index of a code of one or two characters: "0".."9" then "0".."9" or "A".."Z"; -1
// for any other text. A one-character code c is the code "0c".
constexpr int SlotIndex(std::string_view code) {
  char high = '0', low = 0;
  if (code.size() == 1) {
    low = code[0];
  } else if (code.size() == 2) {
    high = code[0];
    low = code[1];
  } else {
    return -1;
  }
  if (high < '0' || high > '9') return -1;
  int column = 0;
  if (low >= '0' && low <= '9') {
    column = low - '0';
  } else if (low >= 'A' && low <= 'Z') {
    column = 10 + (low - 'A');
  } else {
    return -1;
  }
  return (high - '0') * 36 + column;
}

constexpr std::array<short, 360> kSlots = [] {
  std::array<short, 360> slots{};
  slots.fill(static_cast<short>(kNoCode));
  for (const Instruction& i : kInstructionTable) {
    const int slot = SlotIndex(i.key);
    if (slot >= 0) slots[static_cast<std::size_t>(slot)] = static_cast<short>(i.code);
  }
  return slots;
}();

}  // namespace

int CodeOfKey(std::string_view key) {
  std::size_t b = 0, e = key.size();
  while (b < e && key[b] == ' ') ++b;
  while (e > b && key[e - 1] == ' ') --e;
  key = key.substr(b, e - b);
  if (key == "XX") return kThirdLayerToggleCode;
  if (key == "YY") return kThirdLayerSwitchCode;
  const int slot = SlotIndex(key);
  return slot < 0 ? kNoCode : kSlots[static_cast<std::size_t>(slot)];
}

}  // namespace korva
