#include "shell/startup.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include "base/file_io.h"
#include "base/text_codec.h"
#include "config/kept_files.h"
#include "config/language.h"
#include "config/load_configuration.h"
#include "config/save_configuration.h"
#include "config/paths.h"
#include "config/settings_store.h"
#include "instructions/handlers.h"
#include "instructions/mnemonic_table.h"
#include "instructions/step_space.h"
#include "machine/entry_mode.h"
#include "machine/number_entry.h"
#include "program/program_memory.h"
#include "core/korva.h"
#include "docs/companion_files.h"
#include "files/module_catalogue.h"
#include "keyboard/keyboard_overlays.h"
#include "files/program_files.h"
#include "shell/apply_language.h"
#include "shell/continuous_memory.h"
#include "shell/window_layout.h"
#include "shell/window_title.h"
#include "skins/card_reader.h"
#include "skins/skin_loader.h"
#include "themes/own_themes.h"

namespace korva {
namespace {

// The layout constants of a screen of 800 x 600 pixels, where the side panel and the
// wide listing must stay inside the screen: the closed panel's tabs end inside its 800
// pixels, and the logo and the speaker stand in the gap between the calculator and the
// printer rather than over the printer's buttons.
constexpr int kPanelOpenLeftSmall = 5820;
constexpr int kPanelClosedLeftSmall = 11550;
constexpr int kLogoLeftSmall = 5560;
constexpr int kSoundLeftSmall = 6120;
constexpr int kWideListingWidthSmall = 1905;
// The window as it opens, before the layouts size it.
constexpr int kOpeningWindowWidth = 13313;
constexpr int kStartUpWindowWidth = 13380;

bool IsSmallScreen(const ConfigEnvironment& env) { return env.ScreenWidthPx == 800 && env.ScreenHeightPx == 600; }

// "korvaEN.lan" -> "EN"; "" for a name that is not a language file.
std::string LanguageCodeOf(std::string_view name) {
  if (name.size() != 11 || !EqualsNoCase(name.substr(0, 5), "korva") || !EqualsNoCase(name.substr(7), ".lan"))
    return {};
  return std::string(name.substr(5, 2));
}

// Form.Load steps 1 and 2: the partition, the panel constants and the alphanumeric register.
void SetLayoutConstants(Korva& k) {
  k.program.partition.LastProgramStep = 989;
  k.program.partition.LastDataRegister = 999;
  ShellState& s = k.shell;
  s.LastModuleSlot = 15;
  s.PanelOpenLeft = 6400;
  s.PanelClosedLeft = 12900;
  s.WideListingWidth = 7455;
  k.keyboard.AlphaRegister = std::string(10, ' ');
  if (!IsSmallScreen(k.config.env)) return;
  s.PanelOpenLeft = kPanelOpenLeftSmall;
  s.PanelClosedLeft = kPanelClosedLeftSmall;
  s.WideListingWidth = kWideListingWidthSmall;
  s.layout.TIlogo.Left = kLogoLeftSmall;
  k.program.listing.ProgCom.Width = 6500;
  s.layout.Sound.Left = kSoundLeftSmall;
}

// StartUp step 9 (and 13): what start-up resets before the settings are read. The rest
// of the list are the state's own member initialisers, which a fresh calculator has.
void SetStartUpDefaults(Korva& k) {
  ProgramState& p = k.program;
  p.area = ProgramArea{};
  p.area.AreaLastStep = p.partition.LastProgramStep;
  p.ProgramPointer = 0;
  p.SavedProgramPointer = 0;
  p.returns = ReturnStack{};
  p.call.RunningProgramNumber = "00";
  p.call.LoadedProgramNumber = "00";
  p.call.PrintStopFlag = true;
  p.PauseMs = 500;
  p.ModuleCodeVisible = true;
  p.trace.TraceStepCommand = TraceCommand::Waiting;
  MachineState& m = k.machine;
  m.run.InModuleProgram = false;
  m.shown.SetDecimalPointPosition(99);
  m.FixDigits = 99;
  m.ParenLevelOrNoLift = 0;
  m.run.TraceOn = false;
  k.keyboard.ShiftState = KeyLayer::Primary;
  k.keyboard.LrnMode = false;
  k.skins.HitZone = KeyHitZone::Single;
  k.shell.TempoMs = 500;
  k.shell.ScreenHeightMode = ScreenHeight::H600;
  PrinterState& pr = k.printer;
  pr.paper.PrintFile.PrinterFileName = "korva.lst";
  pr.paper.PrintFile.PrinterFileFolder = k.config.DataFolder + "/";
  for (std::size_t i = 1; i < pr.PrintRegisters.size(); ++i) pr.PrintRegisters[i] = "0000000000";
}

// StartUp step 11: the side panels in their closed places, the search hidden.
void PlacePanelsClosed(Korva& k) {
  SkinsState& s = k.skins;
  s.Panneau.Left = k.shell.PanelClosedLeft;
  s.TexteHlp.Left = 5700;
  s.Etiq.Left = 5700;
  ProgramListing& l = k.program.listing;
  l.Chercher.Visible = false;
  l.Fcher.Visible = false;
  DisplayControls& d = k.machine.display;
  for (Control* c : {&d.Indicateur1, &d.Indicateur2, &d.Indicateur3}) c->Caption.clear();
}

// StartUp step 23: the skin strip's AOS / RPN choice.
void ShowSkinModeChoice(Korva& k) {
  SkinsState& s = k.skins;
  const bool rpn = k.machine.CalcMode == EntryMode::Rpn;
  for (FaceControl& option : s.Qsk) option.Visible = s.ModeAuto;
  s.Qsk[0].Selected = !rpn;
  s.Qsk[1].Selected = rpn;
}

// StartUp step 27: the title names the restored program file when it is still there.
void TitleFromRestoredFile(Korva& k) {
  std::string& path = k.shell.ProgramFilePath;
  if (TrimView(path).empty() || !FileExists(path)) {
    path.clear();
    SetMainWindowTitle(k, "");
    return;
  }
  SetMainWindowTitle(k, " [" + FileNameFromPath(path) + "]");
}

// The first occurrence of each kind of switch counts.
struct SwitchSeen {
  bool width = false, height = false, model = false, minimised = false;
};

bool TakeSwitch(const std::string& arg, CommandLine& cl, SwitchSeen& seen) {
  const std::string sw = UpperAscii(arg);
  auto width = [&](WindowWidth w) {
    if (!seen.width) cl.WidthMode = w;
    seen.width = true;
  };
  auto height = [&](ScreenHeight h) {
    if (!seen.height) cl.ScreenHeightMode = h;
    seen.height = true;
  };
  auto model = [&](const char* m) {
    if (!seen.model) cl.Model = m;
    seen.model = true;
  };
  if (sw == "/W0") width(WindowWidth::Full);
  else if (sw == "/W1") width(WindowWidth::Medium);
  else if (sw == "/W2") width(WindowWidth::CalculatorOnly);
  else if (sw == "/H0") height(ScreenHeight::H600);
  else if (sw == "/H1") height(ScreenHeight::H680);
  else if (sw == "/TI59") model("9");
  else if (sw == "/TI58") model("8");
  else if (sw == "/I") cl.StartMinimised = seen.minimised = true;
  else return false;
  return true;
}

// Form.Load step 9: the command line wins over the settings and the continuous memory.
void ApplyCommandLine(Korva& k, const CommandLine& cl) {
  if (cl.WidthMode) k.shell.WidthMode = *cl.WidthMode;
  if (cl.ScreenHeightMode) k.shell.ScreenHeightMode = *cl.ScreenHeightMode;
  if (!cl.Model.empty()) {
    // The model chosen anew starts with the whole memory as its partition.
    Partition& part = k.program.partition;
    part.CalculatorModel = cl.Model;
    part.LastProgramStep = 989;
    part.LastDataRegister = 999;
    SetMainWindowTitle(k, "");
  }
  k.shell.StartMinimised = cl.StartMinimised;
  if (cl.ProgramFile.empty()) return;
  // The file given replaces what the continuous memory restored once it is read (the open
  // then names it in the title); one that cannot be read leaves the restored program, its
  // path and the title as they were.
  const std::string restored = k.shell.ProgramFilePath;
  k.shell.ProgramFilePath = cl.ProgramFile;
  if (FileExists(cl.ProgramFile) && OpenProgramByExtension(k)) return;
  k.shell.ProgramFilePath = restored;
}

// An exit by a quit signal leaves what it could not save here for the next start: in the
// data folder, or when that cannot be written in the per-user config folder.
constexpr char kExitReportName[] = "korva-exit-report.txt";

std::vector<std::string> ExitReportPaths(const Korva& k) {
  std::vector<std::string> paths;
  for (const std::string* folder : {&k.config.DataFolder, &k.config.env.UserConfigFolder})
    if (!folder->empty()) paths.push_back(JoinPath(*folder, kExitReportName));
  return paths;
}

void LeaveExitReport(Korva& k, const std::string& report) {
  k.host.WriteLog(report);
  for (const std::string& path : ExitReportPaths(k))
    if (WriteFileWhole(path, TextFileBytes(report))) return;
}

// The report the last exit left, taken once: its files are removed.
std::string TakeExitReport(const Korva& k) {
  std::string report;
  for (const std::string& path : ExitReportPaths(k)) {
    const std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) continue;
    report += DecodeText(*bytes) + "\n";
    std::error_code ec;
    std::filesystem::remove(path, ec);
  }
  return report;
}

// What the exit could not save, in the words the user reads: "" when everything was saved.
std::string ExitReport(const Korva& k, bool memorySaved, const std::string& settingsNotWritten) {
  std::string report;
  if (!memorySaved) {
    report = OurText(k, "La mémoire continue n'a pas pu être enregistrée :\n",
                     "The continuous memory could not be written:\n") +
             ContinuousMemoryPath(k) +
             OurText(k, "\nLe programme et les registres de cette session ne seront pas retrouvés au prochain démarrage",
                     "\nThe program and the registers of this session will not be there at the next start") +
             (settingsNotWritten.empty() ? OurText(k, " ; les réglages sont enregistrés.", "; the settings are written.")
                                         : std::string("."));
  }
  if (!settingsNotWritten.empty()) report += (report.empty() ? "" : "\n\n") + FailedWriteText(k, settingsNotWritten);
  return report;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine cl;
  SwitchSeen seen;
  std::string file;
  for (const std::string& arg : args) {
    if (TakeSwitch(arg, cl, seen) || arg.empty()) continue;
    file += (file.empty() ? "" : " ") + arg;
  }
  if (const std::size_t open = file.find('"'); open != std::string::npos) {
    const std::size_t close = file.find('"', open + 1);
    file = file.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
  }
  cl.ProgramFile = Trim(file);
  return cl;
}

std::vector<std::string> ListLanguageCodes(Korva& k) {
  std::vector<std::string> codes;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(k.config.env.ProgramFolder, ec), end; !ec && it != end;
       it.increment(ec)) {
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    if (std::string code = LanguageCodeOf(it->path().filename().string()); !code.empty()) codes.push_back(code);
  }
  if (codes.empty()) {
    for (const std::string& member : ResourceArchiveMemberNames(k))
      if (std::string code = LanguageCodeOf(member); !code.empty()) codes.push_back(code);
  }
  std::sort(codes.begin(), codes.end());
  codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
  return codes;
}

void StartUp(Korva& k) {
  ChooseDataFolder(k);
  const std::string lastExit = TakeExitReport(k);
  // Before anything reads a setting: a settings file that cannot be read is kept aside and
  // the start goes on from the defaults.
  KeepUnreadableSettingsAside(k);
  ResolveTempFolder(k);
  // Without its archive the face has no pictures: say so, then start with what there is.
  const std::string archive = ResourceArchivePath(k);
  if (!ResourceArchiveOpens(k))
    k.host.ShowMessage((FileExists(archive) ? OurText(k, "Ressources illisibles : ", "Unreadable resources: ")
                                            : OurText(k, "Ressources introuvables : ", "Resources not found: ")) +
                           archive +
                           OurText(k, "\nKorva démarre sans les images, sons et fichiers qu'elles contiennent.",
                                   "\nKorva starts without the pictures, sounds and files they hold."),
                       "Korva");
  // From here to the notice the start only reads the settings, but for the writes that drop
  // what the scope holds: the store is looked for once and the key store read once.
  std::optional<SettingsReadScope> settingsRead(std::in_place, k);
  PreparePackagedResources(k);
  InitResourceFolders(k);
  // The themes that come with the program, where the user has none of their names.
  InstallOwnThemes(k);
  k.shell.layout.Width = kStartUpWindowWidth;

  // Every step of program memory, the scratch steps included, starts empty.
  ClearProgramSteps(k, 0, kLastStep);
  SetStartUpDefaults(k);
  MarkAllKeysOperable(k);
  PlacePanelsClosed(k);
  // The key-code overlay is off: the keyboard's fore colour equals its back colour.
  k.skins.Picture1c.ForeColor = k.skins.Picture1c.BackColor;

  k.config.LanguageCodes = ListLanguageCodes(k);
  k.shell.DecimalSeparator = k.config.env.LocaleDecimalSeparator;

  // Every setting, after the keys of older versions are brought to their current places.
  LoadConfiguration(k);
  // The entry mode the settings chose is drawn now: the pending lists emptied, the lamp,
  // the menu caption, the register labels and the RPN stack.
  ApplyEntryMode(k);
  // The captions of the chosen language, over the built-in ones.
  ApplyLanguageFile(k);

  ApplySkinIndicatorColours(k);
  ShowSkinModeChoice(k);
  ListSkins(k, k.skins.SkinName);

  // The calculator as it was left; its values win over the settings loaded above.
  ReadContinuousMemory(k);
  // The module folder is the setting's, whatever the continuous memory held.
  k.files.ModuleFolder = Trim(ReadConfigValue(k, GetConfigStore(k), "Modules", "Repertoire"));
  TitleFromRestoredFile(k);
  // The program's documentation and key labels, and the plugged module's name on the slot.
  LoadProgramHelpAndLabels(k);
  ShowPluggedModuleLabel(k);
  settingsRead.reset();

  // Said once, when the start is done: what the last exit could not save, and the files
  // that could not be read and are kept aside.
  std::string notice;
  if (!lastExit.empty()) notice = OurText(k, "À sa dernière fermeture, Korva n'a pas pu tout enregistrer :\n",
                                          "When it last closed, Korva could not save everything:\n") +
                                  lastExit;
  if (const std::string kept = KeptAsideNotice(k); !kept.empty()) notice += (notice.empty() ? "" : "\n") + kept;
  if (!notice.empty()) k.host.ShowWarning(notice, "Korva");
}

void FormLoad(Korva& k, const std::vector<std::string>& args) {
  SetLayoutConstants(k);
  // The window opens centred at the top; the layouts give it its size.
  k.shell.layout.Width = kOpeningWindowWidth;
  k.shell.layout.Height = kHeight600.WindowHeight;
  k.shell.PopupMenuOpen = false;
  StartUp(k);
  {
    const SettingsReadScope settingsRead(k);
    LoadMnemonicTable(k);
    ApplySkin(k);
  }

  ApplyCommandLine(k, ParseCommandLine(args));

  // The layouts last, once every value they read is known (settings, memory, switches).
  ApplyWindowWidthMode(k);
  ApplyScreenHeight(k);
  k.shell.layout.AppliedScreenHeight = k.shell.ScreenHeightMode;

  // The power-on clear; the calculator then shows a result ("0."), as after any operation.
  ClearKey(k);
  EndNumberEntry(k);
  k.changes.TouchAll();
}

void FormActivate(Korva& k) {
  RestoreThirdLayerOnActivate(k);
  // The reader coloured anew around an inserted card.
  AutoColourCardReader(k);
}

void FormUnload(Korva& k, ExitCause cause) {
  // Everything is saved before anything is said: a box waits for the user, and at a logout
  // the session may end before anyone answers it.
  ConfigState& c = k.config;
  c.HoldWriteReports = true;
  c.FailedWritePath.clear();
  const bool memorySaved = WriteContinuousMemory(k);
  SaveConfiguration(k);
  CompactIniFile(k);
  c.HoldWriteReports = false;
  RemovePrivateTempFolder(k);

  const std::string report = ExitReport(k, memorySaved, c.FailedWritePath);
  if (report.empty()) return;
  if (cause == ExitCause::QuitSignal) {
    LeaveExitReport(k, report);
  } else {
    k.host.ShowMessage(report, "Korva");
  }
}

ShellSaved SaveShellState(const Korva& k) { return k.shell; }

void RestoreShellState(Korva& k, const ShellSaved& saved) {
  static_cast<ShellSaved&>(k.shell) = saved;
  // The width and height modes lay the window out anew.
  k.changes.TouchAll();
}

}  // namespace korva
