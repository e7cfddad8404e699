// The program list (ALT L): the user's favourite program files, with headings and separator
// lines, kept per language and per entry mode in korva<CC>.pgl / korva<CC>RPN.pgl in the
// data folder; a double click on a program entry opens it. Beside it, the commands that
// work on the current program file from outside: ALT U reads it again, ALT E opens it in
// the user's text editor and offers to read it again, ALT T chooses that editor.
//
// ProgramList is the window's model: the window shows it and forwards the user's actions
// here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korva {

class Korva;

// The character between the name and the path of a list line; "#" is read as well in a
// line that has none of it.
inline constexpr char kProgramListSeparator = '\x1f';
// The path of a heading and of a separator line.
inline constexpr std::string_view kHeadingPath = "--";
// A separator line's name: a row of hyphens as wide as the list.
inline constexpr std::size_t kSeparatorLineWidth = 72;

struct ProgramListEntry {
  std::string name;
  std::string path;
  bool operator==(const ProgramListEntry&) const = default;
};

// A heading or a separator line: an entry that names no program.
bool IsHeading(const ProgramListEntry& entry);
bool IsSeparatorLine(const ProgramListEntry& entry);

// The entries of a list file's bytes (UTF-8 when valid, else Windows-1252). A line without
// a separator is skipped; the path runs to the second separator or the end of the line.
std::vector<ProgramListEntry> ParseProgramList(std::string_view bytes);
// The bytes of a list file: "name<31>path<31>" and CR LF per entry, both texts trimmed, in
// Windows-1252.
std::string ProgramListBytes(const std::vector<ProgramListEntry>& entries);

// The list file of the language and the entry mode (korva<CC>.pgl, korva<CC>RPN.pgl in the
// data folder), and the one without the language code that stands in when it cannot be read.
std::string ProgramListFileName(const Korva& k);
std::string FallbackProgramListFileName(const Korva& k);

// What the window holds while it is open.
struct ProgramList {
  std::vector<ProgramListEntry> entries;
  int selected = -1;  // -1: none
  // The file read, and written again when the window closes.
  std::string filePath;
  // The window's title: the list command's menu caption without its shortcut.
  std::string title;
  // The file browser's patterns for the entry mode.
  std::vector<std::string> browsePatterns;
  // The "AutoLoad" check box: its caption and whether it is ticked.
  std::string autoLoadCaption;
  bool autoLoad = false;
  // The edit mode (separator, move, rename, remove and browse buttons shown).
  bool editMode = false;
};

// The window opens: the list file (or its stand-in), the title, the browser's patterns and
// the check box.
ProgramList OpenProgramList(Korva& k);

// The name a program file gets in the list: the first line of its help file (the path up
// to its first "." and "hlp"), else the file's own name.
std::string ProgramDisplayName(const std::string& path);

// Editing the list. Each insertion goes before the selected entry (first without one) and
// becomes the selection.
void AddProgramFile(ProgramList& list, const std::string& path);
void AddHeading(ProgramList& list, std::string_view text);  // nothing for a blank text
void AddSeparatorLine(ProgramList& list);
void RenameSelectedEntry(ProgramList& list, const std::string& name);  // its path stays
void RemoveSelectedEntry(ProgramList& list);                           // nothing stays selected
// The selected entry swaps with its neighbour above (up) or below; the selection follows it.
void MoveSelectedEntry(ProgramList& list, bool up);
void SelectEntry(ProgramList& list, int index);  // out of range: none

// What a double click on an entry asks of the window.
enum class EntryActivation {
  Open,         // a program entry: the window closes with it as the choice
  EditHeading,  // a heading: its name goes into the edit box
  Nothing,      // a separator line or no entry
};
EntryActivation ActivateEntry(ProgramList& list, int index);

// The window closes, whichever way: the list file is written. With `choose` (a double
// click on a program entry) and a program entry selected, the "AutoLoad" setting takes the
// check box and the entry's path is returned; otherwise (the close box, Esc) nothing is
// chosen and "" is returned.
std::string CloseProgramList(Korva& k, const ProgramList& list, bool choose);

// ALT L: nothing in learn mode; otherwise the display blink stops, the side panels close,
// the host shows the window modally, and the program chosen there is opened.
void ShowProgramList(Korva& k);

// ALT E: the program file (after the save dialog when there is none) opens in the editor in
// force (files/outside_programs.h), started with the path as its one argument; an editor
// that cannot start is reported. With [Parametres] QuestionMaj the host then asks Actu's
// question at once, and Yes reads the file again.
void EditProgramExternally(Korva& k);

// ALT T: nothing in learn mode; otherwise the blink stops, the side panels close, and the
// host shows editeur (files/outside_programs.h) modally, marked in OpenChildForm meanwhile.
void ShowEditorChoice(Korva& k);

}  // namespace korva
