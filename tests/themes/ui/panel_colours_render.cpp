// The panel colours reach every panel of the window as it is drawn offscreen.
#include <QtTest>

#include <string>

#include "core/korva.h"
#include "program/listing.h"
#include "shell/ui/korva_window.h"
#include "support/face_clicks.h"
#include "themes/theme_colours.h"

namespace {

// 0x00BBGGRR, far from every colour the window shows by itself.
constexpr std::uint32_t kBack = 0x208040;
constexpr std::uint32_t kFore = 0x10E0F0;

QColor Rgb(std::uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// The share of a widget's pixels in the colour.
double ShareOf(QWidget* w, const QColor& colour) {
  const QImage shot = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
  if (shot.isNull()) return 0;
  qint64 hits = 0;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) hits += QColor(shot.pixel(x, y)) == colour;
  return static_cast<double>(hits) / (static_cast<double>(shot.width()) * shot.height());
}

}  // namespace

class PanelColoursRender : public QObject {
  Q_OBJECT
 private slots:
  void everyPanelIsDrawnInThePanelColours() {
    korva::testing::ShownWindow shown;
    QVERIFY(shown.Open());
    korva::Korva& k = *shown.calculator;
    k.skins.TexteHlp.BackColor = kBack;
    k.skins.TexteHlp.ForeColor = kFore;
    korva::ApplyThemePanelColours(k);
    korva::ApplyThemeColoursCommentPanel(k);
    korva::ApplyThemeColoursSearchPanel(k);
    k.program.trace.MessTrace.Visible = true;
    k.program.trace.Params.Visible = true;
    k.program.registerPanel.TraceReg.Visible = true;
    k.files.modules.SSS_ML.Visible = true;
    k.files.modules.Params2.Visible = true;
    k.files.modules.Picture17.Visible = true;
    k.program.listing.Fcher.Visible = true;
    k.program.listing.ProgCom.Visible = true;
    k.program.listing.PicProg.Visible = true;
    k.changes.TouchAll();
    QTest::qWait(100);

    const QColor back = Rgb(kBack);
    for (const char* name :
         {"MessTrace", "Params", "TraceReg", "SSS_ML", "Params2", "Picture17", "Fcher", "ProgCom", "PicProg"}) {
      auto* panel = shown.window->findChild<QWidget*>(QString::fromLatin1(name));
      QVERIFY2(panel, name);
      QVERIFY2(ShareOf(panel, back) > 0.2, name);
    }
    // The labels of a panel write in the text colour.
    auto* lang26 = shown.window->findChild<QWidget*>(QStringLiteral("Lang26"));
    QVERIFY(lang26);
    QCOMPARE(lang26->palette().color(QPalette::WindowText), Rgb(kFore));

    // The parameters panel's page, and the panel's rounded ground.
    korva::ParametersPanelPages& pages = k.config.panel;
    pages.Shown = korva::ParametersPage::Page1;
    k.changes.TouchAll();
    QTest::qWait(100);
    auto* page = shown.window->findChild<QWidget*>(QStringLiteral("Fenetre1"));
    QVERIFY(page);
    QVERIFY(ShareOf(page, back) > 0.2);
    shown.Close();
  }
};

QTEST_MAIN(PanelColoursRender)
#include "panel_colours_render.moc"
