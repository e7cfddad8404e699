// The subroutine return stack of program runs and the call state around it. (The run
// flag and whether a module program is current are the run conditions of machine_state.h;
// the ten user flags and the pause are the program's saved state; the key-wait state is
// the keyboard's.) None of it is saved: a new start leaves the return stack empty.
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

  ReturnStack() { ReturnProgramNumbers.fill("00"); ReturnKinds.fill(" "); }
};

// What a run keeps besides the return stack.
struct RunCallState {
  // The kind recorded with the next push: "F" a user-label key step, "P" a plugged-module
  // program, "S" a sibling program loaded as a library.
  std::string ReturnKind = " ";
  // The library program whose code is executing, "00" for user memory.
  std::string RunningProgramNumber = "00";
  // The kind ('P', 'S') of that program when it is a library program: a call records it, so
  // that the return reloads the caller with the caller's own loader. Set together with
  // RunningProgramNumber := LoadedProgramNumber; not read while that is "00".
  char RunningProgramKind = ' ';
  // The library program in the module area, "00" for none (set by the module loaders).
  std::string LoadedProgramNumber = "00";
  // The two-letter code of the library module in use, "  " for none (set by the module
  // loaders); the trace names module steps by it.
  std::string LoadedModuleCode = "  ";
  // The loader that filled the module area: 'P' the plugged module (or the copy of user
  // memory), 'S' a sibling program file, ' ' none yet.
  char LoadedProgramKind = ' ';
  // While a call into another library program is resolved: its return steps, and whether
  // its label is still being looked for.
  int PgmReturnStep = 0;
  bool PgmCallPending = false;
  // True (the calculator's -1) while no printout or plot is in progress; a printout sets it
  // false, and R/S sets it back to stop the printout.
  bool PrintStopFlag = true;
};

// Empties the return stack: every entry cleared, top index 0.
void ClearReturnStack(Korva& k);
// Pushes one return step with RunningProgramNumber and, for a call made in a library
// program, that program's own kind (RunningProgramKind; ReturnKind when that is unknown),
// else ReturnKind. False (and nothing pushed) when all 200 entries are in use.
bool PushReturnAddress(Korva& k, int returnStep);
// Clears the top entry and lowers the top index; the caller reads the entry first. Nothing
// on an empty stack.
void PopReturnAddress(Korva& k);

}  // namespace korva
