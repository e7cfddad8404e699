// The state of the config subsystem of one calculator.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "config/language_state.h"
#include "config/panel_colours_state.h"
#include "config/parameters_panel_state.h"
#include "config/resource_archive_cache.h"
#include "config/sounds.h"
#include "config/trace_settings.h"

namespace korva {

class KeyStore;

// The desktop around the program, as main reads it from the process (EnvironmentFromProcess
// in config/environment.h) or a test sets it. Folders are native paths without a trailing
// "/".
struct ConfigEnvironment {
  // The folder of the korva binary and of korva.img.
  std::string ProgramFolder;
  // $XDG_CONFIG_HOME, else ~/.config: where the bare name "korva.ini" lives and where the
  // key store (our registry) is kept. It also stands for %SystemRoot% and %WINDIR%.
  std::string UserConfigFolder;
  // $XDG_DATA_HOME/Korva, else ~/.local/share/Korva: the data folder when the program
  // folder cannot be written (the place of %APPDATA%\Korva).
  std::string UserDataFolder;
  // $TMPDIR, else /tmp: shared by every user, so nothing is put there under a fixed name.
  std::string SystemTempFolder;
  // $XDG_RUNTIME_DIR (private to the user), or empty.
  std::string RuntimeFolder;
  // The user's fonts and documents folders (the values "Fonts" and "Personal" of the
  // shell folders key).
  std::string FontsFolder;
  std::string DocumentsFolder;
  // The locale's decimal separator ("." when the locale gives none).
  char LocaleDecimalSeparator = '.';
  // The size of the screen the window opens on, in pixels; 0 when unknown (no screen).
  int ScreenWidthPx = 0;
  int ScreenHeightPx = 0;
};

// Where packed resources are unpacked, as [Special] TempDir names it.
enum class TempFolderMode : unsigned char {
  Private,    // anything but the two names below: a private per-user folder
  Local,      // "Local": the folder TempDir in the data folder
  Temporary,  // "Temporary": the same folder
};
constexpr bool InDataFolder(TempFolderMode mode) { return mode != TempFolderMode::Private; }

// The main window as the window layer reports it when it closes, in twips; the settings
// keep its place only when it was shown in its normal state.
struct WindowPlacement {
  bool Known = false;   // the window layer has reported it
  bool Normal = true;   // neither minimised nor maximised
  int Top = 0;
  int Left = 0;
  int Width = 0;
  int Height = 0;
  int ScreenWidth = 0;
  int ScreenHeight = 0;
};

// Where the main window opens, as the settings keep it (twips).
struct WindowStartPlace {
  double Top = 0;
  std::optional<double> Left;

  bool operator==(const WindowStartPlace&) const = default;
};

// A state file that was there but could not be read or understood, and where it was moved
// (config/kept_files.h); copy is "" when it could not be moved.
struct KeptAsideFile {
  std::string path;
  std::string copy;
  StateFileProblem problem = StateFileProblem::None;
};

// What the settings keep of the config subsystem (SaveConfigState, config/config_saved.h).
struct ConfigSaved {
  // [Special] TempDir.
  TempFolderMode TempDirMode = TempFolderMode::Private;
  // [Apparence] Printer: the stored name of the printer's picture.
  std::string PrinterPaperImage;
  // [Trace].
  TraceSettings trace;
  // [Sons] and the speaker switch.
  SoundSettings sounds;
  // [Parametres] Langue: the two-letter code of the language file korva<code>.lan.
  std::string LanguageCode;
};

// The saved state and what start-up works out from the desktop for this session.
struct ConfigState : ConfigSaved {
  ConfigEnvironment env;

  // The folder of korva.ini, Korva.Mem, korva.log, RAVuvo.ini and, by default, of the
  // resource folders.
  std::string DataFolder;
  // Where packed resources are unpacked (PlaceTempFolder, config/settings_store.h).
  std::string TempFolder;
  // The ini path the last GetConfigStore worked out: <DataFolder>/korva.ini, or the bare
  // name "korva.ini".
  std::string IniFilePath;
  // The ten resource folders by ResourceFolderKind, 1..10 (index 0 unused).
  std::array<std::string, 11> ResourceFolders;

  // The private temporary folder of mode Private once made, and whether it is a throw-away
  // one of this run (made with mkdtemp; removed by RemovePrivateTempFolder).
  std::string PrivateTempFolder;
  bool PrivateTempFolderIsOwn = false;
  // korva.img as the unpackings read it, kept open between them.
  ResourceArchiveCache resourceArchive;

  // The text of every catalogue key as the last load read it (SettingKeys() order): what
  // the exit writes back for a setting that no variable of the calculator holds.
  std::vector<std::string> SettingsAsLoaded;
  WindowPlacement WindowAtExit;
  // [Parametres] Top and Left: where the main window opens (twips); no Left: centred
  // across the screen.
  WindowStartPlace WindowAtStart;
  // The captions the language files gave (ApplyLanguageFile, shell/apply_language.h).
  LanguageCaptions language;
  // The language list of the parameters page (Combo2): the two-letter codes of the
  // language files there are, in alphabetical order.
  std::vector<std::string> LanguageCodes;

  // Page 2 of the parameters panel and the panel-colour tool buttons.
  ColourPageState colourPage;
  PanelColourTools colourTools;

  // A settings write has failed and the user has been told (once a run).
  bool WriteFailureReported = false;
  // While set (the exit), a failed settings write is only noted: the exit reports it once
  // everything is saved. FailedWritePath: the file the last failed write could not reach.
  bool HoldWriteReports = false;
  std::string FailedWritePath;
  // The state files kept aside during this start, for its one notice.
  std::vector<KeptAsideFile> KeptAside;
  // The pages of the parameters panel.
  ParametersPanelPages panel;

  // The key store as last read (config/key_store.h): its file's bytes and what they parse
  // to. A start asks it for a hundred values; the file is read at every query, and parsed
  // again only when its bytes differ from the last reading.
  struct KeyStoreReading {
    std::string path;
    std::string bytes;
    std::shared_ptr<const KeyStore> store;
  };
  mutable KeyStoreReading keyStoreRead;
  // What a SettingsReadScope (config/settings_store.h) holds while it lives: the answer of
  // GetConfigStore for these two folders, and the key store as its file was read.
  struct HeldSettings {
    int depth = 0;
    bool storeKnown = false;
    std::string dataFolder, userConfigFolder, iniFilePath, store;
    std::string keyStorePath;
    std::shared_ptr<const KeyStore> keyStore;
  };
  mutable HeldSettings held;
};

}  // namespace korva
