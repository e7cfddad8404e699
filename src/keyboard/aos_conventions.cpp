/*
 * Backs a window that gives each convention code one verb and a list of synonyms.
 * OpenAosConventions fills an AosConventions copy from the stored synonyms and the mnemonic table,
 * the editing functions change that copy, and SaveAosConventions writes it out and reloads the
 * table. Two edits reach further at once: ApplyConventionDefaults also sets the live table, and
 * StoreSynonyms also writes the synonyms to the source. Entries locked in RPN mode are passed over
 * by every edit and by saving. An index is a position in window.entries, not a code.
 */
#include "keyboard/aos_conventions.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/text_codec.h"
#include "config/ini_file.h"
#include "config/language.h"
#include "config/settings_store.h"
#include "core/korva.h"
#include "machine/child_windows.h"
#include "instructions/mnemonic_table.h"
#include "machine/calculator_error.h"
#include "program/program_keys.h"

namespace korva {
namespace {

// The language line that names the synonym editor, and its text when the file has none.
constexpr int kEditorTitleLine = 75;
constexpr std::string_view kEditorTitle = "Synonymes code";

// The codes whose verb is the RPN form while the entry mode is RPN.
constexpr std::array<int, 3> kRpnLockedCodes{32, 67, 77};

bool IsRpnLocked(int code) {
  return std::find(kRpnLockedCodes.begin(), kRpnLockedCodes.end(), code) != kRpnLockedCodes.end();
}

// Every window code has two digits: "V20" .. "V94" in both sections.
std::string ConventionKey(int code) { return "V" + std::to_string(code); }

std::string TableEntry(const Korva& k, int code) {
  return k.instructions.mnemonics.MnemonicTable[static_cast<std::size_t>(code)];
}

// A spelling as it is kept: blanks around it gone, at most the three characters a verb has.
std::string Spelling(std::string_view text) { return Trim(FirstChars(Trim(text), kSynonymLength)); }

// A list trimmed, blanks dropped, each spelling once in its first place.
std::vector<std::string> DistinctSpellings(const std::vector<std::string>& list) {
  std::vector<std::string> out;
  for (const std::string& item : list) {
    std::string s = Trim(item);
    // The comparison is case-sensitive: "Sin" and "SIN" would both stay, which is why
    // StoreSynonyms capitalizes its texts first.
    if (!s.empty() && std::find(out.begin(), out.end(), s) == out.end()) out.push_back(std::move(s));
  }
  return out;
}

std::string JoinSynonyms(const std::vector<std::string>& list) {
  std::string joined;
  for (const std::string& s : list) {
    if (!joined.empty()) joined += ',';
    joined += s;
  }
  return joined;
}

// The menu caption of the entry-mode command, without its shortcut "[ALT W]" or a final
// "...".
std::string WindowTitle(const Korva& k) {
  std::string title = Trim(k.machine.entryControls.mnu17.Caption);
  const std::size_t bracket = title.find('[');
  // The shortcut goes first, because in "Mode... [ALT W]" the dots end the title only once the
  // bracket is cut.
  if (bracket != std::string::npos) title = Trim(title.substr(0, bracket));
  // Without the size test, a title shorter than three bytes would make size() - 3 wrap around and
  // compare throw.
  if (title.size() >= 3 && title.compare(title.size() - 3, 3, "...") == 0) title = Trim(title.substr(0, title.size() - 3));
  return title;
}

// Also turns away the -1 that ConventionIndex returns for a code it does not find.
bool ValidIndex(const AosConventions& window, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < window.entries.size();
}

}  // namespace

int ConventionIndex(int code) {
  const auto it = std::find(kConventionCodes.begin(), kConventionCodes.end(), code);
  return it == kConventionCodes.end() ? -1 : static_cast<int>(it - kConventionCodes.begin());
}

AosConventions OpenAosConventions(Korva& k) {
  AosConventions window;
  window.title = WindowTitle(k);
  for (std::size_t i = 0; i < kConventionCodes.size(); ++i) {
    window.entries[i].code = kConventionCodes[i];
    window.entries[i].synonyms = ReadMnemonicSynonyms(k, kConventionCodes[i]);
  }
  // This load has to precede the loop below, which copies the verbs out of the table.
  LoadMnemonicTable(k);
  const bool rpn = k.machine.CalcMode == EntryMode::Rpn;
  for (ConventionEntry& entry : window.entries) {
    entry.verb = Trim(TableEntry(k, entry.code));
    if (rpn && IsRpnLocked(entry.code)) {
      entry.locked = true;
      // The RPN verb joins the list in memory only; locked entries are skipped on saving, so it
      // never reaches the Synonyms section from here.
      entry.synonyms.push_back(entry.verb);
    }
  }
  return window;
}

void ChooseConventionVerb(AosConventions& window, int index, std::string_view verb) {
  if (!ValidIndex(window, index)) return;
  ConventionEntry& chosen = window.entries[static_cast<std::size_t>(index)];
  if (chosen.locked) return;
  chosen.verb = Spelling(verb);
  // A blank choice stays blank and takes nothing from the other entries.
  if (chosen.verb.empty()) return;
  for (ConventionEntry& other : window.entries) {
    // An unlocked verb has one owner: if entry A holds "SUM" and B chooses it, A goes blank, and
    // saving then writes nothing for A. A locked entry keeps its verb even when it is the same.
    if (&other != &chosen && !other.locked && other.verb == chosen.verb) other.verb.clear();
  }
}

void ApplyConventionDefaults(Korva& k, AosConventions& window) {
  for (ConventionEntry& entry : window.entries) {
    if (entry.locked) continue;
    entry.verb = entry.synonyms.empty() ? std::string() : Spelling(entry.synonyms.front());
    SetMnemonicEntry(k, entry.code, entry.verb);
  }
}

SynonymBoxes OpenSynonymEditor(Korva& k, AosConventions& window, int index) {
  SynonymBoxes boxes;
  if (!ValidIndex(window, index)) return boxes;
  const ConventionEntry& entry = window.entries[static_cast<std::size_t>(index)];
  window.editorTitle =
      Trim(LanguageLineOr(k, kEditorTitleLine, std::string(kEditorTitle))) + " " + std::to_string(entry.code);
  const std::size_t filled = std::min(entry.synonyms.size(), boxes.size());
  for (std::size_t i = 0; i < filled; ++i) boxes[i] = entry.synonyms[i];
  // With no synonyms, the first box offers the verb in the live table, which can differ from one
  // just chosen in the window.
  if (entry.synonyms.empty()) boxes[0] = Trim(TableEntry(k, entry.code));
  return boxes;
}

bool StoreSynonyms(Korva& k, AosConventions& window, int index, const SynonymBoxes& boxes) {
  if (!ValidIndex(window, index)) return false;
  ConventionEntry& entry = window.entries[static_cast<std::size_t>(index)];
  if (entry.locked) return false;
  std::vector<std::string> capitals;
  for (const std::string& box : boxes) capitals.push_back(Spelling(UpperCase(box)));
  // Boxes "sin ", "SIN" and blanks come out as the single spelling "SIN".
  std::vector<std::string> list = DistinctSpellings(capitals);
  // When all boxes are blank the entry keeps its former synonyms and verb.
  if (list.empty()) return false;
  entry.synonyms = std::move(list);
  const std::string source = ConventionsSource(k);
  // With no source to write to, the new list lives in the window only, yet the call still
  // succeeds.
  if (!source.empty()) WriteConfigValue(k, "Synonyms", ConventionKey(entry.code), JoinSynonyms(entry.synonyms), source);
  // Runs after the list is replaced, so the new first synonym becomes the verb and may blank
  // another entry that held it.
  ChooseConventionVerb(window, index, entry.synonyms.front());
  return true;
}

void SaveAosConventions(Korva& k, const AosConventions& window) {
  std::vector<IniWrite> writes;
  for (const ConventionEntry& entry : window.entries) {
    const std::string verb = Spelling(entry.verb);
    // A blank verb drops the synonyms from the batch too, leaving both stored keys as they were.
    if (entry.locked || verb.empty()) continue;
    const std::string key = ConventionKey(entry.code);
    writes.push_back({"Verbs", key, verb});
    const std::vector<std::string> synonyms = DistinctSpellings(entry.synonyms);
    if (!synonyms.empty()) writes.push_back({"Synonyms", key, JoinSynonyms(synonyms)});
  }
  const std::string source = ConventionsSource(k);
  if (!source.empty() && !writes.empty()) WriteConfigValues(k, writes, source);
  LoadMnemonicTable(k);
  // Comes after the reload, so that a visible listing is refilled with the new table in place.
  if (k.program.listing.Prog.Visible) FillProgramListing(k);
}

void ShowAosConventions(Korva& k) {
  if (k.keyboard.LrnMode) return;
  ShowChildWindow(k, ChildForm::Fconv, [&] { k.host.ShowAosConventions(); });
}

}  // namespace korva
