#include "files/files_keys.h"

#include <cstdlib>
#include <string>

#include "config/paths.h"
#include "core/korva.h"
#include "files/module_catalogue.h"
#include "files/module_programs.h"
#include "files/register_banks.h"
#include "machine/calculator_error.h"
#include "program/program_links.h"

namespace korva {

namespace {

// A bank the TI-59 cannot take (a number beyond 1..4, or a FIX setting) blinks the display
// and keeps x.
void BlinkRefusedBank(Korva& k) {
  k.host.StartTimer(TimerId::Timer1, 100);
  ToggleDisplayBlink(k);
}

bool Ti59BankAllowed(const Korva& k, int n) { return k.machine.FixDigits == 99 && n >= 1 && n <= kTi59Banks; }

void ReadBlock(Korva& k, int n) {
  if (n < 1 || n > kRegisterBlocks) {
    SignalCalculatorError(k);
    return;
  }
  ReadRegisterBank(k, k.shell.ProgramFilePath, RegisterBankKind::Block, n);
}

}  // namespace

void WriteRegisterBankFile(Korva& k, const std::string& model, int n) {
  if (model == "9") {
    n = std::abs(n);
    if (!Ti59BankAllowed(k, n)) {
      BlinkRefusedBank(k);
      return;
    }
    WriteRegisterBank(k, k.shell.ProgramFilePath, RegisterBankKind::Ti59Bank, n);
    return;
  }
  if (n < 1 || n > kRegisterBlocks) {
    SignalCalculatorError(k);
    return;
  }
  WriteRegisterBank(k, k.shell.ProgramFilePath, RegisterBankKind::Block, n);
}

void ReadRegisterBankFile(Korva& k, const std::string& model, int n) {
  if (model == "9") {
    n = std::abs(n);
    // Without its bank file, bank n is looked for as block n.
    if (FileExists(RegisterBankFilePath(k, k.shell.ProgramFilePath, RegisterBankKind::Ti59Bank, n))) {
      if (Ti59BankAllowed(k, n)) {
        ReadRegisterBank(k, k.shell.ProgramFilePath, RegisterBankKind::Ti59Bank, n);
      } else {
        BlinkRefusedBank(k);
      }
      return;
    }
  }
  ReadBlock(k, n);
}

void LoadLibraryProgram(Korva& k, char kind, int number) {
  const std::string text = std::to_string(number);
  if (kind == 'S') {
    LoadSiblingProgramAsLibrary(k, text);
  } else {
    LoadPluggedModuleProgram(k, text);
  }
}

void LibraryProgramCall(Korva& k, std::string_view instruction, int number) {
  const std::string text = std::to_string(number);
  // From the keyboard and from user memory 00 leaves the library program. (A running library
  // program's own calls go straight to the loaders, LoadLibraryProgram.)
  const std::string_view family = instruction.substr(0, 2);
  if (family == "PG") {
    if (number != 0) {
      LoadPluggedModuleProgram(k, text);
    } else {
      CallHook(k.hooks.ResetProgramDocPanel, k);
      program_links::LeaveModuleProgram(k);
    }
    CallHook(k.hooks.LoadProgramHelpAndLabels, k);
  } else if (family == "LP") {
    if (number != 0) {
      LoadSiblingProgramAsLibrary(k, text);
    } else {
      program_links::LeaveModuleProgram(k);
    }
  } else if (family == "LD") {
    LoadChainedProgramFile(k, text);
  } else if (instruction == "LIB") {
    // A number that matches no module changes nothing.
    (void)SelectModuleByNumber(k, text);
  }
}

}  // namespace korva
