// The calculator object's constructor: the one place that knows every layer, so it is
// where the hooks by which lower layers reach higher ones are installed.
#include "core/korva.h"
#include "files/files_keys.h"
#include "keyboard/prompts.h"
#include "instructions/op_handlers.h"
#include "printer/printer_keys.h"
#include "program/program_keys.h"
#include "program/run_stop.h"

namespace korva {

Korva::Korva(Host& h) : host(h) {
  // Each subsystem installs its own hooks here.

  // The instruction set and programs.
  hooks.DigitKey = DigitKey;
  hooks.LibraryProgramCall = LibraryProgramCall;
  hooks.PrintPaperLine = PrintPaperLine;
  // Printer and files.
  hooks.PrintDisplayValue = PrintDisplayValue;
  hooks.RefreshListing = FillProgramListing;
  // --- the machine's calls into the program layer ---
  hooks.StopRunOnError = StopRunOnError;
  hooks.RefreshRegisterPanel = RefreshRegisterPanel;
}

}  // namespace korva
