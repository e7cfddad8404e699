#include "files/files_keys.h"

#include <cstdlib>

#include "config/paths.h"
#include "core/korva.h"
#include "files/register_banks.h"
#include "machine/calculator_error.h"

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

// Until the library modules are built, their calls are recorded.
void LibraryProgramCall(Korva& k, std::string_view, int) { k.notBuilt.Record("LibraryProgramCall"); }

}  // namespace korva
