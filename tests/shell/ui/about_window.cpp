// The About window and the parameters panel's About page show the same model: the title,
// the name, the subtitle, the version of the build and the two pictures of the archive.
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <string>

#include "config/ui/parameters_panel_widget.h"
#include "core/korva.h"
#include "shell/about.h"
#include "shell/build_settings.h"
#include "shell/ui/about_window.h"
#include "support/fake_host.h"
#include "support/queued_commands.h"

class AboutWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void theWindowShowsTheAboutPageWithItsPictures() {
    QTemporaryDir temp;
    korva::testing::FakeHost host;
    korva::Korva k(host);
    k.config.env.ProgramFolder = qEnvironmentVariable("KORVA_PROGRAM_DIR").toStdString();
    k.config.TempFolder = temp.path().toStdString();
    k.config.language.Lang[12] = "About Korva";

    korva::AboutWindow window(k, nullptr);
    QCOMPARE(window.objectName(), QStringLiteral("About"));
    QCOMPARE(window.windowTitle(), QStringLiteral("About Korva"));
    QVERIFY(window.isModal());
    QVERIFY(!(window.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));

    auto text = [&](const char* name) {
      auto* label = window.findChild<QLabel*>(QString::fromLatin1(name));
      return label ? label->text() : QStringLiteral("<missing>");
    };
    QCOMPARE(text("Lang12"), QStringLiteral("About Korva"));
    QCOMPARE(text("Label15"), QStringLiteral("Korva"));
    QVERIFY(text("Lang14").contains(QStringLiteral("TI-59")));
    QCOMPARE(text("Label18"), QStringLiteral("Version ") + QString::fromLatin1(korva::VersionDate()));
    auto* name = window.findChild<QLabel*>(QStringLiteral("Label15"));
    QCOMPARE(name->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QVERIFY(name->font().bold());

    // Both pictures come out of korva.img.
    for (const char* picture : {"Picture22", "Picture32"}) {
      auto* label = window.findChild<QLabel*>(QString::fromLatin1(picture));
      QVERIFY2(label && !label->pixmap().isNull(), picture);
    }
    // Nothing was written but the unpacked pictures.
    QVERIFY(host.messages.empty());
  }

  void thePanelsAboutPageChecksForAnUpdate() {
    QTemporaryDir temp;
    korva::testing::FakeHost host;
    korva::Korva k(host);
    k.config.env.ProgramFolder = qEnvironmentVariable("KORVA_PROGRAM_DIR").toStdString();
    k.config.TempFolder = temp.path().toStdString();
    k.skins.TexteHlp.BackColor = 0x203040;
    QWidget window;
    korva::ParametersPanelWidget panel(k, &window);
    auto* page = panel.pages()->findChild<korva::AboutPageView*>(QStringLiteral("Fenetre0"));
    QVERIFY(page);
    QCOMPARE(page->palette().color(QPalette::Window), QColor(0x40, 0x30, 0x20));
    auto* version = page->findChild<QLabel*>(QStringLiteral("Label18"));
    QCOMPARE(version->text(), QStringLiteral("Version ") + QString::fromLatin1(korva::VersionDate()));

    auto* check = page->findChild<QPushButton*>(QStringLiteral("CheckUpd"));
    QVERIFY(check);
    // No language: the button speaks French, as every built-in text does.
    QCOMPARE(check->text(), QStringLiteral("Rechercher une mise à jour..."));
    check->click();
    korva::testing::RunQueuedCommands();
    // The build's update server: its page opened, or without one the failure message.
    if (korva::UpdateServerHost().empty()) {
      QCOMPARE(host.messages.size(), std::size_t{1});
      QVERIFY(host.opened.empty());
    } else {
      QCOMPARE(host.opened.size(), std::size_t{1});
    }
  }
};

QTEST_MAIN(AboutWindowTest)
#include "about_window.moc"
