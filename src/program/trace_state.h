// The trace of a run as the core keeps it: the working copies a traced run takes of the
// trace settings, the log's state, the single-step panel MessTrace, the trace-parameters
// panel Params and the TRACE switch on the printer bar. (The settings themselves are
// k.config.trace; TraceOn and SingleStepActive are the run conditions the display reads,
// k.machine.run.)
//
// None of it is saved: the panels are view state, and a traced run takes its copies anew.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "config/trace_settings.h"
#include "core/control.h"

namespace korva {

// The single-step panel's answer.
enum class TraceCommand : unsigned char {
  Waiting,   // no answer yet
  NextStep,  // execute the step shown (Picture28, "=")
  RunOn,     // leave single step and run on (Picture29)
  Stop,      // stop the program (Picture30)
};

// The trace-parameters panel's fields while it is open: what OK writes.
struct TraceParamsForm {
  std::string Text2 = "0";         // the start step, as typed
  std::string Combo9 = kNoStopMnemonic;  // the stop mnemonic chosen or typed
  std::vector<std::string> Combo9Items;  // blanks first, then the mnemonics offered
  TraceSettings choices;           // the Oui/Non pairs Option1..Option9 (element 0 = on)

  bool operator==(const TraceParamsForm&) const = default;
};

struct TraceState {
  // Working copy of the start step, taken when a traced run starts; 0 once that step is
  // reached.
  int TraceStartStep = 0;
  TraceCommand TraceStepCommand = TraceCommand::Waiting;
  // The run stands in the single-step panel's wait for an answer.
  bool AnswerAwaited = false;
  // Lines put on the paper in this run.
  int TraceLineCount = 0;
  // korva.log has been opened for this run: its header is written and trace lines go to
  // it. A run started with TRACE on opens it at once; TRACE switched on during a run opens
  // it at the first trace line.
  bool LogOpen = false;

  // The single-step panel: its title Lang(26), its question Lang(27), and Label31, the step
  // about to execute.
  Control MessTrace = Placed(5640, 5450, 2400, 1300, false, "Pas à pas");
  std::string Lang27 = "Continuer ?";
  std::string Label31;

  // The trace-parameters panel, titled Lang(4).
  Control Params = Placed(5640, 1330, 5000, 4950, false, "Paramètres de Trace");
  TraceParamsForm form;

  // The TRACE switch on the printer bar (picture I_On or I_Off by TraceOn), the Config
  // button beside it that opens the parameters, and the switch's label Lang(1). Shown
  // while k.config.trace.TraceSwitchVisible is on.
  Control I_OnOff = Placed(7220, 8250, 480, 240);
  Control Config = Placed(7760, 8250, 240, 240);
  Control Lang1 = Placed(6680, 8250, 540, 240, true, "Trace");

  bool operator==(const TraceState&) const = default;
};

}  // namespace korva
