// The key codes painted over the keyboard of the built-in skin, offscreen, in the key-code
// colour, and gone again after a second ALT N.
#include <QtTest>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "config/paths.h"
#include "core/korva.h"
#include "keyboard/keyboard_overlays.h"
#include "platform/qt_host.h"
#include "platform/twips.h"
#include "shell/ui/korva_window.h"
#include "skins/skin_loader.h"
#include "skins/ui/calculator_face.h"

namespace fs = std::filesystem;

namespace {

int Distance(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

}  // namespace

class KeyboardOverlayRender : public QObject {
  Q_OBJECT
 private slots:
  void keyCodesArePaintedOverTheKeys() {
    const char* program = std::getenv("KORVA_PROGRAM_DIR");
    QVERIFY2(program, "KORVA_PROGRAM_DIR names the folder of korva.img");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    korva::QtHost host;
    korva::Korva k(host);
    const fs::path data = dir.path().toStdString();
    k.config.env.ProgramFolder = program;
    k.config.DataFolder = data.string();
    k.config.TempDirMode = korva::TempFolderMode::Local;
    k.config.TempFolder = (data / "TempDir").string();
    for (int kind : {korva::kSkins, korva::kFonts, korva::kPrinters}) {
      k.config.ResourceFolders[kind] = (data / korva::ResourceFolderKey(kind)).string();
      fs::create_directories(k.config.ResourceFolders[kind]);
    }
    korva::ExtractPackagedResources(k, "*");
    korva::ApplySkin(k);
    k.skins.KeyCodeColour = 0x00FF00;  // pure green (0x00BBGGRR), found nowhere on the face

    korva::KorvaWindow window(k, host);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The pixels around the code "42" of STO: its text starts at (1250, 2630) of the keyboard.
    const int left = korva::kPicture1Left + k.skins.Picture1c.Left + 1250;
    const int top = korva::kPicture1Top + k.skins.Picture1c.Top + 2630;
    const QRect around(korva::TwipsPoint(left, top), korva::TwipsSize(300, 250));
    auto inkPixels = [&] {
      window.face()->Sync();
      const QImage shot = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
      int n = 0;
      for (int y = around.top(); y <= around.bottom(); ++y) {
        for (int x = around.left(); x <= around.right(); ++x) n += Distance(shot.pixel(x, y), qRgb(0, 255, 0)) < 90;
      }
      return n;
    };

    QCOMPARE(inkPixels(), 0);
    korva::ToggleKeyCodeOverlay(k);
    QVERIFY2(inkPixels() > 5, "the key code is drawn in the key-code colour");
    korva::ToggleKeyCodeOverlay(k);
    QCOMPARE(inkPixels(), 0);
  }
};

QTEST_MAIN(KeyboardOverlayRender)
#include "keyboard_overlay_render.moc"
