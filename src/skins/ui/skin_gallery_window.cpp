/*
 * Builds and runs the modal window for choosing a calculator skin, with no choice logic of its
 * own. Handlers for buttons, mouse and keys pass the action to gallery functions that change
 * model_, then call Done. Done ends the dialog if the model has been closed; otherwise Sync writes
 * the model back into the widgets: the strip and lists first, then the page dots, the thumbnails
 * and the preview. The model must therefore be changed before Done runs, and a value set only on a
 * widget may be overwritten by the next Sync.
 */
#include "skins/ui/skin_gallery_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include "base/text_codec.h"
#include "core/korva.h"
#include "platform/qt_controls.h"
#include "platform/twips.h"
#include "shell/ui/window_routines.h"
#include "shell/wait_window.h"
#include "skins/ui/face_paint.h"
#include "skins/ui/picture_thumbnail.h"
#include "platform/widget_commands.h"

namespace korva {
namespace {

// RondPage(k): a solid black circle on the panel colour, ringed in the fore colour when it
// is the current page's dot.
class PageDot : public QWidget {
 public:
  PageDot(QWidget* parent, const QColor& back, const QColor& ring) : QWidget(parent), back_(back), ring_(ring) {}
  void SetCurrent(bool current) {
    // SyncDots calls this for its dots at each Sync, so an unchanged state returns early and costs
    // no repaint.
    if (current_ == current) return;
    current_ = current;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), back_);
    p.setBrush(Qt::black);
    p.setPen(current_ ? QPen(ring_, 1) : Qt::NoPen);
    // The half pixel inset keeps the one pixel ring inside the widget. With a width of 10 the
    // ellipse runs from 0.5 to 9.5, and the pen, half a pixel to each side, covers 0 to 10 without
    // being cut off.
    p.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
  }

 private:
  QColor back_, ring_;
  bool current_ = false;
};

// A picture shown stretched into its label; one that cannot be read leaves it blank.
void ShowPicture(QLabel* label, const std::string& path) {
  const QPixmap pixmap(ToQString(path));
  if (pixmap.isNull())
    label->clear();
  else
    label->setPixmap(pixmap);
}

// A thumbnail's picture, read at the size of its label.
void ShowThumbnail(QLabel* label, const std::string& path) {
  // The label must already have its final size, since the picture is read to fit it. Device pixels
  // are asked for: a label of 100 by 80 at ratio 1.5 gives a request for 150 by 120, which keeps
  // the picture sharp on a scaled screen.
  const qreal ratio = label->devicePixelRatioF();
  QImage image = ReadPictureAtSize(path, label->size() * ratio);
  if (image.isNull()) {
    label->clear();
    return;
  }
  // Tells Qt that these are device pixels, so that at ratio 1.5 a width of 150 counts as 100 in
  // the label's own units.
  image.setDevicePixelRatio(ratio);
  label->setPixmap(QPixmap::fromImage(std::move(image)));
}

QFrame* MarkerFrame(const char* name, std::uint32_t colour, QWidget* parent) {
  auto* frame = new QFrame(parent);
  frame->setObjectName(QString::fromLatin1(name));
  // The frames are raised over the thumbnails they mark. Without this attribute they would take
  // the clicks meant for the labels beneath.
  frame->setAttribute(Qt::WA_TransparentForMouseEvents);
  // The selector uses the object name, so the rule applies to this frame alone and depends on the
  // name set above.
  frame->setStyleSheet(QStringLiteral("QFrame#%1 { border: 4px solid %2; background: transparent; }")
                           .arg(QString::fromLatin1(name), CssColour(colour)));
  frame->hide();
  return frame;
}

QPushButton* PictureButton(const char* name, const QString& text, QWidget* parent) {
  QPushButton* b = SmallButton(name, text, parent);
  MarkPictureButton(b);
  return b;
}

}  // namespace

// Reads the model, creates the widgets, connects their handlers, and fills everything in with one
// Sync at the end. Widgets left without a geometry here get their place from the model during that
// Sync.
SkinGalleryWindow::SkinGalleryWindow(Korva& k, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), k_(k) {
  // The wait window stands while the list is read and the first page's pictures load.
  ShowWaitWindow(k_);
  // Has to come before any widget is made, because the window height, captions and colours below
  // are taken from the model.
  model_ = OpenSkinGallery(k_);

  setObjectName(QStringLiteral("Skins"));
  setWindowTitle(QStringLiteral("Korva"));
  setModal(true);
  const int height = model_.ScreenHeight600 ? kGalleryHeight600 : kGalleryHeight;
  setFixedSize(TwipsSize(kGalleryWidth, height));
  // The offset is counted from the parent's top left corner. Without a parent no position is set
  // here.
  if (parent)
    move(parent->geometry().topLeft() +
         TwipsPoint(kGalleryOffsetLeft, model_.ScreenHeight600 ? kGalleryOffsetTop600 : kGalleryOffsetTop));

  const QString back = CssColour(model_.panelBackColour);
  const QString fore = CssColour(model_.panelForeColour);
  const QString body = CssColour(model_.backgroundColour);

  picture1_ = new QFrame(this);
  picture1_->setObjectName(QStringLiteral("Picture1"));
  picture1_->setGeometry(TwipsRect(0, 0, kGalleryWidth, height));

  picture35_ = new QFrame(picture1_);
  picture35_->setObjectName(QStringLiteral("Picture35"));
  picture35_->setGeometry(TwipsRect(0, 0, 13030, 750));

  lang37_ = new QLabel(ToQString(model_.captions.skinLabel), picture35_);
  lang37_->setObjectName(QStringLiteral("Lang37"));
  // It ends where the letter button begins, its whole caption in the room left.
  lang37_->setGeometry(TwipsRect(150, 240, 1010 - 150, 285));
  FitCaptionFont(lang37_, lang37_->text(), lang37_->width());

  picture2_ = SmallButton("Picture2", QStringLiteral("A-Z"), picture35_);
  picture2_->setGeometry(TwipsRect(1010, 200, 630, 330));
  // Lies on the letter button as its child and hides the A-Z caption while an initial is chosen.
  // Being on top it receives the clicks first, so eventFilter handles them.
  label1_ = new QLabel(picture2_);
  label1_->setObjectName(QStringLiteral("Label1"));
  label1_->setGeometry(TwipsRect(40, 60, 550, 240));
  QFont bold = label1_->font();
  bold.setBold(true);
  label1_->setFont(bold);
  label1_->setAlignment(Qt::AlignCenter);
  // An opaque button colour, so that the A-Z caption does not show through behind the letter.
  label1_->setStyleSheet(QStringLiteral("background: palette(button);"));
  label1_->hide();

  const char* modes[2] = {"AOS", "RPN"};
  for (int i = 0; i < 2; ++i) {
    qsk_[i] = new QRadioButton(QString::fromLatin1(modes[i]), picture35_);
    qsk_[i]->setObjectName(QStringLiteral("Qsk%1").arg(i));
    qsk_[i]->setGeometry(TwipsRect(1720 + 720 * i, 210, 640, 315));
    // Without focus the radio buttons cannot take the arrow keys to move within their group, so
    // Left and Right stay available to keyPressEvent.
    qsk_[i]->setFocusPolicy(Qt::NoFocus);
  }
  check1_ = new QCheckBox(ToQString(model_.captions.themeSkins), picture35_);
  check1_->setObjectName(QStringLiteral("Check1"));
  check1_->setFocusPolicy(Qt::NoFocus);
  {
    // The caption is long for its place before the favourites button: the small type of the
    // strip's other captions lets it show whole.
    QFont small = check1_->font();
    small.setPointSizeF(8);
    check1_->setFont(small);
  }
  picture3_ = PictureButton("Picture3", QStringLiteral("\u2605"), picture35_);
  // Watched through the event filter instead of clicked, because a Qt button emits clicked for the
  // left mouse button only and this one also answers to the right.
  picture3_->installEventFilter(this);

  titre_ = new QLabel(picture35_);
  titre_->setObjectName(QStringLiteral("Titre"));
  titre_->setGeometry(TwipsRect(6100, 150, 4400, 375));
  titre_->setAlignment(Qt::AlignCenter);
  QFont titleFont(QStringLiteral("Arial"));
  titleFont.setPointSizeF(14.25);
  titleFont.setBold(true);
  titre_->setFont(titleFont);

  reset_ = PictureButton("reset", QStringLiteral("\u21BA"), picture35_);
  reset_->setGeometry(TwipsRect(12280, 30, 285, 285));
  picture50_ = PictureButton("Picture50", QStringLiteral("\u00D7"), picture35_);
  picture50_->setGeometry(TwipsRect(12640, 30, 285, 285));

  cadrePages_ = new QFrame(picture1_);
  cadrePages_->setObjectName(QStringLiteral("CadrePages"));

  combo1_ = new QComboBox(picture1_);
  combo1_->setObjectName(QStringLiteral("Combo1"));
  combo1_->setGeometry(TwipsRect(10755, 795, 1920, 315));
  text2_ = new QLineEdit(picture1_);
  text2_->setObjectName(QStringLiteral("Text2"));
  text2_->installEventFilter(this);
  combo1_->installEventFilter(this);
  image2_ = PictureButton("Image2", QStringLiteral("+"), picture1_);
  image3_ = PictureButton("Image3", QStringLiteral("\u2713"), picture1_);
  image4_ = PictureButton("Image4", QStringLiteral("\u00D7"), picture1_);

  cadresel_ = MarkerFrame("Cadresel", kCurrentSkinFrameColour, picture1_);
  cadre_ = MarkerFrame("Cadre", kSelectedSkinFrameColour, picture1_);
  showsk_ = new QLabel(QStringLiteral("\u25BC"), picture1_);
  showsk_->setObjectName(QStringLiteral("showsk"));
  showsk_->setAlignment(Qt::AlignCenter);
  showsk_->setStyleSheet(QStringLiteral("color: %1; font-size: 6pt;").arg(CssColour(kCurrentSkinFrameColour)));
  showsk_->hide();

  shape1_ = new QFrame(picture1_);
  shape1_->setObjectName(QStringLiteral("Shape1"));
  shape1_->setStyleSheet(QStringLiteral("QFrame#Shape1 { background: %1; border: 1px solid %2; }").arg(back, fore));
  ti58t_ = new QLabel(picture1_);
  ti58t_->setObjectName(QStringLiteral("ti58t"));
  ti58t_->setScaledContents(true);
  ti58b_ = new QLabel(picture1_);
  ti58b_->setObjectName(QStringLiteral("ti58b"));
  ti58b_->setScaledContents(true);
  for (QLabel* l : {ti58t_, ti58b_}) l->installEventFilter(this);
  picture5_ = PictureButton("Picture5", QStringLiteral("\u2713"), picture1_);
  picture8_ = PictureButton("Picture8", QStringLiteral("\u270E"), picture1_);
  picture4_ = PictureButton("Picture4", QStringLiteral("\u00D7"), picture1_);
  picture6_ = PictureButton("Picture6", QStringLiteral("<"), picture1_);
  picture7_ = PictureButton("Picture7", QStringLiteral(">"), picture1_);

  list1_ = new QListWidget(picture1_);
  list1_->setObjectName(QStringLiteral("List1"));
  list1_->setGeometry(TwipsRect(1030, 580, 600, 2600));
  // The blank first row stands for no letter: its trimmed text is empty. With A to Z the list has
  // 27 rows.
  list1_->addItem(QStringLiteral(" "));
  for (char c = 'A'; c <= 'Z'; ++c) list1_->addItem(QString(QLatin1Char(c)));
  list1_->hide();

  // %1 is the panel colour, %2 the text colour and %3 the body colour. The rules go by object
  // name, so the NomSK labels that SyncThumbnails creates later take their colours from here too.
  setStyleSheet(QStringLiteral("QDialog#Skins, QFrame#Picture1, QFrame#CadrePages { background: %3; }"
                               "QFrame#Picture35 { background: %1; }"
                               "QFrame#Picture35 QLabel, QFrame#Picture35 QRadioButton,"
                               "QFrame#Picture35 QCheckBox { color: %2; background: transparent; }"
                               "QLabel#NomSK { color: %2; background: %1; }")
                    .arg(back, fore, body));

  // Qsk(i) and Check1 Click: the list and its pages again.
  for (int i = 0; i < 2; ++i)
    ConnectCommand(qsk_[i], &QRadioButton::clicked, this, [this, i] {
      if (syncing_) return;
      // Button 0 is AOS and button 1 is RPN, the same order as the captions in modes and the test
      // in Sync.
      SetGalleryMode(k_, model_, i == 1 ? EntryMode::Rpn : EntryMode::Aos);
      Done();
    });
  ConnectCommand(check1_, &QCheckBox::clicked, this, [this](bool ticked) {
    if (syncing_) return;
    SetGalleryThemeSkins(k_, model_, ticked);
    Done();
  });
  // Picture2 Click: the preview goes, the letter list shows or hides.
  ConnectCommand(picture2_, &QPushButton::clicked, this, [this] {
    HideGalleryPreview(model_);
    ToggleGalleryLetterList(model_);
    Done();
  });
  label1_->installEventFilter(this);
  // List1 Click: the initial letter.
  connect(list1_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    // The letter is copied as text into the deferred action, which then needs no pointer to the
    // list item.
    AfterHandler(this, [this, letter = item->text()] {
      ChooseGalleryLetter(k_, model_, FromQString(letter));
      label1_->setText(letter.trimmed());
      Done();
    });
  });
  // reset, Picture50: the gallery ends.
  ConnectCommand(reset_, &QPushButton::clicked, this, [this] {
    FlashPressedPictureButton(k_.host);
    ResetGallerySkin(k_, model_);
    Done();
  });
  ConnectCommand(picture50_, &QPushButton::clicked, this, [this] {
    // Closing goes through the model, and Done then ends the dialog. Calling reject here directly
    // would leave the model unaware that the gallery is over.
    CloseSkinGallery(k_, model_);
    Done();
  });
  // The preview's buttons.
  ConnectCommand(picture5_, &QPushButton::clicked, this, [this] {
    FlashPressedPictureButton(k_.host);
    ChooseGallerySkin(k_, model_);
    Done();
  });
  ConnectCommand(picture8_, &QPushButton::clicked, this, [this] {
    FlashPressedPictureButton(k_.host);
    EditGallerySkin(k_, model_);
    Done();
  });
  ConnectCommand(picture4_, &QPushButton::clicked, this, [this] {
    HideGalleryPreview(model_);
    Done();
  });
  ConnectCommand(picture6_, &QPushButton::clicked, this, [this] {
    PreviousGallerySkin(k_, model_);
    Done();
  });
  ConnectCommand(picture7_, &QPushButton::clicked, this, [this] {
    NextGallerySkin(k_, model_);
    Done();
  });
  // Combo1 Click: that list shown.
  ConnectCommand(combo1_, &QComboBox::activated, this, [this](int index) {
    // A negative index means that no entry is chosen, so there is no list name to pass on.
    if (syncing_ || index < 0) return;
    ChooseGalleryList(k_, model_, FromQString(combo1_->itemText(index)));
    Done();
  });
  // Image2, Image3, Image4: a new list.
  ConnectCommand(image2_, &QPushButton::clicked, this, [this] {
    StartNewGalleryList(model_);
    Done();
    // Comes after Done, because it is Sync that places Text2 according to the model. The focus
    // change also reaches eventFilter, which hides the letter list.
    text2_->setFocus();
  });
  ConnectCommand(image3_, &QPushButton::clicked, this, [this] {
    FlashPressedPictureButton(k_.host);
    // Takes the box's present text just before confirming, so that the new list gets the name as
    // it stands on the screen.
    model_.Text2 = FromQString(text2_->text());
    ConfirmNewGalleryList(k_, model_);
    Done();
  });
  ConnectCommand(image4_, &QPushButton::clicked, this, [this] {
    CancelNewGalleryList(model_);
    Done();
  });
  // textEdited reports the user's typing only. A setText from Sync does not emit it, so the
  // model's own text is not sent back to the model.
  connect(text2_, &QLineEdit::textEdited, this, [this](const QString& text) { model_.Text2 = FromQString(text); });

  // The window is not visible yet, so SyncThumbnails builds the first page without handling events
  // between thumbnails. The wait window closes only when the pictures are in place.
  Sync();
  CloseWaitWindow(k_);
}

// An index outside the page gives nullptr. The label returned lives only until SyncThumbnails
// builds another page, so callers should not keep the pointer. The next two accessors work the
// same way.
QLabel* SkinGalleryWindow::upperThumbnail(int j) const {
  return j >= 0 && j < thumbnailCount() ? tops_[static_cast<std::size_t>(j)] : nullptr;
}
QLabel* SkinGalleryWindow::lowerThumbnail(int j) const {
  return j >= 0 && j < thumbnailCount() ? bottoms_[static_cast<std::size_t>(j)] : nullptr;
}
QLabel* SkinGalleryWindow::thumbnailName(int j) const {
  return j >= 0 && j < thumbnailCount() ? names_[static_cast<std::size_t>(j)] : nullptr;
}
// Pages count from 1: page 1 is dots_[0], and page 0 or one past the last gives nullptr.
QWidget* SkinGalleryWindow::pageDot(int page) const {
  return page >= 1 && page <= static_cast<int>(dots_.size()) ? dots_[static_cast<std::size_t>(page - 1)] : nullptr;
}

// The menu is created at the first call and kept, but its captions and visibility are taken from
// the model at each call, since they depend on the current state of the gallery.
QMenu* SkinGalleryWindow::favouritesMenu() {
  if (!mnFav_) {
    mnFav_ = new QMenu(this);
    mnFav_->setObjectName(QStringLiteral("mnFav"));
    QAction* add = mnFav_->addAction(QString());
    add->setObjectName(QStringLiteral("mFav0"));
    mnFav_->addSeparator()->setVisible(false);
    QAction* remove = mnFav_->addAction(QString());
    remove->setObjectName(QStringLiteral("mFav2"));
    ConnectCommand(add, &QAction::triggered, this, [this] {
      ChooseGalleryFavouritesItem(k_, model_, GalleryFavouritesItem::Add);
      Done();
    });
    ConnectCommand(remove, &QAction::triggered, this, [this] {
      ChooseGalleryFavouritesItem(k_, model_, GalleryFavouritesItem::Remove);
      Done();
    });
  }
  const GalleryFavouritesMenu items = GalleryFavouritesMenuItems(model_);
  // The indexes follow the order of creation above: 0 adds, 1 is the hidden separator, 2 removes.
  // An action inserted between them would shift these numbers.
  const QList<QAction*> actions = mnFav_->actions();
  actions[0]->setText(ToQString(items.addCaption));
  actions[0]->setVisible(items.addVisible);
  actions[2]->setText(ToQString(items.removeCaption));
  actions[2]->setVisible(items.removeVisible);
  return mnFav_;
}

// exec holds control until the menu closes. The callers run Done first, so the window already
// shows the new selection while the menu is open.
void SkinGalleryWindow::PopUpFavouritesMenu() { favouritesMenu()->exec(QCursor::pos()); }

// Both halves of a skin give the same index, so a click on either one acts on the whole skin. Any
// other object gives -1.
int SkinGalleryWindow::ThumbnailOf(QObject* watched) const {
  for (int j = 0; j < thumbnailCount(); ++j)
    if (watched == tops_[static_cast<std::size_t>(j)] || watched == bottoms_[static_cast<std::size_t>(j)]) return j;
  return -1;
}

// Returning true consumes the event, so the watched widget never sees it. The tests go from
// special widgets to thumbnails, and what matches none of them goes to the base class.
bool SkinGalleryWindow::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // The form sees Enter, Escape, Left and Right first, also in its boxes.
  if (type == QEvent::KeyPress && (watched == text2_ || watched == combo1_)) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Enter and Escape are turned into the codes 13 and 27 and do not reach the box. Other keys
    // fall through to it, so typing works as usual.
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
      if (watched == text2_) model_.Text2 = FromQString(text2_->text());
      GalleryKey(k_, model_, key == Qt::Key_Escape ? 27 : 13);
      Done();
      return true;
    }
  }
  if (type == QEvent::FocusIn && (watched == text2_ || watched == combo1_)) {
    // Text2 and Combo1 GotFocus: the letter list goes.
    model_.List1Visible = false;
    list1_->setVisible(false);
  }
  // From here on only mouse presses and double clicks remain, which makes the cast to QMouseEvent
  // below valid.
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick) return QDialog::eventFilter(watched, event);
  const auto* mouse = static_cast<QMouseEvent*>(event);
  const bool right = mouse->button() == Qt::RightButton;

  if (watched == label1_ && type == QEvent::MouseButtonPress) {
    ToggleGalleryLetterList(model_);
    Done();
    // The press must stop here. A label ignores it, so it would pass on to the letter button
    // beneath, whose click would toggle the list a second time.
    return true;
  }
  if (watched == picture3_ && type == QEvent::MouseButtonPress) {
    // Picture3 MouseDown: left switches the view, right pops the favourites menu.
    FlashPressedPictureButton(k_.host);
    HideGalleryPreview(model_);
    if (right) {
      Done();
      PopUpFavouritesMenu();
    } else if (mouse->button() == Qt::LeftButton) {
      ToggleGalleryFavourites(k_, model_);
      Done();
    }
    return true;
  }
  if ((watched == ti58t_ || watched == ti58b_) && type == QEvent::MouseButtonPress && right) {
    // ti58t / ti58b, right button: the favourites menu for the previewed skin.
    SelectGalleryThumbnail(model_, model_.SelectedIndex, model_.previewShown);
    Done();
    PopUpFavouritesMenu();
    return true;
  }
  for (std::size_t page = 0; page < dots_.size(); ++page) {
    if (watched == dots_[page] && type == QEvent::MouseButtonPress) {
      // The loop counts from 0 and the model's pages from 1, so dots_[2] asks for page 3. The
      // return follows at once because Done may change the size of dots_.
      ClickGalleryPageDot(k_, model_, static_cast<int>(page) + 1);
      Done();
      return true;
    }
  }
  const int j = ThumbnailOf(watched);
  if (j < 0) return QDialog::eventFilter(watched, event);
  if (type == QEvent::MouseButtonDblClick) {
    ChooseGalleryThumbnail(k_, model_, j);
  } else if (right) {
    HideGalleryPreview(model_);
    // The right button selects without a preview, which would otherwise cover the page while the
    // menu is open.
    SelectGalleryThumbnail(model_, j, false);
    Done();
    PopUpFavouritesMenu();
    return true;
  } else if (mouse->button() == Qt::LeftButton) {
    SelectGalleryThumbnail(model_, j);
  }
  Done();
  return true;
}

// Translates Qt keys into the numeric codes GalleryKey takes: 13 Enter, 27 Escape, 37 Left, 39
// Right. Enter and Escape must not reach QDialog, which would press a default button or reject the
// dialog without the model knowing.
void SkinGalleryWindow::keyPressEvent(QKeyEvent* event) {
  int code = 0;
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      code = 13;
      break;
    case Qt::Key_Escape:
      code = 27;
      break;
    case Qt::Key_Left:
      code = 37;
      break;
    case Qt::Key_Right:
      code = 39;
      break;
    default:
      QDialog::keyPressEvent(event);
      return;
  }
  GalleryKey(k_, model_, code);
  Done();
  event->accept();
}

// The common end of the command handlers. A closed model is not shown again; the dialog result is
// accepted if a choice was made and rejected otherwise.
void SkinGalleryWindow::Done() {
  if (model_.closed) {
    // OpenChildForm goes back as ShowSkinGallery returns.
    if (model_.choice)
      accept();
    else
      reject();
    return;
  }
  Sync();
}

void SkinGalleryWindow::Sync() {
  // While this is set, the handlers of the mode buttons, Check1 and Combo1 return at once, so
  // writing the model into the controls cannot start a command that changes the model.
  syncing_ = true;
  titre_->setText(ToQString(model_.Titre));
  for (int i = 0; i < 2; ++i) {
    qsk_[i]->setVisible(model_.QskVisible);
    // True for the one button that matches the mode. In AOS the first comparison is false, so
    // button 0 (false == false) is checked and button 1 (false == true) is not.
    qsk_[i]->setChecked((model_.Qsk == EntryMode::Rpn) == (i == 1));
  }
  const Control& check = model_.Check1Place;
  check1_->setGeometry(TwipsRect(check.Left, check.Top, check.Width, check.Height));
  check1_->setChecked(model_.Check1);
  PlaceWidget(picture3_, model_.Picture3);
  picture3_->setText(model_.FavouritesView ? QStringLiteral("\u2606") : QStringLiteral("\u2605"));
  // A blank Text1 hides the label, and the button's A-Z caption shows again.
  label1_->setVisible(!Trim(model_.Text1).empty());
  label1_->setText(ToQString(Trim(model_.Text1)));
  list1_->setVisible(model_.List1Visible);
  // Thumbnails are created after the list and so stack above it; raising brings it back over those
  // already on the page.
  if (model_.List1Visible) list1_->raise();

  QStringList lists;
  for (const std::string& name : model_.Combo1) lists << ToQString(name);
  QStringList shown;
  for (int i = 0; i < combo1_->count(); ++i) shown << combo1_->itemText(i);
  // The entries are replaced only when the names or their order differ, which spares the combo box
  // a needless clear and refill at each action.
  if (shown != lists) {
    combo1_->clear();
    combo1_->addItems(lists);
  }
  // A name that is not in the list gives -1, which leaves the combo box with nothing selected.
  combo1_->setCurrentIndex(combo1_->findText(ToQString(model_.Combo1Text)));
  combo1_->setVisible(model_.Combo1Visible);
  PlaceWidget(text2_, model_.Text2Place);
  // The text is written only while the box is hidden. Writing it during typing would move the
  // caret.
  if (!model_.Text2Place.Visible && text2_->text() != ToQString(model_.Text2)) text2_->setText(ToQString(model_.Text2));
  PlaceWidget(image2_, model_.Image2);
  PlaceWidget(image3_, model_.Image3);
  PlaceWidget(image4_, model_.Image4);
  syncing_ = false;

  SyncDots();
  SyncThumbnails();
  SyncPreview();
}

void SkinGalleryWindow::SyncDots() {
  const Control& strip = model_.CadrePages;
  cadrePages_->setGeometry(TwipsRect(strip.Left, strip.Top, strip.Width, strip.Height));
  const QColor back = ToQColor(model_.panelBackColour);
  const QColor ring = ToQColor(model_.panelForeColour);
  // Existing dots are reused and only the difference is made up: going from 5 pages to 3 deletes
  // the last two, going back creates two. Deleting a dot also takes it out of its parent.
  while (dots_.size() > model_.RondPage.size()) {
    delete dots_.back();
    dots_.pop_back();
  }
  while (dots_.size() < model_.RondPage.size()) {
    auto* dot = new PageDot(cadrePages_, back, ring);
    // The size is read before the dot is added, so the first one is named RondPage1, in step with
    // the page numbers.
    dot->setObjectName(QStringLiteral("RondPage%1").arg(dots_.size() + 1));
    dot->setCursor(Qt::PointingHandCursor);
    dot->installEventFilter(this);
    dots_.push_back(dot);
  }
  for (std::size_t i = 0; i < dots_.size(); ++i) {
    const Control& c = model_.RondPage[i];
    PlaceWidget(dots_[i], c);
    // A non-empty Tag marks the current page. The cast holds because dots_ is filled only with
    // PageDot objects, just above.
    static_cast<PageDot*>(dots_[i])->SetCurrent(!c.Tag.empty());
  }
}

void SkinGalleryWindow::SyncThumbnails() {
  std::vector<std::string> page;
  // Each entry joins name and position, such as "Blue@300,900". Comparing these with the page on
  // show lets Done run after any action without reading the pictures again while the page is the
  // same.
  for (const GalleryThumbnail& t : model_.thumbnails) page.push_back(t.name + "@" + std::to_string(t.Left) + "," + std::to_string(t.Top));
  if (page != shownPage_) {
    // The previous page's thumbnails go before the next page is drawn.
    for (auto* list : {&tops_, &bottoms_, &names_}) {
      for (QLabel* label : *list) delete label;
      list->clear();
    }
    shownPage_ = page;
    for (const GalleryThumbnail& t : model_.thumbnails) {
      auto* top = new QLabel(picture1_);
      top->setObjectName(QStringLiteral("ti_top"));
      top->setScaledContents(true);
      // The geometry has to be set before ShowThumbnail, which reads the picture at the label's
      // size.
      top->setGeometry(TwipsRect(t.Left, t.Top, kThumbnailWidth, kThumbnailUpperHeight));
      ShowThumbnail(top, t.upperPicture);
      auto* bottom = new QLabel(picture1_);
      bottom->setObjectName(QStringLiteral("ti_btm"));
      bottom->setScaledContents(true);
      // Starts exactly where the upper half ends, so the two labels join into one picture of the
      // skin.
      bottom->setGeometry(TwipsRect(t.Left, t.Top + kThumbnailUpperHeight, kThumbnailWidth, kThumbnailLowerHeight));
      ShowThumbnail(bottom, t.lowerPicture);
      auto* name = new QLabel(ToQString(t.name), picture1_);
      name->setObjectName(QStringLiteral("NomSK"));
      name->setAlignment(Qt::AlignCenter);
      name->setGeometry(TwipsRect(t.Left, t.Top + 2315, kThumbnailWidth, kThumbnailNameHeight));
      for (QLabel* l : {top, bottom}) {
        l->installEventFilter(this);
        l->setCursor(Qt::PointingHandCursor);
      }
      // Qt keeps a child hidden when it is added to a parent already on the screen, so from the
      // second page on the labels would not appear without this.
      for (QLabel* l : {top, bottom, name}) l->show();
      tops_.push_back(top);
      bottoms_.push_back(bottom);
      names_.push_back(name);
      // A slow folder shows the page fill one thumbnail at a time.
      if (isVisible()) k_.host.ProcessEvents();
    }
  }
  // The markers are placed after the page is built and then raised, since new thumbnails would
  // otherwise cover them.
  cadresel_->setGeometry(TwipsRect(model_.Cadresel.Left, model_.Cadresel.Top, model_.Cadresel.Width, model_.Cadresel.Height));
  cadresel_->setVisible(model_.Cadresel.Visible);
  cadre_->setGeometry(TwipsRect(model_.Cadre.Left, model_.Cadre.Top, model_.Cadre.Width, model_.Cadre.Height));
  cadre_->setVisible(model_.Cadre.Visible);
  PlaceWidget(showsk_, model_.showsk);
  for (QWidget* w : {static_cast<QWidget*>(cadresel_), static_cast<QWidget*>(cadre_), static_cast<QWidget*>(showsk_)})
    w->raise();
}

// Has to run after SyncThumbnails, so that raising the preview puts it above the new labels and
// the markers. The panel is raised first and its buttons last, which leaves the buttons on top.
void SkinGalleryWindow::SyncPreview() {
  PlaceWidget(shape1_, model_.Shape1);
  PlaceWidget(ti58t_, model_.ti58t);
  PlaceWidget(ti58b_, model_.ti58b);
  PlaceWidget(picture5_, model_.Picture5);
  PlaceWidget(picture8_, model_.Picture8);
  PlaceWidget(picture4_, model_.Picture4);
  PlaceWidget(picture6_, model_.Picture6);
  PlaceWidget(picture7_, model_.Picture7);
  if (model_.previewShown) {
    // The assignment inside the call remembers the path as it passes it on, so the picture is
    // loaded only when the path changes. A path that could not be read is remembered too and is
    // not tried again at each Sync.
    if (shownUpper_ != model_.previewUpper) ShowPicture(ti58t_, shownUpper_ = model_.previewUpper);
    if (shownLower_ != model_.previewLower) ShowPicture(ti58b_, shownLower_ = model_.previewLower);
    // The preview stands over the page.
    for (QWidget* w : {static_cast<QWidget*>(shape1_), static_cast<QWidget*>(ti58t_), static_cast<QWidget*>(ti58b_),
                       static_cast<QWidget*>(picture5_), static_cast<QWidget*>(picture8_),
                       static_cast<QWidget*>(picture4_), static_cast<QWidget*>(picture6_),
                       static_cast<QWidget*>(picture7_)})
      w->raise();
  }
}

}  // namespace korva
