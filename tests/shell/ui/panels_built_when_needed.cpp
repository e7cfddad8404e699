// The panels hidden at start are built when first needed: not at start, at once when the
// core shows some part of them (as the user's command does), and when asked for through
// the window. Built late, a panel stands, looks and follows the core as one built at start.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

#include "config/ui/parameters_panel_widget.h"
#include "core/korva.h"
#include "docs/ui/doc_area_view.h"
#include "program/ui/program_listing_panel.h"
#include "program/ui/register_panel_widget.h"
#include "shell/ui/korva_window.h"
#include "support/face_clicks.h"
#include "support/queued_commands.h"

namespace {

// The widgets of the panels that a default start hides.
const char* const kHiddenAtStart[] = {"Prog",   "PicProg",   "Chercher", "Fcher",    "ProgCom",
                                      "TraceReg", "PanReg",  "SSS_ML",   "Params2",  "Picture17",
                                      "Fenetre", "TexteHlp", "ImageHlp", "Params3", "Picture21",
                                      "Params"};
// The panels' names the core asks the host about.
const char* const kPanelNames[] = {"Prog", "TraceReg", "PanReg", "Panneau", "Params"};

// Every hidden panel shown at once: the listing with its search panel, the register panel,
// the register blocks, the modules panel, a parameters page, the trace parameters, the help
// text and the card parameters, the card over its help text.
void ShowEveryPanel(korva::Korva& k) {
  k.program.listing.Lines = {"000  76  LBL", "001  11  A  "};
  ++k.program.listing.Generation;
  k.program.listing.Prog.Visible = true;
  k.program.listing.Fcher.Visible = true;
  k.program.registerPanel.TraceReg.Visible = true;
  k.files.registerBlocks.PanReg.Visible = true;
  k.files.modules.SSS_ML.Visible = true;
  k.config.panel.Shown = korva::ParametersPage::Page1;
  k.skins.TexteHlp.Visible = true;
  k.skins.Etiq.Visible = true;  // the card over its help text
  k.docs.Params3.Visible = true;
  k.program.trace.Params.Visible = true;
  k.changes.TouchAll();
}

// What the window shows of its widgets: its own children bottom first (the stacking order),
// then every named widget under it, hidden, or shown with its place and colours (a hidden
// page takes its size when it shows).
QStringList Shown(const QWidget& window) {
  QStringList out;
  for (const QObject* child : window.children())
    if (child->isWidgetType() && !child->objectName().isEmpty()) out << child->objectName();
  for (const QWidget* w : window.findChildren<QWidget*>()) {
    if (w->objectName().isEmpty()) continue;
    if (!w->isVisible()) {
      out << w->objectName() + QStringLiteral(" hidden");
      continue;
    }
    const QRect r = w->geometry();
    out << QStringLiteral("%1 %2,%3 %4x%5 %6 %7")
               .arg(w->objectName())
               .arg(r.x())
               .arg(r.y())
               .arg(r.width())
               .arg(r.height())
               .arg(w->palette().color(QPalette::Window).name(), w->palette().color(QPalette::WindowText).name());
  }
  return out;
}

}  // namespace

class PanelsBuiltWhenNeeded : public QObject {
  Q_OBJECT
 private slots:
  void cleanup() { shown_.Close(); }

  void hiddenPanelsAreNotBuiltAtStartAndNotShownToTheCore() {
    QVERIFY(shown_.Open());
    for (const char* name : kHiddenAtStart)
      QVERIFY2(!window().findChild<QWidget*>(QLatin1String(name)), name);
    for (const char* name : kPanelNames) QVERIFY2(!shown_.host.IsPanelShown(name), name);
    // What a default start shows is there.
    for (const char* name : {"Image2", "Panneau", "Bouton0", "Bouton1", "I_OnOff"}) {
      const auto* w = window().findChild<QWidget*>(QLatin1String(name));
      QVERIFY2(w && w->isVisible(), name);
    }
    // Asked for, a panel is built, and stays hidden while the core hides it.
    QListWidget* list = window().listing()->list();
    QVERIFY(list);
    QCOMPARE(window().findChild<QListWidget*>(QStringLiteral("Prog")), list);
    QVERIFY(!list->isVisible());
    QVERIFY(!shown_.host.IsPanelShown("Prog"));
    QVERIFY(window().registers()->panel() && !window().registers()->panel()->isVisible());
    QVERIFY(window().parameters()->pauseField() && !window().parameters()->pages()->isVisible());
    QVERIFY(!shown_.host.IsPanelShown("TraceReg"));
    QVERIFY(!shown_.host.IsPanelShown("Panneau"));
  }

  // LRN shows the listing: built at once, with the program's lines and the pointer's line.
  void learnModeBuildsTheListingWithItsLines() {
    QVERIFY(shown_.Open());
    korva::testing::ClickFaceKeys(window(), "LRN 2 + 3 =");
    QTRY_VERIFY(window().findChild<QListWidget*>(QStringLiteral("Prog")));
    auto* list = window().findChild<QListWidget*>(QStringLiteral("Prog"));
    QTRY_VERIFY(list->isVisible());
    QVERIFY(shown_.host.IsPanelShown("Prog"));
    const korva::ProgramListing& listing = k().program.listing;
    QCOMPARE(list->count(), static_cast<int>(listing.Lines.size()));
    QVERIFY(list->count() >= 4);
    for (int i = 0; i < list->count(); ++i)
      QCOMPARE(list->item(i)->text(), QString::fromStdString(listing.Lines[static_cast<std::size_t>(i)]));
    QCOMPARE(list->currentRow(), listing.ListIndex);
  }

  // The "Prog / Données" button opens the register panel: built with the registers' values,
  // the panel the core asks about.
  void theCalculatorButtonBuildsTheRegisterPanel() {
    QVERIFY(shown_.Open());
    korva::testing::ClickFaceKeys(window(), "4 2 STO 0 5 CLR");
    QVERIFY(!window().findChild<QWidget*>(QStringLiteral("TraceReg")));
    auto* open = window().findChild<QPushButton*>(QStringLiteral("Image2"));
    QTest::mouseClick(open, Qt::LeftButton);
    korva::testing::RunQueuedCommands();
    QTRY_VERIFY(window().findChild<QWidget*>(QStringLiteral("TraceReg")));
    korva::RegisterPanelWidget* panel = window().registers();
    QTRY_VERIFY(panel->panel()->isVisible());
    QVERIFY(shown_.host.IsPanelShown("TraceReg"));
    QCOMPARE(panel->ranges()->currentText(), QStringLiteral("00-09"));
    QCOMPARE(panel->name(5)->text(), QStringLiteral("05"));
    QCOMPARE(panel->value(5)->text(), QStringLiteral("42"));
    // Closed again, it is hidden, not gone.
    QTest::mouseClick(open, Qt::LeftButton);
    korva::testing::RunQueuedCommands();
    QTRY_VERIFY(!panel->panel()->isVisible());
    QVERIFY(!shown_.host.IsPanelShown("TraceReg"));
  }

  // "P" opens the parameter pages: built with the settings' values.
  void theParametersButtonBuildsThePages() {
    QVERIFY(shown_.Open([](korva::Korva& k) {
      k.shell.SlideSpeed = 0;
      k.skins.Panneau.Left = k.shell.PanelClosedLeft;
    }));
    QTest::mouseClick(window().parameters()->button(0), Qt::LeftButton);
    korva::testing::RunQueuedCommands();
    QTRY_VERIFY(window().findChild<QWidget*>(QStringLiteral("Fenetre")));
    QTRY_VERIFY(window().findChild<QWidget*>(QStringLiteral("Fenetre"))->isVisible());
    QVERIFY(shown_.host.IsPanelShown("Panneau"));
    QCOMPARE(window().parameters()->pauseField()->text(), QString::fromStdString(k().config.panel.Text5));
    QVERIFY(window().parameters()->pauseField()->isVisible());
    // Their buttons work: ">" turns to the next page, as on pages built at start.
    auto* pages = window().findChild<QStackedWidget*>(QStringLiteral("Fenetre"));
    QVERIFY(pages);
    const int before = pages->currentIndex();
    QPushButton* next = window().parameters()->arrow(2 * (static_cast<int>(k().config.panel.Shown) -
                                                           static_cast<int>(korva::ParametersPage::Page1)) + 1);
    QVERIFY(next->isVisible());
    QTest::mouseClick(next, Qt::LeftButton);
    korva::testing::RunQueuedCommands();
    QTRY_COMPARE(pages->currentIndex(), before + 1);
  }

  // The same panels shown at start and shown later: the same stacking order among the
  // window's children, the same places, visibility and colours.
  void aPanelBuiltLateStandsAsOneBuiltAtStart() {
    QVERIFY(shown_.Open(ShowEveryPanel));
    k().changes.TouchAll();
    window().Frame();
    const QStringList atStart = Shown(window());
    shown_.Close();

    QVERIFY(shown_.Open());
    window().Frame();
    ShowEveryPanel(k());
    window().Frame();
    const QStringList late = Shown(window());
    if (late != atStart) qDebug() << "late" << late.mid(0, 60) << "\nstart" << atStart.mid(0, 60);
    QCOMPARE(late, atStart);
    for (const char* name : kHiddenAtStart) QVERIFY2(window().findChild<QWidget*>(QLatin1String(name)), name);
  }

 private:
  korva::KorvaWindow& window() { return *shown_.window; }
  korva::Korva& k() { return *shown_.calculator; }

  korva::testing::ShownWindow shown_;
};

QTEST_MAIN(PanelsBuiltWhenNeeded)
#include "panels_built_when_needed.moc"
