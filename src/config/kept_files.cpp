#include "config/kept_files.h"

#include <string_view>

#include "config/ini_file.h"
#include "config/key_store.h"
#include "core/korva.h"

namespace korva {
namespace {

constexpr char kIniName[] = "korva.ini";

const char* ProblemText(StateFileProblem why) {
  switch (why) {
    case StateFileProblem::TooLarge: return "trop grand pour être lu";
    case StateFileProblem::Link: return "un lien symbolique, qui n'est pas suivi";
    case StateFileProblem::NotAFile: return "pas un fichier";
    case StateFileProblem::NotUnderstood: return "illisible : son contenu n'a pas de sens";
    case StateFileProblem::None:
    case StateFileProblem::Unreadable: break;
  }
  return "illisible";
}

// The problem of a settings file, NotUnderstood included; None for a usable file or none.
StateFileProblem SettingsFileProblem(const std::string& path, bool (*understood)(std::string_view)) {
  const StateFileRead read = ReadStateFile(path);
  if (!read.present) return StateFileProblem::None;
  if (read.problem != StateFileProblem::None) return read.problem;
  return understood(read.bytes) ? StateFileProblem::None : StateFileProblem::NotUnderstood;
}

bool IniUnderstood(std::string_view bytes) { return IniDocument::Parse(bytes).Usable(); }
bool KeyStoreUnderstood(std::string_view bytes) { return bytes.find('\0') == std::string_view::npos; }

}  // namespace

bool KeepStateFileAside(Korva& k, const std::string& path, StateFileProblem why) {
  const std::string copy = KeepFileAside(path);
  k.config.KeptAside.push_back({path, copy, why});
  return !copy.empty();
}

void KeepUnreadableSettingsAside(Korva& k) {
  const ConfigState& c = k.config;
  std::string ini;
  if (!c.DataFolder.empty()) ini = JoinPath(c.DataFolder, kIniName);
  if ((ini.empty() || !ReadStateFile(ini).present) && !c.env.UserConfigFolder.empty())
    ini = JoinPath(c.env.UserConfigFolder, kIniName);
  if (!ini.empty()) {
    const StateFileProblem why = SettingsFileProblem(ini, IniUnderstood);
    if (why != StateFileProblem::None && KeepStateFileAside(k, ini, why)) (void)WriteFileWhole(ini, "");
  }
  const std::string store = KeyStorePath(k);
  if (store.empty()) return;
  const StateFileProblem why = SettingsFileProblem(store, KeyStoreUnderstood);
  if (why != StateFileProblem::None) KeepStateFileAside(k, store, why);
}

std::string KeptAsideNotice(const Korva& k) {
  std::string text;
  for (const KeptAsideFile& f : k.config.KeptAside) {
    text += f.path + " est " + ProblemText(f.problem) + ".\n";
    text += f.copy.empty() ? std::string("Il n'a pas pu être mis de côté.\n")
                           : "Il est gardé sous " + f.copy + " ; Korva repart sans lui.\n";
  }
  return text;
}

}  // namespace korva
