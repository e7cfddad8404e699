/*
 * Carries the trace settings between k.config.trace and the [Trace] section of the store. Loading
 * fills the struct from the store its caller names. Saving first gathers the writes in a list, so
 * they can join a larger batch, and WriteTraceParameters sends such a list to the store in force.
 */
#include "config/trace_settings.h"

#include "base/text_codec.h"
#include "config/settings_keys.h"
#include "config/settings_store.h"
#include "core/korva.h"

namespace korva {

// Trimming makes an empty text count as none, just like the three blanks of kNoStopMnemonic.
bool HasStopMnemonic(const TraceSettings& s) { return !TrimView(s.TraceStopMnemonic).empty(); }

void LoadTraceSettings(Korva& k, const std::string& store) {
  auto read = [&](const char* key) { return ReadSetting(k, store, "Trace", key); };
  TraceSettings& t = k.config.trace;
  t.TraceSwitchVisible = read("Visible").flag;
  t.TraceStartStepSetting = read("Départ").AsInt();
  t.SingleStepSetting = read("PasAPas").flag;
  t.TraceDetail = read("Détail").flag;
  t.TraceOverwriteFile = read("NouveauFichier").flag;
  t.TraceFileOnly = read("SeulementFichier").flag;
  t.TraceModulePrograms = read("TracePGM").flag;
  t.TraceStopOnNop = read("NOPstop").flag;
  t.TraceStopMnemonic = read("Debug").text;
  t.TraceKeyboard = read("Clavier").flag;
  t.TraceInLrn = read("LRN").flag;
}

// The keys must match those LoadTraceSettings reads, accents included, or a saved setting would
// not come back.
void AppendTraceParameters(const Korva& k, std::vector<IniWrite>& writes) {
  const TraceSettings& t = k.config.trace;
  auto write = [&](const char* key, std::string value) { writes.push_back({"Trace", key, std::move(value)}); };
  write("Départ", std::to_string(t.TraceStartStepSetting));
  // The three blanks for no mnemonic are stored as an empty text.
  write("Debug", Trim(t.TraceStopMnemonic));
  write("PasAPas", OuiNon(t.SingleStepSetting));
  write("Détail", OuiNon(t.TraceDetail));
  write("NouveauFichier", OuiNon(t.TraceOverwriteFile));
  write("SeulementFichier", OuiNon(t.TraceFileOnly));
  write("TracePGM", OuiNon(t.TraceModulePrograms));
  write("NOPstop", OuiNon(t.TraceStopOnNop));
  write("Clavier", OuiNon(t.TraceKeyboard));
  write("LRN", OuiNon(t.TraceInLrn));
}

void WriteTraceParameters(Korva& k) {
  std::vector<IniWrite> writes;
  AppendTraceParameters(k, writes);
  WriteConfigValues(k, writes, GetConfigStore(k));
}

}  // namespace korva
