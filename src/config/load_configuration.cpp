#include "config/load_configuration.h"

#include "base/guarded.h"
#include "base/number_rules.h"
#include "base/text_codec.h"
#include "config/migration.h"
#include "config/parameters_panel.h"
#include "config/paths.h"
#include "config/settings_keys.h"
#include "config/settings_store.h"
#include "config/sounds.h"
#include "config/trace_settings.h"
#include "core/korva.h"

namespace korva {
namespace {

// Where the reader's open and save buttons stand without and with the "with the data" box.
constexpr int kCardButtonsTop = 660;
constexpr int kCardButtonsTopWithData = 550;
// Where the search panel rises to before its own place is read.
constexpr int kSearchPanelTop = 180;

class SettingsReader {
 public:
  // Every key of the catalogue is read now, one reading of the store per section: the key
  // store is a file read whole at every reading, and a load reads a hundred keys.
  SettingsReader(Korva& k, std::string store) : k_(k), store_(std::move(store)) {
    const auto keys = SettingKeys();
    stored_.assign(keys.size(), std::string());
    for (std::size_t first = 0; first < keys.size();) {
      std::size_t end = first;
      std::vector<std::string> names;
      while (end < keys.size() && std::string_view(keys[end].section) == keys[first].section)
        names.emplace_back(keys[end++].key);
      std::vector<std::string> values = ReadConfigValues(k, store_, keys[first].section, names);
      for (std::size_t i = first; i < end; ++i) stored_[i] = std::move(values[i - first]);
      first = end;
    }
  }

  const std::string& Store() const { return store_; }

  // The key's text as the store held it when the load began.
  std::string Stored(const char* section, const char* key) const {
    const SettingKey* row = FindSettingKey(section, key);
    return row ? stored_[Index(*row)] : ReadConfigValue(k_, store_, section, key);
  }

  SettingValue Read(const char* section, const char* key, const std::string& current = "") const {
    const SettingKey* row = FindSettingKey(section, key);
    if (!row) return ReadSetting(k_, store_, section, key, current);
    return ReadSetting(k_, *row, stored_[Index(*row)], current);
  }

  // Every key of the catalogue as its rule reads it, for the keys that no variable holds.
  std::vector<std::string> AsLoaded() const {
    const auto keys = SettingKeys();
    std::vector<std::string> loaded(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) loaded[i] = ReadSetting(k_, keys[i], stored_[i]).text;
    return loaded;
  }
  bool Flag(const char* section, const char* key) const { return Read(section, key).flag; }
  std::string Text(const char* section, const char* key) const { return Read(section, key).text; }

  // A number for a variable that already holds `current`: an absent or non-numeric text
  // gives the key's default, while a number the variable cannot hold (outside the rule's
  // range) keeps `current`, as a step that fails keeps what it had.
  double Number(const char* section, const char* key, double current) const {
    const SettingValue v = Read(section, key);
    if (!v.isDefault) return v.number;
    return ParseLocaleNumber(Trim(Stored(section, key)), k_.shell.DecimalSeparator) ? current : v.number;
  }
  int Whole(const char* section, const char* key, int current) const {
    return static_cast<int>(Number(section, key, current));
  }

 private:
  static std::size_t Index(const SettingKey& row) {
    return static_cast<std::size_t>(&row - SettingKeys().data());
  }

  Korva& k_;
  std::string store_;
  std::vector<std::string> stored_;  // by the catalogue's order
};

// Step 2: the paper. A name or size the paper cannot take leaves it in Courier 12.
void LoadPaper(Korva& k, const SettingsReader& r) {
  PaperFont& paper = k.printer.paper.Tape.Font;
  paper.Name = r.Text("PC100", "Font");
  const SettingValue size = r.Read("PC100", "Size");
  paper.Size = PaperFontSizeShown(size.number)
                   ? size.number
                   : ParseLocaleNumber(FindSettingKey("PC100", "Size")->defaultValue, '.').value_or(12);
  paper.TextColor = r.Read("PC100", "TextColor").AsColour();
  paper.PaperColor = r.Read("PC100", "PaperColor").AsColour();
  paper.Bold = r.Flag("PC100", "Bold");
  paper.Italic = r.Flag("PC100", "Italic");
  k.printer.PrinterFixedFontsOnly = r.Flag("PC100", "OnlyFixed");
  k.themes.InstallThemeFonts = r.Flag("PC100", "InstallFonts");
  k.changes.Touch(View::Paper);
}

// Step 3: the theme's file, when there is one, is applied in full.
void LoadTheme(Korva& k, const SettingsReader& r) {
  k.themes.ThemeName = r.Text("Apparence", "Theme");
  const std::string theme = k.themes.ThemeName;
  CallHook(k.hooks.LoadThemeFile, k, std::string_view(theme));
}

WindowWidth WidthModeOf(int stored) {
  switch (stored) {
    case 1: return WindowWidth::Medium;
    case 2: return WindowWidth::CalculatorOnly;
    default: return WindowWidth::Full;
  }
}

// Step 4: the entry mode, the skins' choices and the layouts.
void LoadParameters(Korva& k, const SettingsReader& r) {
  k.program.PauseMs = ClampWaitMs(r.Read("Parametres", "Pause").number);
  k.machine.CalcMode = EntryModeFromName(r.Read("Parametres", "Mode", EntryModeName(k.machine.CalcMode)).text);
  if (k.machine.CalcMode == EntryMode::Aos) k.machine.display.LabelRPN.Visible = false;
  SkinsState& s = k.skins;
  s.ModeAuto = r.Flag("Parametres", "ModeAuto");
  s.PreviewSkins = r.Flag("Parametres", "PreviewSkins");
  s.ColoursFromIni = r.Text("Parametres", "ChoixCoul") == "Ini";
  // The taller layout serves any height but 600.
  k.shell.ScreenHeightMode = r.Read("Parametres", "Ecran").AsInt() == 600 ? ScreenHeight::H600 : ScreenHeight::H680;
  k.shell.WidthMode = WidthModeOf(r.Read("Parametres", "Largeur").AsInt());
  k.changes.Touch(View::Display);
}

// Step 5: the colours of the face, the display's digits, the panels, the label strip and
// the window.
void LoadColours(Korva& k, const SettingsReader& r) {
  SkinsState& s = k.skins;
  s.KeyFrameColour = s.IniKeyFrameColour = r.Read("Apparence", "Couleur1").AsColour();
  s.UserKeyLabelColour = s.IniUserKeyLabelColour = r.Read("Apparence", "Couleur2").AsColour();
  s.IndicatorColour = s.IniIndicatorColour = r.Read("Apparence", "Couleur3").AsColour();
  s.KeyCodeColour = s.IniKeyCodeColour = r.Read("Apparence", "Couleur4").AsColour();
  // An empty name is the default set: the digit-set loader shows red for it.
  s.glyphs.DigitSetName = s.glyphs.IniDigitSetName = r.Text("Apparence", "Diodes");
  s.TexteHlp.ForeColor = r.Read("Apparence", "HlpCoul1").AsColour();
  s.TexteHlp.BackColor = r.Read("Apparence", "HlpCoul2").AsColour();
  s.Etiq.FillColor = r.Read("Apparence", "LblCoul1").AsColour();
  s.Etiq.BackColor = r.Read("Apparence", "LblCoul2").AsColour();
  s.Etiq.ForeColor = r.Read("Apparence", "LblCoul3").AsColour();
  s.ImgFond.BackColor = r.Read("Apparence", "Fond").AsColour();
  k.changes.Touch(View::Face);
}

// Step 6: the wallpaper.
void LoadWallpaper(Korva& k, const SettingsReader& r) { SetWallpaper(k, r.Text("Apparence", "Wallpaper")); }

// Step 8: where the window opens.
void LoadWindowPlace(Korva& k, const SettingsReader& r) {
  WindowStartPlace& place = k.config.WindowAtStart;
  place.Top = r.Number("Parametres", "Top", place.Top);
  const SettingValue left = r.Read("Parametres", "Left");
  if (!left.isDefault) {
    place.Left = left.number;
  } else if (!ParseLocaleNumber(Trim(r.Stored("Parametres", "Left")), k.shell.DecimalSeparator)) {
    place.Left.reset();
  }
}

// Step 9: the button pictures and the advance button's side.
void LoadButtons(Korva& k, const SettingsReader& r) {
  ButtonImages& b = k.themes.buttons;
  auto picture = [&](const char* key, std::string& image) {
    const std::string stored = r.Text("Boutons", key);
    image = stored.empty() ? std::string() : ResolveResourcePath(k, stored, kButtons);
  };
  picture("Module", b.ModuleButtonImage);
  picture("Config", b.ConfigButtonImage);
  picture("TILogo", b.LogoButtonImage);
  picture("Son1", b.SoundOnImage);
  picture("Son2", b.SoundOffImage);
  picture("Cut", b.CutButtonImage);
  picture("Stop", b.StopButtonImage);
  picture("Trace", b.TraceButtonImage);
  picture("Advance", b.AdvanceButtonImage);
  k.shell.layout.AdvanceButtonLeft = r.Text("Boutons", "PositAdv") != "R";
  picture("On", b.OnSwitchImage);
  picture("Off", b.OffSwitchImage);
  CallHook(k.hooks.LoadButtonImages, k);
}

// Step 11: the plotter, module code, reload question and the reader's data box.
void LoadCardAndProgramOptions(Korva& k, const SettingsReader& r) {
  k.printer.PlotterLineWidth = r.Whole("Parametres", "Trait", k.printer.PlotterLineWidth);
  k.program.ModuleCodeVisible = r.Flag("Parametres", "VoirPGM");
  k.files.AskReloadAfterEdit = r.Flag("Parametres", "QuestionMaj");
  SkinsState& s = k.skins;
  s.CardDataOffered = r.Flag("Parametres", "AvecDatas");
  PlaceCardDrawerButtons(k);
  k.changes.Touch(View::Listing);
}

// Step 14: the skin's name and the printer's picture.
void LoadSkinAndPrinter(Korva& k, const SettingsReader& r) {
  k.skins.SkinName = r.Text("Apparence", "Skin");
  const std::string stored = Trim(r.Stored("Apparence", "Printer"));
  k.config.PrinterPaperImage = r.Text("Apparence", "Printer");
  // The built-in picture is unpacked for the printer to show.
  if (stored.empty()) ExtractPackagedResources(k, "IMPR.BMP");
  EnsurePrinterImage(k);
  k.changes.Touch(View::Face);
}

// Step 15: the slides, the third layer, the model and OP 17.
void LoadMachineOptions(Korva& k, const SettingsReader& r) {
  k.shell.SlideSpeed = r.Whole("Parametres", "Vitesse", k.shell.SlideSpeed);
  k.keyboard.ThirdLayerShown = r.Flag("Parametres", "3rd");
  k.program.partition.CalculatorModel = r.Text("Parametres", "Calc");
  k.files.Op17Auto = r.Text("Parametres", "OP17") == "A";
  k.changes.Touch(View::Title);
}

// Step 16: the card's pictures and labels.
void LoadCardOptions(Korva& k, const SettingsReader& r) {
  k.docs.ShowCardPicture = r.Flag("Carte", "ImgLeft");
  CallHook(k.hooks.ShowCardLabelsOnCalculator, k, k.skins.CardLabelsOnCalculator);
  k.docs.ShowProgramPicture = r.Flag("Carte", "ImgRight");
  CallHook(k.hooks.ShowCardLabelsOnCalculator, k, k.skins.CardLabelsOnCalculator);
  k.skins.CardLabelsOnCalculator = r.Flag("Carte", "Calculatrice");
  CallHook(k.hooks.ShowCardLabelsOnCalculator, k, k.skins.CardLabelsOnCalculator);
}

// Step 19: the parts of the window the SHIFT ALT toggles hide; "View all" stays ticked only
// while the five parts all show.
void LoadVisibility(Korva& k, const SettingsReader& r) {
  WindowLayout& l = k.shell.layout;
  SkinsState& s = k.skins;
  l.ViewAllChecked = true;
  l.DocEditButtonOff = !r.Flag("Apparence", "VoirGenHlp");

  const bool logo = r.Flag("Apparence", "VoirLogo");
  l.TIlogo.Visible = l.LogoShown = logo;

  const bool panel = r.Flag("Apparence", "VoirPanneau");
  s.Panneau.Visible = panel;
  l.PanelSwitchedOff = !panel;

  const bool module = r.Flag("Apparence", "VoirModule");
  s.Module.Visible = s.Module.Enabled = s.Config2.Visible = module;

  const bool reader = r.Flag("Apparence", "VoirReader");
  s.carte.Visible = s.carte.Enabled = reader;
  s.carte2.Visible = reader && s.carte2.Enabled;
  if (reader) CallHook(k.hooks.LayoutCardReaderSlot, k);

  const bool speaker = r.Flag("Apparence", "VoirSon");
  k.config.sounds.SpeakerShown = speaker;

  if (!(logo && panel && module && reader && speaker)) l.ViewAllChecked = false;
  k.changes.Touch(View::Face);
  k.changes.Touch(View::Panels);
}

// Step 20: the search button and its panel.
void LoadSearchPlaces(Korva& k, const SettingsReader& r) {
  ProgramListing& listing = k.program.listing;
  listing.Chercher.Left = r.Whole("Positions", "Chercher_btn_left", listing.Chercher.Left);
  listing.Chercher.Top = r.Whole("Positions", "Chercher_btn_top", listing.Chercher.Top);
  listing.Fcher.Top = kSearchPanelTop;
  listing.Fcher.Left = r.Whole("Positions", "Chercher_panel_left", listing.Fcher.Left);
  listing.Fcher.Top = r.Whole("Positions", "Chercher_panel_top", listing.Fcher.Top);
  k.changes.Touch(View::Listing);
}

}  // namespace

void LoadConfiguration(Korva& k) {
  MigrateConfigStore(k);
  const SettingsReader r(k, GetConfigStore(k));
  k.config.SettingsAsLoaded = r.AsLoaded();

  LoadPaper(k, r);
  LoadTheme(k, r);
  LoadParameters(k, r);
  LoadColours(k, r);
  Guarded([&] { LoadWallpaper(k, r); });
  Guarded([&] { CallHook(k.hooks.ApplyThemePanelColours, k); });
  Guarded([&] { LoadWindowPlace(k, r); });
  Guarded([&] { LoadButtons(k, r); });
  Guarded([&] { k.shell.TempoMs = ClampWaitMs(r.Number("Special", "Tempo", k.shell.TempoMs)); });
  Guarded([&] { LoadCardAndProgramOptions(k, r); });
  Guarded([&] {
    PrintFileSettings& printFile = k.printer.paper.PrintFile;
    const PrintFileSettings before = printFile;
    printFile.EraseLogOnCut = r.Flag("FicPrt", "EffaceFic");
    printFile.PrinterFileFolder = r.Text("FicPrt", "RepFic");
    printFile.PrinterFileName = r.Text("FicPrt", "NomFic");
    // Another print file: a failure to write it is news again.
    if (printFile.PrinterFileFolder != before.PrinterFileFolder || printFile.PrinterFileName != before.PrinterFileName)
      k.printer.paper.FileFailure = {};
  });
  Guarded([&] {
    k.program.ExtendedLrn = r.Flag("Parametres", "LRNétendu");
    k.program.ShowComments = r.Flag("Parametres", "Commentaires");
    k.config.LanguageCode = r.Text("Parametres", "Langue");
    k.changes.Touch(View::Listing);
  });
  Guarded([&] { LoadSkinAndPrinter(k, r); });
  Guarded([&] { LoadMachineOptions(k, r); });
  Guarded([&] { LoadCardOptions(k, r); });
  // The sound files, the speaker switch ([Parametres] Son) and its icon.
  Guarded([&] { LoadSoundSettings(k, r.Store()); });
  Guarded([&] { LoadTraceSettings(k, r.Store()); });
  Guarded([&] { LoadVisibility(k, r); });
  Guarded([&] { LoadSearchPlaces(k, r); });
  Guarded([&] { CallHook(k.hooks.LoadModuleList, k); });
}

void SetWallpaper(Korva& k, const std::string& name) {
  SkinsState& s = k.skins;
  const std::string stored = Trim(name);
  if (stored.empty()) {
    s.WallpaperFile.clear();
    s.ImgFond.Picture.clear();
  } else {
    s.WallpaperFile = ResolveResourcePath(k, stored, kWallpapers);
    if (FileExists(s.WallpaperFile)) s.ImgFond.Picture = s.WallpaperFile;
  }
  k.changes.Touch(View::Face);
}

void PlaceCardDrawerButtons(Korva& k) {
  SkinsState& s = k.skins;
  s.Cde_Ouvrir.Top = s.Cde_Enreg.Top = s.CardDataOffered ? kCardButtonsTopWithData : kCardButtonsTop;
  s.Frame3.Visible = s.Check1.Visible = s.CardDataOffered;
  k.changes.Touch(View::Face);
}

}  // namespace korva
