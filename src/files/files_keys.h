// The program-file routines that the key dispatch and the interpreter call: the register
// banks of the card instruction WRI, and the library programs and modules.
#pragma once

#include <string>
#include <string_view>

namespace korva {

class Korva;

// Writes the data registers to register bank file n of the calculator model ("9" TI-59:
// bank 1..4 of 30 registers, |n| taken; else block 1..40 of 25), and reads one back
// (files/register_banks.h). On the TI-59 a bank beyond 1..4 or a FIX setting blinks the
// display without changing x; reading a TI-59 bank whose file is missing reads the block
// of the same number instead. A block beyond 1..40 is the calculator error; a missing
// block file changes nothing.
void WriteRegisterBankFile(Korva& k, const std::string& model, int n);
void ReadRegisterBankFile(Korva& k, const std::string& model, int n);

// Every call into the library programs and modules, indirect numbers already read:
//   "PGM" n   program n of the plugged module (0: leave the library program)
//   "LPG" n   sibling program n of the current program as a library (0: leave it)
//   "LDP" n   chain to program file n
//   "LIB" n   select module n (0..99)
// from the keyboard, typed entry and runs in user memory.
void LibraryProgramCall(Korva& k, std::string_view instruction, int number);
// The module loaders as a running program calls them, and the return that reloads the
// caller: kind 'S' a sibling program file, any other kind a program of the plugged module
// (0: the copy of user memory).
void LoadLibraryProgram(Korva& k, char kind, int number);

}  // namespace korva
