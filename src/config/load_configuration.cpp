#include "config/load_configuration.h"

#include "config/paths.h"
#include "config/settings_keys.h"
#include "config/settings_store.h"
#include "config/sounds.h"
#include "config/trace_settings.h"
#include "core/korva.h"

namespace korva {

void LoadConfiguration(Korva& k) {
  const std::string store = GetConfigStore(k);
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

void SaveConfiguration(Korva& k) {
  SaveSoundSettings(k, GetConfigStore(k));
  SaveTraceSettings(k);
}

}  // namespace korva
