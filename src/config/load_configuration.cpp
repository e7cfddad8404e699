#include "config/load_configuration.h"

#include "config/paths.h"
#include "config/settings_keys.h"
#include "config/settings_store.h"
#include "config/sounds.h"
#include "config/trace_settings.h"
#include "core/korva.h"

namespace korva {
namespace {

// Every key of the catalogue as its rule reads it, one reading of the store per section.
void KeepSettingsAsLoaded(Korva& k, const std::string& store) {
  const auto keys = SettingKeys();
  std::vector<std::string>& loaded = k.config.SettingsAsLoaded;
  loaded.assign(keys.size(), std::string());
  RuleContext ctx;
  ctx.decimalSeparator = k.shell.DecimalSeparator;
  ctx.dataFolder = k.config.DataFolder;
  ctx.programFolder = k.config.env.ProgramFolder;
  for (std::size_t first = 0; first < keys.size();) {
    std::size_t end = first;
    std::vector<std::string> names;
    while (end < keys.size() && std::string_view(keys[end].section) == keys[first].section)
      names.emplace_back(keys[end++].key);
    const std::vector<std::string> stored = ReadConfigValues(k, store, keys[first].section, names);
    for (std::size_t i = first; i < end; ++i) loaded[i] = ApplyReadingRule(keys[i], stored[i - first], ctx).text;
    first = end;
  }
}

}  // namespace

void LoadConfiguration(Korva& k) {
  const std::string store = GetConfigStore(k);
  KeepSettingsAsLoaded(k, store);
  auto read = [&](const char* section, const char* key, const std::string& current = "") {
    return ReadSetting(k, store, section, key, current);
  };

  k.shell.TempoMs = read("Special", "Tempo").AsInt();
  k.program.PauseMs = read("Parametres", "Pause").AsInt();
  k.machine.CalcMode = EntryModeFromName(read("Parametres", "Mode", EntryModeName(k.machine.CalcMode)).text);
  k.config.LanguageCode = read("Parametres", "Langue").text;

  k.skins.SkinName = read("Apparence", "Skin").text;
  const SettingValue diodes = read("Apparence", "Diodes");
  if (!diodes.text.empty()) {
    k.skins.glyphs.DigitSetName = diodes.text;
    k.skins.glyphs.IniDigitSetName = diodes.text;
  }

  k.config.PrinterPaperImage = read("Apparence", "Printer").text;
  EnsurePrinterImage(k);

  // The paper's font and colours, and the print file.
  PaperFont& paper = k.printer.paper.Tape.Font;
  paper.Name = read("PC100", "Font").text;
  paper.Size = read("PC100", "Size").number;
  paper.TextColor = read("PC100", "TextColor").AsColour();
  paper.PaperColor = read("PC100", "PaperColor").AsColour();
  paper.Bold = read("PC100", "Bold").flag;
  paper.Italic = read("PC100", "Italic").flag;
  PrintFileSettings& printFile = k.printer.paper.PrintFile;
  printFile.EraseLogOnCut = read("FicPrt", "EffaceFic").flag;
  printFile.PrinterFileFolder = read("FicPrt", "RepFic").text;
  printFile.PrinterFileName = read("FicPrt", "NomFic").text;

  LoadSoundSettings(k, store);
  LoadTraceSettings(k, store);
}

}  // namespace korva
