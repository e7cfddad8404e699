// The documentation area drawn offscreen: the card's labels over the strip, the help text in
// the panel colours, the document buttons, and a program's page shown in the window without
// its script running or a remote resource being loaded.
#include <QtTest>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <filesystem>
#include <fstream>
#include <string>

#include "config/settings_store.h"
#include "core/korva.h"
#include "docs/companion_files.h"
#include "docs/doc_area.h"
#include "shell/ui/korva_window.h"
#include "support/face_clicks.h"
#include "support/temp_folder.h"
#include "support/queued_commands.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the CR LF as given. The folder must exist already, and a failed open is not
// reported here.
void Write(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

}  // namespace

class CardViewRender : public QObject {
  Q_OBJECT
 private slots:
  void theCardTextAndPageAreShown() {
    // Declared before the window, so the folder is destroyed after it.
    korva::testing::TempFolder folder{"korva-card-view"};
    const fs::path root = folder.path();
    const std::string program = (root / "game.t59").string();
    Write(root / "game.t59", "LBL A R/S\r\n");
    // Title, then the labels closed by "#", then the help text from the fourth line.
    Write(root / "game.hlp", "Game\r\nSin#Cos#\r\n#####\r\nPress A\r\n");
    Write(root / "game.htm",
          "<html><body><p id=\"p\">Page text</p><script>document.write('SCRIPT RAN')</script>"
          "<img src=\"http://example.invalid/x.png\"></body></html>");
    korva::testing::ShownWindow shown;
    QVERIFY(shown.Open([&](korva::Korva& k) {
      k.config.DataFolder = root.string();
      // This setting has the page shown in the window's own browser, the widget looked up below.
      Write(root / "korva.ini", "[Parametres]\r\nBrowser=Interne\r\n");
    }));
    korva::Korva& k = *shown.calculator;
    // The path must be set before the load, which finds the help file beside the program.
    k.shell.ProgramFilePath = program;
    k.skins.CardLabelsOnCalculator = false;
    korva::LoadProgramHelpAndLabels(k);
    korva::ShowCardLabelsOnCalculator(k, false);
    k.skins.TexteHlp.Visible = true;
    k.docs.Picture21.Visible = true;
    korva::TestPageButton(k);
    // The state was changed directly, so everything is marked as changed; the wait then lets the
    // event loop bring the widgets up to date.
    k.changes.TouchAll();
    QTest::qWait(100);

    auto* label = shown.window->findChild<QLabel*>(QStringLiteral("LabelEti0"));
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("Sin"));
    QVERIFY(label->isVisible());
    auto* text = shown.window->findChild<QPlainTextEdit*>(QStringLiteral("TexteHlp"));
    QVERIFY(text && text->isVisible());
    QVERIFY(text->isReadOnly());
    // The CR LF of the file has become a single line feed.
    QCOMPARE(text->toPlainText(), QStringLiteral("Press A\n"));
    auto* page = shown.window->findChild<QPushButton*>(QStringLiteral("Picture54"));
    QVERIFY(page && page->isVisible());
    QVERIFY(!shown.window->grab().isNull());

    page->click();
    // The click only queues its command, so the queue must be run before the browser can be
    // checked.
    korva::testing::RunQueuedCommands();
    QTest::qWait(100);
    auto* browser = shown.window->findChild<QTextBrowser*>(QStringLiteral("ImageHlp"));
    QVERIFY(browser && browser->isVisible());
    const QString shownText = browser->toPlainText();
    QVERIFY2(shownText.contains(QStringLiteral("Page text")), qPrintable(shownText));
    // The script would have written this text into the page, so its absence shows that the script
    // did not run.
    QVERIFY(!shownText.contains(QStringLiteral("SCRIPT RAN")));
    // With openLinks off, the browser does not follow a clicked link by itself.
    QVERIFY(!browser->openLinks());
    shown.Close();
  }
};

QTEST_MAIN(CardViewRender)
#include "card_view_render.moc"
