// The display, drawn offscreen, follows what changes under it while the calculator is idle:
// the keyboard moved by a height change carries the lit lamps and the FIX figure with it,
// and a digit set chosen while a number shows keeps its decimal point. Set
// KORVA_GRAB_DISPLAY to a folder to keep the pictures of the window.
#include <QtTest>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "config/paths.h"
#include "core/korva.h"
#include "machine/display_text.h"
#include "platform/twips.h"
#include "shell/ui/korva_window.h"
#include "shell/window_layout.h"
#include "skins/led_glyphs.h"
#include "skins/skin_loader.h"
#include "skins/ui/calculator_face.h"
#include "machine/ui/display_widget.h"
#include "support/face_clicks.h"
#include "support/window_test_folders.h"

namespace fs = std::filesystem;

namespace {

int Distance(QColor a, QColor b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// The brightest pixel of a rectangle: how lit an LED picture is there.
int Brightest(const QImage& shot, const QRect& r) {
  int best = 0;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) {
      const QColor c = shot.pixelColor(x, y);
      best = std::max(best, c.red() + c.green() + c.blue());
    }
  }
  return best;
}

}  // namespace

class DisplayFollows : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    QVERIFY(shown_.Open([this](korva::Korva& k) {
      const char* program = std::getenv("KORVA_PROGRAM_DIR");
      QVERIFY(program);
      korva::testing::ApplyBuiltInSkinFrom(k, program, folder_.path());
    }));
    QTest::qWait(30);
  }
  void cleanup() { shown_.Close(); }

  // ALT Y moves the keyboard down (and back): the lit Deg lamp and the FIX figure go with
  // it at once, without waiting for the next key.
  void aHeightChangeCarriesTheLampsWithTheKeyboard() {
    korva::Korva& k = *shown_.calculator;
    korva::KorvaWindow& window = *shown_.window;
    korva::testing::ClickFaceKeys(window, "R:( 2");  // FIX 2
    QTest::qWait(30);
    const korva::DisplayControls& d = k.machine.display;
    QVERIFY(d.Lum[0].Visible);
    QVERIFY(d.LabFix.Visible);
    QCOMPARE(QString::fromStdString(d.LabFix.Caption), QStringLiteral("2"));

    for (const char* height : {"680", "600"}) {
      QTest::keyClick(&window, Qt::Key_Y, Qt::AltModifier);
      QTest::qWait(30);
      QCOMPARE(k.shell.ScreenHeightMode == korva::ScreenHeight::H680, std::string(height) == "680");
      const QImage shot = window.grab().toImage();
      if (const char* keep = std::getenv("KORVA_GRAB_DISPLAY"))
        shot.save(QString::fromLocal8Bit(keep) + QStringLiteral("/height-%1.png").arg(QLatin1String(height)));

      // The lamp's centre on the keyboard as it now stands, in window pixels.
      const QWidget* display = window.face()->display();
      auto onKeyboard = [&](const korva::Control& c) {
        const QRect r = korva::TwipsRect(k.skins.Picture1c.Left + c.Left, k.skins.Picture1c.Top + c.Top, c.Width, c.Height);
        return QRect(display->mapTo(&window, r.topLeft()), r.size());
      };
      const QColor lamp = korva::ToQColor(d.Lum[0].BackColor);
      const QRect deg = onKeyboard(d.Lum[0]);
      QVERIFY2(Distance(shot.pixelColor(deg.center()), lamp) < 60,
               qPrintable(QStringLiteral("the Deg lamp at %1,%2 (height %3)").arg(deg.center().x()).arg(deg.center().y()).arg(QLatin1String(height))));
      // The FIX figure in the indicator colour, beside its lamp.
      const QColor ink = korva::ToQColor(d.LabFix.ForeColor);
      const QRect fix = onKeyboard(d.LabFix);
      int inked = 0;
      for (int y = fix.top(); y <= fix.bottom(); ++y)
        for (int x = fix.left(); x <= fix.right(); ++x) inked += Distance(shot.pixelColor(x, y), ink) < 90;
      QVERIFY2(inked > 3, qPrintable(QStringLiteral("the FIX figure (height %1)").arg(QLatin1String(height))));
    }
  }

  // 7 x² shows "49."; the grey set and then the green one, chosen while it shows, draw the
  // point in the new set.
  void aDigitSetChosenLiveKeepsThePoint() {
    korva::Korva& k = *shown_.calculator;
    korva::KorvaWindow& window = *shown_.window;
    korva::testing::ClickFaceKeys(window, "7 x2");
    QTest::qWait(30);
    QCOMPARE(QString::fromStdString(korva::DisplayText(k)), QStringLiteral("49."));

    for (const char* set : {"Grey", "Green", "Red"}) {
      k.skins.glyphs.DigitSetName = set;
      korva::LoadDisplayDigitSet(k);
      QTest::qWait(30);
      QCOMPARE(QString::fromStdString(korva::DisplayText(k)), QStringLiteral("49."));
      const QImage shot = window.grab().toImage();
      if (const char* keep = std::getenv("KORVA_GRAB_DISPLAY"))
        shot.save(QString::fromLocal8Bit(keep) + QStringLiteral("/set-%1.png").arg(QLatin1String(set)));
      const QWidget* display = window.face()->display();
      const korva::Control& point = k.machine.display.Virgule;
      const QRect r = korva::TwipsRect(point.Left, point.Top, point.Width, point.Height);
      const QRect onWindow(display->mapTo(&window, r.topLeft()), r.size());
      // A lit point against the dark display glass.
      QVERIFY2(Brightest(shot, onWindow.adjusted(-1, -1, 1, 1)) > 300, set);
    }
  }

 private:
  korva::testing::TempFolder folder_{"korva-display-follows"};
  korva::testing::ShownWindow shown_;
};

QTEST_MAIN(DisplayFollows)
#include "display_follows.moc"
