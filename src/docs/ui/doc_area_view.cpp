/*
 * Shows the core's documentation state as Qt widgets on the program window and passes presses on
 * them back to the core. A press calls a core function that changes k_, and Sync then copies k_
 * onto the widgets: place, text, colours, visibility and stacking. The labels over the strip are
 * made in the constructor, while the help text, page view, buttons and card panel are made
 * together by the first Sync that finds one of them due to show, or by pageView. A non-null
 * imageHlp_ therefore stands for that whole group, and SyncArea uses its widgets without further
 * tests.
 */
#include "docs/ui/doc_area_view.h"

#include <QButtonGroup>
#include <functional>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>
#include <QUrl>
#include <QWidget>

#include "config/language.h"
#include "core/korva.h"
#include "docs/card_colours.h"
#include "docs/doc_area.h"
#include "platform/qt_controls.h"
#include "platform/stack_place.h"
#include "platform/twips.h"
#include "shell/outside_choosers.h"
#include "shell/ui/window_routines.h"
#include "skins/ui/face_control_view.h"
#include "skins/ui/face_paint.h"
#include "platform/widget_commands.h"

namespace korva {
namespace {

// Stands in for a width of 0 in the core's TexteHlp or ImageHlp; any other width is used as it is.
constexpr int kTextWidth = 6300;  // the text stands under the card, as wide as it

// Shows a local file only: the page's own links and resources outside its folder, remote
// addresses and scripts are never followed or run.
class LocalPageBrowser : public QTextBrowser {
 public:
  explicit LocalPageBrowser(QWidget* parent) : QTextBrowser(parent) {
    // With this off, a click on a link only emits anchorClicked, which this class leaves
    // unconnected, so the page shown changes only when SyncArea loads another.
    setOpenLinks(false);
    setOpenExternalLinks(false);
  }
  QVariant loadResource(int type, const QUrl& name) override {
    // The empty value leaves the document without that resource. A picture named "key.gif" passes
    // as relative and a file URL passes as local, while an http address is neither and stops here.
    if (!name.isLocalFile() && !name.isRelative()) return {};
    return QTextBrowser::loadResource(type, name);
  }
};

// A press on a widget forwarded with its button.
class PressFilter : public QObject {
 public:
  // The parent is the view, not the watched widget, so the filter and the view captured in its
  // callback end together.
  PressFilter(QObject* parent, std::function<void(int)> onPress) : QObject(parent), onPress_(std::move(onPress)) {}
  // Returning false lets the press go on to the widget, so a filtered button still emits clicked.
  // The second press of a double click is another event type and is not forwarded.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::MouseButtonPress) return false;
    const auto* m = static_cast<QMouseEvent*>(e);
    // Whatever is neither right nor left, side buttons included, counts as the middle button.
    onPress_(m->button() == Qt::RightButton ? kRightButton : m->button() == Qt::LeftButton ? kLeftButton : kMiddleButton);
    return false;
  }

 private:
  std::function<void(int)> onPress_;
};

QString IconText(DocButtonIcon icon, const QString& own) {
  return icon == DocButtonIcon::Text ? QStringLiteral("T") : own;
}

}  // namespace

// ConnectStrip must come first because Sync fills the labels it makes. That first Sync also builds
// the area at once if the core already shows part of it.
DocAreaView::DocAreaView(Korva& k, QWidget* window)
    : QObject(window), k_(k), window_(window), place_(std::make_unique<StackPlace>(window)) {
  ConnectStrip();
  Sync();
}

// Defined here, where StackPlace is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
DocAreaView::~DocAreaView() = default;

// Needs no view, only the core's flags. A part added to the area must be listed here too, or it
// will not cause the area to be built when it alone shows.
bool DocAreaView::Shown(const Korva& k) {
  const DocsState& d = k.docs;
  for (const Control* c : {&d.Picture21, &k.shell.layout.Picture51, &d.Picture52, &d.Picture54, &d.Picture59,
                           &d.Picture46, &d.Picture47, &d.Picture53})
    if (c->Visible) return true;
  return k.skins.TexteHlp.Visible || d.ImageHlp.Visible || d.Params3.Visible;
}

// Builds the area even while nothing of it shows. The Sync gives the new widgets their place and
// content before the page view is handed out.
QTextBrowser* DocAreaView::pageView() {
  if (!imageHlp_) {
    BuildArea();
    Sync();
  }
  return imageHlp_;
}

void DocAreaView::BuildArea() {
  place_->Build([this] { MakeArea(); });
}

// Everything SyncArea touches has to be created here. The widgets start hidden, so none flashes up
// at a default position before Sync places it.
void DocAreaView::MakeArea() {
  // TexteHlp: read only, never edited in place.
  texteHlp_ = new QPlainTextEdit(window_);
  texteHlp_->setObjectName(QStringLiteral("TexteHlp"));
  texteHlp_->setReadOnly(true);
  texteHlp_->setFocusPolicy(Qt::NoFocus);
  texteHlp_->hide();
  // TexteHlp.MouseDown: the panel tool row.
  texteHlp_->viewport()->installEventFilter(new PressFilter(this, [this](int button) {
    // The filter sits on the viewport because a scroll area receives its mouse presses there.
    HelpTextMouseDown(k_, button);
    Sync();
  }));

  imageHlp_ = new LocalPageBrowser(window_);
  imageHlp_->setObjectName(QStringLiteral("ImageHlp"));
  imageHlp_->hide();

  picture21_ = Button("Picture21", QStringLiteral("\u00D7"), CloseDocumentationView);
  picture51_ = Button("Picture51", QStringLiteral("\u270E"), DocumentationEditButtonClick);
  picture51_->installEventFilter(new PressFilter(this, [this](int button) {
    // A left press is left to the clicked signal; forwarding it here as well would make one click
    // act twice.
    if (button == kRightButton) DocumentationEditButtonMouseDown(k_, button);
  }));
  picture52_ = Button("Picture52", QStringLiteral("PDF"), OpenPdfDocumentation);
  picture54_ = Button("Picture54", QStringLiteral("H"), PageButtonClick);
  picture54_->installEventFilter(new PressFilter(this, [this](int button) {
    // Also silent while the button shows "T", when the right press has no action of its own.
    if (button == kRightButton && k_.docs.Picture54Icon != DocButtonIcon::Text) PageButtonMouseDown(k_, button);
  }));
  picture59_ = Button("Picture59", QStringLiteral("I"), PictureButtonClick);
  picture46_ = Button("Picture46", QStringLiteral("#"), ChooseCardGridColour);
  picture47_ = Button("Picture47", QStringLiteral("A"), ChooseCardLabelColour);
  picture53_ = Button("Picture53", QStringLiteral("\u2699"), OpenCardParameters);

  BuildParams3();
}

// The action is a plain function taking the core, so one wiring serves all eight picture buttons:
// flash, act, then Sync to show what the action changed.
QPushButton* DocAreaView::Button(const char* name, const QString& text, void (*action)(Korva&)) {
  QPushButton* b = SmallButton(name, text, window_);
  MarkPictureButton(b);
  b->hide();
  ConnectCommand(b, &QPushButton::clicked, this, [this, action] {
    FlashPressedPictureButton(k_.host);
    action(k_);
    Sync();
  });
  return b;
}

namespace {

// The card parameters panel's title Lang(65) and its labels Lang(61), Lang(62), Lang(63).
struct CardLabel {
  int lang;
  const char* caption;
};
// The order matters: entry 0 is the panel's title and entry i + 1 labels frame i in BuildParams3,
// while SyncParams3Captions matches entries to params3Labels_ by index.
constexpr std::array<CardLabel, 4> kCardLabels{{{65, "Param\u00E8tres Carte"},
                                                {61, "Image (si existe) :"},
                                                {62, "Carte sur calculatrice :"},
                                                {63, "Image sur carte :"}}};

}  // namespace

// Runs on each SyncArea, so a change of language reaches the panel with the next Sync. Texts are
// compared first to avoid needless updates.
void DocAreaView::SyncParams3Captions() {
  for (std::size_t i = 0; i < kCardLabels.size(); ++i) {
    const QString text = ToQString(LangCaption(k_, kCardLabels[i].lang, kCardLabels[i].caption));
    if (params3Labels_[i]->text() != text) params3Labels_[i]->setText(text);
  }
  const QString yes = ToQString(YesCaption(k_));
  const QString no = ToQString(NoCaption(k_));
  for (std::size_t i = 0; i < options_.size(); ++i) {
    // Even places hold the yes button of a pair and odd places the no button: options_[3] is
    // Option11_1, a no.
    const QString& text = i % 2 == 0 ? yes : no;
    if (options_[i]->text() != text) options_[i]->setText(text);
  }
}

void DocAreaView::BuildParams3() {
  params3_ = new QWidget(window_);
  params3_->setObjectName(QStringLiteral("Params3"));
  params3_->setAutoFillBackground(true);
  params3_->hide();
  auto* title = new QLabel(params3_);
  title->setObjectName(QStringLiteral("Lang65"));
  params3Labels_[0] = title;
  title->setGeometry(TwipsRect(120, 60, 3700, 300));
  const char* frames[] = {"Frame13", "Frame14", "Frame15"};
  const char* names[] = {"Option10", "Option11", "Option12"};
  // Row i sets the names, the place and the option number together: for i = 2 the frame is Frame15
  // at 420 + 900 = 1320 twips, its buttons are options_[4] and options_[5], and the core is told
  // option 12.
  for (int i = 0; i < 3; ++i) {
    auto* frame = new QWidget(params3_);
    frame->setObjectName(QString::fromLatin1(frames[i]));
    frame->setGeometry(TwipsRect(120, 420 + 450 * i, 3760, 420));
    auto* label = new QLabel(frame);
    label->setObjectName(QStringLiteral("Lang%1").arg(kCardLabels[static_cast<std::size_t>(i) + 1].lang));
    params3Labels_[static_cast<std::size_t>(i) + 1] = label;
    label->setGeometry(TwipsRect(0, 60, 2000, 300));
    // One group per frame, so checking an answer clears only its partner.
    auto* group = new QButtonGroup(frame);
    for (int j = 0; j < 2; ++j) {
      auto* option = new QRadioButton(frame);
      option->setObjectName(QStringLiteral("%1_%2").arg(QString::fromLatin1(names[i])).arg(j));
      option->setFocusPolicy(Qt::NoFocus);
      option->setGeometry(TwipsRect(2050 + 850 * j, 60, 800, 300));
      group->addButton(option);
      options_[static_cast<std::size_t>(2 * i + j)] = option;
      // The setChecked calls in SyncArea do not emit clicked, so showing the core's state does not
      // call SelectCardOption again.
      ConnectCommand(option, &QRadioButton::clicked, this, [this, i, j] { SelectCardOption(k_, 10 + i, j); });
    }
    if (i == 1) frame14_ = frame;
    if (i == 2) frame15_ = frame;
  }
  QPushButton* ok = SmallButton("Picture55", QStringLiteral("OK"), params3_, TwipsRect(2400, 1800, 600, 300));
  QPushButton* cancel = SmallButton("Picture58", QStringLiteral("\u00D7"), params3_, TwipsRect(3100, 1800, 600, 300));
  for (QPushButton* b : {ok, cancel}) MarkPictureButton(b);
  ConnectCommand(ok, &QPushButton::clicked, this, [this] {
    FlashPressedPictureButton(k_.host);
    ConfirmCardParameters(k_);
    Sync();
  });
  ConnectCommand(cancel, &QPushButton::clicked, this, [this] {
    CancelCardParameters(k_);
    Sync();
  });
}

// The title and the key labels over the label strip; a press on the strip or its title
// opens its toolbar.
void DocAreaView::ConnectStrip() {
  // Looked up by object name, so the strip must already be a child of the window when the view is
  // constructed. Without it etiq_ stays null and SyncStrip does nothing.
  etiq_ = window_->findChild<FaceControlView*>(QStringLiteral("Etiq"));
  if (!etiq_) return;
  auto* press = new PressFilter(this, [this](int button) {
    CardMouseDown(k_, button);
    Sync();
  });
  etiq_->installEventFilter(press);
  // Picture20.Click: the help bubble beside the card reader.
  if (auto* bubble = window_->findChild<FaceControlView*>(QStringLiteral("Picture20"))) {
    bubble->installEventFilter(new PressFilter(this, [this](int button) {
      if (button != kLeftButton) return;
      HelpButtonClick(k_);
      Sync();
    }));
  }
  labelPrg_ = new QLabel(etiq_);
  labelPrg_->setObjectName(QStringLiteral("LabelPrg"));
  labelPrg_->setAlignment(Qt::AlignCenter);
  // Lets a press on the title fall through to the strip, whose filter handles it; the key labels
  // below do the same.
  labelPrg_->setAttribute(Qt::WA_TransparentForMouseEvents);
  for (std::size_t i = 0; i < labelEti_.size(); ++i) {
    auto* label = new QLabel(etiq_);
    label->setObjectName(QStringLiteral("LabelEti%1").arg(i));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    labelEti_[i] = label;
  }
}

// Can be called after any change: apart from the one-time build it only brings the widgets into
// line with k_.
void DocAreaView::Sync() {
  const SkinsState& s = k_.skins;
  // The card comes to the front when it shows, over the listing's tab beside it; first, so
  // that its toolbar and the card-parameters panel, raised below, lie over it.
  if (etiq_ && s.Etiq.Visible) etiq_->raise();
  // The area is built the moment some part of it shows.
  if (!imageHlp_ && Shown(k_)) BuildArea();
  // Once built, the area is synced even when nothing of it shows, since that is also what hides
  // the widgets again.
  if (imageHlp_) SyncArea();
  SyncStrip();
}

// The raises follow a fixed order, page, buttons, panel, so the card panel ends up on top.
void DocAreaView::SyncArea() {
  SyncParams3Captions();
  const SkinsState& s = k_.skins;
  const DocsState& d = k_.docs;
  // A copy, so the default width does not find its way into the core's state.
  Control text = s.TexteHlp;
  if (text.Width == 0) text.Width = kTextWidth;
  PlaceWidget(texteHlp_, text);
  // The editor returns its lines with a bare \n, so the caption's \r\n is converted before
  // comparing. Otherwise a caption of several lines would differ on each Sync, and setting it
  // again would lose the reader's scroll position.
  const QString help = ToQString(s.TexteHlp.Caption);
  if (texteHlp_->toPlainText() != QString(help).replace(QStringLiteral("\r\n"), QStringLiteral("\n")))
    texteHlp_->setPlainText(QString(help).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  texteHlp_->setStyleSheet(QStringLiteral("QPlainTextEdit#TexteHlp { background: %1; color: %2; }")
                               .arg(CssColour(s.TexteHlp.BackColor), CssColour(s.TexteHlp.ForeColor)));

  Control page = d.ImageHlp;
  if (page.Width == 0) page.Width = kTextWidth;
  PlaceWidget(imageHlp_, page);
  // Loading only on a changed path keeps the scroll position through other Syncs. Hiding the page
  // clears shownPage_ below, so the same file is read afresh when shown again.
  if (d.ImageHlp.Visible && d.ImageHlpFile != shownPage_) {
    shownPage_ = d.ImageHlpFile;
    const QUrl url = QUrl::fromLocalFile(ToQString(shownPage_));
    // The size test keeps the start of the compare from going below zero: "a.htm" has 5 characters
    // and is compared from 1. Other files are shown as a picture inside a small page.
    if (shownPage_.size() > 4 && shownPage_.compare(shownPage_.size() - 4, 4, ".htm") == 0) {
      // Gives relative names in the page the folder of the page itself to be looked up in.
      imageHlp_->setSearchPaths({url.adjusted(QUrl::RemoveFilename).toLocalFile()});
      imageHlp_->setSource(url, QTextDocument::HtmlResource);
    } else {
      // Escaping keeps an ampersand in the file name from being read as markup.
      imageHlp_->setHtml(QStringLiteral("<img src=\"%1\">").arg(url.toString().toHtmlEscaped()));
    }
  }
  if (!d.ImageHlp.Visible) shownPage_.clear();
  if (d.ImageHlp.Visible) imageHlp_->raise();

  PlaceWidget(picture21_, d.Picture21);
  PlaceWidget(picture51_, k_.shell.layout.Picture51);
  PlaceWidget(picture52_, d.Picture52);
  PlaceWidget(picture54_, d.Picture54);
  PlaceWidget(picture59_, d.Picture59);
  picture54_->setText(IconText(d.Picture54Icon, QStringLiteral("H")));
  picture59_->setText(IconText(d.Picture59Icon, QStringLiteral("I")));
  PlaceWidget(picture46_, d.Picture46);
  PlaceWidget(picture47_, d.Picture47);
  PlaceWidget(picture53_, d.Picture53);
  // Raised after the page, which would otherwise cover them.
  for (QPushButton* b : {picture21_, picture51_, picture52_, picture54_, picture59_, picture46_, picture47_, picture53_})
    if (b->isVisible()) b->raise();

  PlaceWidget(params3_, d.Params3);
  const PanelPaint& paint = k_.themes.colours.Of(ThemePanel::CardParameters);
  params3_->setStyleSheet(QStringLiteral("QWidget#Params3, QWidget#Params3 QWidget { background: %1; color: %2; }")
                              .arg(CssColour(paint.BackColor), CssColour(paint.ForeColor)));
  if (d.Params3.Visible) params3_->raise();
  frame14_->setVisible(d.Frame14Visible);
  // Only the top follows the core; the left edge stays as BuildParams3 set it.
  frame15_->move(frame15_->x(), TwipsToPx(d.Frame15Top));
  const bool yes[] = {d.Option10Yes, d.Option11Yes, d.Option12Yes};
  // Checks the wanted button and leaves it to the exclusive group to clear the other. With
  // Option11Yes false, i = 1 gives options_[3], the no.
  for (std::size_t i = 0; i < 3; ++i) options_[2 * i + (yes[i] ? 0 : 1)]->setChecked(true);
}

void DocAreaView::SyncStrip() {
  const SkinsState& s = k_.skins;
  if (etiq_) {
    const QString css = QStringLiteral("color: %1; background: transparent;").arg(CssColour(s.Etiq.ForeColor));
    labelPrg_->setText(ToQString(s.LabelPrg.Caption));
    labelPrg_->setGeometry(0, 2, 420, 24);
    labelPrg_->setStyleSheet(css);
    for (std::size_t i = 0; i < labelEti_.size(); ++i) {
      const FaceControl& c = s.LabelEti[i];
      QLabel* label = labelEti_[i];
      label->setText(ToQString(c.Caption));
      // A label without a size from the core falls back to a grid of two rows of five, in pixels
      // of the strip. Label 7 gets top 55, left 2 + 83 * 2 = 168, width 81 and height 23. The
      // height decides on the top as well, and a left of 0 counts as not given.
      const int top = c.Height > 0 ? c.Top : (i < 5 ? 29 : 55);
      const int width = c.Width > 0 && c.Width <= 420 ? c.Width : 81;
      const int left = c.Left > 0 && c.Left < 420 ? c.Left : 2 + 83 * static_cast<int>(i % 5);
      label->setGeometry(left, top, width, c.Height > 0 ? c.Height : 23);
      label->setAlignment(c.Alignment == 2 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
      label->setStyleSheet(css);
      label->setVisible(c.Visible && !c.Caption.empty());  // a key hidden by OP 43 hides its labels
    }
  }
}

}  // namespace korva
