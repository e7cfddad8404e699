#include "shell/startup.h"

#include "base/text_codec.h"
#include "config/load_configuration.h"
#include "config/migration.h"
#include "config/save_configuration.h"
#include "config/paths.h"
#include "config/settings_store.h"
#include "instructions/mnemonic_table.h"
#include "machine/entry_mode.h"
#include "machine/number_entry.h"
#include "program/program_memory.h"
#include "core/korva.h"
#include "shell/apply_language.h"
#include "shell/continuous_memory.h"
#include "shell/window_title.h"
#include "skins/skin_loader.h"

namespace korva {

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine cl;
  std::string file;
  for (const std::string& arg : args) {
    const std::string sw = UpperAscii(arg);
    if (sw == "/W0") cl.WidthMode = WindowWidth::Full;
    else if (sw == "/W1") cl.WidthMode = WindowWidth::Medium;
    else if (sw == "/W2") cl.WidthMode = WindowWidth::CalculatorOnly;
    else if (sw == "/H0") cl.ScreenHeightMode = ScreenHeight::H600;
    else if (sw == "/H1") cl.ScreenHeightMode = ScreenHeight::H680;
    else if (sw == "/TI59") cl.Model = "9";
    else if (sw == "/TI58") cl.Model = "8";
    else if (sw == "/I") cl.StartMinimised = true;
    else if (!arg.empty()) file += (file.empty() ? "" : " ") + arg;
  }
  cl.ProgramFile = file;
  return cl;
}

void StartUp(Korva& k) {
  ChooseDataFolder(k);
  ResolveTempFolder(k);
  // Without its archive the face has no pictures: say so, then start with what there is.
  const std::string archive = ResourceArchivePath(k);
  if (!ResourceArchiveOpens(archive))
    k.host.ShowMessage((FileExists(archive) ? "Ressources illisibles : " : "Ressources introuvables : ") + archive +
                           "\nKorva démarre sans les images, sons et fichiers qu'elles contiennent.",
                       "Korva");
  ExtractPackagedResources(k, "*");
  InitResourceFolders(k);

  // The defaults are the state's own (its member initialisers: program memory starts
  // cleared); the settings then change what they name.
  MarkAllKeysOperable(k);

  k.shell.DecimalSeparator = k.config.env.LocaleDecimalSeparator;

  // Keys of older versions are brought to their current places before any is read.
  MigrateConfigStore(k);
  LoadConfiguration(k);
  // The entry mode the settings chose is drawn now: lamp, menu caption, register labels.
  ApplyEntryMode(k);
  // The captions of the chosen language, over the built-in ones.
  ApplyLanguageFile(k);

  ApplySkinIndicatorColours(k);
  ListSkins(k, k.skins.SkinName);

  // The calculator as it was left; its values win over the settings loaded above.
  ReadContinuousMemory(k);
}

void FormLoad(Korva& k, const std::vector<std::string>& args) {
  StartUp(k);
  LoadMnemonicTable(k);
  ApplySkin(k);

  const CommandLine cl = ParseCommandLine(args);
  if (cl.WidthMode) k.shell.WidthMode = *cl.WidthMode;
  if (cl.ScreenHeightMode) k.shell.ScreenHeightMode = *cl.ScreenHeightMode;
  if (!cl.Model.empty()) {
    // The model chosen anew starts with its default partition.
    k.program.partition = Partition{};
    k.program.partition.CalculatorModel = cl.Model;
  }
  k.shell.StartMinimised = cl.StartMinimised;
  if (!cl.ProgramFile.empty()) k.shell.ProgramFilePath = cl.ProgramFile;
  RebuildMainWindowTitle(k);

  // The power-on clear; the calculator then shows a result ("0."), as after any operation.
  ClearKey(k);
  EndNumberEntry(k);
  k.changes.TouchAll();
}

void FormUnload(Korva& k) {
  WriteContinuousMemory(k);
  SaveConfiguration(k);
  CompactIniFile(k);
  RemovePrivateTempFolder(k);
}

ShellSaved SaveShellState(const Korva& k) { return k.shell; }

void RestoreShellState(Korva& k, const ShellSaved& saved) {
  static_cast<ShellSaved&>(k.shell) = saved;
  // The width and height modes lay the window out anew.
  k.changes.TouchAll();
}

}  // namespace korva
