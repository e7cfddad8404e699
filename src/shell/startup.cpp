#include "shell/startup.h"

#include <algorithm>
#include <cctype>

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

std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

std::string Upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

// Finds the switch in any letter case; when present, takes it out of the text.
bool TakeSwitch(std::string& text, const std::string& sw) {
  const std::size_t p = Upper(text).find(sw);
  if (p == std::string::npos) return false;
  text = Trim(text.substr(0, p) + text.substr(p + sw.size()));
  return true;
}

}  // namespace

CommandLine ParseCommandLine(const std::string& commandLine) {
  CommandLine cl;
  std::string text = Trim(commandLine);
  if (text.empty()) return cl;
  for (int w = 0; w <= 2; ++w)
    if (TakeSwitch(text, "/W" + std::to_string(w))) cl.WidthMode = w;
  if (TakeSwitch(text, "/H0")) cl.ScreenHeightMode = 600;
  if (TakeSwitch(text, "/H1")) cl.ScreenHeightMode = 680;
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

  ClearProgramSteps(k, 0, 2004);

  // Defaults before the settings are read.
  k.machine.DecimalPointPosition = 99;
  k.machine.FixDigits = 99;
  k.shell.TempoMs = 500;
  k.shell.ScreenHeightMode = 600;
  MarkAllKeysOperable(k);
  auto& d = k.machine.display;
  d.Indicateur1.Caption.clear();
  d.Indicateur2.Caption.clear();
  d.Indicateur3.Caption.clear();

  k.shell.DecimalSeparator = k.config.env.LocaleDecimalSeparator;

  LoadConfiguration(k);

  ApplySkinIndicatorColours(k);
  ListSkins(k, k.skins.SkinName);
}

void FormLoad(Korva& k, const std::string& commandLine) {
  k.program.partition.LastProgramStep = 989;
  k.program.partition.LastDataRegister = 999;
  k.shell.LastModuleSlot = 15;
  k.shell.PanelOpenLeft = 6400;
  k.shell.PanelClosedLeft = 12900;
  k.shell.WideListingWidth = 7455;
  k.shell.PopupMenuOpen = "False";

  StartUp(k);
  LoadMnemonicTable(k);
  ApplySkin(k);

  const CommandLine cl = ParseCommandLine(commandLine);
  if (cl.WidthMode >= 0) k.shell.WidthMode = cl.WidthMode;
  if (cl.ScreenHeightMode >= 0) k.shell.ScreenHeightMode = cl.ScreenHeightMode;
  if (!cl.Model.empty()) {
    k.program.partition.CalculatorModel = cl.Model;
    k.program.partition.LastProgramStep = 989;
    k.program.partition.LastDataRegister = 999;
  }
  k.shell.StartMinimised = cl.StartMinimised;
  if (!cl.ProgramFile.empty()) k.shell.ProgramFilePath = cl.ProgramFile;

  // The power-on clear; the calculator then shows a result ("0."), as after any operation.
  ClearKey(k);
  EndNumberEntry(k);
}

void FormUnload(Korva& k) { RemovePrivateTempFolder(k); }

}  // namespace korva
