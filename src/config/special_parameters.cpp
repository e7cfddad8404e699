#include "config/special_parameters.h"

#include <stdio.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "base/file_io.h"
#include "base/guarded.h"
#include "base/number_rules.h"
#include "base/text_codec.h"
#include "config/ini_file.h"
#include "config/language.h"
#include "config/load_configuration.h"
#include "config/parameters_panel.h"
#include "config/paths.h"
#include "config/save_configuration.h"
#include "config/settings_store.h"
#include "core/korva.h"

namespace korva {
namespace {

namespace fs = std::filesystem;

constexpr int kFolderCount = 10;
constexpr int kPageCount = 3;
constexpr int kDefaultDelayMs = 500;
constexpr const char* kIniName = "korva.ini";
constexpr const char* kConventionsIni = "RAVuvo.ini";

// The language file's lines for the form. A missing or empty line keeps the built-in
// text: the shipped files leave most of these lines empty, and an empty caption would
// leave a control unnamed.
SpecialParametersCaptions ReadCaptions(Korva& k) {
  SpecialParametersCaptions c;
  const std::optional<std::vector<std::string>> lines = ReadLanguageFile(k);
  if (!lines) return c;
  auto take = [&](int line, std::string& caption) { TakeLanguageLine(*lines, line, caption); };
  take(34, c.Yes);
  take(35, c.No);
  take(175, c.Title);
  take(176, c.Replace);
  take(177, c.Copy);
  take(178, c.Folders);
  take(179, c.TempDir);
  take(180, c.Delay);
  take(181, c.DelayUnit);
  take(182, c.StartLst);
  take(183, c.Store);
  take(184, c.FixedFonts);
  take(185, c.ThemeFonts);
  take(186, c.Lbl[1]);
  take(187, c.Lbl[10]);
  for (int n = 2; n <= 9; ++n) take(186 + n, c.Lbl[static_cast<std::size_t>(n)]);
  take(196, c.IfNewName);
  take(197, c.Copying);
  take(198, c.Replacing);
  for (int i = 0; i < 3; ++i) take(199 + i, c.Option1[static_cast<std::size_t>(i)]);
  return c;
}

const std::string& TempDirItem(TempFolderMode mode) {
  switch (mode) {
    case TempFolderMode::Local: return kTempDirItems[0];
    case TempFolderMode::Temporary: return kTempDirItems[1];
    case TempFolderMode::Private: break;
  }
  return kTempDirItems[2];
}

std::optional<double> DelayOf(const Korva& k, const std::string& text) {
  return ParseLocaleNumber(Trim(text), k.shell.DecimalSeparator);
}

// Step 3 of OK: the temporary folder the chosen mode names. "Temporary" and "Windows" first
// clear the data folder's TempDir of what unpacking put there; any other text ("Local", or
// one typed into the list) keeps TempDir in the data folder until the next start.
void RefreshTempFolder(Korva& k, const std::string& typed) {
  ConfigState& c = k.config;
  const std::string upper = UpperAscii(typed);
  if (upper == "TEMPORARY" || upper == "WINDOWS") {
    c.TempDirMode = TempFolderMode::Temporary;
    c.TempFolder = JoinPath(c.DataFolder, "TempDir");
    RemoveTemporaryFolder(k);
  }
  c.TempDirMode = TempFolderModeFromStored(typed);
  if (upper == "WINDOWS" || InDataFolder(c.TempDirMode)) PlaceTempFolder(k);
  else c.TempFolder = JoinPath(c.DataFolder, "TempDir");
}

bool French(const Korva& k) { return LanguageIsFrench(k); }

void WarnStoreKept(Korva& k, const std::string& where) {
  k.host.ShowWarning(French(k) ? "La configuration n'a pas pu être déplacée : elle reste dans " + where + "."
                               : "The settings could not be moved: they stay in " + where + ".",
                     "Korva");
}

std::string StorePlaceName(const Korva& k, StoreOption option) {
  switch (option) {
    case StoreOption::LocalIni: return JoinPath(k.config.DataFolder, kIniName);
    case StoreOption::ConfigFolderIni: return IniFileFor(k, kIniName);
    case StoreOption::Register: break;
  }
  return French(k) ? "le registre" : "the register";
}

// The key store written out as the ini store `mode` names. A failed export that left a new
// ini file behind has it removed, so that the key store stays the store in force.
void ExportStore(Korva& k, StoreOption to) {
  const std::string target = StorePlaceName(k, to);
  const bool existed = PathExists(target);
  if (ExportRegistryToIniFiles(k, to == StoreOption::LocalIni ? "1" : "2")) return;
  std::error_code ec;
  if (!existed && !target.empty()) fs::remove(target, ec);
  WarnStoreKept(k, StorePlaceName(k, StoreOption::Register));
}

// The ini store read into the key store, then the conventions file when there is one.
void ImportStore(Korva& k, StoreOption from) {
  if (!ImportIniToRegistry(k)) {
    WarnStoreKept(k, StorePlaceName(k, from));
    return;
  }
  const std::string conventions = JoinPath(k.config.DataFolder, kConventionsIni);
  if (FileExists(conventions) && !ImportConventionsIniToRegistry(k))
    k.host.ShowWarning(French(k) ? "Les conventions n'ont pas pu être copiées dans le registre : elles restent dans " +
                                       conventions + "."
                                 : "The conventions could not be copied into the register: they stay in " +
                                       conventions + ".",
                       "Korva");
}

// Step 11 of OK: the store goes where the chosen option says.
void MoveStore(Korva& k, StoreOption from, StoreOption to) {
  if (from == to) return;
  if (to == StoreOption::Register) {
    ImportStore(k, from);
  } else if (from == StoreOption::Register) {
    ExportStore(k, to);
  } else {
    const std::string source = StorePlaceName(k, from);
    const std::string target = StorePlaceName(k, to);
    if (target.empty() || !MoveIniStoreFile(source, target)) WarnStoreKept(k, source);
    k.host.ProcessEvents();
  }
}

bool SamePlace(const std::string& a, const std::string& b) {
  std::error_code ec;
  if (fs::equivalent(a, b, ec)) return true;
  return fs::weakly_canonical(a, ec) == fs::weakly_canonical(b, ec) && !ec;
}

}  // namespace

std::string DefaultFolderName(int index) { return ResourceFolderKey(index); }

SpecialParametersForm OpenSpecialParameters(Korva& k) {
  SpecialParametersForm form;
  Guarded([&] { form.Captions = ReadCaptions(k); });
  form.DirTemp = TempDirItem(k.config.TempDirMode);
  form.Text1 = std::to_string(k.shell.TempoMs);
  form.LoadedStore = GetConfigStore(k);
  form.LoadedOption = StoreOptionOf(form.LoadedStore);
  form.Option1 = form.LoadedOption;
  Guarded([&] {
    const std::string stored = Trim(ReadConfigValue(k, form.LoadedStore, "Parametres", "StartLst"));
    form.Combo1 = stored.empty() ? kStartLstItems[0] : stored;
  });
  if (form.Combo1.empty()) form.Combo1 = kStartLstItems[0];
  form.FixedFontsOnly = k.printer.PrinterFixedFontsOnly;
  form.InstallFonts = k.themes.InstallThemeFonts;
  for (std::size_t n = 1; n <= kFolderCount; ++n)
    form.Texte[n] = form.LoadedNames[n] = StoredFolderName(k, k.config.ResourceFolders[n]);
  return form;
}

void ShowSpecialParametersPageByArrow(SpecialParametersForm& form, int index) {
  const int page = index / 10;
  const int arrow = index % 10;
  if (page < 1 || page > kPageCount || (arrow != 1 && arrow != 2)) {
    form.Page = 0;
    return;
  }
  const int step = arrow == 1 ? kPageCount - 1 : 1;
  form.Page = (page - 1 + step) % kPageCount + 1;
}

bool EditExecutionDelay(const Korva& k, SpecialParametersForm& form, const std::string& text) {
  if (DelayOf(k, text)) {
    form.Text1 = text;
    return false;
  }
  form.Text1 = std::to_string(k.shell.TempoMs);
  return true;
}

void ChooseRenamedFolderMode(SpecialParametersForm& form, int index) {
  if (index != 0 && index != 1) return;
  form.Chx0 = index == 0;
  form.Chx1 = index == 1;
  form.LblChx = true;
}

void TickIfNewName(SpecialParametersForm& form, bool ticked) {
  form.LblChx = ticked;
  form.Chx0 = false;
  form.Chx1 = ticked;
}

RelocationMode RenamedFolderMode(const SpecialParametersForm& form) {
  if (!form.LblChx) return RelocationMode::None;
  if (form.Chx0) return RelocationMode::Move;
  if (form.Chx1) return RelocationMode::Copy;
  return RelocationMode::None;
}

void ResetTempDir(SpecialParametersForm& form) { form.DirTemp = kTempDirItems[0]; }
void ResetExecutionDelay(SpecialParametersForm& form) { form.Text1 = std::to_string(kDefaultDelayMs); }
void ResetStartLst(SpecialParametersForm& form) { form.Combo1 = kStartLstItems[0]; }
void ResetFolderName(SpecialParametersForm& form, int index) {
  if (index < 1 || index > kFolderCount) return;
  form.Texte[static_cast<std::size_t>(index)] = DefaultFolderName(index);
}

void AcceptSpecialParameters(Korva& k, SpecialParametersForm& form) {
  k.host.SetHourglassPointer(true);
  // Every write goes to the store in force now, before any move, in one write.
  const std::string store = GetConfigStore(k);
  std::vector<IniWrite> writes;

  const std::string tempDir = Trim(form.DirTemp);
  writes.push_back({"Special", "TempDir", tempDir});
  Guarded([&] { RefreshTempFolder(k, tempDir); });
  Guarded([&] { ExtractPackagedResources(k, "*"); });

  if (const std::optional<double> delay = DelayOf(k, form.Text1)) k.shell.TempoMs = ClampWaitMs(*delay);
  writes.push_back({"Special", "Tempo", std::to_string(k.shell.TempoMs)});
  writes.push_back({"Parametres", "StartLst", Trim(form.Combo1)});
  k.printer.PrinterFixedFontsOnly = form.FixedFontsOnly;
  k.themes.InstallThemeFonts = form.InstallFonts;
  writes.push_back({"PC100", "OnlyFixed", form.FixedFontsOnly ? "Oui" : "Non"});
  writes.push_back({"PC100", "InstallFonts", form.InstallFonts ? "Oui" : "Non"});

  form.Progress.ImageLeft = -3000;
  form.Progress.Message = form.Chx0 ? form.Captions.Replacing : form.Captions.Copying;
  k.changes.Touch(View::Specini);
  const RelocationMode mode = RenamedFolderMode(form);
  for (std::size_t n = 1; n <= kFolderCount; ++n) {
    const int index = static_cast<int>(n);
    // A folder that could not be relocated keeps its old name, so that nothing points at
    // a half-made copy.
    const bool relocated = UpdateDir(k, index, form.Texte[n], mode, form.Progress);
    k.changes.Touch(View::Specini);
    writes.push_back({"Names", ResourceFolderKey(index), relocated ? Trim(form.Texte[n]) : form.LoadedNames[n]});
  }
  const bool toldBefore = k.config.WriteFailureReported;
  if (!WriteConfigValues(k, writes, store) && toldBefore)
    k.host.ShowWarning(French(k) ? "Les paramètres spéciaux n'ont pas pu être enregistrés."
                                 : "The special parameters could not be saved.",
                       "Korva");

  Guarded([&] { InitResourceFolders(k); });
  k.host.ProcessEvents();

  Guarded([&] { MoveStore(k, form.LoadedOption, form.Option1); });

  k.host.SetHourglassPointer(false);
  k.shell.menus.OpenChildForm = ChildForm::None;
  LoadConfiguration(k);
  k.changes.TouchAll();
}

void CancelSpecialParameters(Korva& k) { k.shell.menus.OpenChildForm = ChildForm::None; }

bool MoveIniStoreFile(const std::string& from, const std::string& to) {
  if (from.empty() || to.empty()) return false;
  const std::optional<std::string> bytes = ReadWholeFile(from);
  if (!bytes) return false;
  std::error_code ec;
  // Two names of one file: there is nothing to move, and deleting the "old" one would
  // delete the store.
  if (SamePlace(from, to)) return true;
  const std::string folder = fs::path(to).parent_path().string();
  if (!folder.empty()) fs::create_directories(folder, ec);
  if (!IsDirectory(folder.empty() ? "." : folder)) return false;

  const std::string staged = JoinPath(folder, "." + fs::path(to).filename().string() + ".moving");
  if (!WriteFileWhole(staged, *bytes)) return false;
  const std::optional<std::string> written = ReadWholeFile(staged);
  if (!written || *written != *bytes || ::rename(staged.c_str(), to.c_str()) != 0) {
    ::unlink(staged.c_str());
    return false;
  }
  // The copy is in place and verified: only now may the old one go. When it cannot, the
  // copy goes again, so that the old one is the only store and stays in force.
  if (::unlink(from.c_str()) == 0) return true;
  ::unlink(to.c_str());
  return false;
}

}  // namespace korva
