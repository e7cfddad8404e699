// The subroutine return stack of program runs. (The run flag, the ten user flags and
// whether a module program is current are the run conditions of machine_state.h.)
#pragma once

#include <array>
#include <string>

namespace korva {

class Korva;

inline constexpr int kReturnStackEntries = 200;  // entries 1..200; entry 0 is never pushed

struct ReturnStack {
  std::array<int, kReturnStackEntries + 1> ReturnSteps{};
  std::array<std::string, kReturnStackEntries + 1> ReturnProgramNumbers;  // "00" = user memory
  std::array<std::string, kReturnStackEntries + 1> ReturnKinds;           // "F", "P", "S", " " empty
  int ReturnStackTop = 0;                                                 // 0 = empty

  ReturnStack() { ReturnProgramNumbers.fill("  "); ReturnKinds.fill(" "); }
};

// Empties the return stack: every entry cleared, top index 0.
void ClearReturnStack(Korva& k);

}  // namespace korva
