/*
 * Keeps the catalogue of library modules and runs the panels that plug, browse and edit it.
 * LoadModuleList reads the settings into the OML rows, the option panel scrolls and checks those
 * rows, and PlugOption turns a row into the plugged code, the slot label and a saved setting. The
 * parameters panel edits a separate copy, List1, which reaches the rows by way of the settings
 * when ModuleParametersOk writes them and loads the list again. ShowModuleOptions relies on a
 * fresh LoadModuleList, which puts the rows back at their starting places.
 */
#include "files/module_catalogue.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <system_error>
#include <vector>

#include "base/file_io.h"
#include "base/text_codec.h"
#include "config/ini_file.h"
#include "config/language.h"
#include "config/settings_store.h"
#include "config/panel_colours.h"
#include "config/sounds.h"
#include "core/korva.h"
#include "files/module_install.h"
#include "files/program_files.h"
#include "instructions/instruction_table.h"
#include "instructions/op_handlers.h"
#include "instructions/step_space.h"
#include "machine/number_entry.h"
#include "machine/number_text.h"
#include "program/operand_executor.h"

namespace korva {

namespace {

namespace fs = std::filesystem;

constexpr int kModuleCodeWidth = 2;
// Must agree with the size of the OML array in ModulesPanel, which the loops here index up to this
// count; it is also the number of ModuleN settings read and written.
constexpr int kOptionCount = 16;
// The option list: option i stands at 600 + 380 i; eight rows show, 600 to 3260.
constexpr int kFirstRowTop = 600;
constexpr int kRowHeight = 380;
// The eighth row: 600 + 7 * 380 = 3260. ModuleScrollClick looks for a row standing exactly here,
// so this value has to stay a whole number of row heights below kFirstRowTop.
constexpr int kLastRowTop = 3260;
// The help icon stands 40 below its option and shows only inside 640..3300.
constexpr int kHelpOffset = 40;
constexpr int kHelpTopMin = 640;
constexpr int kHelpTopMax = 3300;
constexpr int kPanelHeight = 5000;
constexpr int kOkTop = kPanelHeight - 700;
// The slot's Left when in and when pulled out; its label stands 760 right of it.
constexpr int kSlotInLeft = 4650;
constexpr int kSlotOutLeft = 5440;
constexpr int kSlotLabelOffset = 760;
// The card drawer makes room for the parameters panel.
constexpr int kDrawerAsideLeft = 140;
constexpr const char* kModules = "Modules";
constexpr const char* kLoadedKey = "Chargé";

// The characters of an entry from `first` (0-based) on, "" past its end.
std::string CharsFrom(std::string_view entry, std::size_t first) {
  // Steps over whole UTF-8 characters instead of bytes, so an accented letter counts as one and is
  // not cut in half. An entry shorter than `first` ends the loop early, and the min keeps substr
  // inside the string.
  std::size_t pos = 0;
  char32_t c = 0;
  for (std::size_t i = 0; i < first && pos < entry.size(); ++i) NextUtf8Char(entry, pos, c);
  return std::string(entry.substr(std::min(pos, entry.size())));
}

// Characters 4-5 of an entry: the module's code.
std::string EntryCode(std::string_view entry) { return CharAt(entry, 3) + CharAt(entry, 4); }

// The code is brought to the fixed width before comparing because LoadedModuleCode is stored
// through FixedText with that same width.
bool IsPluggedCode(const Korva& k, std::string_view code) {
  return FixedText(code, kModuleCodeWidth) == k.program.call.LoadedModuleCode;
}

// The code goes to the settings trimmed; LoadModuleList brings it back to the fixed width when it
// reads it.
void WriteLoadedModule(Korva& k) {
  WriteConfigValue(k, kModules, kLoadedKey, Trim(k.program.call.LoadedModuleCode), GetConfigStore(k));
}

void SetSlotLabel(Korva& k, std::string_view entry) {
  k.skins.Label10.Caption = VerticalModuleLabel(entry);
  k.changes.Touch(View::Face);
}

// OML(i).Click: the option is checked and the help icon moves beside it.
void CheckOption(Korva& k, int index) {
  ModulesPanel& p = k.files.modules;
  for (int i = 0; i < kOptionCount; ++i) p.OML[static_cast<std::size_t>(i)].Checked = i == index;
  p.HelpSSL.Top = p.OML[static_cast<std::size_t>(index)].Top + kHelpOffset;
  p.HelpSSL.Visible = true;
  k.changes.Touch(View::Panels);
}

// The option a module is plugged from: its code becomes LoadedModuleCode, at once in the
// settings as well.
void PlugOption(Korva& k, int index) {
  // Number, code and title come from the caption alone, so a caller must pass the index of a row
  // that has one. With "01 ML title" the code taken is "ML".
  const std::string& caption = k.files.modules.OML[static_cast<std::size_t>(index)].Caption;
  k.program.call.LoadedModuleCode = FixedText(EntryCode(caption), kModuleCodeWidth);
  SetSlotLabel(k, caption);
  WriteLoadedModule(k);
}

// Returns -1 when no row is checked; callers test for this before using the result as an index.
int CheckedOption(const ModulesPanel& p) {
  for (int i = 0; i < kOptionCount; ++i) {
    if (p.OML[static_cast<std::size_t>(i)].Checked) return i;
  }
  return -1;
}

bool InListWindow(int top) { return top >= kFirstRowTop && top <= kLastRowTop; }

// The limits are those of the option window moved down by kHelpOffset: 600 + 40 = 640 and 3260 +
// 40 = 3300. The icon can therefore show only beside a row that is itself inside the window.
void HideHelpOutsideWindow(ModulesPanel& p) {
  if (p.HelpSSL.Top < kHelpTopMin || p.HelpSSL.Top > kHelpTopMax) p.HelpSSL.Visible = false;
}

// The options with a caption show while they stand in the list's window.
void ShowOptionsInWindow(ModulesPanel& p) {
  for (ModuleOption& o : p.OML) o.Visible = !o.Caption.empty() && InListWindow(o.Top);
}

// Tests for "not fully in", so a slot at a place between the two ends counts as out.
bool SlotOut(const Korva& k) { return k.skins.Module.Left != kSlotInLeft; }

// AnimateModuleSlot starts from a fixed end whatever the present place, so without this test a
// slot already in would be put outside and slid in again.
void SlideSlotInWhenOut(Korva& k) {
  if (SlotOut(k)) AnimateModuleSlot(k, '-');
}

// The modules panel showing its options (after LoadModuleList): the arrows when the
// options outrun the window, those outside it hidden, the help icon only inside it.
void ShowModuleOptions(Korva& k) {
  ModulesPanel& p = k.files.modules;
  p.List2.Visible = false;
  // Cleared first because SelectLoadedModuleOption turns the icon on only when it finds the
  // plugged module and does not turn it off otherwise.
  p.HelpSSL.Visible = false;
  p.SSS_ML.Visible = true;
  // Has to run before the loop below hides the rows outside the window: the count it returns is
  // taken from the rows' Visible flags, and a row hidden for its place would look like the end of
  // the catalogue.
  const bool arrows = SelectLoadedModuleOption(k) > 8;
  for (Control& arrow : p.OMLupdown) arrow.Visible = arrows;
  for (ModuleOption& o : p.OML) {
    if (!InListWindow(o.Top)) o.Visible = false;
  }
  p.SSS_ML.Height = kPanelHeight;
  p.OK_ML.Top = kOkTop;
  p.OK_ML.Visible = true;
  HideHelpOutsideWindow(p);
  // With no icon in view the list moves one row, which brings option 8 from 3640 to the last row
  // at 3260. ModuleScrollClick itself refuses the step when eight entries or fewer fill the list.
  if (!p.HelpSSL.Visible) ModuleScrollClick(k, 1);
  k.changes.Touch(View::Panels);
}

// The option whose caption begins with a two-character module number.
int OptionOfNumber(const Korva& k, std::string_view number) {
  // LastModuleSlot can narrow the search but not widen it beyond the OML array. Where two entries
  // carry the same number, the first one wins.
  const int last = std::min(k.shell.LastModuleSlot, kOptionCount - 1);
  for (int i = 0; i <= last; ++i) {
    if (k.files.modules.OML[static_cast<std::size_t>(i)].Caption.starts_with(number)) return i;
  }
  return -1;
}

bool IsFrenchUser(const Korva& k) { return LanguageIsFrench(k); }

void WarnInputFormat(Korva& k) {
  const bool fr = IsFrenchUser(k);
  std::string text = fr ? "Format de saisie : NN XX xxxxxxxxxxxx..." : "Input format : NN XX xxxxxxxxxxxx...";
  text += "\r\r";
  text += fr ? "NN\t\tNuméro du Module \r" : "NN\t\tModule Number \r";
  text += fr ? "XX\t\tCode du Module \r" : "XX\t\tModule identifier \r";
  text += fr ? "xxxxxxxxxxxx...\tIntitulé du Module\r" : "xxxxxxxxxxxx...\tModule title\r";
  k.host.ShowWarning(text, fr ? "Erreur de saisie" : "Input Error");
}

// The names in a folder, sorted: its sub-folders, or its regular files.
std::vector<std::string> FolderNames(const std::string& folder, bool folders) {
  std::vector<std::string> names;
  std::error_code ec;
  // The error_code forms keep a missing or unreadable folder from throwing; the result is then an
  // empty or shortened list. Names are sorted afterwards because directory iteration has no
  // defined order.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code kind;
    if (folders ? it->is_directory(kind) : it->is_regular_file(kind)) names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The first line of each help file of a folder that has its program file beside it.
void AddProgramTitles(const std::string& folder, std::vector<std::string>& titles) {
  for (const std::string& name : FolderNames(folder, false)) {
    if (name.size() < 4 || !EqualsNoCase(std::string_view(name).substr(name.size() - 4), ".hlp")) continue;
    // The base name ends at the first dot: "ML-02.hlp" is listed only if "ML-02.t59" is found in
    // the same folder.
    const std::string base = name.substr(0, name.find('.'));
    if (FindExistingFile(JoinPath(folder, base + ".t59")).empty()) continue;
    const std::optional<std::string> bytes = ReadWholeFile(JoinPath(folder, name));
    if (!bytes || bytes->empty()) continue;
    const std::string text = DecodeText(*bytes);
    // Either line ending stops the title; a file without one gives its whole text, since substr
    // accepts npos as the length.
    titles.push_back(text.substr(0, text.find_first_of("\r\n")));
  }
}

// A folder path without "." and ".." names or a trailing "/" (the root stays "/").
std::string NormalFolder(const std::string& folder) {
  // Works on the text of the path only: "/a/./b/../c/" becomes "/a/c". lexically_normal keeps a
  // trailing slash, hence the loop, and the size test leaves the root as it is.
  std::string s = fs::path(folder).lexically_normal().string();
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

// The chooser's list: ".." first unless at the root, then the sub-folders of Label9.
void ListChooserFolder(ModulesPanel& p) {
  p.Dir1Items.clear();
  if (p.Label9 != "/") p.Dir1Items.push_back("..");
  for (std::string& name : FolderNames(p.Label9, true)) p.Dir1Items.push_back(std::move(name));
}

}  // namespace

// Rebuilds the rows and the module folder settings from the configuration, dropping any scroll
// position. The order of the keys is fixed by the value indexes below: 0 to 2 are the single
// settings and 3 onwards are Module1 to Module16.
void LoadModuleList(Korva& k) {
  std::vector<std::string> keys{"Sous-Repertoire", "Repertoire", kLoadedKey};
  for (int n = 1; n <= kOptionCount; ++n) keys.push_back("Module" + std::to_string(n));
  const std::vector<std::string> values = ReadConfigValues(k, GetConfigStore(k), kModules, keys);
  // Guards against a reply shorter than the key list by reading the missing values as empty.
  const auto value = [&](std::size_t i) { return i < values.size() ? Trim(values[i]) : std::string(); };

  // Only the first letter counts, in either case: "Oui", as ModuleParametersOk writes it, turns
  // subfolders on and "Non" leaves them off.
  k.files.ModuleSubfolders = UpperAscii(value(0)).starts_with("O");
  k.files.ModuleFolder = value(1);
  ModulesPanel& p = k.files.modules;
  for (int i = 0; i < kOptionCount; ++i) {
    ModuleOption& o = p.OML[static_cast<std::size_t>(i)];
    o = ModuleOption{};
    o.Top = kFirstRowTop + kRowHeight * i;
  }
  // Packs the entries: an empty ModuleN is skipped and the later ones move up, so a row's index
  // need not match its setting's number. With Module1 empty and Module2 filled, Module2 lands in
  // OML[0]. The scrolling and the row count both depend on there being no gaps.
  std::size_t next = 0;
  for (std::size_t n = 0; n < static_cast<std::size_t>(kOptionCount); ++n) {
    std::string entry = value(3 + n);
    if (entry.empty()) continue;
    ModuleOption& o = p.OML[next++];
    o.Caption = std::move(entry);
    o.Visible = true;
    if (IsPluggedCode(k, EntryCode(o.Caption))) {
      o.Checked = true;
      p.HelpSSL.Top = o.Top + kHelpOffset;
      p.HelpSSL.Visible = true;
      SetSlotLabel(k, o.Caption);
    }
  }
  // The setting is used only when no code is held yet, so a module already plugged in memory is
  // not replaced by the saved one. The rows were marked before this point;
  // SelectLoadedModuleOption marks the row of a code taken here.
  if (Trim(k.program.call.LoadedModuleCode).empty()) {
    k.program.call.LoadedModuleCode = FixedText(value(2), kModuleCodeWidth);
  }
  k.changes.Touch(View::Panels);
}

int SelectLoadedModuleOption(Korva& k) {
  ModulesPanel& p = k.files.modules;
  // Ends as the index of the first hidden row, with 15 meaning none found so far. Right after
  // LoadModuleList that is the number of entries: 9 entries give 9, while 15 and 16 both give 15.
  // The result is never below 7, so a short catalogue returns 7.
  int shown = kOptionCount - 1;
  bool found = false;
  for (int i = 0; i < kOptionCount; ++i) {
    ModuleOption& o = p.OML[static_cast<std::size_t>(i)];
    // Clears old marks as it goes and checks only the first matching row, so at most one option is
    // left checked even if two entries share a code.
    o.Checked = !found && !o.Caption.empty() && IsPluggedCode(k, EntryCode(o.Caption));
    if (o.Checked) {
      found = true;
      p.HelpSSL.Top = o.Top + kHelpOffset;
      p.HelpSSL.Visible = true;
    }
    if (!o.Visible && shown == kOptionCount - 1) shown = i;
  }
  k.changes.Touch(View::Panels);
  return std::max(shown, 7);
}

bool SelectModuleByNumber(Korva& k, std::string_view number) {
  std::string text = Trim(number);
  if (text.size() > 2) return false;
  // Entries begin with two digits, so "7" has to become "07" to match "07 ...". Longer text is
  // refused above, and false means that neither the plugged module nor the checked option was
  // changed.
  if (text.size() == 1) text = "0" + text;
  const int option = OptionOfNumber(k, text);
  if (option < 0) return false;
  PlugOption(k, option);
  CheckOption(k, option);
  return true;
}

void OpSelectLibraryModule(Korva& k) {
  // Closes the number being typed first, because the module number is then read from the X
  // register. The result is ignored: a number without a module leaves everything as it was.
  EndNumberEntry(k);
  SelectModuleByNumber(k, NumberText(k.machine.XRegister));
}

// One character per line, the code first and then the number: "01 ML title" gives M, L, 0, 1 from
// top to bottom.
std::string VerticalModuleLabel(std::string_view entry) {
  return CharAt(entry, 3) + "\r" + CharAt(entry, 4) + "\r" + CharAt(entry, 0) + "\r" + CharAt(entry, 1);
}

// Leaves the label as it stands when no row carries the plugged code. The rows must have been
// loaded by LoadModuleList beforehand.
void ShowPluggedModuleLabel(Korva& k) {
  for (const ModuleOption& o : k.files.modules.OML) {
    if (!o.Caption.empty() && IsPluggedCode(k, EntryCode(o.Caption))) {
      SetSlotLabel(k, o.Caption);
      return;
    }
  }
}

void AnimateModuleSlot(Korva& k, char direction) {
  SkinsState& s = k.skins;
  // While carte2 is enabled the slot does not move at all, so callers cannot count on it having
  // reached its new place.
  if (s.carte2.Enabled) return;
  if (direction == '+' || direction == '-') {
    const int from = direction == '+' ? kSlotInLeft : kSlotOutLeft;
    const int to = direction == '+' ? kSlotOutLeft : kSlotInLeft;
    const int step = direction == '+' ? 1 : -1;
    // Moves one unit at a time over the 790 between 4650 and 5440, keeping Config2 centred on the
    // slot and the label at its offset. The end test comes after the placing, so the slot stops
    // exactly on `to`; SlotOut and ModuleConfigClick compare with that exact value.
    for (int left = from;; left += step) {
      s.Module.Left = left;
      s.Config2.Left = s.Module.Left + (s.Module.Width - s.Config2.Width) / 2;
      s.Config2.Top = s.Module.Top + (s.Module.Height - s.Config2.Height) / 2;
      s.Label10.Left = s.Module.Left + kSlotLabelOffset;
      if (left == to) break;
    }
    k.changes.Touch(View::Face);
  }
  k.host.ProcessEvents();
}

void CloseModulePanels(Korva& k) {
  ModulesPanel& p = k.files.modules;
  p.Picture17.Visible = false;
  p.Params2.Visible = false;
  p.SSS_ML.Visible = false;
  k.changes.Touch(View::Panels);
  SlideSlotInWhenOut(k);
}

// Works as a toggle: with the options or the parameters showing it closes them and slides the slot
// in, otherwise it slides the slot out and opens the options. Ignored in LRN mode.
void ModuleSlotClick(Korva& k) {
  if (k.keyboard.LrnMode) return;
  CallHook(k.hooks.CloseSidePanels, k, 3);
  k.host.SetHourglassPointer(true);
  ModulesPanel& p = k.files.modules;
  if (p.SSS_ML.Visible || p.Params2.Visible) {
    p.SSS_ML.Visible = false;
    p.Picture17.Visible = false;
    p.Params2.Visible = false;
    k.changes.Touch(View::Panels);
    AnimateModuleSlot(k, '-');
  } else {
    InstallModulePrograms(k);
    AnimateModuleSlot(k, '+');
    // Loading comes before showing, because ShowModuleOptions counts and places the rows that this
    // call has just reset.
    LoadModuleList(k);
    ShowModuleOptions(k);
  }
  k.host.SetHourglassPointer(false);
}

void ModuleConfigClick(Korva& k) {
  if (k.keyboard.LrnMode) return;
  // With the slot in, the click only opens the options, as a click on the slot would; the
  // parameters come up on a click made while it is out.
  if (k.skins.Module.Left == kSlotInLeft) {
    ModuleSlotClick(k);
    return;
  }
  CallHook(k.hooks.CloseSidePanels, k, 3);
  ModulesPanel& p = k.files.modules;
  p.SSS_ML.Visible = false;
  k.program.trace.Params.Visible = false;
  k.program.listing.Fcher.Visible = false;
  p.Params2.Visible = true;
  if (k.skins.carte.Left > kDrawerAsideLeft) SlideCard(k, kCardDrawerOutLeft, kDrawerAsideLeft);
  p.Text3 = k.files.ModuleFolder;
  p.SubfoldersOption = k.files.ModuleSubfolders;
  // List1 is a working copy of the captions. Adding, editing and deleting change this copy, and
  // the rows follow only when ModuleParametersOk saves it; it is rebuilt here each time, so edits
  // that were cancelled do not come back.
  p.List1.clear();
  for (const ModuleOption& o : p.OML) {
    if (!o.Caption.empty()) p.List1.push_back(o.Caption);
  }
  p.List1Index = -1;
  p.Text4.clear();
  // The entry fields are offered only while there is room for another of the 16 entries.
  p.EntryFieldsVisible = p.List1.size() < kOptionCount;
  p.DeleteVisible = false;
  k.changes.Touch(View::Panels);
  k.changes.Touch(View::Listing);
}

void ModuleOptionClick(Korva& k, int index) {
  if (index < 0 || index >= kOptionCount) return;
  CheckOption(k, index);
}

// Index 0 brings the rows down to show earlier entries, 1 moves them up to show later ones, and
// any other index does nothing. Rows without a caption move too, which keeps the spacing of 380
// that the exact comparisons of Top need.
void ModuleScrollClick(Korva& k, int index) {
  ModulesPanel& p = k.files.modules;
  int shift = 0;
  if (index == 0) {
    if (p.OML[0].Top == kFirstRowTop) return;
    shift = kRowHeight;
  } else if (index == 1) {
    // The last entry already stands in the last row.
    for (int i = 0; i < kOptionCount; ++i) {
      if (p.OML[static_cast<std::size_t>(i)].Top != kLastRowTop) continue;
      if (i == kOptionCount - 1 || p.OML[static_cast<std::size_t>(i) + 1].Caption.empty()) return;
    }
    shift = -kRowHeight;
  } else {
    return;
  }
  for (ModuleOption& o : p.OML) o.Top += shift;
  p.HelpSSL.Top += shift;
  ShowOptionsInWindow(p);
  const int checked = CheckedOption(p);
  // Worked out again from the checked row after the move, so the icon comes back when its row
  // returns to the window.
  p.HelpSSL.Visible = checked >= 0 && p.OML[static_cast<std::size_t>(checked)].Visible;
  HideHelpOutsideWindow(p);
  k.changes.Touch(View::Panels);
}

void ModulesPanelOk(Korva& k) {
  PlayEventSound(k, kSoundKey);
  ModulesPanel& p = k.files.modules;
  // Without a checked option the module already plugged stays in place, and the panel closes all
  // the same.
  const int checked = CheckedOption(p);
  if (checked >= 0) PlugOption(k, checked);
  p.SSS_ML.Visible = false;
  k.changes.Touch(View::Panels);
  AnimateModuleSlot(k, '-');
}

void ModuleProgramListClick(Korva& k) {
  PlayEventSound(k, kSoundKey);
  ModulesPanel& p = k.files.modules;
  const int checked = CheckedOption(p);
  const std::string code = checked >= 0 ? EntryCode(p.OML[static_cast<std::size_t>(checked)].Caption) : std::string();
  // The folder in any letter case, as the module's files are found.
  const std::string named = JoinPath(k.files.ModuleFolder, code);
  const std::string found = FindExistingFolder(named);
  // When no folder matches, the path as named is kept; FolderNames then finds nothing there and
  // the list comes out empty.
  const std::string folder = found.empty() ? named : found;
  p.List2Items.clear();
  p.List2Index = -1;
  if (k.files.ModuleSubfolders) {
    for (const std::string& sub : FolderNames(folder, true)) AddProgramTitles(JoinPath(folder, sub), p.List2Items);
  } else {
    AddProgramTitles(folder, p.List2Items);
  }
  p.SSS_ML.Height = kPanelHeight;
  // The rows are only hidden, with their captions, places and marks kept, so ModulesPanelBack can
  // show them again without loading the catalogue.
  for (ModuleOption& o : p.OML) o.Visible = false;
  p.HelpSSL.Visible = false;
  p.OK_ML.Visible = false;
  p.List2.Visible = true;
  k.changes.Touch(View::Panels);
}

void ModuleProgramChosen(Korva& k, int index) {
  ModulesPanel& p = k.files.modules;
  if (index < 0 || static_cast<std::size_t>(index) >= p.List2Items.size()) return;
  // The program's number is characters 4-5 of its title ("ML-02 ..." is program 2).
  const std::string digits = Trim(CharAt(p.List2Items[static_cast<std::size_t>(index)], 3) +
                                  CharAt(p.List2Items[static_cast<std::size_t>(index)], 4));
  int number = 0;
  // A title without a number in that place is refused before anything has changed, so the list
  // stays open. At most two digits reach from_chars, so the number stays within 0 to 99.
  if (digits.empty() || !std::all_of(digits.begin(), digits.end(), IsAsciiDigit)) return;
  std::from_chars(digits.data(), digits.data() + digits.size(), number);
  p.List2Index = index;
  const int checked = CheckedOption(p);
  // The module is plugged before the program is called, so that PGM works on the module whose list
  // was shown and not on the one plugged earlier.
  if (checked >= 0) PlugOption(k, checked);
  p.SSS_ML.Visible = false;
  p.List2.Visible = false;
  k.changes.Touch(View::Panels);
  AnimateModuleSlot(k, '-');
  // Sets PGM as the instruction waiting for its operand, then supplies the number, so the choice
  // goes through the operand executor instead of calling a loader from here.
  k.instructions.pending.Waiting = {CodeOf("PGM"), false};
  ExecuteOperandInstruction(k, number);
}

void ModulesPanelBack(Korva& k) {
  ModulesPanel& p = k.files.modules;
  // Goes back one level at a time: from the program list to the options, and from the options to a
  // closed panel with the slot in.
  if (!p.List2.Visible) {
    // (The panels' tool buttons are hidden by the side panels' own routine once they exist.)
    p.SSS_ML.Visible = false;
    k.changes.Touch(View::Panels);
    SlideSlotInWhenOut(k);
    return;
  }
  ShowOptionsInWindow(p);
  p.HelpSSL.Visible = true;
  p.OK_ML.Visible = true;
  p.List2.Visible = false;
  k.changes.Touch(View::Panels);
}

void ModulesPanelBackgroundClick(Korva& k) {
  TogglePanelColourTools(k, kPanelColourToolsLeft, k.files.modules.SSS_ML.Top + 70);
}

void CatalogueEntryClick(Korva& k, int index) {
  ModulesPanel& p = k.files.modules;
  if (index < 0 || static_cast<std::size_t>(index) >= p.List1.size()) return;
  p.List1Index = index;
  p.DeleteVisible = true;
  k.changes.Touch(View::Panels);
}

void CatalogueEntryEdit(Korva& k, int index) {
  ModulesPanel& p = k.files.modules;
  if (index < 0 || static_cast<std::size_t>(index) >= p.List1.size()) return;
  // Has to be a copy, because the entry is erased from List1 below. Editing takes the entry out of
  // the list and into the fields; AddCatalogueEntry puts it back, at the end and not in its old
  // place.
  const std::string entry = p.List1[static_cast<std::size_t>(index)];
  p.DeleteVisible = false;
  p.Text7 = CharAt(entry, 0) + CharAt(entry, 1);
  p.Text8 = UpperAscii(EntryCode(entry));
  p.Text9 = CharsFrom(entry, 6);
  p.EntryFieldsVisible = true;
  p.List1.erase(p.List1.begin() + index);
  p.List1Index = -1;
  k.changes.Touch(View::Panels);
}

void DeleteCatalogueEntry(Korva& k) {
  PlayEventSound(k, kSoundKey);
  ModulesPanel& p = k.files.modules;
  if (p.List1Index >= 0 && static_cast<std::size_t>(p.List1Index) < p.List1.size()) {
    const std::string entry = p.List1[static_cast<std::size_t>(p.List1Index)];
    p.List1.erase(p.List1.begin() + p.List1Index);
    p.EntryFieldsVisible = true;
    // The plugged module's entry gone, the module is unplugged at once.
    if (IsPluggedCode(k, EntryCode(entry))) {
      k.program.call.LoadedModuleCode = FixedText("", kModuleCodeWidth);
      // This takes effect without waiting for ModuleParametersOk, unlike the removal from List1,
      // which is saved only there.
      WriteLoadedModule(k);
      p.HelpSSL.Visible = false;
    }
  }
  p.List1Index = -1;
  p.DeleteVisible = false;
  k.changes.Touch(View::Panels);
}

void AddCatalogueEntry(Korva& k) {
  ModulesPanel& p = k.files.modules;
  std::string number = Trim(p.Text7);
  std::string code = Trim(p.Text8);
  const std::string title = Trim(p.Text9);
  std::string entry;
  if (!number.empty() && !code.empty() && !title.empty()) {
    PlayEventSound(k, kSoundKey);
    // Short input is filled out to the fixed layout: number "1", code "m" and title "Test" give
    // "01 M. Test". An empty field leaves the entry empty, which fails the check below.
    if (CharCount(number) == 1) number = "0" + number;
    if (CharCount(code) == 1) code += '.';
    entry = number + " " + UpperAscii(code) + " " + title;
    const std::string head = UpperAscii(FirstChars(entry, 2));
    entry = head + CharsFrom(entry, 2);
  }
  // Two characters of number, a space, two of code, a space.
  const bool valid = entry.find(' ') == 2 && entry.find(' ', 3) == 5;
  if (!valid) {
    WarnInputFormat(k);
    return;
  }
  if (p.List1.size() >= kOptionCount) return;
  p.List1.push_back(entry);
  p.Text4.clear();
  p.Text7.clear();
  p.Text8.clear();
  p.Text9.clear();
  p.EntryFieldsVisible = p.List1.size() < kOptionCount;
  k.changes.Touch(View::Panels);
}

void ModuleParametersOk(Korva& k) {
  PlayEventSound(k, kSoundKey);
  ModulesPanel& p = k.files.modules;
  p.Picture17.Visible = false;
  p.Params2.Visible = false;
  k.files.ModuleSubfolders = p.SubfoldersOption;
  k.files.ModuleFolder = Trim(p.Text3);
  std::vector<IniWrite> writes{{kModules, "Sous-Repertoire", p.SubfoldersOption ? "Oui" : "Non"},
                               {kModules, "Repertoire", k.files.ModuleFolder}};
  for (std::size_t n = 0; n < static_cast<std::size_t>(kOptionCount); ++n) {
    // All sixteen keys are written, those past the end of List1 as empty. With three entries,
    // Module4 to Module16 are emptied; otherwise deleted entries would come back with the next
    // LoadModuleList.
    writes.push_back({kModules, "Module" + std::to_string(n + 1), n < p.List1.size() ? p.List1[n] : std::string()});
  }
  WriteConfigValues(k, writes, GetConfigStore(k));
  // Reads back what was just written, so the writing has to come first: LoadModuleList takes the
  // folder, the subfolder choice and the rows from the settings.
  LoadModuleList(k);
  ShowModuleOptions(k);
}

void ModuleParametersCancel(Korva& k) {
  ModulesPanel& p = k.files.modules;
  p.Text7.clear();
  p.Text8.clear();
  p.Text9.clear();
  p.Picture17.Visible = false;
  p.Params2.Visible = false;
  k.changes.Touch(View::Panels);
  SlideSlotInWhenOut(k);
}

void BrowseModuleFolder(Korva& k) {
  PlayEventSound(k, kSoundKey);
  ModulesPanel& p = k.files.modules;
  // There are no drives here: a folder that does not exist shows the program's folder.
  const std::string typed = Trim(p.Text3);
  // Label9 is kept in normal form, which lets the chooser recognise the root by comparing with
  // "/".
  p.Label9 = NormalFolder(!typed.empty() && IsDirectory(typed) ? typed : k.config.env.ProgramFolder);
  ListChooserFolder(p);
  p.Picture17.Visible = true;
  k.changes.Touch(View::Panels);
}

void ChooserFolderChosen(Korva& k, const std::string& name) {
  ModulesPanel& p = k.files.modules;
  std::string folder;
  if (name == "..") {
    // The root has no parent, so ".." is ignored there. Elsewhere it drops the last name: "/a/b"
    // becomes "/a".
    if (p.Label9 == "/") return;
    folder = NormalFolder(fs::path(p.Label9).parent_path().string());
  } else {
    // Accepts a single plain name, so a choice goes down one level from the folder shown.
    if (name.empty() || name == "." || name.find('/') != std::string::npos) return;
    folder = NormalFolder(JoinPath(p.Label9, name));
  }
  // A folder that has gone since it was listed leaves the chooser where it was.
  if (folder.empty() || !IsDirectory(folder)) return;
  p.Label9 = folder;
  ListChooserFolder(p);
  k.changes.Touch(View::Panels);
}

void ChooserOk(Korva& k) {
  PlayEventSound(k, kSoundKey);
  ModulesPanel& p = k.files.modules;
  // Fills in the folder field only; k.files.ModuleFolder changes when ModuleParametersOk takes the
  // field over.
  p.Text3 = p.Label9;
  p.Picture17.Visible = false;
  k.changes.Touch(View::Panels);
}

void ChooserClose(Korva& k) {
  k.files.modules.Picture17.Visible = false;
  k.changes.Touch(View::Panels);
}

}  // namespace korva
