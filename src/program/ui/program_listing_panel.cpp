/*
 * Keeps the listing's widgets in step with the model k.program.listing and passes clicks and
 * typing to the core. User actions call core handlers, after which Told marks the views as
 * changed; the widgets catch up later, when Sync runs. Sync may find nothing new for a widget, so
 * its helpers compare before they set, and its own changes to the list are made with the list's
 * signals blocked. The focus is asked for through the model too: FocusRequest stays pending until
 * its panel shows.
 */
#include "program/ui/program_listing_panel.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include "keyboard/key_position.h"
#include "platform/qt_controls.h"
#include "platform/twips.h"
#include "program/listing.h"
#include "program/position_pad.h"
#include "config/language.h"
#include "core/korva.h"
#include "skins/ui/face_paint.h"
#include "themes/theme_colours.h"
#include "platform/widget_commands.h"

namespace korva {

namespace {

// PicProg: the listing's pull tab, painted from the shapes the theme drew for it.
class ProgramPanelTab : public QPushButton {
 public:
  ProgramPanelTab(const Korva& k, QWidget* parent) : QPushButton(parent), k_(k) {
    setObjectName(QStringLiteral("PicProg"));
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    // Without a drawing from the theme the ordinary push button is painted, and the user sees the
    // text that Sync sets; with one, the drawing takes its place.
    const std::vector<DrawOp>& tab = k_.themes.colours.ProgramTab;
    if (tab.empty()) {
      QPushButton::paintEvent(event);
      return;
    }
    QPainter p(this);
    // The shapes are drawn in units of kPanelTabWidth by kPanelTabHeight and stretched to the
    // widget: a tab twice kPanelTabWidth pixels wide is painted at a horizontal factor of 2.
    p.scale(width() / static_cast<double>(kPanelTabWidth), height() / static_cast<double>(kPanelTabHeight));
    PaintDrawing(p, tab, true);
  }

 private:
  const Korva& k_;
};

// The search box Text1 takes the panel colours as well.
void SetTextBoxColours(QWidget* w, const Control& c) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Base, ToQColor(c.BackColor));
  pal.setColor(QPalette::Text, ToQColor(c.ForeColor));
  if (pal != w->palette()) w->setPalette(pal);
}

std::string S(const QString& s) { return s.toUtf8().toStdString(); }

void Place(QWidget* w, const Control& c) {
  const QRect r = TwipsRect(c.Left, c.Top, c.Width, c.Height);
  if (w->geometry() != r) w->setGeometry(r);
  // This asks isHidden and not isVisible, because a child of a window not yet shown is never
  // visible, even when it is set to show. Hidden and Visible are opposites, so equal values mean
  // that the widget disagrees with the model.
  if (w->isHidden() == c.Visible) w->setVisible(c.Visible);
}

int ButtonCode(Qt::MouseButtons buttons) {
  int code = 0;
  if (buttons & Qt::LeftButton) code |= kLeftButton;
  if (buttons & Qt::RightButton) code |= kRightButton;
  if (buttons & Qt::MiddleButton) code |= kMiddleButton;
  return code;
}

// Keeps a line edit showing the core's text without moving the caret while they agree.
void Follow(QLineEdit* edit, const std::string& text) {
  const QString q = ToQString(text);
  if (edit->text() != q) {
    edit->setText(q);
    edit->setCursorPosition(static_cast<int>(q.size()));
  }
}

}  // namespace

// The main widgets are children of window, as is this object, so all of them go when the window
// does. They start hidden, and the closing Sync places them and shows those the model has visible.
ProgramListingPanel::ProgramListingPanel(Korva& k, QWidget* window) : QObject(window), k_(k) {
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fixed.setPixelSize(12);

  prog_ = new QListWidget(window);
  prog_->setObjectName(QStringLiteral("Prog"));
  prog_->setFont(fixed);
  prog_->setUniformItemSizes(true);
  prog_->setSelectionMode(QAbstractItemView::SingleSelection);
  prog_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The keys go to the calculator, which moves the pointer; the list only shows it.
  prog_->setFocusPolicy(Qt::NoFocus);
  prog_->hide();
  // The button state and the row are read while the press is being handled and passed on by value.
  // The item pointer must not be kept for later, because SyncLines deletes items when the listing
  // shrinks.
  connect(prog_, &QListWidget::itemPressed, this, [this](QListWidgetItem* item) {
    AfterHandler(this, [this, button = ButtonCode(QApplication::mouseButtons()), row = prog_->row(item)] {
      PressListingLine(k_, button, row);
      Told();
    });
  });
  connect(prog_, &QListWidget::itemClicked, this, [this](QListWidgetItem*) {
    AfterHandler(this, [this] {
      ReselectPointerLine(k_);
      Told();
    });
  });
  connect(prog_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) {
    AfterHandler(this, [this] {
      OpenStepCommentEditor(k_);
      Told();
    });
  });

  picProg_ = new ProgramPanelTab(k_, window);
  picProg_->hide();
  ConnectCommand(picProg_, &QPushButton::clicked, this, [this] {
    ToggleListingWidth(k_);
    Told();
  });

  chercher_ = SmallButton("Chercher", ToQString(k_.program.listing.Chercher.Caption), window);
  chercher_->hide();
  // With the mouse, pressed comes from the left button only, so the code passed is fixed. A right
  // press is taken by eventFilter before the button sees it.
  connect(chercher_, &QPushButton::pressed, this, [this] {
    ToggleSearchPanel(k_, kLeftButton);
    Told();
  });

  fcher_ = new QFrame(window);
  fcher_->setObjectName(QStringLiteral("Fcher"));
  fcher_->setFrameShape(QFrame::Box);
  fcher_->setAutoFillBackground(true);
  fcher_->hide();
  auto* searchLayout = new QVBoxLayout(fcher_);
  searchLayout->setContentsMargins(3, 2, 3, 2);
  searchLayout->setSpacing(2);
  searchLabel_ = new QLabel(fcher_);
  searchLabel_->setObjectName(QStringLiteral("Lang3"));
  text1_ = new QLineEdit(fcher_);
  text1_->setObjectName(QStringLiteral("Text1"));
  text1_->setMaxLength(3);
  auto* searchButtons = new QHBoxLayout();
  auto* previous = SmallButton("Picture7", QStringLiteral("<"), fcher_);
  auto* next = SmallButton("Picture8", QStringLiteral(">"), fcher_);
  auto* closeSearch = SmallButton("Picture9", QStringLiteral("x"), fcher_);
  for (QPushButton* b : {previous, next, closeSearch}) searchButtons->addWidget(b);
  searchLayout->addWidget(searchLabel_);
  searchLayout->addWidget(text1_);
  searchLayout->addLayout(searchButtons);
  // textEdited reports the user's typing only, so the setText in Follow does not come back here as
  // a new search.
  connect(text1_, &QLineEdit::textEdited, this, [this](const QString& text) {
    SetSearchText(k_, S(text));
    Told();
  });
  ConnectCommand(previous, &QPushButton::clicked, this, [this] {
    SearchPreviousStep(k_);
    Told();
  });
  ConnectCommand(next, &QPushButton::clicked, this, [this] {
    SearchNextStep(k_);
    Told();
  });
  ConnectCommand(closeSearch, &QPushButton::clicked, this, [this] {
    CloseSearchPanel(k_);
    Told();
  });

  progCom_ = new QFrame(window);
  progCom_->setObjectName(QStringLiteral("ProgCom"));
  progCom_->setFrameShape(QFrame::Box);
  progCom_->setAutoFillBackground(true);
  progCom_->hide();
  auto* commentLayout = new QVBoxLayout(progCom_);
  commentLayout->setContentsMargins(3, 2, 3, 2);
  commentLayout->setSpacing(2);
  commentLabel_ = new QLabel(progCom_);
  commentLabel_->setObjectName(QStringLiteral("Lang24"));
  text6_ = new QLineEdit(progCom_);
  text6_->setObjectName(QStringLiteral("Text6"));
  auto* commentButtons = new QHBoxLayout();
  auto* ok = SmallButton("Picture26", QStringLiteral("OK"), progCom_);
  auto* closeComment = SmallButton("Picture25", QStringLiteral("x"), progCom_);
  commentButtons->addStretch();
  commentButtons->addWidget(ok);
  commentButtons->addWidget(closeComment);
  commentLayout->addWidget(commentLabel_);
  commentLayout->addWidget(text6_);
  commentLayout->addLayout(commentButtons);
  // Typing is stored at once; otherwise the next Sync would find Text6 different and put the old
  // text back over it.
  connect(text6_, &QLineEdit::textEdited, this, [this](const QString& text) { k_.program.listing.Text6 = S(text); });
  connect(text6_, &QLineEdit::returnPressed, this, [this] {
    SaveStepComment(k_);
    Told();
  });
  ConnectCommand(ok, &QPushButton::clicked, this, [this] {
    SaveStepComment(k_);
    Told();
  });
  ConnectCommand(closeComment, &QPushButton::clicked, this, [this] {
    CloseStepCommentEditor(k_);
    Told();
  });

  // Raised in this order, the last ends on top: the comment editor lies over the search panel, and
  // both lie over the list.
  for (QWidget* w : std::initializer_list<QWidget*>{prog_, picProg_, chercher_, fcher_, progCom_}) w->raise();
  for (QObject* o : std::initializer_list<QObject*>{chercher_, fcher_, searchLabel_}) o->installEventFilter(this);

  Sync();
}

bool ProgramListingPanel::Shown(const Korva& k) {
  const ProgramListing& l = k.program.listing;
  return l.Prog.Visible || l.PicProg.Visible || l.Chercher.Visible || l.Fcher.Visible || l.ProgCom.Visible;
}

// The control the pad moves is the one that is active: a right click on the button or on
// the panel makes it the active one (in this window the calculator's keys keep the focus,
// so neither would hold it otherwise); the label never takes the focus, so a right click
// on it moves the panel only while the search text Text1 (or the panel) has it.
bool ProgramListingPanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonPress) return QObject::eventFilter(watched, event);
  const auto* mouse = static_cast<QMouseEvent*>(event);
  if (mouse->button() != Qt::RightButton) return QObject::eventFilter(watched, event);
  QString active;
  if (watched == chercher_) {
    active = chercher_->objectName();
  } else if (watched == fcher_) {
    active = fcher_->objectName();
  } else if (watched == searchLabel_) {
    // With no focus widget the name stays empty and is passed on like that.
    const QWidget* focus = QApplication::focusWidget();
    if (focus) active = focus->objectName();
  } else {
    return QObject::eventFilter(watched, event);
  }
  ShowPositionPad(k_, S(active));
  Told();
  // The press must stop here. A label lets a press it does not use go on to its parent fcher_,
  // where this filter would open the pad again under the panel's name.
  return true;
}

// An action on the listing may change the listing, the display and the panels; the next
// frame repaints them.
void ProgramListingPanel::Told() { k_.changes.TouchAll(); }

void ProgramListingPanel::SyncLines() {
  const ProgramListing& listing = k_.program.listing;
  // The lines are gone through only when Generation differs from the one last shown; the current
  // row further down is checked each time.
  if (listing.Generation != shownGeneration_) {
    shownGeneration_ = listing.Generation;
    const QSignalBlocker block(prog_);
    prog_->setUpdatesEnabled(false);
    // Going from 50 lines to 48, the last two items are taken out and deleted, since takeItem
    // leaves them to the caller; going from 50 to 60, rows 50 to 59 are added. Rows in both are
    // rewritten only where the text differs.
    const int count = static_cast<int>(listing.Lines.size());
    // Lines are rewritten in place, so a rebuild of a long listing stays cheap.
    while (prog_->count() > count) delete prog_->takeItem(prog_->count() - 1);
    for (int i = 0; i < count; ++i) {
      const QString text = ToQString(listing.Lines[static_cast<std::size_t>(i)]);
      if (i < prog_->count()) {
        QListWidgetItem* item = prog_->item(i);
        if (item->text() != text) item->setText(text);
      } else {
        prog_->addItem(text);
      }
    }
    prog_->setUpdatesEnabled(true);
    // ScrollLine counts only along with new lines, and a value outside 0 to count - 1 is passed
    // over.
    if (listing.ScrollLine >= 0 && listing.ScrollLine < count) {
      prog_->scrollToItem(prog_->item(listing.ScrollLine), QAbstractItemView::EnsureVisible);
    }
  }
  // This comes after the lines, since removing rows can move the current row. A mouse press moves
  // it as well, without a new Generation, and this step puts it back to ListIndex. An index
  // outside the list, such as 10 with 8 rows, leaves no row current.
  if (prog_->currentRow() != listing.ListIndex) {
    const QSignalBlocker block(prog_);
    if (listing.ListIndex >= 0 && listing.ListIndex < prog_->count()) {
      prog_->setCurrentRow(listing.ListIndex);
      prog_->scrollToItem(prog_->currentItem(), QAbstractItemView::EnsureVisible);
    } else {
      prog_->setCurrentRow(-1);
    }
  }
}

void ProgramListingPanel::Sync() {
  ProgramListing& listing = k_.program.listing;
  SyncLines();
  Place(prog_, listing.Prog);
  Place(picProg_, listing.PicProg);
  picProg_->setText(listing.PicProgWide ? QStringLiteral("\u00ab") : QStringLiteral("\u00bb"));
  // The tab's drawing belongs to the theme and can change while its text and place stay the same,
  // so a repaint is asked for each time.
  picProg_->update();
  Place(chercher_, listing.Chercher);
  // The search button says the word of the search panel's label Lang(3).
  chercher_->setText(ToQString(LangCaption(k_, 3, listing.Chercher.Caption)));
  SetPanelColours(fcher_, listing.Fcher);
  SetTextBoxColours(text1_, listing.Fcher);
  Place(fcher_, listing.Fcher);
  // Opened, the search panel lies in front of the desk's buttons (the program/data button
  // stands where it opens).
  if (!fcher_->isHidden()) fcher_->raise();
  searchLabel_->setText(ToQString(listing.Fcher.Caption));
  Follow(text1_, listing.Text1);
  SetPanelColours(progCom_, listing.ProgCom);
  Place(progCom_, listing.ProgCom);
  commentLabel_->setText(ToQString(listing.ProgCom.Caption));
  if (!text6_->hasFocus() || text6_->text() != ToQString(listing.Text6)) Follow(text6_, listing.Text6);

  // Tested after the Place calls, so isHidden already follows the model. A request whose panel is
  // still hidden stays pending; a served one is cleared, or each later Sync would pull the focus
  // back.
  if (listing.FocusRequest == ListingFocus::SearchText && !fcher_->isHidden()) {
    text1_->setFocus();
    listing.FocusRequest = ListingFocus::None;
  } else if (listing.FocusRequest == ListingFocus::CommentText && !progCom_->isHidden()) {
    text6_->setFocus();
    // The whole text is selected, so typing replaces the old comment.
    text6_->selectAll();
    listing.FocusRequest = ListingFocus::None;
  }
}

}  // namespace korva
