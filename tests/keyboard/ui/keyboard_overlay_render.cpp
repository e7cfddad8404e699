// The key codes painted over the keyboard, offscreen, in the key-code colour, and gone again
// after a second ALT N.
#include <QtTest>

#include "core/korva.h"
#include "keyboard/keyboard_overlays.h"
#include "platform/twips.h"
#include "skins/ui/calculator_face.h"
#include "support/face_clicks.h"

namespace {

int Distance(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

}  // namespace

class KeyboardOverlayRender : public QObject {
  Q_OBJECT
 private slots:
  void keyCodesArePaintedOverTheKeys() {
    korva::testing::ShownWindow shown;
    // Pure green (0x00BBGGRR), found nowhere on the face.
    QVERIFY(shown.Open([](korva::Korva& k) { k.skins.KeyCodeColour = 0x00FF00; }));
    korva::Korva& k = *shown.calculator;
    korva::KorvaWindow& window = *shown.window;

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
    shown.Close();
  }
};

QTEST_MAIN(KeyboardOverlayRender)
#include "keyboard_overlay_render.moc"
