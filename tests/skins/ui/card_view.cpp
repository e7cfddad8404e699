// The card view on the face, drawn offscreen: ALT ! puts the program's title, its key
// labels and its card strip picture on the calculator, in the user-key label colour; a
// label and a cell of the card press their key; ALT ! again takes them off.
#include <QtTest>

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/korva.h"
#include "docs/companion_files.h"
#include "docs/doc_area.h"
#include "platform/twips.h"
#include "shell/ui/korva_window.h"
#include "skins/ui/calculator_face.h"
#include "skins/ui/face_control_view.h"
#include "skins/ui/face_paint.h"
#include "support/face_clicks.h"
#include "support/temp_folder.h"
#include "support/queued_commands.h"

namespace {

namespace fs = std::filesystem;

void Write(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

const QColor kCardColour(40, 120, 40);

}  // namespace

class CardView : public QObject {
  Q_OBJECT
 private slots:
  void altBangShowsTheLabelsAndCardOnTheFaceAndTheyPressTheirKeys() {
    korva::testing::TempFolder folder{"korva-card-view-face"};
    const fs::path root = folder.path();
    Write(root / "game.t59", "LBL A R/S\r\n");
    Write(root / "game.hlp", "Game\r\nSin#Cos#\r\nAcross|\r\nPress A\r\n");
    QImage card(420, 79, QImage::Format_RGB32);
    card.fill(kCardColour);
    QVERIFY(card.save(QString::fromStdString((root / "game.crd").string()), "BMP"));
    korva::testing::ShownWindow shown;
    QVERIFY(shown.Open([&](korva::Korva& k) { k.config.DataFolder = root.string(); }));
    korva::Korva& k = *shown.calculator;
    k.shell.ProgramFilePath = (root / "game.t59").string();
    k.skins.CardLabelsOnCalculator = false;
    korva::LoadProgramHelpAndLabels(k);
    korva::ShowCardLabelsOnCalculator(k, false);
    k.changes.TouchAll();
    QTest::qWait(50);

    korva::CalculatorFace* face = shown.window->face();
    auto view = [&](const char* name) { return face->upperBody()->findChild<korva::FaceControlView*>(QLatin1String(name)); };
    korva::FaceControlView* sin = view("LabelEti10");
    korva::FaceControlView* cos = view("LabelEti11");
    korva::FaceControlView* across = view("LabelEti15");
    korva::FaceControlView* title = view("LabelPrg2");
    korva::FaceControlView* cardView = face->cardPicture();
    QVERIFY(sin && cos && across && title && cardView);
    QVERIFY(!sin->isVisible());
    QVERIFY(!cardView->isVisible());

    korva::ToggleProgramCard(k);  // ALT !
    k.changes.TouchAll();
    QTest::qWait(50);
    QVERIFY(sin->isVisible());
    QCOMPARE(QString::fromStdString(sin->shown().Caption), QStringLiteral("Sin"));
    QVERIFY(across->isVisible());
    QCOMPARE(across->width(), korva::TwipsToPx(4200));  // the title line across the row
    QVERIFY(title->isVisible());
    QVERIFY(cardView->isVisible());
    QCOMPARE(sin->cursor().shape(), Qt::PointingHandCursor);
    // A label without a text is no key: the pointer goes through it to the card.
    QVERIFY(view("LabelEti12")->testAttribute(Qt::WA_TransparentForMouseEvents));
    QVERIFY(!sin->testAttribute(Qt::WA_TransparentForMouseEvents));

    // The card shows in its colour and a label's text in the user-key label colour.
    const QImage window = shown.window->grab().toImage();
    if (const char* keep = std::getenv("KORVA_GRAB_CARD")) window.save(QString::fromLocal8Bit(keep));
    const QRect label(cos->mapTo(shown.window.get(), QPoint(0, 0)), cos->size());
    const QColor ink = korva::ToQColor(k.skins.UserKeyLabelColour);
    int inked = 0;
    int carded = 0;
    for (int y = label.top(); y <= label.bottom(); ++y) {
      for (int x = label.left(); x <= label.right(); ++x) {
        const QColor c = window.pixelColor(x, y);
        const int toInk = std::abs(c.red() - ink.red()) + std::abs(c.green() - ink.green()) + std::abs(c.blue() - ink.blue());
        if (toInk < 60) ++inked;
        if (c == kCardColour) ++carded;
      }
    }
    QVERIFY2(inked > 5, qPrintable(QString::number(inked)));
    QVERIFY2(carded > label.width() * label.height() / 2, qPrintable(QString::number(carded)));

    // A label presses its key on the second functions' row; so does a cell of the card
    // beside the label (column 1, upper band).
    QTest::mouseClick(sin, Qt::LeftButton);
    korva::testing::RunQueuedCommands();
    QCOMPARE(k.keyboard.KeyCode, std::string("16"));
    k.keyboard.KeyCode = "none";
    QTest::mouseClick(cardView, Qt::LeftButton, Qt::NoModifier, korva::TwipsPoint(2380, 445));  // C': no text
    QCOMPARE(k.keyboard.KeyCode, std::string("none"));
    korva::testing::RunQueuedCommands();
    QTest::mouseClick(cardView, Qt::LeftButton, Qt::NoModifier, korva::TwipsPoint(975, 330));
    korva::testing::RunQueuedCommands();
    QCOMPARE(k.keyboard.KeyCode, std::string("17"));

    korva::ToggleProgramCard(k);  // ALT ! again: back on the card beside the calculator
    k.changes.TouchAll();
    QTest::qWait(50);
    QVERIFY(!sin->isVisible());
    QVERIFY(!title->isVisible());
    QVERIFY(!cardView->isVisible());
    shown.Close();
  }
};

QTEST_MAIN(CardView)
#include "card_view.moc"
