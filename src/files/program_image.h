// A program as a file holds it, read whole before anything of the calculator changes: every
// reader fills one, and only a read that succeeded is put into the calculator. The writers
// take one made from the calculator.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "machine/machine_state.h"
#include "program/program_memory.h"

namespace korva {

class Korva;

struct ProgramImage {
  // One entry a step, step 0 first: the code as program memory holds it (two characters;
  // a text step's mnemonic is "~" and its two characters), and the step's comment.
  struct Step {
    std::string code;
    std::string mnemonic;  // "" except for a text step ("~xy")
    std::string comment;
  };
  std::vector<Step> steps;
  // The step the first entry goes to (a listing names it; every other format starts at 0).
  int firstStep = 0;
  // The data registers, register 0 first, when the file keeps them: each with its image's
  // facts (the exponent sign, raw characters), so that a file that keeps images gives
  // them back whole.
  std::optional<std::vector<DataRegister>> registers;
  // The partition and model, when the file keeps them.
  std::optional<Partition> partition;
  // The entry mode the file's type brings (a .rpn is RPN), when it brings one.
  std::optional<EntryMode> entryMode;
  // The program ends at step 989 at most and within the partition (a text file's): steps
  // the file holds past that fill memory but are no part of the program.
  bool endsWithinUserSteps = false;
};

// The program being worked on: the library program while one is current, else the user
// program (steps 0..UserLastStep, with their comments); with registers, the partition's
// data registers.
ProgramImage CurrentProgramImage(const Korva& k, bool withRegisters = false);

// Puts the image into the calculator in one go: user memory cleared and written, the
// mnemonics made again from the codes, the registers, partition and entry mode it holds.
// The user program ends at the image's last step (-1: no program).
void ApplyProgramImage(Korva& k, const ProgramImage& image);

}  // namespace korva
