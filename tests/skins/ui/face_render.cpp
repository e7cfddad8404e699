// The face drawn offscreen where the geometry says: the built-in skin with "0." on the
// display. Set KORVA_GRAB_FACE to a file name to keep the picture of the window.
#include <QtTest>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "config/paths.h"
#include "machine/display_layout.h"
#include "platform/qt_host.h"
#include "platform/twips.h"
#include "core/korva.h"
#include "shell/ui/korva_window.h"
#include "skins/face_design.h"
#include "skins/skin_loader.h"
#include "skins/ui/calculator_face.h"
#include "support/window_test_folders.h"

namespace fs = std::filesystem;

namespace {

int Redness(QRgb c) { return qRed(c) - std::max(qGreen(c), qBlue(c)); }

int Distance(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// The window pixels of a rectangle given in twips of the upper body.
QRect OnBody(const korva::Control& c, int dx = 0, int dy = 0) {
  return korva::TwipsRect(korva::kPicture1Left + c.Left + dx, korva::kPicture1Top + c.Top + dy, c.Width, c.Height);
}

// Counts the paint events of the widgets it watches.
class PaintCount : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++count;
      ++of[watched];
    }
    return false;
  }
  int count = 0;
  std::map<QObject*, int> of;
};

}  // namespace

class FaceRender : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    const char* program = std::getenv("KORVA_PROGRAM_DIR");
    QVERIFY2(program, "KORVA_PROGRAM_DIR names the folder of korva.img");
    programDir_ = program;
    QVERIFY(dir_.isValid());
  }

  void builtInFaceShowsZero() {
    korva::QtHost host;
    korva::Korva k(host);
    const fs::path data = dir_.path().toStdString();
    korva::testing::ApplyBuiltInSkinFrom(k, programDir_, data);

    // "0." before the number routines run: 0 in D(9), the point after it.
    korva::DisplayControls& d = k.machine.display;
    d.D[9].Glyph = 0;
    korva::PlaceDecimalPoint(k, 1, 9);
    d.Virgule.Visible = true;

    korva::KorvaWindow window(k, host);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.face()->Sync();
    const QImage shot = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (const char* keep = std::getenv("KORVA_GRAB_FACE")) shot.save(QString::fromLocal8Bit(keep));

    // A lit segment in D(9), nothing lit in the blank D(5).
    auto maxRedness = [&](const QRect& r) {
      int best = -255;
      for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) best = std::max(best, Redness(shot.pixel(x, y)));
      }
      return best;
    };
    const QRect lit = OnBody(d.D[9]);
    const QRect unlit = OnBody(d.D[5]);
    QVERIFY(shot.rect().contains(lit));
    QVERIFY2(maxRedness(lit) > 120, "the 0 in D(9) is lit");
    QVERIFY2(maxRedness(unlit) < 80, "the blank D(5) is dark");
    const QRgb unlitCentre = shot.pixel(unlit.center());
    QVERIFY(qRed(unlitCentre) + qGreen(unlitCentre) + qBlue(unlitCentre) < 150);
    QVERIFY2(maxRedness(OnBody(d.Virgule).adjusted(-1, -1, 1, 1)) > 80, "the point shows");

    // Key A's cap stands out from the keyboard body between the keys.
    const int keyboardTop = k.skins.Picture1c.Top;
    const QRgb keyCap = shot.pixel(korva::TwipsPoint(korva::kPicture1Left + 922, korva::kPicture1Top + keyboardTop + 700));
    const QRgb body = shot.pixel(korva::TwipsPoint(korva::kPicture1Left + 1355, korva::kPicture1Top + keyboardTop + 1040));
    QVERIFY2(Distance(keyCap, body) > 60, "a key differs from the body colour");

    // The window background around the calculator.
    const QRgb background = shot.pixel(korva::TwipsPoint(60, 8900));
    QCOMPARE(background, QColor(0xC0, 0xC0, 0xFF).rgb());
  }

  // The card drawer lies behind the calculator's body, which paints every one of its
  // pixels: while the drawer is in, its captions are not painted at all (so the start loads
  // none of their fonts); slid out, they are painted and show.
  void drawerCaptionsArePaintedOnlyWhenOut() {
    korva::QtHost host;
    korva::Korva k(host);
    korva::testing::ApplyBuiltInSkinFrom(k, programDir_, fs::path(dir_.path().toStdString()) / "drawer");
    korva::KorvaWindow window(k, host);
    PaintCount paints;
    std::vector<QWidget*> captions;
    for (const char* name : {"Label12", "Cde_Ouvrir", "Cde_Enreg"}) {
      auto* caption = window.findChild<QWidget*>(QString::fromLatin1(name));
      QVERIFY2(caption, name);
      caption->installEventFilter(&paints);
      captions.push_back(caption);
    }
    QVERIFY(!k.skins.Label12.Caption.empty());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.face()->Sync();
    window.repaint();
    QCOMPARE(paints.count, 0);

    k.skins.carte.Visible = true;
    k.skins.carte.Left = korva::kCardDrawerOutLeft;
    window.face()->Sync();
    window.repaint();
    for (QWidget* caption : captions) QVERIFY2(paints.of[caption] > 0, qPrintable(caption->objectName()));
    // The white caption on the dark drawer.
    const QImage shot = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QWidget* label = captions.front();
    const QRect place(label->mapTo(&window, QPoint(0, 0)), label->size());
    int brightest = 0;
    for (int y = place.top(); y <= place.bottom(); ++y) {
      for (int x = place.left(); x <= place.right(); ++x) {
        const QRgb c = shot.pixel(x, y);
        brightest = std::max(brightest, std::min({qRed(c), qGreen(c), qBlue(c)}));
      }
    }
    QVERIFY2(brightest > 200, "the caption shows on the drawer");
  }

  // A skin of the user's own, made here: its pictures are what the window shows, at
  // their size in twips.
  void namedSkinShowsItsPictures() {
    korva::QtHost host;
    korva::Korva k(host);
    const fs::path data = fs::path(dir_.path().toStdString()) / "named";
    k.config.env.ProgramFolder = programDir_;
    k.config.DataFolder = data.string();
    k.config.TempDirMode = korva::TempFolderMode::Local;
    k.config.TempFolder = (data / "TempDir").string();
    for (int kind : {korva::kSkins, korva::kFonts, korva::kPrinters}) {
      k.config.ResourceFolders[kind] = (data / korva::ResourceFolderKey(kind)).string();
      fs::create_directories(k.config.ResourceFolders[kind]);
    }
    korva::PreparePackagedResources(k);  // as the start leaves it: each member comes when asked for

    // 96 dpi pictures: one pixel is 15 twips.
    auto save = [&](const char* name, int w, int h, QColor colour) {
      QImage image(w, h, QImage::Format_RGB32);
      image.fill(colour);
      const std::string path = k.config.ResourceFolders[korva::kSkins] + "/" + name;
      QVERIFY(image.save(QString::fromStdString(path), "BMP"));
    };
    save("plain1.bmp", 354, 576, QColor(0, 160, 0));
    save("plain2.bmp", 354, 440, QColor(0, 0, 200));
    save("plain3.bmp", 43, 46, QColor(200, 200, 0));
    k.skins.SkinName = "plain";
    korva::ApplySkin(k);
    QCOMPARE(k.skins.SkinName, std::string("plain"));

    // The closed parameters panel where start-up puts it, at the desk's right edge.
    k.skins.Panneau.Left = k.shell.PanelClosedLeft;
    korva::KorvaWindow window(k, host);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.face()->Sync();
    const QImage shot = window.grab().toImage().convertToFormat(QImage::Format_RGB32);

    // The upper body beside the display, and the keyboard between two key columns.
    const QRgb bodyPixel = shot.pixel(korva::TwipsPoint(korva::kPicture1Left + 150, korva::kPicture1Top + 1500));
    QCOMPARE(QColor(bodyPixel), QColor(0, 160, 0));
    const int keyboardTop = korva::kPicture1Top + k.skins.Picture1c.Top;
    const QRgb keyboardPixel = shot.pixel(korva::TwipsPoint(korva::kPicture1Left + 1355, keyboardTop + 3000));
    QCOMPARE(QColor(keyboardPixel), QColor(0, 0, 200));
  }

 private:
  std::string programDir_;
  QTemporaryDir dir_;
};

QTEST_MAIN(FaceRender)
#include "face_render.moc"
