// The documentation area in the main window, clicked as a user does: the help bubble shows
// the program card and its help text; a press on the card opens its toolbar, whose buttons
// lie over the card and choose its colours, reset them and open the card parameters; a
// secondary window opened over the text takes the text and all its buttons away.
#include <QtTest>

#include <QApplication>
#include <QColorDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/korva.h"
#include "docs/companion_files.h"
#include "docs/doc_area.h"
#include "platform/twips.h"
#include "shell/ui/korva_window.h"
#include "skins/ui/face_control_view.h"
#include "support/face_clicks.h"
#include "support/temp_folder.h"
#include "support/window_test_folders.h"

namespace {

namespace fs = std::filesystem;

void Write(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// A widget the user can see and press: shown, and the window's topmost control at its
// centre (not hidden under the card or another panel).
bool OnTop(QWidget* window, QWidget* w) {
  if (!w || !w->isVisible()) return false;
  const QPoint centre = w->mapTo(window, w->rect().center());
  QWidget* hit = window->childAt(centre);
  return hit == w || (hit && w->isAncestorOf(hit));
}

// Answers the next modal dialog: a colour dialog with `colour`, any other with a close;
// `answered` takes the dialog's name.
void AnswerNextDialog(QColor colour, QString* answered = nullptr) {
  QTimer::singleShot(0, [colour, answered] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return AnswerNextDialog(colour, answered);
    if (answered) *answered = modal->objectName();
    if (auto* dialog = qobject_cast<QColorDialog*>(modal)) {
      dialog->setCurrentColor(colour);
      dialog->accept();
    } else {
      modal->close();
    }
  });
}

}  // namespace

class DocAreaWindow : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    const fs::path root = folder_.path();
    QVERIFY(shown_.Open([&](korva::Korva& k) {
      korva::testing::PlaceCalculatorUnder(k, root);
      // The settings in the data folder's korva.ini, which the colours are written to.
      Write(root / "data" / "korva.ini", "[Parametres]\r\n");
    }));
    Write(root / "data" / "game.t59", "LBL A R/S\r\n");
    Write(root / "data" / "game.hlp", "Game\r\nSin#Cos#\r\nAcross|\r\nPress A\r\n");
    korva::Korva& k = *shown_.calculator;
    k.shell.ProgramFilePath = (root / "data" / "game.t59").string();
    k.skins.CardLabelsOnCalculator = false;
    korva::LoadProgramHelpAndLabels(k);
    korva::ShowCardLabelsOnCalculator(k, false);
    k.changes.TouchAll();
    QTest::qWait(30);
    // The card shows without its text; the help bubble closes it, and opens it again with
    // the help text.
    QVERIFY(Widget("Etiq")->isVisible());
    QVERIFY(!Shown("TexteHlp"));
    auto* bubble = window().findChild<korva::FaceControlView*>(QStringLiteral("Picture20"));
    QVERIFY(bubble && bubble->isVisible());
    QTest::mouseClick(bubble, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    QTest::qWait(30);
    QVERIFY(!Shown("Etiq"));
    QTest::mouseClick(bubble, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    QTest::qWait(30);
    QVERIFY(Widget("Etiq")->isVisible());
    QVERIFY(Widget("TexteHlp")->isVisible());
    QVERIFY(OnTop(&window(), Widget("Picture21")));
  }
  void cleanup() { shown_.Close(); }

  void theCardToolbarShowsOverTheCardAndReachesItsCommands() {
    korva::Korva& k = *shown_.calculator;
    const char* toolbar[] = {"Picture53", "Picture44", "Picture45", "Picture46", "Picture47"};
    auto pressCard = [&] {
      QTest::mouseClick(Widget("Etiq"), Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
      QTest::qWait(30);
    };

    // A press on the card: the five buttons in a row from 11580 leftwards, each one on top.
    pressCard();
    for (int i = 0; i < 5; ++i) {
      QWidget* b = Widget(toolbar[i]);
      QVERIFY2(OnTop(&window(), b), toolbar[i]);
      QCOMPARE(b->pos(), korva::TwipsPoint(11580 - 310 * i, 190));
    }
    // Pressed again, the card closes its toolbar.
    pressCard();
    for (const char* name : toolbar) QVERIFY2(!Shown(name), name);

    // The grid colour, chosen in the colour dialog; the toolbar closes after the choice.
    pressCard();
    AnswerNextDialog(QColor(10, 20, 30));
    QTest::mouseClick(Button("Picture46"), Qt::LeftButton);
    QTRY_COMPARE(k.skins.Etiq.FillColor, 0x1E140Au);
    QTest::qWait(30);
    for (const char* name : toolbar) QVERIFY2(!Shown(name), name);
    // The strip colour, then the classic colours back.
    pressCard();
    AnswerNextDialog(QColor(200, 100, 50));
    QTest::mouseClick(Button("Picture45"), Qt::LeftButton);
    QTRY_COMPARE(k.skins.Etiq.BackColor, 0x3264C8u);
    pressCard();
    QTest::mouseClick(Button("Picture44"), Qt::LeftButton);
    QTest::qWait(30);
    QCOMPARE(k.skins.Etiq.FillColor, korva::kClassicStripGrid);
    QCOMPARE(k.skins.Etiq.BackColor, korva::kClassicStripBack);
    QCOMPARE(k.skins.Etiq.ForeColor, korva::kClassicStripLabels);

    // The card parameters: the panel over the area, the documentation view closed.
    pressCard();
    QTest::mouseClick(Button("Picture53"), Qt::LeftButton);
    QTest::qWait(30);
    QVERIFY(OnTop(&window(), Widget("Params3")));
    QVERIFY(!Shown("TexteHlp"));
    for (const char* name : toolbar) QVERIFY2(!Shown(name), name);
    // "Non" for the program picture, then OK: the choice is taken and the panel closes.
    QVERIFY(k.docs.ShowProgramPicture);
    QTest::mouseClick(Widget("Option10_1"), Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
    QTest::mouseClick(Button("Picture55"), Qt::LeftButton);
    QTest::qWait(30);
    QVERIFY(!k.docs.ShowProgramPicture);
    QVERIFY(!Shown("Params3"));
  }

  // ALT D over the help text: the documentation window opens (the side panels give way)
  // and closes; the text and its close button are both gone.
  void aSecondaryWindowTakesTheHelpTextAndItsButtonsAway() {
    korva::testing::ClickFaceKeys(window(), "LRN 1 2 3 LRN");  // steps, for ALT D
    QTest::qWait(30);
    QVERIFY(Widget("TexteHlp")->isVisible());
    QString opened;
    AnswerNextDialog(QColor(), &opened);
    QTest::keyClick(&window(), Qt::Key_D, Qt::AltModifier);
    QTest::qWait(30);
    QCOMPARE(opened, QStringLiteral("Dossier"));
    for (const char* name : {"TexteHlp", "ImageHlp", "Picture21", "Picture52", "Picture54", "Picture59"})
      QVERIFY2(!Shown(name), name);
  }

 private:
  korva::KorvaWindow& window() { return *shown_.window; }
  QWidget* Widget(const char* name) {
    QWidget* w = window().findChild<QWidget*>(QLatin1String(name));
    if (!w) qFatal("no widget %s", name);
    return w;
  }
  // A widget not built yet is not shown either.
  bool Shown(const char* name) {
    const QWidget* w = window().findChild<QWidget*>(QLatin1String(name));
    return w && w->isVisible();
  }
  QPushButton* Button(const char* name) {
    auto* b = qobject_cast<QPushButton*>(Widget(name));
    if (!b) qFatal("no button %s", name);
    return b;
  }

  korva::testing::TempFolder folder_{"korva-doc-area-window"};
  korva::testing::ShownWindow shown_;
};

QTEST_MAIN(DocAreaWindow)
#include "doc_area_window.moc"
