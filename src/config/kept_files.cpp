#include "config/kept_files.h"

#include <string_view>

#include "config/ini_file.h"
#include "config/key_store.h"
#include "config/language.h"
#include "config/settings_store.h"
#include "core/korva.h"

namespace korva {
namespace {

constexpr char kIniName[] = "korva.ini";

std::string ProblemText(const Korva& k, StateFileProblem why) {
  switch (why) {
    case StateFileProblem::TooLarge: return OurText(k, "trop grand pour être lu", "too large to be read");
    case StateFileProblem::Link: return OurText(k, "un lien symbolique, qui n'est pas suivi", "a symbolic link, which is not followed");
    case StateFileProblem::NotAFile: return OurText(k, "pas un fichier", "not a file");
    case StateFileProblem::NotUnderstood:
      return OurText(k, "illisible : son contenu n'a pas de sens", "unreadable: its contents make no sense");
    case StateFileProblem::None:
    case StateFileProblem::Unreadable: break;
  }
  return OurText(k, "illisible", "unreadable");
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
  DropHeldSettings(k);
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
    text += f.path + OurText(k, " est ", " is ") + ProblemText(k, f.problem) + ".\n";
    text += f.copy.empty() ? OurText(k, "Il n'a pas pu être mis de côté.\n", "It could not be kept aside.\n")
                           : OurText(k, "Il est gardé sous ", "It is kept as ") + f.copy +
                                 OurText(k, " ; Korva repart sans lui.\n", "; Korva starts without it.\n");
  }
  return text;
}

}  // namespace korva
