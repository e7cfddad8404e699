// The module slot and its panels in the window: the slot follows the skin and its label,
// the modules panel shows the catalogue's options or the program list as the core says,
// the parameters panel shows and takes its fields, and the clicks reach the core.
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <memory>
#include <string>

#include "core/korva.h"
#include "files/module_catalogue.h"
#include "files/ui/modules_panel_widget.h"
#include "platform/twips.h"
#include "shell/ui/korva_window.h"
#include "skins/ui/calculator_face.h"
#include "support/face_clicks.h"
#include "support/queued_commands.h"

class ModulesPanelTest : public QObject {
  Q_OBJECT
 private slots:
  void init() { QVERIFY(shown_.Open()); }
  void cleanup() { shown_.Close(); }

  void slotFollowsTheSkinAndItsLabel() {
    korva::Korva& k = *shown_.calculator;
    auto* slot = shown_.window->findChild<QWidget*>(QStringLiteral("Module"));
    auto* config = shown_.window->findChild<QWidget*>(QStringLiteral("Config2"));
    auto* label = shown_.window->findChild<QWidget*>(QStringLiteral("Label10"));
    QVERIFY(slot && config && label);
    k.skins.Module.Visible = true;
    k.skins.Config2.Visible = true;
    k.skins.Label10.Caption = "M\rL\r0\r1";
    k.changes.TouchAll();
    shown_.window->Frame();
    QVERIFY(!slot->isHidden() && !config->isHidden() && !label->isHidden());
    QCOMPARE(slot->x(), korva::TwipsToPx(k.skins.Module.Left));
    // One character a line: the label is as tall as four lines.
    QVERIFY(label->height() >= korva::TwipsToPx(4 * 160));
    // [Apparence] VoirModule off: the slot, its button and its label go.
    k.skins.Module.Visible = false;
    k.changes.TouchAll();
    shown_.window->Frame();
    QVERIFY(slot->isHidden() && config->isHidden() && label->isHidden());
  }

  void slotClicksReachTheCore() {
    korva::Korva& k = *shown_.calculator;
    k.skins.Module.Visible = true;
    k.changes.TouchAll();
    shown_.window->Frame();
    auto* slot = shown_.window->findChild<QWidget*>(QStringLiteral("Module"));
    QTest::mouseClick(slot, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    korva::testing::RunQueuedCommands();
    shown_.window->Frame();
    // The slot opens the modules panel (recorded while the catalogue is not built).
    QVERIFY(k.files.modules.SSS_ML.Visible || k.notBuilt.Called("ModuleSlotClick"));
    QCOMPARE(shown_.window->modules()->modulesPanel()->isVisible(), k.files.modules.SSS_ML.Visible);
  }

  void optionsOrProgramListFollowTheState() {
    korva::Korva& k = *shown_.calculator;
    korva::ModulesPanel& m = k.files.modules;
    korva::ModulesPanelWidget* w = shown_.window->modules();
    const char* entries[] = {"01 ML Master Library", "02 AV Aviation", "03 MU Math Utilities"};
    for (int i = 0; i < 3; ++i) {
      m.OML[static_cast<std::size_t>(i)] = {entries[i], true, i == 1, 600 + 380 * i};
    }
    m.HelpSSL.Top = m.OML[1].Top + 40;
    m.HelpSSL.Visible = true;
    m.OK_ML.Visible = true;
    m.SSS_ML.Visible = true;
    k.changes.TouchAll();
    shown_.window->Frame();
    QVERIFY(w->modulesPanel()->isVisible());
    for (int i = 0; i < 3; ++i) {
      QRadioButton* option = w->option(i);
      QVERIFY(option->isVisible());
      QCOMPARE(option->text(), QString::fromUtf8(entries[i]));
      QCOMPARE(option->isChecked(), i == 1);
      QCOMPARE(option->y(), korva::TwipsToPx(600 + 380 * i));
    }
    QVERIFY(!w->option(3)->isVisible());
    QVERIFY(w->helpButton()->isVisible());
    QCOMPARE(w->helpButton()->y(), korva::TwipsToPx(m.OML[1].Top + 40));
    QVERIFY(!w->scrollButton(0)->isVisible() && !w->scrollButton(1)->isVisible());
    QVERIFY(!w->programList()->isVisible());

    // The program list in place of the options.
    for (auto& option : m.OML) option.Visible = false;
    m.HelpSSL.Visible = m.OK_ML.Visible = false;
    m.List2Items = {"ML-01 Diagnostic", "ML-02 Matrix"};
    m.List2.Visible = true;
    k.changes.TouchAll();
    shown_.window->Frame();
    QVERIFY(w->programList()->isVisible());
    QCOMPARE(w->programList()->count(), 2);
    QCOMPARE(w->programList()->item(1)->text(), QStringLiteral("ML-02 Matrix"));
    QVERIFY(!w->option(0)->isVisible() && !w->okButton()->isVisible() && !w->helpButton()->isVisible());
  }

  void parametersPanelShowsAndTakesItsFields() {
    korva::Korva& k = *shown_.calculator;
    korva::ModulesPanel& m = k.files.modules;
    korva::ModulesPanelWidget* w = shown_.window->modules();
    m.Params2.Visible = true;
    m.Text3 = "/data/pgm";
    m.SubfoldersOption = true;
    m.List1 = {"01 ML Master Library", "02 AV Aviation"};
    m.EntryFieldsVisible = true;
    k.changes.TouchAll();
    shown_.window->Frame();
    QVERIFY(w->parametersPanel()->isVisible());
    QCOMPARE(w->folderField()->text(), QStringLiteral("/data/pgm"));
    QVERIFY(w->subfolders(0)->isChecked() && !w->subfolders(1)->isChecked());
    QCOMPARE(w->catalogue()->count(), 2);
    QVERIFY(w->numberField()->isVisible() && w->addButton()->isVisible());
    QVERIFY(!w->deleteButton()->isVisible());

    // What is typed and chosen is the core's at once.
    QTest::keyClicks(w->numberField(), "7");
    QTest::keyClicks(w->codeField(), "x");
    QTest::keyClicks(w->titleField(), "Test");
    QTest::mouseClick(w->subfolders(1), Qt::LeftButton);
    korva::testing::RunQueuedCommands();
    QCOMPARE(m.Text7, std::string("7"));
    QCOMPARE(m.Text8, std::string("x"));
    QCOMPARE(m.Text9, std::string("Test"));
    QVERIFY(!m.SubfoldersOption);

    // Sixteen entries: no entry fields; an entry chosen: the delete button.
    m.EntryFieldsVisible = false;
    m.DeleteVisible = true;
    k.changes.TouchAll();
    shown_.window->Frame();
    QVERIFY(!w->numberField()->isVisible() && !w->codeField()->isVisible() && !w->addButton()->isVisible());
    QVERIFY(w->deleteButton()->isVisible());
  }

  void optionClickReachesTheCore() {
    korva::Korva& k = *shown_.calculator;
    korva::LoadModuleList(k);
    if (k.notBuilt.Called("LoadModuleList")) QSKIP("the catalogue's actions are not built yet");
    korva::ModulesPanel& m = k.files.modules;
    korva::ModulesPanelWidget* w = shown_.window->modules();
    m.OML[0] = {"01 ML Master Library", true, true, 600};
    m.OML[1] = {"02 AV Aviation", true, false, 980};
    m.List2.Visible = false;  // the options show, not the program list of the case before
    m.SSS_ML.Visible = true;
    k.changes.TouchAll();
    shown_.window->Frame();
    // On its caption: a radio button takes clicks on its mark and text only.
    QTest::mouseClick(w->option(1), Qt::LeftButton, {}, QPoint(8, w->option(1)->height() / 2));
    korva::testing::RunQueuedCommands();
    shown_.window->Frame();
    // The core put the help icon beside the option clicked, and the window follows.
    QCOMPARE(m.HelpSSL.Top, 980 + 40);
    QVERIFY(w->helpButton()->isVisible());
    QCOMPARE(w->helpButton()->y(), korva::TwipsToPx(980 + 40));
  }

 private:
  korva::testing::ShownWindow shown_;
};

QTEST_MAIN(ModulesPanelTest)
#include "modules_panel.moc"
