/*
 * Keeps the user's list of programs as entries of a name and a path, read from a text file and
 * written back whole. OpenProgramList picks the file by entry mode and language, and the edits
 * then work on the ProgramList in memory, around its selected index. CloseProgramList writes the
 * entries to the path found at opening and gives back the chosen program's path, or an empty
 * string. ShowProgramList passes a chosen path on to OpenProgramFile. The rest starts a text
 * editor on the current program file and reads it again on request; the commands that show windows
 * do nothing in learn mode.
 */
#include "files/program_list.h"

#include <utility>

#include "base/file_io.h"
#include "base/text_codec.h"
#include "config/language.h"
#include "config/paths.h"
#include "config/settings_store.h"
#include "core/korva.h"
#include "machine/child_windows.h"
#include "files/outside_programs.h"
#include "files/program_files.h"

namespace korva {
namespace {

// The language line of the "AutoLoad" check box, and its caption without a language file.
constexpr int kAutoLoadCaptionLine = 112;
constexpr std::string_view kAutoLoadCaption = "Thèmes autochargés :";
// The list command's place in the main pop-up menu, and its caption without a language file.
constexpr std::size_t kListMenuItem = 12;
constexpr std::string_view kListMenuCaption = "Liste des programmes [ALT L]";

bool Rpn(const Korva& k) { return k.machine.CalcMode == EntryMode::Rpn; }

// An index of -1 means no selection and fails here, as does any index into an empty list, so
// callers can pass list.selected unchecked.
bool ValidIndex(const ProgramList& list, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < list.entries.size();
}

// With code "XX" the name is korvaXX.pgl, or korvaXXRPN.pgl in RPN mode; an empty code gives
// korva.pgl or korvaRPN.pgl. The two modes thus never share a list.
std::string ListFileIn(const Korva& k, std::string_view code) {
  return JoinPath(k.config.DataFolder, "korva" + std::string(code) + (Rpn(k) ? "RPN" : "") + ".pgl");
}

// The menu caption without "[ALT L]" and a final "...".
std::string ListTitle(const Korva& k) {
  const auto& caption = k.config.language.mnu[kListMenuItem];
  return MenuCaptionTitle(caption ? *caption : std::string(kListMenuCaption));
}

std::string FileNameOf(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Where an insertion goes: before the selected entry, first without one.
void InsertAtSelection(ProgramList& list, ProgramListEntry entry) {
  // With A, B, C and B selected, inserting X gives A, X, B, C with X selected. A further insertion
  // therefore lands above X, not below it.
  const int at = ValidIndex(list, list.selected) ? list.selected : 0;
  list.entries.insert(list.entries.begin() + at, std::move(entry));
  list.selected = at;
}

bool IsProgramEntry(const ProgramList& list, int index) {
  return ValidIndex(list, index) && !IsHeading(list.entries[static_cast<std::size_t>(index)]);
}

}  // namespace

bool IsHeading(const ProgramListEntry& entry) { return entry.path == kHeadingPath; }

// The dashes must match the width exactly: a heading with one dash more or less is an ordinary
// heading, and its text can be edited.
bool IsSeparatorLine(const ProgramListEntry& entry) {
  return IsHeading(entry) && entry.name == std::string(kSeparatorLineWidth, '-');
}

std::vector<ProgramListEntry> ParseProgramList(std::string_view bytes) {
  std::vector<ProgramListEntry> entries;
  for (const std::string& line : LanguageFileLines(bytes)) {
    // The separator is chosen line by line, so a list may mix both kinds. "Moon#/p/moon.t59#"
    // gives the name "Moon" and the path "/p/moon.t59"; without the second "#" the path runs to
    // the end of the line.
    const char separator = line.find(kProgramListSeparator) != std::string::npos ? kProgramListSeparator : '#';
    const std::size_t first = line.find(separator);
    // Lines without a separator, blank ones included, give no entry and so are gone from the file
    // after the next write.
    if (first == std::string::npos) continue;
    const std::size_t second = line.find(separator, first + 1);
    ProgramListEntry entry;
    entry.name = line.substr(0, first);
    entry.path = second == std::string::npos ? line.substr(first + 1) : line.substr(first + 1, second - first - 1);
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::string ProgramListBytes(const std::vector<ProgramListEntry>& entries) {
  std::string text;
  for (const ProgramListEntry& entry : entries) {
    text += Trim(entry.name);
    text += kProgramListSeparator;
    text += Trim(entry.path);
    text += kProgramListSeparator;
    text += "\r\n";
  }
  return TextFileBytes(text);
}

std::string ProgramListFileName(const Korva& k) { return ListFileIn(k, k.config.LanguageCode); }
std::string FallbackProgramListFileName(const Korva& k) { return ListFileIn(k, ""); }

std::string ProgramDisplayName(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  // The search starts after the last slash so that a dot in a folder name is not taken:
  // "/p/v1.2/moon.t59" looks for "/p/v1.2/moon.hlp". The first line of that help file is the name
  // shown; when it is missing or blank, the file name serves.
  const std::size_t dot = path.find('.', slash == std::string::npos ? 0 : slash + 1);
  if (dot != std::string::npos) {
    if (const auto bytes = ReadWholeFile(path.substr(0, dot + 1) + "hlp")) {
      const std::vector<std::string> lines = LanguageFileLines(*bytes);
      if (!lines.empty() && !Trim(lines.front()).empty()) return Trim(lines.front());
    }
  }
  return FileNameOf(path);
}

ProgramList OpenProgramList(Korva& k) {
  ProgramList list;
  list.title = ListTitle(k);
  list.browsePatterns = Rpn(k) ? std::vector<std::string>{"*.rpn"} : std::vector<std::string>{"*.t59", "*.lst", "*.t58"};
  // The list without the language code stands in only when it can be read: a new list is
  // the language's own.
  list.filePath = ProgramListFileName(k);
  std::optional<std::string> bytes = ReadWholeFile(list.filePath);
  if (!bytes) {
    bytes = ReadWholeFile(FallbackProgramListFileName(k));
    // The path must follow the file actually read, because CloseProgramList writes there. When
    // neither file can be read, the list starts empty and keeps the language's own path.
    if (bytes) list.filePath = FallbackProgramListFileName(k);
  }
  if (bytes) list.entries = ParseProgramList(*bytes);

  const auto language = ReadLanguageFile(k);
  if (language) {
    const std::size_t line = kAutoLoadCaptionLine - 1;
    list.autoLoadCaption = (line < language->size() ? (*language)[line] : std::string()) + " :";
  } else {
    list.autoLoadCaption = std::string(kAutoLoadCaption);
  }
  const std::string autoLoad = UpperAscii(Trim(ReadConfigValue(k, GetConfigStore(k), "Parametres", "AutoLoad")));
  // Only the first letter counts, in either case, which matches the "Oui" that CloseProgramList
  // writes; an absent or empty setting means off.
  list.autoLoad = !autoLoad.empty() && autoLoad.front() == 'O';
  return list;
}

void AddProgramFile(ProgramList& list, const std::string& path) {
  InsertAtSelection(list, {ProgramDisplayName(path), path});
}

void AddHeading(ProgramList& list, std::string_view text) {
  std::string name = Trim(text);
  if (name.empty()) return;
  InsertAtSelection(list, {std::move(name), std::string(kHeadingPath)});
}

void AddSeparatorLine(ProgramList& list) {
  InsertAtSelection(list, {std::string(kSeparatorLineWidth, '-'), std::string(kHeadingPath)});
}

void RenameSelectedEntry(ProgramList& list, const std::string& name) {
  // A separator line given another name stops being one, since IsSeparatorLine goes by the name;
  // its path still makes it a heading.
  if (ValidIndex(list, list.selected)) list.entries[static_cast<std::size_t>(list.selected)].name = name;
}

void RemoveSelectedEntry(ProgramList& list) {
  if (ValidIndex(list, list.selected)) list.entries.erase(list.entries.begin() + list.selected);
  // With the selection cleared, a second removal does nothing and the next insertion goes to the
  // top.
  list.selected = -1;
}

void MoveSelectedEntry(ProgramList& list, bool up) {
  if (!ValidIndex(list, list.selected)) return;
  const int other = list.selected + (up ? -1 : 1);
  // The first entry cannot go up nor the last one down; both the order and the selection then stay
  // as they are.
  if (!ValidIndex(list, other)) return;
  std::swap(list.entries[static_cast<std::size_t>(list.selected)], list.entries[static_cast<std::size_t>(other)]);
  list.selected = other;
}

void SelectEntry(ProgramList& list, int index) { list.selected = ValidIndex(list, index) ? index : -1; }

EntryActivation ActivateEntry(ProgramList& list, int index) {
  if (!ValidIndex(list, index)) return EntryActivation::Nothing;
  list.selected = index;
  const ProgramListEntry& entry = list.entries[static_cast<std::size_t>(index)];
  if (!IsHeading(entry)) return EntryActivation::Open;
  return IsSeparatorLine(entry) ? EntryActivation::Nothing : EntryActivation::EditHeading;
}

std::string CloseProgramList(Korva& k, const ProgramList& list, bool choose) {
  // A list that cannot be written keeps the file as it was; the choice stands all the same.
  WriteFileWhole(list.filePath, ProgramListBytes(list.entries));
  // The list is already written by now, so edits are kept even when the window closes without a
  // choice. The AutoLoad setting is stored only when a program is chosen.
  if (!choose || !IsProgramEntry(list, list.selected)) return "";
  WriteConfigValue(k, "Parametres", "AutoLoad", list.autoLoad ? "Oui" : "Non", GetConfigStore(k));
  return list.entries[static_cast<std::size_t>(list.selected)].path;
}

void ShowProgramList(Korva& k) {
  if (k.keyboard.LrnMode) return;
  const std::string chosen = Trim(ShowChildWindow(k, ChildForm::Progs, [&] { return k.host.ShowProgramList(); }));
  k.host.ProcessEvents();
  if (chosen.empty()) return;
  // The file is read whole before memory changes: a file that cannot be read leaves the
  // program in memory as it was.
  OpenProgramFile(k, chosen);
  k.host.SleepMs(k.shell.TempoMs);
  k.host.ProcessEvents();
}

void EditProgramExternally(Korva& k) {
  if (k.keyboard.LrnMode) return;
  if (Trim(k.shell.ProgramFilePath).empty()) SaveProgramDialog(k);
  // Read again because the save dialog may have ended without a program file; the editor needs a
  // path to open.
  const std::string path = Trim(k.shell.ProgramFilePath);
  if (path.empty()) return;
  const std::string editor = TextEditorInForce(k);
  if (!k.host.StartProgram(editor, {path})) {
    // Nothing was edited, so there is nothing to read again.
    k.host.ShowWarning(OurText(k, "L'éditeur ne peut pas être lancé : ", "The editor cannot be started: ") + editor,
                       "Korva");
    return;
  }
  if (!k.files.AskReloadAfterEdit) return;
  // Actu: asked at once, without waiting for the editor; the user edits, then answers.
  AnswerReloadQuestion(k, k.host.AskReloadProgram(ReloadQuestionText(k)));
  // The flag is tested as AnswerReloadQuestion leaves it, so the order of these calls matters. It
  // is cleared whether or not the file is read again.
  if (k.machine.LedShowsText) ReloadProgramFile(k);
  k.machine.LedShowsText = false;
}

void ShowEditorChoice(Korva& k) {
  if (k.keyboard.LrnMode) return;
  ShowChildWindow(k, ChildForm::Editeur, [&] { k.host.ShowEditorChooser(); });
}

}  // namespace korva
