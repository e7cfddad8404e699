// The state of the config subsystem of one calculator.
#pragma once

#include <array>
#include <string>

namespace korva {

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
};

struct ConfigState {
  ConfigEnvironment env;

  // The folder of korva.ini, Korva.Mem, korva.log, RAVuvo.ini and, by default, of the
  // resource folders.
  std::string DataFolder;
  // Where packed resources are unpacked.
  std::string TempFolder;
  // "Local" or "Temporary" as stored, or "Windows" (a private per-user folder).
  std::string TempDirMode;
  // The ini path the last GetConfigStore worked out: <DataFolder>/korva.ini, or the bare
  // name "korva.ini".
  std::string IniFilePath;
  // The ten resource folders by ResourceFolderKind, 1..10 (index 0 unused).
  std::array<std::string, 11> ResourceFolders;
  // [Apparence] Printer: the stored name of the printer's picture.
  std::string PrinterPaperImage;

  // The private temporary folder of mode "Windows" once made, and whether it is a
  // throw-away one of this run (made with mkdtemp; removed by RemovePrivateTempFolder).
  std::string PrivateTempFolder;
  bool PrivateTempFolderIsOwn = false;
};

}  // namespace korva
