/*
 * Opens and saves the user's program file and slides the card drawer that goes with both. The
 * path's ending picks the reader or writer; an opened file becomes a ProgramImage first and
 * reaches program memory only when that read succeeded. The dialogs build their filter lists from
 * one table, and k.files.FileDialogFilterIndex carries the chosen entry between them in the
 * numbering of the AOS open list. After a successful read or write the current path is stored
 * before the title and help hooks run. Buttons and shortcuts lead to the dialogs, which end by
 * sliding a pulled-out card back in.
 */
#include "files/program_files.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "base/file_io.h"
#include "base/text_codec.h"
#include "config/language.h"
#include "config/paths.h"
#include "config/sounds.h"
#include "core/korva.h"
#include "files/program_formats.h"
#include "files/program_image.h"
#include "files/register_blocks_panel.h"
#include "files/ti5p_package.h"
#include "machine/entry_mode.h"

namespace korva {

// Takes the text after the last point of the whole path, in any letter case: "a/game.t59" gives
// T59. A point in a folder name does no harm: "my.dir/game" yields "DIR/GAME", which matches no
// type and falls to Other.
ProgramFileType ProgramFileTypeOf(std::string_view path) {
  const std::size_t dot = path.rfind('.');
  if (dot == std::string_view::npos) return ProgramFileType::Other;
  const std::string ext = UpperAscii(std::string(path.substr(dot + 1)));
  if (ext == "T58") return ProgramFileType::T58;
  if (ext == "SOA") return ProgramFileType::Soa;
  if (ext == "RPN") return ProgramFileType::Rpn;
  if (ext == "T59") return ProgramFileType::T59;
  if (ext == "PRG") return ProgramFileType::Prg;
  if (ext == "LST") return ProgramFileType::Lst;
  if (ext == "TI") return ProgramFileType::Ti;
  if (ext == "TI5P") return ProgramFileType::Ti5p;
  if (ext == "M59") return ProgramFileType::M59;
  return ProgramFileType::Other;
}

namespace {

// Where the file name begins: after the last "/" or "\".
std::size_t FileNameStart(std::string_view path) {
  const std::size_t sep = path.find_last_of("/\\");
  // A path without a separator is all file name, so 0 also tells ChangeToFileFolder that there is
  // no folder part.
  return sep == std::string_view::npos ? 0 : sep + 1;
}

// Filters of the dialogs, in their order.
struct FilterEntry {
  const char* english;
  const char* french;  // nullptr: the same in French
  const char* pattern;
};
constexpr FilterEntry kT58{"Korva Programs", "Programmes Korva", "*.t58"};
constexpr FilterEntry kLst{"Lists", "Listes", "*.lst"};
constexpr FilterEntry kT59{"Instructions", nullptr, "*.t59"};
constexpr FilterEntry kTiEmulator{"TI59 Emulator", nullptr, "*.ti"};
// SaveEntryFor and PocketPcSaveEntry recognise this entry by its English label, since its pattern
// is the same as kTiEmulator's. Having no French text keeps the label equal in both languages; a
// translation would break the comparison in SaveEntryFor.
constexpr FilterEntry kTiPocket{"TI59 Pocket PC", nullptr, "*.ti"};
constexpr FilterEntry kPrg{"SIM59 Programs", "Programmes SIM59", "*.prg"};
constexpr FilterEntry kTi5p{"Android TI5x", nullptr, "*.ti5p"};
constexpr FilterEntry kSoa{"Programmi italiani", nullptr, "*.soa"};
constexpr FilterEntry kRpn{"RPN", nullptr, "*.rpn"};
constexpr FilterEntry kM59{"Memory", "Mémoire", "*.m59"};

// The open list's first entry: every program file but .rpn.
constexpr FilterEntry kAllPrograms{"Programs", "Programmes", ""};
// The patterns joined under the open list's first entry; "*.ti" is needed once here, although two
// entries offer it.
constexpr FilterEntry kProgramTypes[] = {kT58, kLst, kT59, kTiEmulator, kPrg, kTi5p, kSoa};
// One entry a type, in both lists; the two .ti entries differ by the header written.
constexpr FilterEntry kOpenTypes[] = {kT58, kLst, kT59, kTiEmulator, kTiPocket, kPrg, kTi5p, kSoa};

// The open list's entries of the two .ti headers, as k.files.FileDialogFilterIndex numbers them.
constexpr int kTiEmulatorIndex = 5;
constexpr int kPocketPcIndex = 6;

bool French(const Korva& k) { return LanguageIsFrench(k); }

FileDialogFilter Filter(const Korva& k, const FilterEntry& e) {
  return {French(k) && e.french ? e.french : e.english, {e.pattern}};
}

FileDialogFilter AllProgramsFilter(const Korva& k) {
  FileDialogFilter all = Filter(k, kAllPrograms);
  // Filter put in the empty pattern of kAllPrograms; it is dropped before the real ones are added.
  all.patterns.clear();
  for (const FilterEntry& e : kProgramTypes) all.patterns.emplace_back(e.pattern);
  return all;
}

bool Rpn(const Korva& k) { return k.machine.CalcMode == EntryMode::Rpn; }

// The folder the dialogs start in: the program's when one is set, else the Programs folder.
std::string DialogFolder(const Korva& k) {
  if (!Trim(k.shell.ProgramFilePath).empty() && !k.files.CurrentFolder.empty()) return k.files.CurrentFolder;
  return k.config.ResourceFolders[kPrograms];
}

// The save list's entry (from 1) of "TI59 Pocket PC": in RPN mode the types follow the .rpn
// entry.
int PocketPcSaveEntry(const Korva& k) {
  // In AOS mode the count runs .t58 1, .lst 2, .t59 3, emulator 4, Pocket PC 5; in RPN mode it
  // starts one higher and ends at 6.
  int place = Rpn(k) ? 1 : 0;
  for (const FilterEntry& e : kOpenTypes) {
    ++place;
    if (std::string_view(e.english) == kTiPocket.english) break;
  }
  return place;
}

// The save dialog proposes the current file's name and selects the entry of its type.
int SaveEntryFor(const Korva& k, const std::vector<FileDialogFilter>& filters, std::string_view path) {
  // The first point only shows that the name has an ending; the ending compared is the one after
  // the last point. The result is 1 for a name without an ending and 0 when the list has no entry
  // for it, such as .rpn in AOS mode without ModeAuto.
  const std::size_t dot = path.find('.', FileNameStart(path));
  if (dot == std::string_view::npos) return 1;
  const std::string ext = LowerCase(path.substr(path.rfind('.')));
  // The two .ti entries: the one the file was read with.
  const bool pocket = ext == ".ti" && k.files.FileDialogFilterIndex != kTiEmulatorIndex;
  for (std::size_t i = 0; i < filters.size(); ++i) {
    const FileDialogFilter& f = filters[i];
    if (f.patterns.size() != 1 || f.patterns[0] != "*" + ext) continue;
    // Both .ti entries have the same pattern, so without this test the first of them would be
    // taken even for a Pocket PC file.
    if (ext == ".ti" && pocket != (f.description == kTiPocket.english)) continue;
    return static_cast<int>(i) + 1;
  }
  return 0;
}

// The card comes out of the reader at once (ALT O, ALT S).
void PullCardOut(Korva& k) {
  // The card jumps to the exact position SlideCardIntoReader tests for, which is what lets
  // AfterDialog slide it back.
  FaceControl& card = k.skins.carte;
  if (card.Visible) card.Left = kCardDrawerOutLeft;
  k.changes.Touch(View::Face);
}

// Runs after a cancelled dialog too. After a successful open the card is already in, and the slide
// then does nothing.
void AfterDialog(Korva& k) {
  SlideCardIntoReader(k);
  k.host.SetHourglassPointer(false);
}

}  // namespace

// Cuts the name at its first point after any leading ones: "/p/game.v2.t59" gives "/p/game" and
// "/p/.game.t59" gives "/p/.game". A name without such a point, or an empty path, gives "Korva" in
// the data folder.
std::string ProgramBaseNameOf(std::string_view path, std::string_view dataFolder) {
  std::size_t name = FileNameStart(path);
  std::size_t from = name;
  while (from < path.size() && path[from] == '.') ++from;  // a hidden file's leading dots
  const std::size_t dot = path.find('.', from);
  if (dot == std::string_view::npos) return JoinPath(dataFolder, "Korva");
  return std::string(path.substr(0, dot));
}

std::string ProgramBaseName(const Korva& k) { return ProgramBaseNameOf(k.shell.ProgramFilePath, k.config.DataFolder); }

void SwitchEntryModeOfFile(Korva& k, EntryMode mode) {
  // Leaving here when the mode already fits keeps the skin in use; past this point the skin name
  // is cleared.
  if (k.machine.CalcMode == mode) return;
  // ApplyEntryMode is given no mode, so the new one has to be in k before the call.
  k.machine.CalcMode = mode;
  ApplyEntryMode(k);
  // The built-in skin of the new mode.
  k.skins.SkinName.clear();
  CallHook(k.hooks.ApplySkin, k);
}

void CarryCompanionFiles(Korva& k, const std::string& fromPath, const std::string& toPath) {
  // An empty path would otherwise stand for the "Korva" base name in the data folder, and that
  // base's files would be copied to the new program.
  if (Trim(fromPath).empty()) return;
  const std::string from = ProgramBaseNameOf(fromPath, k.config.DataFolder);
  const std::string to = ProgramBaseNameOf(toPath, k.config.DataFolder);
  for (const char* kind : {".hlp", ".bmp", ".crd", ".htm", ".pdf", ".png", ".jpg", ".gif"}) {
    const std::string source = from + kind;
    const std::string target = to + kind;
    if (!FileExists(source)) continue;
    std::error_code ec;
    // Saving game.t58 as game.t59 gives both the same base, so source and target are one file; it
    // must not be copied onto itself. The first test also catches two names that lead to one file,
    // the second compares the resolved paths.
    if (std::filesystem::exists(target, ec) && std::filesystem::equivalent(source, target, ec)) continue;
    if (std::filesystem::weakly_canonical(source, ec) == std::filesystem::weakly_canonical(target, ec)) continue;
    CopyFileWhole(source, target);  // a failure leaves the new program without it
  }
}

void ChangeToFileFolder(Korva& k, const std::string& path) {
  const std::size_t start = FileNameStart(path);
  // A bare file name, or a folder that does not exist, leaves CurrentFolder as it was. A folder
  // taken over keeps its final separator: "/p/game.t59" gives "/p/".
  if (start == 0) return;
  std::string folder = path.substr(0, start);
  if (!IsDirectory(folder)) return;
  k.files.CurrentFolder = std::move(folder);
}

void SlideCardIntoReader(Korva& k) {
  SkinsState& s = k.skins;
  // Only a card exactly at the out position is moved, so callers may call this without checking
  // where it is.
  if (s.carte.Left != kCardDrawerOutLeft) return;
  const int step = k.shell.SlideSpeed;
  // SlideSpeed is the distance of one step. Zero or less skips the animation, as the loop would
  // then never reach its end.
  if (step > 0) {
    for (int left = kCardDrawerOutLeft; left > kCardDrawerInLeft; left -= step) {
      s.carte.Left = left;
      k.changes.Touch(View::Face);
      k.host.ProcessEvents();
    }
  }
  // The steps need not divide the distance evenly, and other code compares Left with this constant
  // for equality.
  s.carte.Left = kCardDrawerInLeft;
  // The slot is narrowed and redrawn only once the card is in, undoing the widening done by
  // CardSlotClick.
  if (s.carte2.Enabled) {
    s.carte2.Width = 300;
    CallHook(k.hooks.DrawCardReader, k, s.carte.ForeColor);
    CallHook(k.hooks.LayoutCardReaderSlot, k);
  }
  k.changes.Touch(View::Face);
}

void SlideCard(Korva& k, int from, int to) {
  FaceControl& card = k.skins.carte;
  const int step = k.shell.SlideSpeed;
  if (step > 0) {
    // Works in both directions and stops short of the target, which is set after the loop: from 0
    // to 100 by 30 shows 0, 30, 60, 90, then 100.
    for (int left = from; from < to ? left < to : left > to; left += from < to ? step : -step) {
      card.Left = left;
      k.changes.Touch(View::Face);
      k.host.ProcessEvents();
    }
  }
  card.Left = to;
  k.changes.Touch(View::Face);
}

namespace {

// A click on the drawer or its tab: what every such click does first.
bool DrawerClickStarts(Korva& k) {
  if (k.keyboard.LrnMode) return false;
  Control& field = k.machine.display.ChpSaisie;
  field.Visible = false;
  field.Caption.clear();
  k.changes.Touch(View::Display);
  PlayEventSound(k, kSoundSlide);
  return true;
}

}  // namespace

void CardDrawerClick(Korva& k) {
  SkinsState& s = k.skins;
  // Handed over before DrawerClickStarts, which CardSlotClick calls itself; otherwise the slide
  // sound would play twice.
  if (s.carte2.Enabled) {
    CardSlotClick(k);
    return;
  }
  // The order matters: the entry field is hidden and the sound played even when the card is not
  // visible and nothing slides.
  if (!DrawerClickStarts(k) || !s.carte.Visible) return;
  if (s.carte.Left != kCardDrawerInLeft) {
    SlideCard(k, kCardDrawerOutLeft, kCardDrawerInLeft);
  } else {
    CallHook(k.hooks.CloseSidePanels, k, 6);
    SlideCard(k, kCardDrawerInLeft, kCardDrawerOutLeft);
  }
}

void CardSlotClick(Korva& k) {
  SkinsState& s = k.skins;
  if (!DrawerClickStarts(k)) return;
  // Any position but fully in counts as out, and the slide then starts from the out position.
  if (s.carte.Left != kCardDrawerInLeft) {
    SlideCard(k, kCardDrawerOutLeft, kCardDrawerInLeft);
    s.carte2.Width = 300;
    CallHook(k.hooks.DrawCardReader, k, s.carte.ForeColor);
    CallHook(k.hooks.LayoutCardReaderSlot, k);
    return;
  }
  CallHook(k.hooks.CloseSidePanels, k, 5);
  if (k.shell.WidthMode != WindowWidth::CalculatorOnly && s.carte.Enabled) s.carte.Visible = true;
  // The slot is widened and given the card's colour before the card moves out; on the way in, the
  // narrowing comes after the slide.
  s.carte2.Width = 3000;
  s.carte2.BackColor = s.carte.ForeColor;
  SlideCard(k, kCardDrawerInLeft, kCardDrawerOutLeft);
}

// Until an image is held, neither the program nor its path is replaced here, so false means the
// old program stays current. LoadChainedProgramFile relies on this when it tries one type after
// another.
bool OpenProgramFile(Korva& k, const std::string& path) {
  k.host.SetHourglassPointer(true);
  const ProgramFileType type = ProgramFileTypeOf(path);
  std::optional<ProgramImage> image;
  switch (type) {
    case ProgramFileType::Ti5p: image = ImportTi5p(k, path); break;
    case ProgramFileType::Ti: {
      TiHeader header = TiHeader::Emulator;
      image = ReadTiProgramFile(k, path, &header);
      // The next save dialog offers the header the file has.
      if (image) k.files.FileDialogFilterIndex = header == TiHeader::PocketPc ? kPocketPcIndex : kTiEmulatorIndex;
      break;
    }
    case ProgramFileType::M59: image = ReadM59File(k, path); break;
    default: image = ReadTextProgramFile(k, path, type); break;
  }
  if (!image) {
    k.host.SetHourglassPointer(false);
    return false;
  }
  // With the model following the file's type, a .t58 is a TI-58's program and a .t59 a
  // TI-59's, each in the whole memory.
  if (k.files.Op17Auto && !image->partition && (type == ProgramFileType::T58 || type == ProgramFileType::T59)) {
    Partition p;
    p.CalculatorModel = type == ProgramFileType::T58 ? "8" : "9";
    p.LastProgramStep = 989;
    p.LastDataRegister = 999;
    image->partition = p;
  }
  ApplyProgramImage(k, *image);
  // The hooks below receive only k, so the new path must be stored before they run.
  k.shell.ProgramFilePath = path;
  CallHook(k.hooks.RebuildMainWindowTitle, k);
  ChangeToFileFolder(k, path);
  SlideCardIntoReader(k);
  CallHook(k.hooks.LoadProgramHelpAndLabels, k);
  k.host.SleepMs(k.shell.TempoMs);
  k.host.ProcessEvents();
  CallHook(k.hooks.AutoLoadProgramTheme, k);
  k.host.SetHourglassPointer(false);
  return true;
}

bool OpenProgramByExtension(Korva& k) {
  // A copy, because OpenProgramFile takes its argument by reference and assigns this same member.
  const std::string path = k.shell.ProgramFilePath;
  return OpenProgramFile(k, path);
}

// In AOS mode .rpn comes last, as entry 10, so entries 1 to 9 keep their numbers. In RPN mode it
// comes first and moves the others up by one; without ModeAuto it is then the only entry.
std::vector<FileDialogFilter> OpenDialogFilters(const Korva& k) {
  std::vector<FileDialogFilter> filters;
  if (Rpn(k)) filters.push_back(Filter(k, kRpn));
  if (!Rpn(k) || k.skins.ModeAuto) {
    filters.push_back(AllProgramsFilter(k));
    for (const FilterEntry& e : kOpenTypes) filters.push_back(Filter(k, e));
  }
  if (!Rpn(k) && k.skins.ModeAuto) filters.push_back(Filter(k, kRpn));
  return filters;
}

// There is no all-programs entry here, so in AOS mode a type's number is one less than in the open
// list: the emulator .ti is 4 instead of 5.
std::vector<FileDialogFilter> SaveDialogFilters(const Korva& k) {
  std::vector<FileDialogFilter> filters;
  if (Rpn(k)) filters.push_back(Filter(k, kRpn));
  if (!Rpn(k) || k.skins.ModeAuto) {
    for (const FilterEntry& e : kOpenTypes) filters.push_back(Filter(k, e));
    if (!Rpn(k) && k.skins.ModeAuto) filters.push_back(Filter(k, kRpn));
    filters.push_back(Filter(k, kM59));
  }
  return filters;
}

void OpenProgramDialog(Korva& k) {
  FileDialogRequest request;
  request.folder = DialogFolder(k);
  request.defaultExtension = Rpn(k) ? "rpn" : "t58";
  request.filters = OpenDialogFilters(k);
  if (Rpn(k)) k.files.FileDialogFilterIndex = 1;
  request.selectedFilter = k.files.FileDialogFilterIndex;
  const std::optional<FileDialogChoice> choice = k.host.ChooseOpenFile(request);
  if (choice) {
    k.files.PreviousProgramPath = choice->path;
    int entry = choice->filter;
    // Takes away the place of the leading .rpn entry: the emulator .ti, 6 in the RPN list, is kept
    // as 5. This comes before OpenProgramFile, which sets the index again from the header of a .ti
    // file.
    if (Rpn(k) && entry != 1) --entry;
    k.files.FileDialogFilterIndex = entry;
    if (OpenProgramFile(k, choice->path)) LoadRegisterBlocksWithProgram(k, choice->path);
  }
  AfterDialog(k);
}

bool SaveProgramFile(Korva& k, const std::string& path, int filterEntry) {
  k.host.SetHourglassPointer(true);
  const ProgramFileType type = ProgramFileTypeOf(path);
  const int previousIndex = k.files.FileDialogFilterIndex;
  // Turns a save entry into the open list's number, such as 4 into 5 for the emulator .ti. The
  // .m59 and .rpn cases set their own value below.
  k.files.FileDialogFilterIndex = filterEntry + 1;
  bool written = false;
  switch (type) {
    case ProgramFileType::M59:
      k.files.FileDialogFilterIndex = 0;
      written = WriteM59File(k, path, CurrentProgramImage(k, true));
      break;
    case ProgramFileType::Ti5p: written = ExportTi5p(k, path); break;
    case ProgramFileType::Ti:
      // "TI59 Pocket PC" writes the 800-byte header, every other entry the 1600-byte one.
      written = WriteTiProgramFile(k, path, CurrentProgramImage(k),
                                   filterEntry == PocketPcSaveEntry(k) ? TiHeader::PocketPc : TiHeader::Emulator);
      break;
    default:
      if (type == ProgramFileType::Rpn) k.files.FileDialogFilterIndex = 1;
      written = WriteTextProgramFile(k, path, type, CurrentProgramImage(k));
      break;
  }
  if (!written) {
    // A failed write puts the remembered entry back and leaves the path, entry mode and companion
    // files alone.
    k.files.FileDialogFilterIndex = previousIndex;
    k.host.SetHourglassPointer(false);
    return false;
  }
  if (type == ProgramFileType::Rpn) {
    SwitchEntryModeOfFile(k, EntryMode::Rpn);
  } else if (Rpn(k)) {
    // The RPN save list counted one entry more: emulator .ti is 5 there, became 6 above and
    // returns to 5. The test keeps the 0 of an .m59 file from going negative.
    if (k.files.FileDialogFilterIndex > 0) --k.files.FileDialogFilterIndex;
    SwitchEntryModeOfFile(k, EntryMode::Aos);
  }
  k.shell.ProgramFilePath = path;
  CallHook(k.hooks.RebuildMainWindowTitle, k);
  // Copied before the help hook runs, so that the help can be found under the new name, and before
  // PreviousProgramPath, the source of the copies, is replaced.
  CarryCompanionFiles(k, k.files.PreviousProgramPath, path);
  CallHook(k.hooks.LoadProgramHelpAndLabels, k);
  ChangeToFileFolder(k, path);
  k.files.PreviousProgramPath = path;
  k.host.SetHourglassPointer(false);
  return true;
}

void SaveProgramDialog(Korva& k) {
  FileDialogRequest request;
  request.folder = k.files.CurrentFolder.empty() ? DialogFolder(k) : k.files.CurrentFolder;
  request.defaultExtension = Rpn(k) ? "rpn" : "t58";
  request.filters = SaveDialogFilters(k);
  request.selectedFilter = 1;
  const std::string& current = k.shell.ProgramFilePath;
  // A current path whose name has no point keeps the defaults above: no proposed name and the
  // first filter.
  if (!Trim(current).empty() && current.find('.', FileNameStart(current)) != std::string::npos) {
    const std::size_t dot = current.find('.', FileNameStart(current));
    request.fileName = current.substr(0, dot);
    request.defaultExtension = current.substr(dot + 1);
    request.selectedFilter = SaveEntryFor(k, request.filters, current);
  }
  const std::optional<FileDialogChoice> choice = k.host.ChooseSaveFile(request);
  if (choice && SaveProgramFile(k, choice->path, choice->filter)) SaveRegisterBlocksWithProgram(k, choice->path);
  AfterDialog(k);
}

void OpenProgramButton(Korva& k) {
  PlayEventSound(k, kSoundKey);
  OpenProgramDialog(k);
}

void SaveProgramButton(Korva& k) {
  PlayEventSound(k, kSoundKey);
  // On this branch no dialog has run yet, so a card pulled out by ALT S is not slid back here.
  if (k.skins.Check1.Selected) {
    // The register blocks to keep are chosen first; their panel's OK saves.
    ShowRegisterBlocksPanel(k);
    return;
  }
  SaveProgramDialog(k);
}

namespace {

// ALT O and ALT S: the card comes out, then its button acts.
void CardShortcut(Korva& k, void (*button)(Korva&)) {
  // Tested before anything moves: in learn mode the shortcut neither sounds, closes panels nor
  // pulls the card.
  if (k.keyboard.LrnMode) return;
  PlayEventSound(k, kSoundSlide);
  CallHook(k.hooks.CloseSidePanels, k, 1);
  PullCardOut(k);
  button(k);
}

}  // namespace

void OpenProgramShortcut(Korva& k) { CardShortcut(k, OpenProgramButton); }
void SaveProgramShortcut(Korva& k) { CardShortcut(k, SaveProgramButton); }

// Reads the current file again from disk, replacing the program in memory. Unlike the open dialog
// it does not load the register blocks, and a failed read leaves the program as it is.
void ReloadProgramFile(Korva& k) {
  if (k.keyboard.LrnMode || Trim(k.shell.ProgramFilePath).empty()) return;
  OpenProgramByExtension(k);
}

}  // namespace korva
