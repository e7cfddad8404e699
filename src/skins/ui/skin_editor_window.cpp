/*
 * Runs the skin editor as a frameless modal dialog over a SkinEditor model. A control's handler
 * calls a function on model_ and then Done, which closes the dialog if the model is closed and
 * otherwise calls Sync. Sync copies the whole model back into the widgets with syncing_ set, so
 * that handlers of change signals ignore the changes it makes itself. The first page stays in
 * place and the other three are laid over it, one at a time. Places are given in twips and
 * converted to pixels for the widgets, while the previews paint in twips directly.
 */
#include "skins/ui/skin_editor_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QFrame>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>

#include "core/korva.h"
#include "platform/qt_controls.h"
#include "platform/twips.h"
#include "shell/ui/window_routines.h"
#include "skins/ui/face_paint.h"
#include "platform/widget_commands.h"

namespace korva {
namespace {

// A picture box of the editor: the window paints the model's previews on it and hears its
// clicks, in twips of the box.
class PreviewArea : public QWidget {
 public:
  PreviewArea(const char* name, QWidget* parent, const QRect& place) : QWidget(parent) {
    setObjectName(QString::fromLatin1(name));
    setGeometry(place);
  }
  // Called with a painter already scaled to twips. The window's lambdas read the model at paint
  // time, so update() on the area is enough to show a change.
  std::function<void(QPainter&)> paint;
  // Left empty on Picture1, where a click does nothing.
  std::function<void(QPoint)> press;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    // From here on one painter unit is one twip. The black fill above must come first, as rect()
    // is in pixels.
    p.scale(1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel);
    if (paint) paint(p);
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (press) press(PxToTwipsPoint(event->position().toPoint()));
  }
};

// An invisible control is never hit, even where its rectangle covers the point.
bool Inside(const Control& c, QPoint twips) {
  return c.Visible && QRect(c.Left, c.Top, c.Width, c.Height).contains(twips);
}

// A picture stretched into the control's place (twips); a missing one paints nothing.
void PaintStretched(QPainter& p, const std::string& path, const QRect& place) {
  if (path.empty()) return;
  // The file is loaded again at each paint; nothing is cached between paints here.
  const QImage image(ToQString(path));
  if (!image.isNull()) p.drawImage(place, image);
}

// A picture at its own size from the place's top left, cut at the place's edges; a missing
// one paints nothing.
void PaintClipped(QPainter& p, const std::string& path, const QRect& place) {
  if (path.empty()) return;
  const QImage image(ToQString(path));
  if (image.isNull()) return;
  p.save();
  // The clip is narrowed, not replaced, and the restore below drops it again so that later drawing
  // is not cut.
  p.setClipRect(place, Qt::IntersectClip);
  // The picture's size is converted to twips because the painter is scaled; its own pixel size
  // would come out far too small.
  p.drawImage(QRectF(place.topLeft(), PictureTwips(image)), image);
  p.restore();
}

void PaintText(QPainter& p, const FaceControl& c, const QString& text) {
  if (!c.Visible) return;
  QFont font(ToQString(c.FontName));
  font.setPointSizeF(c.FontSize * kTwipsPerPixel);  // the painter is scaled to twips
  font.setBold(c.FontBold);
  font.setItalic(c.FontItalic);
  p.setFont(font);
  p.setPen(ToQColor(c.ForeColor));
  // 2 centres, 1 aligns right, and any other value aligns left.
  const int align = c.Alignment == 2 ? Qt::AlignHCenter : (c.Alignment == 1 ? Qt::AlignRight : Qt::AlignLeft);
  // The rectangle is kept at least one twip wide and high, and the text may run past it, so a
  // control too small for its caption still shows the whole of it.
  p.drawText(QRect(c.Left, c.Top, std::max(c.Width, 1), std::max(c.Height, 1)), align | Qt::AlignTop | Qt::TextDontClip,
             text);
}

void PaintFrameShape(QPainter& p, const FaceControl& f) {
  if (!f.BorderVisible) return;
  QPen pen(ToQColor(f.BorderColor));
  // The border width is in pixels and the painter in twips, so it is scaled up here and comes out
  // at its own width.
  pen.setWidthF(f.BorderWidth * kTwipsPerPixel);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRect(f.Left, f.Top, f.Width, f.Height));
}

// Starts hidden; Sync shows it when the model's flag for it is set. The style is bound to the
// object name, so the black background stays on the frame and does not spread to the controls
// inside it.
QFrame* Popup(const char* name, QWidget* parent, const QRect& place) {
  auto* f = new QFrame(parent);
  f->setObjectName(QString::fromLatin1(name));
  f->setGeometry(place);
  f->setStyleSheet(QStringLiteral("QFrame#%1 { background: black; }").arg(QString::fromLatin1(name)));
  f->hide();
  return f;
}

QLabel* Caption(const char* name, const std::string& text, QWidget* parent, const QRect& place) {
  auto* l = new QLabel(ToQString(text), parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setGeometry(place);
  // Fitted to the place's width once, here. A caption whose text is set later, such as Label2 or
  // Label1, gets its font from the caller.
  FitCaptionFont(l, l->text(), place.width());
  return l;
}

}  // namespace

// The model is opened before anything is built, because the captions, colours, custom sets and
// cover picture are read from it while the pages are made. The event filters and the first Sync
// come last, since they use widgets from all four pages.
SkinEditorWindow::SkinEditorWindow(Korva& k, const std::string& skin, const std::string& upperPicture,
                                   const std::string& lowerPicture, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), k_(k) {
  model_ = OpenSkinEditor(k_, skin, upperPicture, lowerPicture);
  setObjectName(QStringLiteral("Parmsk"));
  setWindowTitle(QStringLiteral("Korva"));
  setModal(true);
  setFixedSize(TwipsSize(kSkinEditorWidth, kSkinEditorHeight));
  if (parent) {
    // Centred over the gallery.
    const QRect g = parent->geometry();
    // Twips from the gallery's top to the dialog's: in the 600-line mode the dialog starts 440
    // twips above the gallery's top, otherwise 1140 below it.
    const int top = k_.shell.ScreenHeightMode == ScreenHeight::H600 ? -440 : 1140;
    move(g.left() + g.width() / 2 - TwipsToPx(kSkinEditorWidth / 2), g.top() + TwipsToPx(top));
  }
  SetPanelColours(this, model_.panelBackColour, model_.panelForeColour);

  auto* fenetre0 = new QFrame(this);
  fenetre0->setObjectName(QStringLiteral("Fenetre0"));
  fenetre0->setGeometry(TwipsRect(0, 0, 5775, 7700));
  pages_[0] = fenetre0;

  lang0_ = Caption("Lang0", model_.title, fenetre0, TwipsRect(120, 120, 3600, 330));
  QFont titleFont(QStringLiteral("Arial"));
  titleFont.setPointSizeF(12);
  titleFont.setBold(true);
  lang0_->setFont(titleFont);
  label2_ = Caption("Label2", "", fenetre0, TwipsRect(3800, 150, 1200, 300));
  QFont pageFont(QStringLiteral("Arial"));
  pageFont.setPointSizeF(9.75);
  pageFont.setBold(true);
  label2_->setFont(pageFont);
  label2_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Button("Picture50", QStringLiteral("\u2715"), fenetre0, TwipsRect(5340, 90, 330, 330), [this] {
    CancelSkinEditor(model_);
  }, false);
  // OK, reload and cancel only change the model. Whether the dialog then closes is decided in
  // Done.
  cdeValid_ = Button("Cde_Valid", QStringLiteral("OK"), fenetre0, TwipsRect(1300, 7200, 630, 360),
                     [this] { ConfirmSkinEditor(k_, model_); });
  Button("Picture4", QStringLiteral("\u21BB"), fenetre0, TwipsRect(2570, 7200, 630, 360),
         [this] { ReloadSkinEditor(k_, model_); });
  Button("Cde_Annul", QStringLiteral("\u2717"), fenetre0, TwipsRect(3840, 7200, 630, 360),
         [this] { CancelSkinEditor(model_); });
  parmAutre_[0] = Button("ParmAutre0", QStringLiteral("\u25C0"), fenetre0, TwipsRect(120, 7200, 450, 360),
                         [this] { PreviousSkinEditorPage(model_); }, false);
  parmAutre_[1] = Button("ParmAutre1", QStringLiteral("\u25B6"), fenetre0, TwipsRect(5200, 7200, 450, 360),
                         [this] { NextSkinEditorPage(model_); }, false);

  BuildPage1(fenetre0);
  for (int p = 1; p <= 3; ++p) {
    auto* f = new QFrame(this);
    f->setObjectName(QStringLiteral("Fenetre%1").arg(p));
    // These frames are made after Fenetre0 and so are stacked above it, which is why the first
    // page never has to be hidden. The last one is 6100 twips high, the other two 6000.
    f->setGeometry(TwipsRect(0, kSkinEditorPageTop, 5775, 6100 + (p == 3 ? 0 : -100)));
    // Each page in the panel colour of its own, as the first page shows it, whatever the
    // desktop's palette gives a frame.
    SetPanelColours(f, model_.panelBackColour, model_.panelForeColour);
    // Hidden until Sync shows the one that matches the model's page number.
    f->hide();
    pages_[static_cast<std::size_t>(p)] = f;
  }
  BuildPage2(pages_[1]);
  BuildPage3(pages_[2]);
  BuildPage4(pages_[3]);
  for (QWidget* w : pages_) w->installEventFilter(this);
  // The frames are found by object name, and a name that is not found is passed over in silence:
  // renaming a frame means changing this list too.
  for (const char* name : {"Frame2", "Frame3", "Frame4"}) {
    if (QWidget* w = findChild<QWidget*>(QString::fromLatin1(name))) w->installEventFilter(this);
  }
  // Takes the labels whose names begin with Lang and exactly Label6, Label7 and Label11. Label1 is
  // not matched: the button lying over it closes the popups itself.
  for (QLabel* l : findChildren<QLabel*>(QRegularExpression(QStringLiteral("^(Lang|Label(6|7|11)$)"))))
    l->installEventFilter(this);
  text1_->installEventFilter(this);
  combo8_->installEventFilter(this);
  // In an editable combo box the line edit is a widget of its own that receives events separately,
  // so both are watched.
  if (combo8_->lineEdit()) combo8_->lineEdit()->installEventFilter(this);
  Sync();
}

// Returns false on every path, so the watched widget still handles the event in its usual way; the
// filter only tells the model about it.
bool SkinEditorWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == combo8_ || (combo8_->lineEdit() && watched == combo8_->lineEdit())) {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
      EditorCustomSetFocus(model_, event->type() == QEvent::FocusIn);
      Done();
    }
    // Other events of the combo box end here too, so a press on it does not close the popups.
    return false;
  }
  // The text field also counts when focus reaches it without the mouse, for instance by the Tab
  // key.
  if (event->type() == QEvent::MouseButtonPress || (watched == text1_ && event->type() == QEvent::FocusIn)) {
    HideSkinEditorPopups(model_);
    Done();
  }
  return false;
}

// Makes a scroll bar without a range; Sync sets range and value from the model's ScrollValue. The
// changed function gets the new position in the model's own units.
QScrollBar* SkinEditorWindow::Scroll(const char* name, Qt::Orientation o, QWidget* parent, const QRect& place,
                                     std::function<void(int)> changed) {
  auto* s = new QScrollBar(o, parent);
  s->setObjectName(QString::fromLatin1(name));
  s->setGeometry(place);
  s->setFocusPolicy(Qt::NoFocus);
  // Positions move by 15 twips, a page by 50; the digit size and the tops of the reader and
  // help icon by 10 (set where they are made).
  s->setSingleStep(15);
  s->setPageStep(50);
  connect(s, &QScrollBar::valueChanged, this, [this, changed](int v) {
    // valueChanged also fires when Sync moves the bar. Without this test the value would go back
    // into the model and Done would call Sync again from within Sync.
    if (syncing_) return;
    changed(v);
    Done();
  });
  return s;
}

// The action runs between the optional flash and Done, so it only has to change the model:
// refreshing or closing the window follows by itself. The clicked signal comes from a press and
// not from Sync, so syncing_ is not tested.
QPushButton* SkinEditorWindow::Button(const char* name, const QString& text, QWidget* parent, const QRect& place,
                                      std::function<void()> action, bool flash) {
  QPushButton* b = SmallButton(name, text, parent, place);
  MarkPictureButton(b);
  ConnectCommand(b, &QPushButton::clicked, this, [this, action, flash] {
    if (flash) FlashPressedPictureButton(k_.host);
    action();
    Done();
  });
  return b;
}

QFrame* SkinEditorWindow::Swatch(const char* name, QWidget* parent, const QRect& place, EditorSwatch swatch) {
  auto* f = new QFrame(parent);
  f->setObjectName(QString::fromLatin1(name));
  f->setGeometry(place);
  f->setFrameShape(QFrame::Box);
  f->setCursor(Qt::PointingHandCursor);
  // Sync colours the frames in this list and no others, and picks the colour by the EditorSwatch
  // stored with the frame.
  swatches_.push_back({f, swatch});
  // A click on the swatch opens the colour dialog on it.
  auto* hit = new QPushButton(f);
  // QFrame has no clicked signal, so a transparent button as large as the swatch takes the click.
  // It never takes the keyboard focus.
  hit->setFlat(true);
  hit->setGeometry(f->rect());
  hit->setFocusPolicy(Qt::NoFocus);
  hit->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
  ConnectCommand(hit, &QPushButton::clicked, this, [this, swatch] {
    ChooseSkinEditorColour(k_, model_, swatch);
    Done();
  });
  return f;
}

void SkinEditorWindow::BuildPage1(QWidget* page) {
  const SkinEditorCaptions& c = model_.captions;
  captions_.push_back(Caption("Lang52", c.mode, page, TwipsRect(240, 720, 1200, 285)));
  combo7_ = new QComboBox(page);
  combo7_->setObjectName(QStringLiteral("Combo7"));
  // These texts are also the values exchanged with the model: the handler passes the text on as
  // the mode, and Sync selects the entry equal to the model's mode. Both sides must use the same
  // spelling.
  combo7_->addItems({QStringLiteral("AOS"), QStringLiteral("RPN")});
  combo7_->setGeometry(TwipsRect(1500, 680, 1000, 315));
  // Connected after the items are added, because adding the first one selects it and would report
  // a change that the user did not make.
  connect(combo7_, &QComboBox::currentTextChanged, this, [this](const QString& t) {
    if (syncing_) return;
    SetSkinEditorMode(model_, FromQString(t));
    Done();
  });
  captions_.push_back(Caption("Lang39", c.indicatorColour, page, TwipsRect(240, 1130, 3400, 285)));
  Swatch("Picture37", page, TwipsRect(3800, 1110, 500, 285), EditorSwatch::Indicator);
  Button("Picture36", QStringLiteral("\u21BA"), page, TwipsRect(4400, 1110, 285, 285),
         [this] { ResetSkinEditorColour(k_, model_, EditorSwatch::Indicator); });
  captions_.push_back(Caption("Lang41", c.keyCodeColour, page, TwipsRect(240, 1530, 3400, 285)));
  Swatch("Picture38", page, TwipsRect(3800, 1510, 500, 285), EditorSwatch::KeyCode);
  Button("Picture39", QStringLiteral("\u21BA"), page, TwipsRect(4400, 1510, 285, 285),
         [this] { ResetSkinEditorColour(k_, model_, EditorSwatch::KeyCode); });

  auto* frame1 = new QFrame(page);
  frame1->setObjectName(QStringLiteral("Frame1"));
  frame1->setGeometry(TwipsRect(120, 2000, 5500, 5000));
  frame1->setFrameShape(QFrame::Box);
  captions_.push_back(Caption("Frame1Caption", c.frame, frame1, TwipsRect(120, 0, 1500, 285)));
  captions_.push_back(Caption("Lang1", c.visible, frame1, TwipsRect(120, 360, 1300, 285)));
  check1_ = new QCheckBox(frame1);
  check1_->setObjectName(QStringLiteral("Check1"));
  check1_->setGeometry(TwipsRect(1500, 360, 300, 285));
  // toggled, unlike clicked, also fires when Sync calls setChecked, hence the test of syncing_.
  connect(check1_, &QCheckBox::toggled, this, [this](bool on) {
    if (syncing_) return;
    SetFrameVisible(model_, on);
    Done();
  });
  captions_.push_back(Caption("Lang2", c.thickness, frame1, TwipsRect(2200, 360, 1300, 285)));
  combo1_ = new QComboBox(frame1);
  combo1_->setObjectName(QStringLiteral("Combo1"));
  // Entry 0 stands for thickness 1 and entry 4 for thickness 5, so the handler adds one and Sync
  // takes one off.
  for (int i = 1; i <= 5; ++i) combo1_->addItem(QString::number(i));
  combo1_->setGeometry(TwipsRect(3500, 330, 700, 315));
  connect(combo1_, &QComboBox::currentIndexChanged, this, [this](int i) {
    // An index of -1 means that no entry is selected and must not reach the model as thickness 0.
    if (syncing_ || i < 0) return;
    SetFrameThickness(model_, i + 1);
    Done();
  });

  auto* preview = new PreviewArea("Picture1", frame1, TwipsRect(120, 800, 1540, 1200));
  // The keyboard is laid out at 5305 by 6600 twips but the area is only 1540 by 1200, so just its
  // top left corner shows. The frame is drawn after the picture and in the same coordinates.
  preview->paint = [this](QPainter& p) {
    PaintStretched(p, model_.lowerPicture, QRect(0, 0, 5305, 6600));
    PaintFrameShape(p, model_.carrebase);
  };
  picture1_ = preview;
  captions_.push_back(Caption("Lang4", c.positionColon, frame1, TwipsRect(1900, 800, 1300, 285)));
  chtop_ = Scroll("chtop", Qt::Vertical, frame1, TwipsRect(2300, 1100, 240, 900),
                  [this](int v) { SetFrameTop(model_, v); });
  chleft_ = Scroll("chleft", Qt::Horizontal, frame1, TwipsRect(1900, 1430, 1050, 240),
                   [this](int v) { SetFrameLeft(model_, v); });
  // Sits where the two bars cross: the vertical one starts at x = 2300, the horizontal one at y =
  // 1430, and both are 240 twips thick. It has to be made after them to lie on top and receive the
  // click. The other crossed pairs of bars on these pages are built in the same way.
  Button("Picture2", QStringLiteral("\u2022"), frame1, TwipsRect(2300, 1430, 240, 240),
         [this] { ResetFramePosition(model_); });
  captions_.push_back(Caption("Lang7", c.dimensionColon, frame1, TwipsRect(3500, 800, 1300, 285)));
  chheight_ = Scroll("chheight", Qt::Vertical, frame1, TwipsRect(3900, 1100, 240, 900),
                     [this](int v) { SetFrameHeight(model_, v); });
  chwidth_ = Scroll("chwidth", Qt::Horizontal, frame1, TwipsRect(3500, 1430, 1050, 240),
                    [this](int v) { SetFrameWidth(model_, v); });
  Button("Picture3", QStringLiteral("\u2022"), frame1, TwipsRect(3900, 1430, 240, 240),
         [this] { ResetFrameSize(model_); });
  captions_.push_back(Caption("Lang34", c.frameColour, frame1, TwipsRect(120, 2300, 3400, 285)));
  Swatch("Picture24", frame1, TwipsRect(3600, 2280, 500, 285), EditorSwatch::KeyFrame);
  Button("Picture33", QStringLiteral("\u21BA"), frame1, TwipsRect(4200, 2280, 285, 285),
         [this] { ResetSkinEditorColour(k_, model_, EditorSwatch::KeyFrame); });
  captions_.push_back(Caption("Lang9", c.doubleLabels, frame1, TwipsRect(120, 2750, 3400, 285)));
  check3_ = new QCheckBox(frame1);
  check3_->setObjectName(QStringLiteral("Check3"));
  check3_->setGeometry(TwipsRect(3600, 2750, 300, 285));
  connect(check3_, &QCheckBox::toggled, this, [this](bool on) {
    if (syncing_) return;
    SetDoubleLabels(model_, on);
    Done();
  });
}

void SkinEditorWindow::BuildPage2(QWidget* page) {
  const SkinEditorCaptions& c = model_.captions;
  auto* preview = new PreviewArea("Picture6", page, TwipsRect(230, 100, 5310, 2550));
  // Painted from back to front: the body, the run indicator, the digits, then the texts, so each
  // may cover what came before.
  preview->paint = [this](QPainter& p) {
    const SkinEditor& e = model_;
    PaintStretched(p, e.upperPicture, QRect(0, 0, 5305, 1980));
    const FaceControl& run = e.IndicEXE;
    PaintStretched(p, run.Picture, QRect(run.Left, run.Top, run.Width, run.Height));
    // The digit pictures start at index 3 and their labels at index 4; the lower entries of both
    // arrays are not shown in this preview.
    for (int i = 3; i <= 13; ++i) {
      const FaceControl& d = e.D[static_cast<std::size_t>(i)];
      PaintStretched(p, d.Picture, QRect(d.Left, d.Top, d.Width, d.Height));
    }
    PaintText(p, e.Indicateur1, ToQString(e.Indicateur1.Caption));
    for (int i = 4; i <= 13; ++i) {
      const FaceControl& l = e.LblAffich[static_cast<std::size_t>(i)];
      PaintText(p, l, ToQString(l.Caption));
    }
    for (const FaceControl& l : e.Lab) PaintText(p, l, ToQString(l.Caption));
  };
  preview->press = [this](QPoint t) {
    const SkinEditor& e = model_;
    const FaceControl& ind = e.Indicateur1;
    // The indicator is tested first, so it wins where a label overlaps it. A point on neither
    // closes the open popups.
    if (QRect(ind.Left, ind.Top, ind.Width, ind.Height).contains(t)) {
      ToggleIndicatorPopup(model_);
    } else if (std::any_of(e.LblAffich.begin() + 4, e.LblAffich.end(), [&](const FaceControl& l) {
                 return Inside(l, t);
               })) {
      ToggleColumnsPopup(model_);
    } else {
      HideSkinEditorPopups(model_);
    }
    Done();
  };
  picture6_ = preview;
  // The popups are made after the preview they cover, which keeps them in front of it.
  picture15_ = Popup("Picture15", page, TwipsRect(4900, 200, 400, 920));
  chaff4_ = Scroll("chaff4", Qt::Vertical, picture15_, TwipsRect(80, 40, 240, 600),
                   [this](int v) { SetIndicatorOffset(model_, v); });
  Button("Picture16", QStringLiteral("\u2022"), picture15_, TwipsRect(80, 660, 240, 240),
         [this] { SetIndicatorOffset(model_, 0); }, false);
  // Stands beside the indicator's popup rather than on it: it ends at x = 4800 and the other
  // begins at 4900.
  picture17_ = Popup("Picture17", page, TwipsRect(4400, 200, 400, 920));
  chaff5_ = Scroll("chaff5", Qt::Vertical, picture17_, TwipsRect(80, 40, 240, 600),
                   [this](int v) { SetColumnsOffset(model_, v); });
  Button("Picture18", QStringLiteral("\u2022"), picture17_, TwipsRect(80, 660, 240, 240),
         [this] { SetColumnsOffset(model_, 0); }, false);

  auto* frame2 = new QFrame(page);
  frame2->setObjectName(QStringLiteral("Frame2"));
  frame2->setGeometry(TwipsRect(120, 2750, 5500, 2100));
  frame2->setFrameShape(QFrame::Box);
  captions_.push_back(Caption("Lang5", c.position, frame2, TwipsRect(120, 60, 1300, 285)));
  chaff_ = Scroll("chaff", Qt::Vertical, frame2, TwipsRect(520, 360, 240, 1000),
                  [this](int v) { SetDigitTop(model_, v); });
  chaff2_ = Scroll("chaff2", Qt::Horizontal, frame2, TwipsRect(120, 740, 1050, 240),
                   [this](int v) { SetIndicatorLeft(model_, v); });
  Button("Picture5", QStringLiteral("\u2022"), frame2, TwipsRect(520, 740, 240, 240),
         [this] { ResetDisplayPosition(model_); });
  captions_.push_back(Caption("Lang6", c.dimension, frame2, TwipsRect(1400, 60, 950, 285)));
  chaff3_ = Scroll("chaff3", Qt::Vertical, frame2, TwipsRect(1700, 360, 240, 1000),
                   [this](int v) { SetDigitHeight(model_, v); });
  chaff3_->setSingleStep(10);
  Button("Picture7", QStringLiteral("\u2022"), frame2, TwipsRect(1700, 1400, 240, 240),
         [this] { ResetDigitSize(model_); });
  captions_.push_back(Caption("Lang40", c.digitColour, frame2, TwipsRect(2400, 60, 3000, 285)));
  const char* names[] = {"Red", "Green", "Grey"};
  // Red is the lowest byte here, as in Windows colour values: 0x0000FF is the pure red of the
  // first entry.
  const std::uint32_t colours[] = {0x0000FF, 0x00C000, 0xC0C0C0};
  const char* labels[] = {"Label6", "Label7", "Label11"};
  // The loop index is cast to DigitSetOption, and Sync uses the option as an index into diod_, so
  // the four enum values must stay 0 to 3 in this order. The fourth button has no label, as the
  // combo box stands beside it.
  for (int i = 0; i < 4; ++i) {
    auto* r = new QRadioButton(frame2);
    r->setObjectName(QStringLiteral("Diod%1").arg(i));
    r->setGeometry(TwipsRect(2400, 400 + 330 * i, 300, 285));
    r->setFocusPolicy(Qt::NoFocus);
    // clicked does not fire on setChecked, so Sync may check a button without loading a digit set
    // again.
    ConnectCommand(r, &QRadioButton::clicked, this, [this, i] {
      SelectEditorDigitSet(k_, model_, static_cast<DigitSetOption>(i));
      Done();
    });
    diod_[static_cast<std::size_t>(i)] = r;
    if (i < 3) {
      QLabel* l = Caption(labels[i], names[i], frame2, TwipsRect(2750, 400 + 330 * i, 1000, 285));
      l->setStyleSheet(QStringLiteral("color: %1;").arg(CssColour(colours[i])));
    }
  }
  combo8_ = new QComboBox(frame2);
  combo8_->setObjectName(QStringLiteral("Combo8"));
  combo8_->setEditable(true);
  combo8_->setGeometry(TwipsRect(2750, 1370, 2000, 315));
  // The list is filled once, when the page is built. Sync refreshes the edited text and the
  // visibility but not the entries.
  for (const std::string& item : model_.customSetItems) combo8_->addItem(ToQString(item));
  // textActivated comes only from the user's choice of an entry, so it needs no syncing_ test. If
  // the choice alters the text, the handler below runs as well.
  connect(combo8_, &QComboBox::textActivated, this, [this](const QString& t) {
    EditorCustomSetClicked(k_, model_, FromQString(t));
    Done();
  });
  connect(combo8_, &QComboBox::editTextChanged, this, [this](const QString& t) {
    if (syncing_) return;
    // The text must be in the model before the call, which is given no text of its own. It also
    // leaves field and model equal, so the Sync that follows does not rewrite what is being typed.
    model_.customSetText = FromQString(t);
    EditorCustomSetChanged(k_, model_);
    Done();
  });
  lang53_ = Caption("Lang53", c.hint, frame2, TwipsRect(2750, 1720, 2600, 285));

  auto* frame3 = new QFrame(page);
  frame3->setObjectName(QStringLiteral("Frame3"));
  frame3->setGeometry(TwipsRect(120, 4950, 5500, 900));
  frame3->setFrameShape(QFrame::Box);
  captions_.push_back(Caption("Lang3", c.labelsShown, frame3, TwipsRect(120, 120, 2000, 285)));
  check2_ = new QCheckBox(frame3);
  check2_->setObjectName(QStringLiteral("Check2"));
  check2_->setGeometry(TwipsRect(2200, 120, 300, 285));
  connect(check2_, &QCheckBox::toggled, this, [this](bool on) {
    if (syncing_) return;
    SetLabelsShown(model_, on);
    Done();
  });
  // Sync looks up this caption, the swatch and its reset button by their object names to hide
  // them, so the three names must match the list there.
  captions_.push_back(Caption("Lang35", c.labelColour, frame3, TwipsRect(120, 480, 3400, 285)));
  Swatch("Picture31", frame3, TwipsRect(3600, 470, 500, 285), EditorSwatch::UserKeyLabel);
  Button("Picture34", QStringLiteral("\u21BA"), frame3, TwipsRect(4200, 470, 285, 285),
         [this] { ResetSkinEditorColour(k_, model_, EditorSwatch::UserKeyLabel); });
}

void SkinEditorWindow::BuildPage3(QWidget* page) {
  // The page's background Shape1 with the skin's upper body Picture9 and keyboard Picture10
  // on it, and over them the reader and help icon previews, all in page coordinates.
  auto* preview = new PreviewArea("Shape1", page, TwipsRect(0, 0, 5775, 4420));
  // The reader and the help icon are drawn last, over the body and the keyboard.
  preview->paint = [this](QPainter& p) {
    const SkinEditor& e = model_;
    p.fillRect(QRect(0, 0, 5775, 4420), ToQColor(kReaderPageColour));
    // The keyboard's top at its own scale, cut at the strip's foot: not squeezed into it.
    PaintStretched(p, e.upperPicture, QRect(80, 340, 5310, 2550));
    PaintClipped(p, e.lowerPicture, QRect(80, 2900, 5310, 1500));
    const FaceControl& r = e.carte2;
    // Moving the origin to the reader's corner lets the picture and the drawn shape both start at
    // 0, 0. The restore takes back the move and any scaling before the help icon is placed.
    p.save();
    p.translate(r.Left, r.Top);
    // A reader with a picture file is shown by that picture; otherwise its shape is drawn.
    if (!r.Picture.empty()) {
      PaintStretched(p, r.Picture, QRect(0, 0, r.Width, r.Height));
    } else {
      p.scale(kTwipsPerPixel, kTwipsPerPixel);  // the shapes are painted on a pixel painter
      PaintDrawing(p, r.Drawing, false);
    }
    p.restore();
    const FaceControl& h = e.Picture20;
    p.save();
    p.translate(h.Left, h.Top);
    p.scale(kTwipsPerPixel, kTwipsPerPixel);
    PaintDrawing(p, h.Drawing, true);
    p.restore();
  };
  preview->press = [this](QPoint t) {
    // Only the help icon opens a popup here. A press anywhere else on the preview, the reader
    // included, closes the popups.
    if (Inside(model_.Picture20, t)) {
      ToggleHelpPopup(model_);
    } else {
      HideSkinEditorPopups(model_);
    }
    Done();
  };
  picture9_ = preview;
  picture19_ = Popup("Picture19", page, TwipsRect(4400, 400, 920, 920));
  chHelp_ = Scroll("chHelp", Qt::Horizontal, picture19_, TwipsRect(40, 340, 840, 240),
                   [this](int v) { SetHelpLeft(model_, v); });
  chHelp2_ = Scroll("chHelp2", Qt::Vertical, picture19_, TwipsRect(340, 40, 240, 840),
                    [this](int v) { SetHelpTop(model_, v); });
  chHelp2_->setSingleStep(10);
  Button("Picture21", QStringLiteral("\u2022"), picture19_, TwipsRect(340, 340, 240, 240),
         [this] { ResetHelpPosition(model_); }, false);

  auto* frame4 = new QFrame(page);
  frame4->setObjectName(QStringLiteral("Frame4"));
  frame4->setGeometry(TwipsRect(120, 4450, 5500, 900));
  frame4->setFrameShape(QFrame::Box);
  chcarte_ = Scroll("chcarte", Qt::Horizontal, frame4, TwipsRect(120, 400, 1500, 240),
                    [this](int v) { SetReaderLeft(model_, v); });
  chcarte2_ = Scroll("chcarte2", Qt::Vertical, frame4, TwipsRect(750, 80, 240, 800),
                     [this](int v) { SetReaderTop(model_, v); });
  chcarte2_->setSingleStep(10);
  Button("Picture8", QStringLiteral("\u2022"), frame4, TwipsRect(750, 400, 240, 240),
         [this] { ResetReaderPosition(model_); });
  Swatch("Picture11", frame4, TwipsRect(2000, 300, 500, 285), EditorSwatch::Reader);
  Button("Picture12", QStringLiteral("\u21BA"), frame4, TwipsRect(2600, 300, 285, 285),
         [this] { ResetSkinEditorColour(k_, model_, EditorSwatch::Reader); }, false);
  coulAuto_ = new QCheckBox(QStringLiteral("Auto"), frame4);
  coulAuto_->setObjectName(QStringLiteral("CoulAuto"));
  coulAuto_->setGeometry(TwipsRect(3200, 300, 1200, 285));
  connect(coulAuto_, &QCheckBox::toggled, this, [this](bool on) {
    if (syncing_) return;
    SetCoulAuto(model_, on);
    Done();
  });

  text1_ = new QLineEdit(page);
  text1_->setObjectName(QStringLiteral("Text1"));
  text1_->setGeometry(TwipsRect(120, 5450, 3000, 315));
  // textEdited fires on typing but not on setText, so Sync can fill the field without this handler
  // running.
  connect(text1_, &QLineEdit::textEdited, this, [this](const QString& t) {
    SetReaderText(model_, FromQString(t));
    Done();
  });
  Button("Picture13", QStringLiteral("\u21BA"), page, TwipsRect(3200, 5450, 285, 285),
         [this] { ResetReaderText(model_); });
  // Made empty: text, font and colours all come from the model's Label1 in Sync.
  label1_ = Caption("Label1", "", page, TwipsRect(3600, 5350, 1900, 500));
  label1_->setAutoFillBackground(true);
  label1_->setCursor(Qt::PointingHandCursor);
  Button("Picture14", QStringLiteral("\u21BA"), page, TwipsRect(5520, 5450, 240, 240),
         [this] { ResetReaderFont(model_); });

  // Owned by the window and kept for its whole life; the same menu is opened again at each click
  // on the sample.
  mnReader_ = new QMenu(this);
  mnReader_->setObjectName(QStringLiteral("Mn_Reader"));
  QAction* font = mnReader_->addAction(ToQString(model_.captions.font));
  mnReader_->addSeparator();
  QAction* colour = mnReader_->addAction(ToQString(model_.captions.colour));
  ConnectCommand(font, &QAction::triggered, this, [this] {
    ChooseReaderFont(k_, model_);
    Done();
  });
  ConnectCommand(colour, &QAction::triggered, this, [this] {
    ChooseReaderTextColour(k_, model_);
    Done();
  });
  // Label1's click pops the menu up beside the sample.
  auto* sampleHit = new QPushButton(label1_);
  sampleHit->setObjectName(QStringLiteral("Label1Click"));
  sampleHit->setFlat(true);
  sampleHit->setFocusPolicy(Qt::NoFocus);
  sampleHit->setGeometry(label1_->rect());
  sampleHit->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
  // The popups are closed and the window is refreshed before the menu opens. popup() returns at
  // once, so the menu's two commands arrive later through their own handlers.
  ConnectCommand(sampleHit, &QPushButton::clicked, this, [this] {
    HideSkinEditorPopups(model_);
    Done();
    // 2000 - 1900 puts the menu 100 twips in from the sample's left edge, and 500 is the sample's
    // height, so it opens right below. Menus are placed in screen coordinates, hence mapToGlobal.
    mnReader_->popup(label1_->mapToGlobal(TwipsPoint(2000 - 1900, 500)));
  });
}

void SkinEditorWindow::BuildPage4(QWidget* page) {
  image1_ = new QLabel(page);
  image1_->setObjectName(QStringLiteral("Image1"));
  image1_->setGeometry(TwipsRect(1100, 600, 3540, 4580));
  image1_->setScaledContents(true);
  // Loaded once, as the page is built; Sync does not touch it. With no cover picture the label
  // stays empty and the boxes still work.
  if (!model_.coverPicture.empty()) image1_->setPixmap(QPixmap(ToQString(model_.coverPicture)));
  QLabel* lang10 = Caption("Lang10", model_.captions.cover, page, TwipsRect(240, 120, 2600, 285));
  QLabel* lang11 = Caption("Lang11", model_.captions.coverKeys, page, TwipsRect(2900, 120, 2600, 285));
  for (QLabel* l : {lang10, lang11}) l->setStyleSheet(QStringLiteral("color: white;"));
  for (int column = 0; column < kKeyColumns; ++column) {
    for (int row = 0; row < kKeyRows; ++row) {
      // The key number has the column in the tens and the row in the units: column 2, row 3 is 23.
      // The object name, the slot in check4_, the call to SetCoverKey and the model's Check4 all
      // use this number.
      const int i = column * 10 + row;
      auto* box = new QCheckBox(page);
      box->setObjectName(QStringLiteral("Check4_%1").arg(i));
      // Both 1100s cancel out, so the table's value is the box's left edge in page coordinates.
      // The boxes are made after the picture and lie over it.
      box->setGeometry(TwipsRect(kCoverBoxLefts[static_cast<std::size_t>(column)] - 1100 + 1100,
                                 kCoverBoxTops[static_cast<std::size_t>(row)], 200, 200));
      box->setFocusPolicy(Qt::NoFocus);
      connect(box, &QCheckBox::toggled, this, [this, i](bool on) {
        if (syncing_) return;
        SetCoverKey(model_, i, on);
        Done();
      });
      check4_[static_cast<std::size_t>(i)] = box;
    }
  }
}

// Escape is given to the model and not to QDialog, whose own handling would reject the dialog
// without the model knowing. The window closes only if the model is closed afterwards. 27 is the
// character code of Escape.
void SkinEditorWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    SkinEditorKey(model_, 27);
    Done();
    event->accept();
    return;
  }
  // Enter does nothing here.
  if (TakeEnterKey(event)) return;
  QDialog::keyPressEvent(event);
}

// The common end of the handlers: it must run after the model has been changed, or the window
// keeps showing the old state.
void SkinEditorWindow::Done() {
  if (model_.closed) {
    // OpenChildForm goes back to the gallery as ShowSkinEditor returns.
    accept();
    return;
  }
  Sync();
}

// Writes every page's controls, shown or not, so turning a page needs no extra loading. syncing_
// is a plain flag cleared on the last line: an early return added in between would leave the
// change handlers dead.
void SkinEditorWindow::Sync() {
  syncing_ = true;
  const SkinEditor& e = model_;
  label2_->setText(QStringLiteral("%1 / %2").arg(e.page).arg(e.pageCount));
  // Page numbers start at 1 and the array at 0, so page 3 is pages_[2]. On page 1 all three
  // overlaid frames are hidden.
  for (int p = 2; p <= 4; ++p) pages_[static_cast<std::size_t>(p - 1)]->setVisible(e.page == p);
  auto setScroll = [](QScrollBar* s, const ScrollValue& v) {
    // The range goes first, because setValue clamps to the range in force: with an old range of 0
    // to 100, a new value of 300 would end up as 100.
    s->setRange(v.Min, v.Max);
    s->setValue(v.Value);
  };
  // Page 1.
  combo7_->setCurrentText(ToQString(e.mode));
  check1_->setChecked(e.carrebase.BorderVisible);
  // Keeps the index inside the list: a width of 0 selects entry 0 and a width of 7 selects entry
  // 4. The model's own width is left as it is.
  combo1_->setCurrentIndex(std::clamp(e.carrebase.BorderWidth, 1, 5) - 1);
  check3_->setChecked(e.doubleLabels);
  setScroll(chtop_, e.chtop);
  setScroll(chleft_, e.chleft);
  setScroll(chheight_, e.chheight);
  setScroll(chwidth_, e.chwidth);
  for (auto& [frame, swatch] : swatches_) {
    std::uint32_t colour = 0;
    switch (swatch) {
      case EditorSwatch::KeyFrame: colour = e.frameColour; break;
      case EditorSwatch::UserKeyLabel: colour = e.labelColour; break;
      case EditorSwatch::Indicator: colour = e.indicatorColour; break;
      case EditorSwatch::KeyCode: colour = e.keyCodeColour; break;
      case EditorSwatch::Reader: colour = e.readerColour; break;
    }
    // The selector names this one frame, so its background does not pass to the button inside it.
    frame->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; }").arg(frame->objectName(), CssColour(colour)));
  }
  // Page 2.
  setScroll(chaff_, e.chaff);
  setScroll(chaff2_, e.chaff2);
  setScroll(chaff3_, e.chaff3);
  setScroll(chaff4_, e.chaff4);
  setScroll(chaff5_, e.chaff5);
  picture15_->setVisible(e.indicatorPopup);
  picture17_->setVisible(e.columnsPopup);
  // Checking one button clears the others, as radio buttons with the same parent exclude each
  // other.
  diod_[static_cast<std::size_t>(e.digitOption)]->setChecked(true);
  // Without custom digit sets, the fourth choice and its list are hidden together.
  const bool customs = !e.customSetItems.empty();
  diod_[3]->setVisible(customs);
  combo8_->setVisible(customs);
  // Written only when it differs: setting the same text again would move the cursor while the user
  // is typing. The reader's text below is treated the same way.
  if (combo8_->currentText() != ToQString(e.customSetText)) combo8_->setEditText(ToQString(e.customSetText));
  lang53_->setVisible(e.hintVisible);
  check2_->setChecked(e.labelsShown);
  // The label colour is offered only while the labels are shown.
  for (const char* name : {"Lang35", "Picture31", "Picture34"}) {
    if (QWidget* w = findChild<QWidget*>(QString::fromLatin1(name))) w->setVisible(e.labelsShown);
  }
  // Page 3.
  setScroll(chcarte_, e.chcarte);
  setScroll(chcarte2_, e.chcarte2);
  setScroll(chHelp_, e.chHelp);
  setScroll(chHelp2_, e.chHelp2);
  picture19_->setVisible(e.helpPopup);
  coulAuto_->setChecked(e.coulAuto);
  if (text1_->text() != ToQString(e.readerText)) text1_->setText(ToQString(e.readerText));
  label1_->setText(ToQString(e.Label1.Caption));
  QFont sample(ToQString(e.Label1.FontName));
  // Starts between 4 and 40 points. The loop below takes off half a point at a time until the text
  // fits or 6 points is reached; a size already at 6 or less is not reduced, even if the text is
  // too wide.
  sample.setPointSizeF(std::clamp(e.Label1.FontSize, 4.0, 40.0));
  sample.setBold(e.Label1.FontBold);
  sample.setItalic(e.Label1.FontItalic);
  // The sample shows the font's whole name: a size too large for its place is taken down.
  while (QFontMetrics(sample).horizontalAdvance(label1_->text()) > label1_->contentsRect().width() - 2 &&
         sample.pointSizeF() > 6.0)
    sample.setPointSizeF(sample.pointSizeF() - 0.5);
  label1_->setFont(sample);
  label1_->setStyleSheet(QStringLiteral("QLabel#Label1 { color: %1; background: %2; }")
                             .arg(CssColour(e.Label1.ForeColor), CssColour(e.Label1.BackColor)));
  // Page 4.
  for (int i = 0; i < kCoverBoxCount; ++i) {
    // The slots are filled by column and row, and a number with no key behind it has no box, hence
    // the null test.
    if (QCheckBox* box = check4_[static_cast<std::size_t>(i)]) box->setChecked(e.Check4[static_cast<std::size_t>(i)]);
  }
  // The previews hold no copy of the model, so they have to be asked to paint again. update() only
  // schedules this; the painting happens after Sync has returned.
  for (QWidget* w : {picture1_, picture6_, picture9_}) w->update();
  syncing_ = false;
}

}  // namespace korva
