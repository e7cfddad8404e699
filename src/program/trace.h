// The trace of a run: one call per traced step, with the step number as decimal text and
// the instruction's text ("STO 05", "GTO A", "R/S"); the trace log korva.log in the data
// folder; the single-step panel MessTrace and its answers; the TRACE switch.
//
// The log has two header lines, written when a traced run starts:
//   ***** TRACE ***** dd/mm/yyyy h:m:s *****
//   Pas<TAB>Instruction<TAB>X<TAB>T            (RPN: Pas, Instruction, X, Y, Z, T)
// then one line per traced step, each field followed by a tab: the step column, the
// instruction column, and x and t (RPN: X, Y, Z, T) before the step executes. Lines end
// with CR LF.
#pragma once

#include <string>
#include <string_view>

namespace korva {

class Korva;

// Writes the step to the trace log and the paper while the TRACE switch is on, and waits
// there for the single-step panel's answer when single-stepping. The filters: the start
// step, module programs, NOP stop and the stop mnemonic (k.config.trace).
void TraceStep(Korva& k, const std::string& stepText, const std::string& instructionText);

// The run loop at the start of every run: the log of the run before is closed; with TRACE
// on, the working copies of the settings are taken, the log is opened (created anew with
// NouveauFichier, else appended to) and its header written.
void BeginRunTrace(Korva& k);
// The run loop when a run ends (and when a run cannot start): the log is closed.
void CloseTraceLog(Korva& k);

// The path of korva.log in the data folder; "" when there is no data folder.
std::string TraceLogPath(const Korva& k);
// The first header line for a moment of the clock.
std::string TraceHeaderLine(int day, int month, int year, int hour, int minute, int second);
// The step column: one or two digits padded to three ("007"); a four-digit step as the
// module's code (or "SP" for a sibling program), the program number, a blank and the last
// three digits ("ML02 023").
std::string TraceStepColumn(const Korva& k, std::string_view stepText);
// The instruction column: padded with blanks to 10 characters, a longer text whole.
std::string TraceInstructionColumn(std::string_view instruction);

// The single-step panel's answers: Picture28 (the step shown executes), Picture29 (run on
// without single step), Picture30 (stop the program).
void SingleStepNext(Korva& k);
void SingleStepRunOn(Korva& k);
void SingleStepStop(Korva& k);
// Hides the single-step panel, the listing and the register panel.
void CloseTracePanels(Korva& k);

// I_OnOff: the TRACE switch goes on or off.
void TraceSwitchClick(Korva& k);
// SHIFT ALT T: outside learn mode, TRACE goes off and the switch, its Config button and
// its label are hidden or shown again.
void ToggleTraceSwitchVisible(Korva& k);

}  // namespace korva
