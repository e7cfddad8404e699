// What the window tests of the choosers and the skin windows share: a calculator whose
// folders all lie under a test folder of its own, and pictures of one colour to show.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QtTest>

#include <filesystem>

#include "config/paths.h"
#include "core/korva.h"
#include "skins/skin_loader.h"

namespace korva::testing {

// The program, config, temporary, runtime and data folders under root, created, with the
// calculator's environment pointing at them (the per-user data folder is only named).
inline void PlaceCalculatorUnder(Korva& k, const std::filesystem::path& root) {
  ConfigEnvironment& env = k.config.env;
  env.ProgramFolder = (root / "program").string();
  env.UserConfigFolder = (root / "config").string();
  env.UserDataFolder = (root / "userdata").string();
  env.SystemTempFolder = (root / "tmp").string();
  env.RuntimeFolder = (root / "run").string();
  k.config.DataFolder = (root / "data").string();
  for (const char* d : {"program", "config", "tmp", "run", "data"}) std::filesystem::create_directories(root / d);
}

// A throw-away home for a start as main() makes it: the program (with the built program's
// korva.img), config, temporary, runtime and home folders under base. Returns the program
// folder.
inline std::filesystem::path MakeStartFolders(const std::filesystem::path& base) {
  namespace fs = std::filesystem;
  const fs::path program = base / "program";
  for (const char* d : {"program", "config", "tmp", "run", "home"}) fs::create_directories(base / d);
  fs::permissions(base / "run", fs::perms::owner_all, fs::perm_options::replace);
  fs::copy_file(fs::path(qEnvironmentVariable("KORVA_PROGRAM_DIR").toStdString()) / "korva.img",
                program / "korva.img", fs::copy_options::overwrite_existing);
  return program;
}

// The environment a start as main() makes it finds in a throw-away home under base, with
// the program folder (of korva.img) at program.
inline void PlaceStartUnder(Korva& k, const std::filesystem::path& base, const std::filesystem::path& program) {
  ConfigEnvironment& env = k.config.env;
  env.ProgramFolder = program.string();
  env.UserConfigFolder = (base / "config").string();
  env.UserDataFolder = (base / "home" / "Korva").string();
  env.SystemTempFolder = (base / "tmp").string();
  env.RuntimeFolder = (base / "run").string();
  env.DocumentsFolder = (base / "home").string();
}

// The built-in skin on the face: the program folder's archive unpacked into data's
// temporary folder, the skin, font and printer folders made there, and the skin applied.
inline void ApplyBuiltInSkinFrom(Korva& k, const std::string& programFolder, const std::filesystem::path& data) {
  k.config.env.ProgramFolder = programFolder;
  k.config.DataFolder = data.string();
  k.config.TempDirMode = TempFolderMode::Local;
  k.config.TempFolder = (data / "TempDir").string();
  for (int kind : {kSkins, kFonts, kPrinters}) {
    k.config.ResourceFolders[kind] = (data / ResourceFolderKey(kind)).string();
    std::filesystem::create_directories(k.config.ResourceFolders[kind]);
  }
  PreparePackagedResources(k);  // as the start leaves it: each member comes when asked for
  ApplySkin(k);
}

// A picture of one colour, written in the format given.
inline void WriteColourPicture(const std::filesystem::path& path, int width, int height, QColor colour,
                               const char* format = "BMP") {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(colour);
  QVERIFY(image.save(QString::fromStdString(path.string()), format));
}

}  // namespace korva::testing
