#include "shell/startup.h"

#include "base/text_codec.h"
#include "config/load_configuration.h"
#include "config/paths.h"
#include "config/settings_store.h"
#include "instructions/mnemonic_table.h"
#include "machine/number_entry.h"
#include "program/program_memory.h"
#include "core/korva.h"
#include "skins/skin_loader.h"

namespace korva {

namespace {

// Finds the switch in any letter case; when present, takes it out of the text.
bool TakeSwitch(std::string& text, const std::string& sw) {
  const std::size_t p = UpperAscii(text).find(sw);
  if (p == std::string::npos) return false;
  text = Trim(text.substr(0, p) + text.substr(p + sw.size()));
  return true;
}

}  // namespace

CommandLine ParseCommandLine(const std::string& commandLine) {
  CommandLine cl;
  std::string text = Trim(commandLine);
  if (text.empty()) return cl;
  constexpr WindowWidth kWidths[] = {WindowWidth::Full, WindowWidth::Medium, WindowWidth::CalculatorOnly};
  for (int w = 0; w <= 2; ++w)
    if (TakeSwitch(text, "/W" + std::to_string(w))) cl.WidthMode = kWidths[w];
  if (TakeSwitch(text, "/H0")) cl.ScreenHeightMode = ScreenHeight::H600;
  if (TakeSwitch(text, "/H1")) cl.ScreenHeightMode = ScreenHeight::H680;
  if (TakeSwitch(text, "/TI59")) cl.Model = "9";
  if (TakeSwitch(text, "/TI58")) cl.Model = "8";
  if (TakeSwitch(text, "/I")) cl.StartMinimised = true;

  text = Trim(text);
  if (!text.empty() && text.find('"') != std::string::npos) {
    // A quoted path: drop the first character and cut before the next quote.
    text = text.substr(1);
    const std::size_t q = text.find('"');
    if (q != std::string::npos) text = text.substr(0, q);
  }
  cl.ProgramFile = text;
  return cl;
}

void StartUp(Korva& k) {
  ChooseDataFolder(k);
  ResolveTempFolder(k);
  ExtractPackagedResources(k, "*");
  InitResourceFolders(k);

  // The defaults are the state's own (its member initialisers: program memory starts
  // cleared); the settings then change what they name.
  MarkAllKeysOperable(k);

  k.shell.DecimalSeparator = k.config.env.LocaleDecimalSeparator;

  LoadConfiguration(k);

  ApplySkinIndicatorColours(k);
  ListSkins(k, k.skins.SkinName);
}

void FormLoad(Korva& k, const std::string& commandLine) {
  StartUp(k);
  LoadMnemonicTable(k);
  ApplySkin(k);

  const CommandLine cl = ParseCommandLine(commandLine);
  if (cl.WidthMode) k.shell.WidthMode = *cl.WidthMode;
  if (cl.ScreenHeightMode) k.shell.ScreenHeightMode = *cl.ScreenHeightMode;
  if (!cl.Model.empty()) {
    // The model chosen anew starts with its default partition.
    k.program.partition = Partition{};
    k.program.partition.CalculatorModel = cl.Model;
  }
  k.shell.StartMinimised = cl.StartMinimised;
  if (!cl.ProgramFile.empty()) k.shell.ProgramFilePath = cl.ProgramFile;

  // The power-on clear; the calculator then shows a result ("0."), as after any operation.
  ClearKey(k);
  EndNumberEntry(k);
  k.changes.TouchAll();
}

void FormUnload(Korva& k) { RemovePrivateTempFolder(k); }

ShellSaved SaveShellState(const Korva& k) { return k.shell; }

void RestoreShellState(Korva& k, const ShellSaved& saved) {
  static_cast<ShellSaved&>(k.shell) = saved;
  // The width and height modes lay the window out anew.
  k.changes.TouchAll();
}

}  // namespace korva
