/*
 * Runs the special parameters as a modal dialog that edits model_, filled by
 * OpenSpecialParameters, and hands it to AcceptSpecialParameters only on OK. A click on an option,
 * a reset or an arrow changes model_ and then calls Sync, which rewrites the widgets from it with
 * syncing_ up; typed text goes into model_ as it is typed. During the accept call a timer has
 * FollowProgress repaint the strip, which it can do only while events are being processed. Escape
 * goes through the Cancel button, so there is one way to cancel from the keyboard and the mouse.
 */
#include "config/ui/special_parameters_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/korva.h"
#include "shell/ui/window_routines.h"
#include "platform/qt_controls.h"
#include "platform/twips.h"
#include "skins/ui/face_paint.h"
#include "platform/widget_commands.h"

namespace korva {
namespace {

// The window's design size, and where it opens from the main window's corner, in twips.
constexpr int kWindowWidth = 6540;
constexpr int kWindowHeight = 6255;
constexpr int kOffsetTop = 1500;
constexpr int kOffsetLeft = 6020;
// The strip and its moving picture.
constexpr int kStripWidth = 3000;
constexpr int kStripHeight = 300;
// One tick each 16 ms caps the strip at about 60 repaints a second.
constexpr int kFrameMs = 16;

// In the order of arrows_: ten times the page, plus 1 for left or 2 for right. PageFrame works out
// the same numbers, and arrow() uses this table to find the slot, so 22 leads to arrows_[3].
constexpr std::array<int, 6> kArrowIndexes{11, 12, 21, 22, 31, 32};

QString Css(std::uint32_t bgr) { return ToQColor(bgr).name(); }

QLabel* Caption(const QString& name, const std::string& text, QWidget* parent) {
  auto* label = new QLabel(ToQString(text), parent);
  label->setObjectName(name);
  return label;
}

// Auto-exclusion is off because Sync sets each option from the model. With it on, Qt would refuse
// to uncheck the checked button of a group, so Chx(0) and Chx(1) could not both be shown off. The
// price is that a click on a chosen option unchecks it, and the Sync in the click handler must put
// it back.
QRadioButton* Option(const QString& name, const std::string& text, QWidget* parent) {
  auto* option = new QRadioButton(ToQString(text), parent);
  option->setObjectName(name);
  option->setAutoExclusive(false);
  return option;
}

// Tab reaches the button, but a mouse click does not take the focus away from the field being
// edited.
QPushButton* Reset(const QString& name, QWidget* parent) {
  QPushButton* b = SmallButton(name.toLatin1().constData(), QStringLiteral("\u21BA"), parent);
  b->setFocusPolicy(Qt::TabFocus);
  return b;
}

// Index 0 has no case of its own: it and any unexpected index give LocalIni.
StoreOption OptionAt(int index) {
  switch (index) {
    case 1: return StoreOption::ConfigFolderIni;
    case 2: return StoreOption::Register;
    default: return StoreOption::LocalIni;
  }
}
// Must undo OptionAt, so the values of StoreOption have to be 0, 1 and 2 in the order of the radio
// buttons.
int IndexOf(StoreOption option) { return static_cast<int>(option); }

}  // namespace

RelocationStrip::RelocationStrip(const RelocationProgress& progress, QWidget* parent)
    : QWidget(parent), progress_(progress) {
  setObjectName(QStringLiteral("Picture1"));
  setFixedSize(TwipsSize(kStripWidth, kStripHeight));
  setVisible(false);
}

void RelocationStrip::Follow() {
  // Equal means out of step: hidden while Visible is true, or shown while it is false. isHidden()
  // is used because isVisible() would also be false when only the parent window is not on screen.
  if (isHidden() == progress_.Visible) setVisible(progress_.Visible);
  update();
}

void RelocationStrip::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  // Picture4: a band as wide as the strip that slides in from the left.
  const QRect band(TwipsToPx(progress_.ImageLeft), 0, TwipsToPx(kStripWidth), height());
  // The shading moves with the band, as it runs between the band's own corners. With ImageLeft at
  // -1500 the 3000 twip band covers the left half of the strip; at 0 it fills it.
  QLinearGradient shade(band.topLeft(), band.topRight());
  shade.setColorAt(0, palette().highlight().color().lighter(160));
  shade.setColorAt(1, palette().highlight().color());
  painter.fillRect(band, shade);
  // LblMess.
  painter.setPen(palette().windowText().color());
  painter.drawText(rect(), Qt::AlignCenter, ToQString(progress_.Message));
  painter.setPen(palette().mid().color());
  // drawRect puts its right and bottom lines one pixel beyond the rectangle, so it is shrunk by
  // one to keep the border inside.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// model_ is opened in the initialiser list because the page builders take their captions, and the
// strip its progress, from it. The fields get their values only in the Sync at the end, when each
// widget exists.
SpecialParametersDialog::SpecialParametersDialog(Korva& k, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), k_(k), model_(OpenSpecialParameters(k)) {
  setObjectName(QStringLiteral("Specini"));
  setWindowTitle(ToQString(model_.Captions.Title));
  setModal(true);
  resize(TwipsSize(kWindowWidth, kWindowHeight));
  if (parent) move(parent->geometry().topLeft() + TwipsPoint(kOffsetLeft, kOffsetTop));

  auto* layout = new QVBoxLayout(this);
  pages_ = new QStackedWidget(this);
  pages_->setObjectName(QStringLiteral("Fenetre"));
  // The order matters: Sync shows page n at index n - 1.
  pages_->addWidget(PageFrame(1, BuildPage1()));
  pages_->addWidget(PageFrame(2, BuildPage2()));
  pages_->addWidget(PageFrame(3, BuildPage3()));
  layout->addWidget(pages_, 1);

  auto* bottom = new QHBoxLayout;
  strip_ = new RelocationStrip(model_.Progress, this);
  bottom->addWidget(strip_);
  bottom->addStretch(1);
  ok_ = SmallButton("Cde_Valid", QStringLiteral("OK"), this);
  cancel_ = SmallButton("Cde_Annul", QStringLiteral("\u00D7"), this);
  bottom->addWidget(ok_);
  bottom->addWidget(cancel_);
  layout->addLayout(bottom);

  // Cde_Valid.Click.
  ConnectCommand(ok_, &QPushButton::clicked, this, [this] { Confirm(); });
  // Cde_Annul.Click: nothing is written.
  ConnectCommand(cancel_, &QPushButton::clicked, this, [this] {
    CancelSpecialParameters(k_);
    reject();
  });
  // The timer is only prepared here; Confirm starts and stops it around the accept call.
  frame_.setInterval(kFrameMs);
  connect(&frame_, &QTimer::timeout, this, &SpecialParametersDialog::FollowProgress);

  ApplyColours();
  Sync();
}

// Wraps a page's body in a head with title, page number and arrows. For page 2 the left arrow gets
// index 10 * 2 + 0 + 1 = 21 and slot 2 * (2 - 1) + 0 = 2.
QWidget* SpecialParametersDialog::PageFrame(int page, QWidget* body) {
  auto* frame = new QWidget(this);
  frame->setObjectName(QStringLiteral("Fenetre%1").arg(page));
  frame->setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(frame);
  auto* head = new QHBoxLayout;
  auto* left = SmallButton("", QStringLiteral("<"), frame);
  auto* right = SmallButton("", QStringLiteral(">"), frame);
  for (int side = 0; side < 2; ++side) {
    const int index = 10 * page + side + 1;
    QPushButton* b = side == 0 ? left : right;
    b->setObjectName(QStringLiteral("ParmAutre%1").arg(index));
    arrows_[static_cast<std::size_t>(2 * (page - 1) + side)] = b;
    // ParmAutre.Click(Index).
    ConnectCommand(b, &QPushButton::clicked, this, [this, index] {
      ShowSpecialParametersPageByArrow(model_, index);
      Sync();
    });
  }
  QLabel* title = Caption(QStringLiteral("SpecLbl%1").arg(page), model_.Captions.Title, frame);
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  head->addWidget(left);
  head->addWidget(title, 1, Qt::AlignCenter);
  head->addWidget(Caption(QStringLiteral("LblPag%1").arg(page), std::to_string(page) + " / 3", frame));
  head->addWidget(right);
  layout->addLayout(head);
  // The builders return the body without a parent; from here on the frame owns it.
  body->setParent(frame);
  layout->addWidget(body, 1);
  return frame;
}

QWidget* SpecialParametersDialog::BuildPage1() {
  const SpecialParametersCaptions& c = model_.Captions;
  auto* body = new QGroupBox;
  body->setObjectName(QStringLiteral("Frame1_1"));
  auto* grid = new QGridLayout(body);

  grid->addWidget(Caption(QStringLiteral("Label0"), c.TempDir, body), 0, 0);
  dirTemp_ = new QComboBox(body);
  dirTemp_->setObjectName(QStringLiteral("DirTemp"));
  dirTemp_->setEditable(true);
  for (const std::string& item : kTempDirItems) dirTemp_->addItem(ToQString(item));
  grid->addWidget(dirTemp_, 0, 1, 1, 2);
  QPushButton* resetTemp = Reset(QStringLiteral("Picture33"), body);
  grid->addWidget(resetTemp, 0, 3);

  grid->addWidget(Caption(QStringLiteral("Label1"), c.Delay, body), 1, 0);
  text1_ = new QLineEdit(body);
  text1_->setObjectName(QStringLiteral("Text1"));
  text1_->installEventFilter(this);
  grid->addWidget(text1_, 1, 1);
  grid->addWidget(Caption(QStringLiteral("Label2"), c.DelayUnit, body), 1, 2);
  QPushButton* resetDelay = Reset(QStringLiteral("Picture3"), body);
  grid->addWidget(resetDelay, 1, 3);

  grid->addWidget(Caption(QStringLiteral("Label3"), c.StartLst, body), 2, 0);
  combo1_ = new QComboBox(body);
  combo1_->setObjectName(QStringLiteral("Combo1"));
  combo1_->setEditable(true);
  for (const std::string& item : kStartLstItems) combo1_->addItem(ToQString(item));
  grid->addWidget(combo1_, 2, 1, 1, 2);
  QPushButton* resetListing = Reset(QStringLiteral("Picture2"), body);
  grid->addWidget(resetListing, 2, 3);

  // Adds one yes/no question on a grid row. The flag is passed as a pointer to member, so one
  // handler serves both questions: option 0 stores true, option 1 false, and Sync then unchecks
  // the other.
  auto pair = [&](int row, const char* label, const std::string& caption, const char* name,
                  std::array<QRadioButton*, 2>& options, bool SpecialParametersForm::*field) {
    auto* frame = new QGroupBox(body);
    frame->setObjectName(QString::fromLatin1(name == std::string("Option2") ? "Frame2" : "Frame3"));
    auto* row_ = new QHBoxLayout(frame);
    row_->addWidget(Caption(QString::fromLatin1(label), caption, frame), 1);
    for (int i = 0; i < 2; ++i) {
      options[static_cast<std::size_t>(i)] =
          Option(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i), i == 0 ? c.Yes : c.No, frame);
      row_->addWidget(options[static_cast<std::size_t>(i)]);
      ConnectCommand(options[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i, field] {
        if (syncing_) return;
        model_.*field = i == 0;
        Sync();
      });
    }
    grid->addWidget(frame, row, 0, 1, 4);
  };
  pair(3, "Label5", c.FixedFonts, "Option2", option2_, &SpecialParametersForm::FixedFontsOnly);
  pair(4, "Label6", c.ThemeFonts, "Option3", option3_, &SpecialParametersForm::InstallFonts);
  grid->setRowStretch(5, 1);

  // Connected only after the boxes have their items: the first item added to an empty box becomes
  // its current text, and an earlier connection would write it over the value loaded in model_.
  connect(dirTemp_, &QComboBox::currentTextChanged, this, [this](const QString& text) {
    if (!syncing_) model_.DirTemp = FromQString(text);
  });
  // Text1.Change.
  connect(text1_, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (syncing_) return;
    // On true the field is filled again from the model, in case the text there differs from what
    // was typed, and selected whole so that the next key replaces it.
    if (EditExecutionDelay(k_, model_, FromQString(text))) {
      Sync();
      text1_->selectAll();
    }
  });
  connect(combo1_, &QComboBox::currentTextChanged, this, [this](const QString& text) {
    if (!syncing_) model_.Combo1 = FromQString(text);
  });
  ConnectCommand(resetTemp, &QPushButton::clicked, this, [this] {
    ResetTempDir(model_);
    Sync();
  });
  ConnectCommand(resetDelay, &QPushButton::clicked, this, [this] {
    ResetExecutionDelay(model_);
    Sync();
  });
  ConnectCommand(resetListing, &QPushButton::clicked, this, [this] {
    ResetStartLst(model_);
    Sync();
  });
  return body;
}

QWidget* SpecialParametersDialog::BuildPage2() {
  const SpecialParametersCaptions& c = model_.Captions;
  auto* body = new QWidget;
  auto* layout = new QVBoxLayout(body);
  auto* frame = new QGroupBox(ToQString(c.Folders), body);
  frame->setObjectName(QStringLiteral("Frame1_2"));
  auto* grid = new QGridLayout(frame);
  // Folders are numbered from 1 to 10 in texte_, btnFld_, Lbl and the model alike; only the grid
  // row counts from 0.
  for (int n = 1; n <= 10; ++n) {
    const auto i = static_cast<std::size_t>(n);
    grid->addWidget(Caption(QStringLiteral("Lbl%1").arg(n), c.Lbl[i], frame), n - 1, 0);
    texte_[i] = new QLineEdit(frame);
    texte_[i]->setObjectName(QStringLiteral("Texte%1").arg(n));
    texte_[i]->installEventFilter(this);
    grid->addWidget(texte_[i], n - 1, 1);
    btnFld_[i] = Reset(QStringLiteral("BtnFld%1").arg(n), frame);
    grid->addWidget(btnFld_[i], n - 1, 2);
    connect(texte_[i], &QLineEdit::textEdited, this, [this, i](const QString& text) {
      if (!syncing_) model_.Texte[i] = FromQString(text);
    });
    // BtnFld.Click(Index).
    ConnectCommand(btnFld_[i], &QPushButton::clicked, this, [this, n] {
      ResetFolderName(model_, n);
      Sync();
    });
  }
  layout->addWidget(frame, 1);

  auto* modes = new QHBoxLayout;
  lblChx_ = new QCheckBox(ToQString(c.IfNewName), body);
  lblChx_->setObjectName(QStringLiteral("LblChx"));
  modes->addWidget(lblChx_);
  for (int i = 0; i < 2; ++i) {
    chx_[static_cast<std::size_t>(i)] = Option(QStringLiteral("Chx_%1").arg(i), i == 0 ? c.Replace : c.Copy, body);
    modes->addWidget(chx_[static_cast<std::size_t>(i)]);
    // Chx.Click(Index).
    ConnectCommand(chx_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] {
      if (syncing_) return;
      ChooseRenamedFolderMode(model_, i);
      Sync();
    });
  }
  layout->addLayout(modes);
  // LblChx.Click.
  ConnectCommand(lblChx_, &QCheckBox::clicked, this, [this](bool ticked) {
    if (syncing_) return;
    TickIfNewName(model_, ticked);
    Sync();
  });
  return body;
}

QWidget* SpecialParametersDialog::BuildPage3() {
  const SpecialParametersCaptions& c = model_.Captions;
  auto* body = new QGroupBox;
  body->setObjectName(QStringLiteral("Frame1_3"));
  auto* grid = new QGridLayout(body);
  grid->addWidget(Caption(QStringLiteral("Label4"), c.Store, body), 0, 0, 1, 2);
  for (int i = 0; i < 3; ++i) {
    option1_[static_cast<std::size_t>(i)] =
        Option(QStringLiteral("Option1_%1").arg(i), c.Option1[static_cast<std::size_t>(i)], body);
    grid->addWidget(option1_[static_cast<std::size_t>(i)], i + 1, 0);
    // Option1.Click(Index).
    ConnectCommand(option1_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] {
      if (syncing_) return;
      model_.Option1 = OptionAt(i);
      Sync();
    });
  }
  // BtVoir stands beside the option of the store in force when the form opened.
  btVoir_ = SmallButton("BtVoir", QStringLiteral("\u2197"), body);
  // Row 0 holds the caption, so the option of index i stands in row i + 1. LoadedOption is used,
  // not Option1, so the button does not move when another store is chosen, and it opens the loaded
  // store.
  grid->addWidget(btVoir_, IndexOf(model_.LoadedOption) + 1, 1);
  backup_ = SmallButton("Picture5", QStringLiteral("\u2913"), body);
  grid->addWidget(backup_, 4, 0, 1, 2, Qt::AlignLeft);
  grid->setRowStretch(5, 1);
  grid->setColumnStretch(0, 1);
  ConnectCommand(btVoir_, &QPushButton::clicked, this, [this] { ViewStore(k_, model_.LoadedOption); });
  ConnectCommand(backup_, &QPushButton::clicked, this, [this] { BackupStore(k_); });
  return body;
}

// Takes the ParmAutre number, not a slot; a number outside the table, such as 13, gives null.
QPushButton* SpecialParametersDialog::arrow(int index) const {
  for (std::size_t i = 0; i < kArrowIndexes.size(); ++i)
    if (kArrowIndexes[i] == index) return arrows_[i];
  return nullptr;
}

// Called once, when the dialog is built. The selectors name Specini and Fenetre1 to Fenetre3, so
// renaming these objects would lose the ground colour. The %1 stands twice in the text and arg()
// fills both.
void SpecialParametersDialog::ApplyColours() {
  const QString panel = Css(k_.skins.TexteHlp.BackColor);
  const QString ink = Css(k_.skins.TexteHlp.ForeColor);
  setStyleSheet(QStringLiteral("QDialog#Specini, QWidget#Fenetre1, QWidget#Fenetre2, QWidget#Fenetre3 "
                               "{ background: %1; }"
                               "QGroupBox, QLabel, QRadioButton, QCheckBox { background: %1; color: %2; }")
                    .arg(panel, ink));
}

void SpecialParametersDialog::Sync() {
  // setCurrentText fires currentTextChanged; without the flag the combos would write into model_
  // in the middle of the refresh.
  syncing_ = true;
  // A page number outside 1 to 3 hides the whole stack instead of choosing a wrong index.
  if (model_.Page >= 1 && model_.Page <= 3) {
    pages_->show();
    pages_->setCurrentIndex(model_.Page - 1);
  } else {
    pages_->hide();
  }
  // A text is set only when it differs, so that a Sync does not move the cursor in a field that is
  // already right.
  if (dirTemp_->currentText() != ToQString(model_.DirTemp)) dirTemp_->setCurrentText(ToQString(model_.DirTemp));
  if (text1_->text() != ToQString(model_.Text1)) text1_->setText(ToQString(model_.Text1));
  if (combo1_->currentText() != ToQString(model_.Combo1)) combo1_->setCurrentText(ToQString(model_.Combo1));
  option2_[0]->setChecked(model_.FixedFontsOnly);
  option2_[1]->setChecked(!model_.FixedFontsOnly);
  option3_[0]->setChecked(model_.InstallFonts);
  option3_[1]->setChecked(!model_.InstallFonts);
  for (std::size_t n = 1; n <= 10; ++n)
    if (texte_[n]->text() != ToQString(model_.Texte[n])) texte_[n]->setText(ToQString(model_.Texte[n]));
  lblChx_->setChecked(model_.LblChx);
  chx_[0]->setChecked(model_.Chx0);
  chx_[1]->setChecked(model_.Chx1);
  for (int i = 0; i < 3; ++i) {
    QRadioButton* option = option1_[static_cast<std::size_t>(i)];
    const bool chosen = OptionAt(i) == model_.Option1;
    option->setChecked(chosen);
    // The chosen store option in bold 11-point, the others regular 10-point.
    QFont font = option->font();
    font.setBold(chosen);
    font.setPointSize(chosen ? 11 : 10);
    option->setFont(font);
  }
  syncing_ = false;
}

void SpecialParametersDialog::Confirm() {
  // With both buttons off, neither a second OK nor Escape, which clicks cancel_, can act if events
  // are processed during the accept call.
  ok_->setEnabled(false);
  cancel_->setEnabled(false);
  // The count is noted before the work starts, so that a later change of it stands for new
  // progress.
  paintedProgress_ = k_.changes.Of(View::Specini);
  frame_.start();
  AcceptSpecialParameters(k_, model_);
  frame_.stop();
  accept();
}

void SpecialParametersDialog::FollowProgress() {
  // The relocation moves the strip as it goes; it is repainted at most once a frame, when
  // the form's counter or the strip itself moved.
  const RelocationProgress& p = model_.Progress;
  const std::uint32_t told = k_.changes.Of(View::Specini);
  // The strip's position and visibility are compared as well as the count, so a move that did not
  // touch the count is still drawn. The values painted last are kept for the next tick.
  if (told == paintedProgress_ && p.ImageLeft == paintedLeft_ && p.Visible == paintedVisible_) return;
  paintedProgress_ = told;
  paintedLeft_ = p.ImageLeft;
  paintedVisible_ = p.Visible;
  strip_->Follow();
}

void SpecialParametersDialog::keyPressEvent(QKeyEvent* event) {
  // Esc is Cancel; Enter presses nothing.
  if (event->key() == Qt::Key_Escape) {
    // QDialog would answer Escape by rejecting at once, without CancelSpecialParameters. A click
    // on the button runs that call first and does nothing while the button is disabled.
    cancel_->click();
    event->accept();
    return;
  }
  // Checked before QDialog sees the key, because its own handling of Enter would press the default
  // button.
  if (TakeEnterKey(event)) return;
  QDialog::keyPressEvent(event);
}

bool SpecialParametersDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    if (auto* box = qobject_cast<QLineEdit*>(watched)) {
      const QString trimmed = box->text().trimmed();
      if (trimmed != box->text()) {
        // setText does not fire textEdited, so the trimmed text has to be copied into the matching
        // model field by hand.
        box->setText(trimmed);
        if (box == text1_) model_.Text1 = FromQString(trimmed);
        for (std::size_t n = 1; n <= 10; ++n)
          if (box == texte_[n]) model_.Texte[n] = FromQString(trimmed);
      }
      // Put off until the event loop runs again, since the mouse press that gave the focus would
      // otherwise place the cursor and undo the selection. With box as context, the call is
      // dropped if box is deleted first.
      QTimer::singleShot(0, box, [box] { box->selectAll(); });
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace korva
