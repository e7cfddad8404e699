// Every window and panel page, in each shipped language, after a start-up as main() runs
// it: each visible caption shows its whole text (font metrics against its control), no
// control is cut off by the edge of what holds it, and no two visible controls of a page
// lie over each other unless one is wholly laid over the other (the open parameters panel
// over the listing). Each scene is also grabbed into window_fit/ beside the test program,
// so a failure can be looked at.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "config/parameters_panel.h"
#include "files/register_blocks_panel.h"
#include "config/ui/parameters_panel_widget.h"
#include "config/ui/special_parameters_form.h"
#include "core/korva.h"
#include "keyboard/ui/aos_conventions_dialog.h"
#include "printer/ui/print_file_form.h"
#include "program/listing.h"
#include "program/register_panel.h"
#include "shell/apply_language.h"
#include "shell/parameters_panel_commands.h"
#include "shell/startup.h"
#include "shell/ui/about_window.h"
#include "skins/ui/skin_editor_window.h"
#include "skins/ui/skin_gallery_window.h"
#include "support/face_clicks.h"
#include "support/window_test_folders.h"
#include "support/virtual_screen.h"
#include "themes/ui/themes_chooser_window.h"

namespace fs = std::filesystem;

namespace {

// Where the grabs of the scenes go: the test's own output folder in the build tree.
QString ShotFolder() {
  const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/window_fit_x%1").arg(qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")));
  QDir().mkpath(folder);
  return folder;
}

QString Named(const QWidget* w) {
  QString name = w->objectName();
  if (name.isEmpty()) name = QString::fromLatin1(w->metaObject()->className());
  if (const auto* b = qobject_cast<const QAbstractButton*>(w); b && !b->text().isEmpty())
    name += QStringLiteral(" \"%1\"").arg(b->text());
  else if (const auto* l = qobject_cast<const QLabel*>(w); l && !l->text().isEmpty())
    name += QStringLiteral(" \"%1\"").arg(l->text().left(40));
  return name;
}

bool ShownIn(const QWidget* w, const QWidget* root) {
  for (const QWidget* p = w; p; p = p->parentWidget()) {
    if (p->isHidden()) return false;
    if (p == root) return true;
  }
  return false;
}

// The part of w left visible by the edges of every widget that holds it, in root's
// coordinates.
QRect ClippedRect(const QWidget* w, const QWidget* root) {
  QRect r(w->mapTo(root, QPoint(0, 0)), w->size());
  for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
    r &= QRect(p->mapTo(root, QPoint(0, 0)), p->size());
    if (p == root) break;
  }
  return r;
}

bool IsControl(const QWidget* w) {
  if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) ||
      qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSlider*>(w))
    return true;
  if (const auto* area = qobject_cast<const QAbstractScrollArea*>(w)) return area->isVisible();
  if (const auto* l = qobject_cast<const QLabel*>(w)) return !l->text().isEmpty() || !l->pixmap().isNull();
  // The TRACE switch of the printer bar.
  return w->objectName() == QStringLiteral("I_OnOff");
}

// Skipped as controls of their own: the inside parts of composite controls.
bool InsideComposite(const QWidget* w, const QWidget* root) {
  for (const QWidget* p = w->parentWidget(); p && p != root; p = p->parentWidget())
    if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractScrollArea*>(p) ||
        qobject_cast<const QAbstractSlider*>(p))
      return true;
  return false;
}

// What a control shows of itself, in root's coordinates: a caption's text where its
// alignment puts it, a check box's box and text; the whole control otherwise.
QRect InkRect(const QWidget* w, const QWidget* root) {
  QRect r = w->rect();
  if (const auto* l = qobject_cast<const QLabel*>(w); l && l->pixmap().isNull() && !l->wordWrap()) {
    r = l->style()->itemTextRect(l->fontMetrics(), l->contentsRect(), static_cast<int>(l->alignment()), true,
                                 l->text());
  } else if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
    r.setWidth(std::min(r.width(), w->sizeHint().width()));
  }
  return r.translated(w->mapTo(root, QPoint(0, 0)));
}

// Whether the pair (or a pair of what holds them) is one the layout lays over each other.
bool Overlaid(const QWidget* a, const QWidget* b, const QStringList& overlaid) {
  for (const QWidget* x = a; x; x = x->parentWidget())
    for (const QWidget* y = b; y; y = y->parentWidget())
      if (overlaid.contains(x->objectName() + QLatin1Char('|') + y->objectName()) ||
          overlaid.contains(y->objectName() + QLatin1Char('|') + x->objectName()))
        return true;
  return false;
}

QString PlainText(const QString& text) {
  QString plain = text;
  plain.remove(QLatin1Char('&'));
  return plain;
}

// How wide the caption needs its control to be, and how wide the control leaves it.
struct Need {
  int text = 0;
  int room = 0;
  int textHeight = 0;
  int roomHeight = 0;
};

std::optional<Need> CaptionNeed(const QWidget* w) {
  const QFontMetrics fm = w->fontMetrics();
  if (const auto* l = qobject_cast<const QLabel*>(w)) {
    if (l->text().isEmpty() || !l->pixmap().isNull()) return std::nullopt;
    QString text = l->text();
    if (Qt::mightBeRichText(text) && l->textFormat() != Qt::PlainText) {
      QTextDocument doc;
      doc.setHtml(text);
      text = doc.toPlainText();
    }
    const QRect inside = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    if (l->wordWrap()) {
      // A wrapped caption needs the height its lines take at its width.
      const QRect lines = fm.boundingRect(QRect(0, 0, inside.width(), 100000), Qt::TextWordWrap, text);
      return Need{0, 0, lines.height(), inside.height()};
    }
    int widest = 0;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines) widest = std::max(widest, fm.horizontalAdvance(line));
    // Height: the ink of the text (a big title's empty leading may stand outside).
    const int ink = fm.tightBoundingRect(lines.front()).height();
    return Need{widest, inside.width(), (static_cast<int>(lines.size()) - 1) * fm.lineSpacing() + ink, inside.height()};
  }
  if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
    if (b->text().isEmpty()) return std::nullopt;
    const QString text = PlainText(b->text());
    const int advance = fm.horizontalAdvance(text);
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
      QStyleOptionButton option;
      option.initFrom(b);
      option.text = b->text();
      const QRect contents = b->style()->subElementRect(
          qobject_cast<const QCheckBox*>(w) ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, b);
      return Need{advance, contents.width(), fm.tightBoundingRect(text).height(), b->height()};
    }
    // A push button: the caption inside its frame.
    const int frame = b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
    return Need{advance, b->width() - 2 * frame, fm.tightBoundingRect(text).height(), b->height()};
  }
  return std::nullopt;
}

// One page checked: the faults found and what was looked at.
struct PageCheck {
  QStringList faults;
  QStringList checked;
};

// Fits and overlaps of the visible controls under root (a window); `overlaid` names pairs
// "a|b" the layout lays over each other on purpose.
PageCheck CheckPage(QWidget* root, const QString& scene, const QStringList& overlaid = {}) {
  PageCheck out;
  std::vector<QWidget*> controls;
  for (QWidget* w : root->findChildren<QWidget*>()) {
    if (!ShownIn(w, root) || !IsControl(w) || InsideComposite(w, root)) continue;
    controls.push_back(w);
  }
  for (QWidget* w : controls) {
    const QRect whole(w->mapTo(root, QPoint(0, 0)), w->size());
    const QRect shown = ClippedRect(w, root);
    if (shown.isEmpty()) continue;  // wholly outside what holds it: not on the page
    QString line = QStringLiteral("%1: %2").arg(scene, Named(w));
    if (shown != whole)
      out.faults << QStringLiteral("%1 cut off: %2x%3 of %4x%5 shown")
                        .arg(line)
                        .arg(shown.width())
                        .arg(shown.height())
                        .arg(whole.width())
                        .arg(whole.height());
    if (const auto need = CaptionNeed(w)) {
      line += QStringLiteral(" text %1/%2 px").arg(need->text).arg(need->room);
      if (need->text > need->room || need->textHeight > need->roomHeight)
        out.faults << QStringLiteral("%1: caption needs %2x%3, has %4x%5")
                          .arg(line)
                          .arg(need->text)
                          .arg(need->textHeight)
                          .arg(need->room)
                          .arg(need->roomHeight);
    }
    out.checked << line;
  }
  // A control partly covered by another one: the covering one is what childAt finds over
  // a part of what the control shows (a caption's text, not the empty rest of its place).
  // A control wholly covered lies under a page or panel laid over it on purpose.
  for (QWidget* w : controls) {
    const QRect shown = InkRect(w, root) & ClippedRect(w, root);
    if (shown.isEmpty()) continue;
    int own = 0;
    int covered = 0;
    QWidget* cover = nullptr;
    for (int y = shown.top(); y <= shown.bottom(); y += 2)
      for (int x = shown.left(); x <= shown.right(); x += 2) {
        QWidget* top = root->childAt(x, y);
        if (!top || top == w || w->isAncestorOf(top) || top->isAncestorOf(w)) {
          ++own;
          continue;
        }
        // The control that the covering widget belongs to, if any: a plain page or panel
        // over the control hides it and is no control of its own.
        QWidget* c = top;
        while (c && c != root && std::find(controls.begin(), controls.end(), c) == controls.end()) c = c->parentWidget();
        if (!c || c == root) continue;
        ++covered;
        cover = c;
      }
    if (covered == 0 || own == 0 || !cover) continue;
    if (Overlaid(w, cover, overlaid)) continue;
    out.faults << QStringLiteral("%1: %2 lies under %3").arg(scene, Named(w), Named(cover));
  }
  root->grab().save(ShotFolder() + QLatin1Char('/') + scene + QStringLiteral(".png"));
  return out;
}

// A start-up as main() runs it, on folders of the test's own, in the language given.
struct Started {
  QTemporaryDir root;
  korva::testing::ShownWindow shown;

  bool Open(const std::string& language) {
    if (!root.isValid()) return false;
    const fs::path base = root.path().toStdString();
    const fs::path program = korva::testing::MakeStartFolders(base);
    return shown.Open([&](korva::Korva& k) {
      korva::testing::PlaceStartUnder(k, base, program);
      if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        k.config.env.ScreenWidthPx = screen->size().width();
        k.config.env.ScreenHeightPx = screen->size().height();
      }
      korva::FormLoad(k, {});
      k.shell.SlideSpeed = 0;
      k.config.LanguageCode = language;
      korva::ApplyLanguageFile(k);
    });
  }
  void Close() {
    shown.window->close();
    korva::FormUnload(*shown.calculator);
    shown.Close();
  }
  korva::Korva& k() { return *shown.calculator; }
  korva::KorvaWindow& window() { return *shown.window; }
  void Show() {
    window().Frame();
    QCoreApplication::processEvents();
  }
};

}  // namespace

class WindowFit : public QObject {
  Q_OBJECT

  PageCheck all_;
  void Take(const PageCheck& page) {
    all_.faults << page.faults;
    all_.checked << page.checked;
  }

  void CheckEveryScene(const std::string& language) {
    Started s;
    QVERIFY(s.Open(language));
    korva::Korva& k = s.k();
    const QString lang = QString::fromStdString(language);
    auto main = [&](const QString& name, const QStringList& overlaid = {}) {
      s.Show();
      Take(CheckPage(&s.window(), lang + QLatin1Char('_') + name, overlaid));
    };
    main(QStringLiteral("main"));
    // The window on its screen, once shown.
    if (const QScreen* screen = s.window().screen()) {
      const QRect area = screen->availableGeometry();
      if (!area.contains(s.window().frameGeometry()))
        all_.faults << QStringLiteral("%1: the window %2,%3 %4x%5 is not wholly on its screen %6x%7")
                           .arg(lang)
                           .arg(s.window().frameGeometry().x())
                           .arg(s.window().frameGeometry().y())
                           .arg(s.window().frameGeometry().width())
                           .arg(s.window().frameGeometry().height())
                           .arg(area.width())
                           .arg(area.height());
    }

    // The side panel's pages.
    // The arrows and OK stand at one place on every page: a second click on ">" lands on
    // ">" again, never on what the next page has there.
    korva::ParametersPanelWidget* panel = s.window().parameters();
    std::vector<QPoint> foot;
    auto footOf = [&](int page) {
      foot.push_back(panel->okButton(page)->mapTo(&s.window(), QPoint(0, 0)));
      foot.push_back(panel->arrow(2 * page + 1)->mapTo(&s.window(), QPoint(0, 0)));
    };
    korva::ParametersPanelButton(k, 0);
    main(QStringLiteral("parameters_1"));
    footOf(0);
    korva::ShowParametersPageByArrow(k, 1);
    main(QStringLiteral("parameters_2"));
    footOf(1);
    korva::ShowParametersPageByArrow(k, 3);
    main(QStringLiteral("parameters_3"));
    footOf(2);
    for (std::size_t i = 2; i < foot.size(); ++i)
      if (foot[i] != foot[i % 2])
        all_.faults << QStringLiteral("%1_parameters: the foot of page %2 is at %3,%4, not %5,%6")
                           .arg(lang)
                           .arg(i / 2 + 1)
                           .arg(foot[i].x())
                           .arg(foot[i].y())
                           .arg(foot[i % 2].x())
                           .arg(foot[i % 2].y());
    korva::ParametersPanelButton(k, 0);
    korva::ParametersPanelButton(k, 1);
    main(QStringLiteral("about_page"));
    korva::ParametersPanelButton(k, 1);

    // The register panel with the listing, then the search panel of the listing.
    korva::ToggleRegisterPanel(k);
    main(QStringLiteral("register_panel"));
    korva::ToggleRegisterPanel(k);
    korva::ToggleSearchPanel(k, korva::kLeftButton);
    // Opened, the search panel lies over the program/data button.
    main(QStringLiteral("search_panel"), {QStringLiteral("Image2|Fcher")});
    korva::CloseSearchPanel(k);

    // The register blocks of a save with data.
    korva::ShowRegisterBlocksPanel(k);
    main(QStringLiteral("register_blocks"));
    korva::CloseRegisterBlocksPanel(k);

    // The single-step and trace-parameters panels.
    k.program.trace.Label31 = "000 02";
    k.program.trace.MessTrace.Visible = true;
    k.changes.Touch(korva::View::Panels);
    main(QStringLiteral("single_step"));
    k.program.trace.MessTrace.Visible = false;
    k.program.trace.Params.Visible = true;
    k.changes.Touch(korva::View::Panels);
    main(QStringLiteral("trace_parameters"));
    k.program.trace.Params.Visible = false;
    k.changes.Touch(korva::View::Panels);

    // The windows of their own.
    auto dialog = [&](QWidget& w, const QString& name, const QStringList& overlaid = {}) {
      w.show();
      QCoreApplication::processEvents();
      Take(CheckPage(&w, lang + QLatin1Char('_') + name, overlaid));
    };
    // The skin editor's position pads: two scroll bars cross with the reset button where
    // they meet.
    const QStringList pads{"chtop|Picture2",   "chleft|Picture2",  "chheight|Picture3", "chwidth|Picture3",
                           "chaff|Picture5",   "chaff2|Picture5",  "chaff3|Picture7",   "chaff4|Picture16",
                           "chaff5|Picture18", "chcarte|Picture8", "chcarte2|Picture8", "chtop|chleft",
                           "chheight|chwidth", "chaff|chaff2",     "chcarte|chcarte2"};
    {
      korva::SkinGalleryWindow gallery(k, &s.window());
      dialog(gallery, QStringLiteral("gallery"));
      // The large preview of a clicked skin: its two pictures whole, one under the other,
      // with the preview's buttons laid in the frame's corner and on its sides.
      if (gallery.thumbnailCount() > 0) {
        QTest::mouseClick(gallery.lowerThumbnail(0), Qt::LeftButton);
        const QStringList corner{"ti58t|Picture5", "ti58t|Picture8", "ti58t|Picture4", "ti58b|Picture6",
                                 "ti58b|Picture7", "ti58t|Picture6", "ti58t|Picture7"};
        dialog(gallery, QStringLiteral("gallery_preview"), corner);
        const QRect upper = gallery.previewUpper()->geometry();
        const QRect lower = gallery.findChild<QLabel*>(QStringLiteral("ti58b"))->geometry();
        if (upper.intersects(lower))
          all_.faults << QStringLiteral("%1_gallery_preview: the two preview pictures lie over each other").arg(lang);
      }
    }
    {
      korva::SkinEditorWindow editor(k, k.skins.SkinName, {}, {}, &s.window());
      for (int p = 1; p <= 4; ++p) {
        dialog(editor, QStringLiteral("skin_editor_%1").arg(p), pads);
        editor.nextButton()->click();
      }
      // Every page in the panel colour of the first, shown or not (page 4 needs a skin with
      // a keyboard cover): its white titles stay readable.
      const QColor panelColour = editor.palette().color(QPalette::Window);
      for (int p = 2; p <= 4; ++p) {
        const QWidget* page = editor.page(p);
        if (!page->autoFillBackground() || page->palette().color(QPalette::Window) != panelColour)
          all_.faults << QStringLiteral("%1_skin_editor_%2: the page is %3, not the panel colour %4")
                             .arg(lang)
                             .arg(p)
                             .arg(page->palette().color(QPalette::Window).name(), panelColour.name());
      }
    }
    for (auto mode : {korva::ThemesChooserMode::Thm, korva::ThemesChooserMode::Bts, korva::ThemesChooserMode::Pap}) {
      k.themes.ChooserMode = mode;
      korva::ThemesChooserWindow chooser(k, &s.window());
      dialog(chooser, QStringLiteral("themes_chooser_%1").arg(static_cast<int>(mode)));
    }
    {
      korva::AboutWindow about(k, &s.window());
      dialog(about, QStringLiteral("about_window"));
    }
    {
      korva::PrintFileFormDialog form(k, &s.window());
      dialog(form, QStringLiteral("print_file_form"));
    }
    {
      korva::AosConventionsDialog aos(k, &s.window());
      dialog(aos, QStringLiteral("aos_conventions"));
    }
    {
      korva::SpecialParametersDialog special(k, &s.window());
      dialog(special, QStringLiteral("special_parameters"));
    }
    s.Close();
  }

 private slots:
  void everyCaptionFitsAndNothingLiesOver_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("FR") << QStringLiteral("FR");
    QTest::newRow("EN") << QStringLiteral("EN");
  }
  void everyCaptionFitsAndNothingLiesOver() {
    QFETCH(QString, language);
    all_ = {};
    CheckEveryScene(language.toStdString());
    // What was looked at, so that a control left out shows in the log.
    for (const QString& line : all_.checked) qInfo().noquote() << "checked" << line;
    for (const QString& fault : all_.faults) qWarning().noquote() << fault;
    QVERIFY2(all_.faults.isEmpty(), qPrintable(QStringLiteral("%1 faults, see above").arg(all_.faults.size())));
  }
};

// On a virtual screen of 1600 x 1200 pixels, at the scale KORVA_TEST_SCALE asks (1 unless
// set; the test runs at 1 and at 2).
int main(int argc, char** argv) {
  const int scale = std::max(1, qEnvironmentVariableIntValue("KORVA_TEST_SCALE"));
  const QString screen = korva::testing::UseVirtualScreen(1600, 1200, scale);
  QApplication app(argc, argv);
  QFile::remove(screen);
  WindowFit test;
  return QTest::qExec(&test, argc, argv);
}
#include "window_fit.moc"
