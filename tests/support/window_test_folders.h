// What the window tests of the choosers and the skin windows share: a calculator whose
// folders all lie under a test folder of its own, and pictures of one colour to show.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QtTest>

#include <filesystem>

#include "core/korva.h"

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

// A picture of one colour, written in the format given.
inline void WriteColourPicture(const std::filesystem::path& path, int width, int height, QColor colour,
                               const char* format = "BMP") {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(colour);
  QVERIFY(image.save(QString::fromStdString(path.string()), format));
}

}  // namespace korva::testing
