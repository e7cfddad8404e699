// The AOS conventions window: for fourteen codes that have more than one accepted spelling
// (X/T or X:T, EQ or X=T, STA or S+ ...) the user chooses the verb that the mnemonic table
// shows for the code, from a list of up to ten synonyms kept for it. Verbs go to [Verbs]
// and the lists to [Synonyms] of the conventions store (RAVuvo.ini in the data folder, or
// the key store when the settings live there).
//
// This is the window's model: the dialog shows it and forwards the user's actions here.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace korva {

class Korva;

// The window's codes, in the order of its grid (three to a row).
inline constexpr std::array<int, 14> kConventionCodes{20, 32, 33, 35, 37, 45, 50, 64, 67, 77, 78, 79, 83, 94};
// What the synonym editor holds for one code.
inline constexpr int kMaxSynonyms = 10;
inline constexpr int kSynonymLength = 3;
using SynonymBoxes = std::array<std::string, kMaxSynonyms>;

struct ConventionEntry {
  int code = 0;
  // The verb shown for the code, trimmed; empty once another code took the same verb.
  std::string verb;
  // The spellings offered for the code, in stored order.
  std::vector<std::string> synonyms;
  // In RPN mode codes 32, 67 and 77 show their RPN form, offer nothing else and are left
  // as they are stored: their label and list are disabled.
  bool locked = false;
};

struct AosConventions {
  std::array<ConventionEntry, kConventionCodes.size()> entries;
  // The window's title: the entry-mode command's menu caption without its shortcut.
  std::string title;
  // The synonym editor's title, set each time it opens.
  std::string editorTitle = "Synonymes code 00";
};

// The index of a code in kConventionCodes, or -1.
int ConventionIndex(int code);

// The window opens: the synonyms of every code from the store, the mnemonic table loaded
// again, the RPN locks, each verb from the table.
AosConventions OpenAosConventions(Korva& k);

// The user picks (or types) a verb for entry `index`: every other entry showing the same
// verb is emptied, so that one verb serves one code.
void ChooseConventionVerb(AosConventions& window, int index, std::string_view verb);

// Defaults: every entry that is not locked takes its first synonym as its verb, and the
// mnemonic table takes it at once (an entry without synonyms gets an empty verb and a blank
// table entry). Cancel does not undo this; the next load of the table does.
void ApplyConventionDefaults(Korva& k, AosConventions& window);

// The synonym editor of entry `index` opens: its title, and its ten boxes filled with the
// entry's first ten synonyms (with the code's table entry in the first box when it has
// none).
SynonymBoxes OpenSynonymEditor(Korva& k, AosConventions& window, int index);
// The editor's OK: the non-blank boxes, trimmed, in capitals and each spelling once, become
// the entry's synonyms and are written to [Synonyms] at once; the first becomes the verb.
// False, with nothing changed, when every box is blank (the editor stays open).
bool StoreSynonyms(Korva& k, AosConventions& window, int index, const SynonymBoxes& boxes);

// OK: for every entry that is not locked and shows a verb, [Verbs] gets the verb and
// [Synonyms] the entry's synonyms (trimmed, each once, the verb not among them unless it
// was), in one whole write of the store; then the mnemonic table is loaded again and a shown
// listing rebuilt with it. Cancel is simply not calling this.
void SaveAosConventions(Korva& k, const AosConventions& window);

// The window's command (ALT W, the menus): nothing in learn mode; otherwise the display
// blink stops, the side panels close and the host shows the window modally.
void ShowAosConventions(Korva& k);

}  // namespace korva
