/*
 * Turns the running program's state into setting texts and writes them in one pass to the store
 * that GetConfigStore names. SaveConfiguration queues section, key and value in a SettingsWriter,
 * and nothing is written until the WriteConfigValues call at its end. A value that no variable can
 * supply is queued as the load read it, through AsLoaded. Saving also empties the temporary folder
 * when the mode asks for it, so it is a step of the exit and not a harmless snapshot.
 * CompactIniFile works apart from that list: it tidies the text of the ini file, then deletes the
 * obsolete keys from the registry values.
 */
#include "config/save_configuration.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "base/file_io.h"
#include "base/number_rules.h"
#include "base/text_codec.h"
#include "config/ini_file.h"
#include "config/paths.h"
#include "config/settings_keys.h"
#include "config/settings_store.h"
#include "config/sounds.h"
#include "config/trace_settings.h"
#include "core/korva.h"

namespace korva {
namespace {

// Sizes the key table in PutModules and the padded name list alike, so a change here needs the
// table extended with it.
constexpr int kModuleKeys = 16;

// The writes of the exit, in order.
class SettingsWriter {
 public:
  explicit SettingsWriter(Korva& k) : k_(k) {}

  // Entries keep the order of the calls; a key put twice is queued twice.
  void Put(const char* section, const char* key, std::string value) {
    writes_.push_back({section, key, std::move(value)});
  }
  // The explicit std::string matters here and at the callers: a bare const char* converts to bool
  // in preference to std::string, so a text literal would be stored as a flag.
  void Put(const char* section, const char* key, bool flag) { Put(section, key, std::string(OuiNon(flag))); }
  // An int argument fits bool and long equally well and does not compile, which is why callers
  // cast their numbers to long.
  void Put(const char* section, const char* key, long number) { Put(section, key, std::to_string(number)); }
  // A setting that no variable holds yet: the text the load read.
  void Keep(const char* section, const char* key) { Put(section, key, AsLoaded(section, key)); }

  // The load's texts run parallel to the key table, so the row's distance from the table's start
  // is the index: the row at position 12 reads loaded[12]. A key missing from the table gives an
  // empty text; a list too short, as when nothing was loaded, gives the row's default.
  std::string AsLoaded(const char* section, const char* key) const {
    const SettingKey* row = FindSettingKey(section, key);
    if (!row) return "";
    const auto index = static_cast<std::size_t>(row - SettingKeys().data());
    const auto& loaded = k_.config.SettingsAsLoaded;
    return index < loaded.size() ? loaded[index] : row->defaultValue;
  }

  // Handed out for changing, so that AppendTraceParameters can add its entries to the same list
  // and they go out in the same write.
  std::vector<IniWrite>& Writes() { return writes_; }

 private:
  Korva& k_;
  std::vector<IniWrite> writes_;
};

// Private has no name to store: the null result tells SaveConfiguration to keep the text that was
// loaded.
const char* TempDirName(TempFolderMode mode) {
  switch (mode) {
    case TempFolderMode::Local: return "Local";
    case TempFolderMode::Temporary: return "Temporary";
    case TempFolderMode::Private: break;
  }
  return nullptr;
}

// Goes by way of the full path, so that whichever form the name was held in,
// MakeStoredResourcePath decides the form that is stored. A blank name stays empty and is never
// resolved to a path.
std::string StoredPicture(Korva& k, const std::string& stored, int kind) {
  const std::string name = Trim(stored);
  if (name.empty()) return "";
  return MakeStoredResourcePath(k, ResolveResourcePath(k, name, kind), kind);
}

// A window that did not close in its normal state keeps the place it opened at.
void PutWindowPlace(Korva& k, SettingsWriter& w) {
  const WindowPlacement& p = k.config.WindowAtExit;
  if (!p.Known || !p.Normal) {
    const WindowStartPlace& start = k.config.WindowAtStart;
    const char separator = k.shell.DecimalSeparator;
    w.Put("Parametres", "Top", LocaleNumberText(start.Top, separator));
    // The left position is optional; when the start had none, an empty text is stored and not a
    // zero, which would be a real position.
    w.Put("Parametres", "Left", start.Left ? LocaleNumberText(*start.Left, separator) : std::string());
    return;
  }
  w.Put("Parametres", "Top", static_cast<long>(KeptOnScreen(p.Top, p.Height, p.ScreenHeight)));
  w.Put("Parametres", "Left", static_cast<long>(KeptOnScreen(p.Left, p.Width, p.ScreenWidth)));
}

// The module names fill their keys without a gap: an empty one moves to the end.
void PutModules(SettingsWriter& w) {
  // With "A" in Module1, nothing in Module2 and "B" in Module3, the result is "A", "B" and
  // fourteen empty names.
  std::vector<std::string> names;
  for (int i = 1; i <= kModuleKeys; ++i) {
    const std::string key = "Module" + std::to_string(i);
    std::string name = Trim(w.AsLoaded("Modules", key.c_str()));
    if (!name.empty()) names.push_back(std::move(name));
  }
  // At most sixteen names were collected, so this only pads. The empty texts are needed: they
  // overwrite the old keys at the end, where a moved name would otherwise appear twice.
  names.resize(kModuleKeys);
  for (int i = 1; i <= kModuleKeys; ++i) {
    // Static texts stay valid until the list is written, long after a key built inside the loop
    // would be gone.
    static constexpr const char* kKeys[kModuleKeys] = {"Module1",  "Module2",  "Module3",  "Module4",
                                                       "Module5",  "Module6",  "Module7",  "Module8",
                                                       "Module9",  "Module10", "Module11", "Module12",
                                                       "Module13", "Module14", "Module15", "Module16"};
    w.Put("Modules", kKeys[i - 1], names[static_cast<std::size_t>(i - 1)]);
  }
}

int WidthModeNumber(WindowWidth mode) {
  switch (mode) {
    case WindowWidth::Medium: return 1;
    case WindowWidth::CalculatorOnly: return 2;
    case WindowWidth::Full: break;
  }
  return 0;
}

}  // namespace

// Pulls a window that passes the far edge back until it just fits, then limits the result to zero.
// Start 1800, size 300, screen 1920 gives 1620; start -40 gives 0. A window larger than the
// screen, such as start 100 and size 2000 on 1920, comes to -80 and so ends at 0.
int KeptOnScreen(int start, int size, int screen) {
  if (start > 0 && start + size > screen) start = screen - size;
  return std::max(start, 0);
}

// Acts in Temporary mode only, and deletes by the archive's list of names instead of by what the
// folder holds, so files of other names survive, and with them the folder.
void RemoveTemporaryFolder(Korva& k) {
  const ConfigState& c = k.config;
  if (c.TempDirMode != TempFolderMode::Temporary || c.DataFolder.empty()) return;
  // Only the program's own folder, whatever TempFolder has come to hold.
  const std::string folder = JoinPath(c.DataFolder, "TempDir");
  if (c.TempFolder != folder) return;
  struct stat st {};
  // lstat does not follow links, so a link standing in the folder's place fails the directory
  // test. A folder owned by another user is left alone too.
  if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) return;

  std::vector<std::string> subfolders;
  // When the archive does not open, this list is empty and only the final rmdir is tried, which
  // succeeds only on an empty folder.
  for (const std::string& rel : UnpackedFilePaths(ResourceArchivePath(k))) {
    const std::string path = JoinPath(folder, rel);
    // A member in a sub-folder is removed only when no link stands on its way.
    bool throughLink = false;
    // Visits each parent of the member in turn: for "a/b/c.bmp" it checks "a", then "a/b". A
    // parent that does not exist also rules the member out.
    for (auto slash = rel.find('/'); slash != std::string::npos; slash = rel.find('/', slash + 1)) {
      const std::string sub = JoinPath(folder, rel.substr(0, slash));
      struct stat s {};
      if (::lstat(sub.c_str(), &s) != 0 || !S_ISDIR(s.st_mode)) throughLink = true;
      else subfolders.push_back(sub);
    }
    struct stat f {};
    // Only regular files are unlinked; a link or a folder under a member's name stays.
    if (!throughLink && ::lstat(path.c_str(), &f) == 0 && S_ISREG(f.st_mode)) ::unlink(path.c_str());
  }
  // Deepest first; a folder that still holds anything stays.
  std::sort(subfolders.begin(), subfolders.end(),
            [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  // A parent's path is always shorter than its child's, so sorting by length puts "a/b" before
  // "a". Folders shared by several members are listed repeatedly, and the later rmdir calls simply
  // fail.
  for (const std::string& sub : subfolders) ::rmdir(sub.c_str());
  ::rmdir(folder.c_str());
}

void SaveConfiguration(Korva& k) {
  const std::string store = GetConfigStore(k);
  SettingsWriter w(k);

  if (const char* name = TempDirName(k.config.TempDirMode)) w.Put("Special", "TempDir", std::string(name));
  else w.Keep("Special", "TempDir");
  RemoveTemporaryFolder(k);

  for (int kind = 1; kind <= 10; ++kind) {
    const char* key = ResourceFolderKey(kind);
    const std::string& folder = k.config.ResourceFolders[static_cast<std::size_t>(kind)];
    // A folder that was never set keeps its loaded name, so the stored one is not blanked.
    if (folder.empty()) w.Keep("Names", key);
    else w.Put("Names", key, StoredFolderName(k, folder));
  }

  const PaperFont& paper = k.printer.paper.Tape.Font;
  w.Put("PC100", "Font", paper.Name);
  w.Put("PC100", "Size", LocaleNumberText(paper.Size, k.shell.DecimalSeparator));
  w.Put("PC100", "TextColor", static_cast<long>(paper.TextColor));
  w.Put("PC100", "PaperColor", static_cast<long>(paper.PaperColor));
  w.Put("PC100", "Bold", paper.Bold);
  w.Put("PC100", "Italic", paper.Italic);
  w.Put("PC100", "OnlyFixed", k.printer.PrinterFixedFontsOnly);
  w.Put("PC100", "InstallFonts", k.themes.InstallThemeFonts);

  const SkinsState& s = k.skins;
  w.Put("Parametres", "Pause", static_cast<long>(k.program.PauseMs));
  w.Put("Parametres", "Mode", std::string(EntryModeName(k.machine.CalcMode)));
  w.Put("Parametres", "ModeAuto", s.ModeAuto);
  w.Put("Parametres", "PreviewSkins", s.PreviewSkins);
  w.Put("Parametres", "ChoixCoul", std::string(s.ColoursFromIni ? "Ini" : "Skin"));
  // Any mode other than H600 is stored as 680.
  w.Put("Parametres", "Ecran", static_cast<long>(k.shell.ScreenHeightMode == ScreenHeight::H600 ? 600 : 680));
  w.Put("Parametres", "Largeur", static_cast<long>(WidthModeNumber(k.shell.WidthMode)));

  // The colours as stored, not those a skin put in force.
  w.Put("Apparence", "Couleur1", static_cast<long>(s.IniKeyFrameColour));
  w.Put("Apparence", "Couleur2", static_cast<long>(s.IniUserKeyLabelColour));
  w.Put("Apparence", "Couleur3", static_cast<long>(s.IniIndicatorColour));
  w.Put("Apparence", "Couleur4", static_cast<long>(s.IniKeyCodeColour));
  w.Put("Apparence", "Diodes", s.glyphs.IniDigitSetName);
  w.Put("Apparence", "HlpCoul1", static_cast<long>(s.TexteHlp.ForeColor));
  w.Put("Apparence", "HlpCoul2", static_cast<long>(s.TexteHlp.BackColor));
  w.Put("Apparence", "LblCoul1", static_cast<long>(s.Etiq.FillColor));
  w.Put("Apparence", "LblCoul2", static_cast<long>(s.Etiq.BackColor));
  w.Put("Apparence", "LblCoul3", static_cast<long>(s.Etiq.ForeColor));
  w.Put("Apparence", "Wallpaper", StoredPicture(k, s.WallpaperFile, kWallpapers));

  PutWindowPlace(k, w);

  const WindowLayout& l = k.shell.layout;
  w.Put("Apparence", "Fond", static_cast<long>(s.ImgFond.BackColor));
  w.Put("Apparence", "Skin", Trim(s.SkinName));
  w.Put("Apparence", "Printer", StoredPicture(k, k.config.PrinterPaperImage, kPrinters));
  w.Put("Apparence", "Theme", Trim(k.themes.ThemeName));
  // The state holds a switched-off flag while the key says shown, hence the negation; VoirPanneau
  // below is turned round the same way.
  w.Put("Apparence", "VoirGenHlp", !l.DocEditButtonOff);
  w.Put("Apparence", "VoirLogo", l.LogoShown);
  w.Put("Apparence", "VoirPanneau", !l.PanelSwitchedOff);
  // Enabled, not shown: the narrower widths hide the module without switching it off.
  w.Put("Apparence", "VoirModule", s.Module.Enabled);
  w.Put("Apparence", "VoirSon", k.config.sounds.SpeakerShown);
  w.Put("Apparence", "VoirReader", s.carte.Enabled);

  w.Put("Parametres", "Vitesse", static_cast<long>(k.shell.SlideSpeed));
  w.Put("Parametres", "Trait", static_cast<long>(k.printer.PlotterLineWidth));
  w.Put("Parametres", "VoirPGM", k.program.ModuleCodeVisible);
  w.Put("Parametres", "QuestionMaj", k.files.AskReloadAfterEdit);
  w.Put("Parametres", "AvecDatas", s.CardDataOffered);

  const PrintFileSettings& printFile = k.printer.paper.PrintFile;
  w.Put("FicPrt", "EffaceFic", printFile.EraseLogOnCut);
  w.Put("FicPrt", "RepFic", printFile.PrinterFileFolder);
  w.Put("FicPrt", "NomFic", printFile.PrinterFileName);

  w.Put("Parametres", "LRNétendu", k.program.ExtendedLrn);
  w.Put("Parametres", "Commentaires", k.program.ShowComments);
  w.Put("Parametres", "Langue", k.config.LanguageCode);
  w.Put("Parametres", "Son", k.config.sounds.SoundOn);
  w.Put("Parametres", "3rd", k.keyboard.ThirdLayerShown);
  w.Put("Parametres", "Calc", "5" + k.program.partition.CalculatorModel);
  w.Put("Parametres", "OP17", std::string(k.files.Op17Auto ? "Auto" : "Non"));

  w.Put("Carte", "Calculatrice", s.CardLabelsOnCalculator);
  w.Put("Carte", "ImgLeft", k.docs.ShowCardPicture);
  w.Put("Carte", "ImgRight", k.docs.ShowProgramPicture);

  const ButtonImages& b = k.themes.buttons;
  w.Put("Boutons", "Module", StoredPicture(k, b.ModuleButtonImage, kButtons));
  w.Put("Boutons", "Config", StoredPicture(k, b.ConfigButtonImage, kButtons));
  w.Put("Boutons", "TILogo", StoredPicture(k, b.LogoButtonImage, kButtons));
  w.Put("Boutons", "Son1", StoredPicture(k, b.SoundOnImage, kButtons));
  w.Put("Boutons", "Son2", StoredPicture(k, b.SoundOffImage, kButtons));
  w.Put("Boutons", "Cut", StoredPicture(k, b.CutButtonImage, kButtons));
  w.Put("Boutons", "Stop", StoredPicture(k, b.StopButtonImage, kButtons));
  w.Put("Boutons", "Trace", StoredPicture(k, b.TraceButtonImage, kButtons));
  w.Put("Boutons", "Advance", StoredPicture(k, b.AdvanceButtonImage, kButtons));
  w.Put("Boutons", "PositAdv", std::string(l.AdvanceButtonLeft ? "L" : "R"));
  w.Put("Boutons", "On", StoredPicture(k, b.OnSwitchImage, kButtons));
  w.Put("Boutons", "Off", StoredPicture(k, b.OffSwitchImage, kButtons));

  for (int slot = 0; slot < kSoundSlots; ++slot)
    w.Put("Sons", SoundSlotKey(slot), k.config.sounds.SoundFiles[static_cast<std::size_t>(slot)]);

  for (const char* key : {"Sous-Repertoire", "Repertoire", "Chargé"}) w.Keep("Modules", key);
  PutModules(w);

  const TraceSettings& t = k.config.trace;
  w.Put("Trace", "Visible", t.TraceSwitchVisible);
  // Adds to the list directly, so it must come before WriteConfigValues.
  AppendTraceParameters(k, w.Writes());

  const ProgramListing& listing = k.program.listing;
  w.Put("Positions", "Chercher_btn_left", static_cast<long>(listing.Chercher.Left));
  w.Put("Positions", "Chercher_btn_top", static_cast<long>(listing.Chercher.Top));
  w.Put("Positions", "Chercher_panel_left", static_cast<long>(listing.Fcher.Left));
  w.Put("Positions", "Chercher_panel_top", static_cast<long>(listing.Fcher.Top));

  WriteConfigValues(k, w.Writes(), store);
}

// Does nothing when no ini file is set, found or readable, or when TidyIniText gives no result.
void CompactIniFile(Korva& k) {
  const std::string stored = k.config.IniFilePath;
  if (stored.empty()) return;
  const std::string path = FindExistingFile(IniFileFor(k, stored));
  if (path.empty()) return;
  const auto bytes = ReadWholeFile(path);
  if (!bytes) return;
  std::vector<IniKeyName> obsolete;
  const auto tidy = TidyIniText(*bytes, &obsolete);
  if (!tidy) return;
  // An unchanged text is not rewritten, yet its obsolete keys are still deleted below. A failed
  // write returns first, so the registry values are not removed while the file remains untidied.
  if (*tidy != *bytes && !WriteFileWhole(path, *tidy)) return;
  for (const IniKeyName& key : obsolete) DeleteConfigRegistryValue(k, key.section, key.key);
}

}  // namespace korva
