// The settings of the trace ([Trace]): what the TRACE switch writes to korva.log and the
// paper, and when it halts a run for the single-step panel.
#pragma once

#include <string>
#include <vector>

#include "config/ini_file.h"

namespace korva {

class Korva;

// A stop mnemonic of none: three blanks.
inline constexpr const char* kNoStopMnemonic = "   ";

struct TraceSettings {
  // Visible: the trace switch, its Config button and its label are on the printer bar.
  bool TraceSwitchVisible = true;
  // Départ: tracing begins at the first execution of this step (0: from the first step).
  int TraceStartStepSetting = 0;
  // PasAPas: every traced step waits for the single-step panel.
  bool SingleStepSetting = false;
  // Détail: while single-stepping, the listing and the register panel follow the step.
  bool TraceDetail = false;
  // NouveauFichier: each traced run creates the log anew instead of appending to it.
  bool TraceOverwriteFile = false;
  // SeulementFichier: trace lines go to the log only, never to the paper.
  bool TraceFileOnly = false;
  // TracePGM: the steps of library-module programs are traced too.
  bool TraceModulePrograms = false;
  // NOPstop: nothing is traced until a NOP; from there on single step.
  bool TraceStopOnNop = false;
  // Debug: nothing is traced until a step with this mnemonic; from there on single step.
  // Three characters, blank for none.
  std::string TraceStopMnemonic = kNoStopMnemonic;
  // Clavier: keys pressed in calculator mode are printed by the keyboard trace.
  bool TraceKeyboard = false;
  // LRN: the keyboard trace prints in learn mode too.
  bool TraceInLrn = false;

  bool operator==(const TraceSettings&) const = default;
};

// Whether a stop mnemonic is set (anything but blanks).
bool HasStopMnemonic(const TraceSettings& s);

// Reads [Trace] from the settings store text (as GetConfigStore gives it).
void LoadTraceSettings(Korva& k, const std::string& store);
// Writes every [Trace] key but Visible, in the order the parameters panel writes them:
// Départ, Debug, PasAPas, Détail, NouveauFichier, SeulementFichier, TracePGM, NOPstop,
// Clavier, LRN.
void WriteTraceParameters(Korva& k);
// The writes of every [Trace] key but Visible, in that same order.
void AppendTraceParameters(const Korva& k, std::vector<IniWrite>& writes);

}  // namespace korva
