#include "config/trace_settings.h"

#include "base/text_codec.h"
#include "config/settings_keys.h"
#include "config/settings_store.h"
#include "core/korva.h"

namespace korva {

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

namespace {

void WriteParameters(Korva& k, const std::string& store) {
  const TraceSettings& t = k.config.trace;
  auto write = [&](const char* key, const std::string& value) { WriteConfigValue(k, "Trace", key, value, store); };
  write("Départ", std::to_string(t.TraceStartStepSetting));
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

}  // namespace

void WriteTraceParameters(Korva& k) { WriteParameters(k, GetConfigStore(k)); }

void SaveTraceSettings(Korva& k) {
  const std::string store = GetConfigStore(k);
  WriteConfigValue(k, "Trace", "Visible", OuiNon(k.config.trace.TraceSwitchVisible), store);
  WriteParameters(k, store);
}

}  // namespace korva
