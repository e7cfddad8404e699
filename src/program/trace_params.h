// The trace-parameters panel Params, opened by the Config button beside the TRACE switch:
// the start step, the stop mnemonic and the Oui/Non choices of [Trace]. Its OK writes them
// to the settings at once.
#pragma once

#include <string>
#include <vector>

namespace korva {

class Korva;

// Config: outside learn mode, opens the panel filled from the settings, or closes it when
// it was open.
void ToggleTraceParams(Korva& k);
// Picture11, OK: the panel closes, the settings take its fields (a start step that is not a
// whole number is 0) and [Trace] is written.
void TraceParamsOk(Korva& k);
// Picture10: the panel closes; nothing is saved.
void CloseTraceParams(Korva& k);
// A click on the background of Params or MessTrace: the panel-colour buttons.
void TracePanelBackgroundClick(Korva& k);

// The stop mnemonics offered: three blanks (none), then the mnemonic table's entries of
// the instructions a program can stop at, each decade's codes 1 to 9 before its code 0.
std::vector<std::string> StopMnemonicChoices(const Korva& k);

}  // namespace korva
