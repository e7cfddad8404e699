/*
 * Builds a frameless modal window where the user picks a verb for each numbered code and edits the
 * list of synonyms offered for it. The choices live in model_, filled before the widgets exist: a
 * verb picked or typed and a stored synonym list go into the model, and Sync then refills the
 * lists from it. The synonym editor is a hidden child frame opened by a click on a code label, and
 * editorIndex_ says which code it serves. SaveAosConventions is called from the OK button alone.
 * Hover borders, label clicks and dragging of the window pass through eventFilter.
 */
#include "keyboard/ui/aos_conventions_dialog.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

#include "config/language.h"
#include "core/korva.h"
#include "platform/qt_controls.h"
#include "platform/twips.h"
#include "skins/ui/face_paint.h"
#include "platform/widget_commands.h"

namespace korva {
namespace {

// The window's design size and places, in twips.
constexpr int kWindowWidth = 6030;
constexpr int kWindowHeight = 5040;
constexpr int kTitleBandHeight = 1265;
constexpr int kGridTop = 1420;
constexpr int kGridRowStep = 520;
constexpr int kGridLeft = 180;
constexpr int kGridColumnStep = 1950;
constexpr int kLabelWidth = 500;
constexpr int kComboWidth = 1000;
constexpr int kComboHeight = 360;
constexpr int kButtonsTop = 4290;
constexpr int kButtonWidth = 1500;
constexpr int kButtonHeight = 450;
constexpr int kEditorLeft = 390;
constexpr int kEditorTop = 1350;
constexpr int kEditorWidth = 5250;
// The editor spans 1350 to 4150 from the top, so it lies over the grid yet leaves the buttons at
// kButtonsTop (4290) uncovered.
constexpr int kEditorHeight = 2800;
constexpr int kBoxWidth = 800;
// Where the window opens from the main window's corner (the left offset when the window
// shows the calculator and the card drawer only).
constexpr int kOffsetTop = 800;
constexpr int kOffsetLeft = 6200;
constexpr int kOffsetLeftMedium = 4200;


QPushButton* DialogButton(const char* name, const QString& text, QWidget* parent, QRect place) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(QString::fromLatin1(name));
  // A push button in a QDialog is auto-default unless told otherwise, and Return typed in a text
  // field would then also click one. Here Return must only end the edit or store the synonyms.
  b->setAutoDefault(false);
  b->setGeometry(place);
  return b;
}

}  // namespace

AosConventionsDialog::AosConventionsDialog(Korva& k, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), k_(k), model_(OpenAosConventions(k)) {
  // The object names here and below are the selectors of the style sheet in ApplyColours, so
  // renaming a widget there and not here loses its colours.
  setObjectName(QStringLiteral("Fconv"));
  setModal(true);
  setFixedSize(TwipsSize(kWindowWidth, kWindowHeight));
  if (parent) {
    const int left = k.shell.WidthMode == WindowWidth::Medium ? kOffsetLeftMedium : kOffsetLeft;
    move(parent->geometry().topLeft() + TwipsPoint(left, kOffsetTop));
  }

  cache_ = new QFrame(this);
  cache_->setObjectName(QStringLiteral("Cache"));
  cache_->setGeometry(TwipsRect(0, 0, kWindowWidth, kTitleBandHeight));
  cache_->installEventFilter(this);
  title_ = new QLabel(ToQString(model_.title), cache_);
  title_->setObjectName(QStringLiteral("Label1"));
  title_->setAlignment(Qt::AlignCenter);
  title_->setGeometry(TwipsRect(300, 360, kWindowWidth - 900, 540));
  QFont titleFont = title_->font();
  titleFont.setBold(true);
  titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
  title_->setFont(titleFont);
  close_ = DialogButton("Picture25", QStringLiteral("\u00D7"), cache_, TwipsRect(kWindowWidth - 450, 90, 360, 360));
  // Without a focus policy, a click on the cross does not take the focus from a list being edited.
  close_->setFocusPolicy(Qt::NoFocus);
  ConnectCommand(close_, &QPushButton::clicked, this, [this] { reject(); });

  // The order matters: ApplyColours and Sync go through the labels and lists that BuildGrid
  // creates, and both builders read the model set up by the initialiser list.
  BuildGrid();
  BuildEditor();
  ApplyColours();
  Sync();
  cache_->raise();
  // Without tracking, Qt reports mouse moves only while a button is held, and eventFilter would
  // not learn that the mouse has left a label for the bare window.
  setMouseTracking(true);
  installEventFilter(this);
}

// The children go after the model: a list losing the focus as it goes must not reach it.
AosConventionsDialog::~AosConventionsDialog() {
  // The list and its inner line edit are separate senders, each connected in BuildGrid, so both
  // have to be cut.
  for (QComboBox* combo : combos_) {
    combo->disconnect(this);
    combo->lineEdit()->disconnect(this);
  }
}

void AosConventionsDialog::BuildGrid() {
  for (std::size_t i = 0; i < kConventionCodes.size(); ++i) {
    // Codes fill the grid row by row, three to a row: index 7 gives row 2, column 1, so left is
    // 180 + 1950 = 2130 and top is 1420 + 2 * 520 = 2460. The fifth row ends at 3860; a sixth
    // would end at 4380, past the buttons' top at 4290.
    const int row = static_cast<int>(i) / 3;
    const int column = static_cast<int>(i) % 3;
    const int left = kGridLeft + column * kGridColumnStep;
    const int top = kGridTop + row * kGridRowStep;

    auto* label = new QLabel(QString::number(kConventionCodes[i]), this);
    label->setObjectName(QStringLiteral("NoConv%1").arg(kConventionCodes[i]));
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(TwipsRect(left, top, kLabelWidth, kComboHeight));
    label->setCursor(Qt::PointingHandCursor);
    label->setAttribute(Qt::WA_Hover);
    label->installEventFilter(this);
    labels_[i] = label;

    auto* combo = new QComboBox(this);
    combo->setObjectName(QStringLiteral("CbConv%1").arg(kConventionCodes[i]));
    combo->setEditable(true);
    // Qt must not add typed text to the list by itself: the items are the model's synonyms, and
    // Sync puts them there.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->lineEdit()->setMaxLength(kSynonymLength);
    combo->setGeometry(TwipsRect(left + kLabelWidth + 60, top, kComboWidth, kComboHeight));
    QFont bold = combo->font();
    bold.setBold(true);
    combo->setFont(bold);
    const int index = static_cast<int>(i);
    // CbConv(i), a verb picked from the list or typed.
    connect(combo, &QComboBox::textActivated, this, [this, index](const QString& text) {
      ChooseConventionVerb(model_, index, FromQString(text));
      Sync();
    });
    // textActivated covers a pick from the list; this one takes a verb typed by hand, when Return
    // is pressed or the focus leaves. The Sync after either shows what the model now holds, even
    // if that differs from the typed text.
    connect(combo->lineEdit(), &QLineEdit::editingFinished, this, [this, index, combo] {
      ChooseConventionVerb(model_, index, FromQString(combo->currentText()));
      Sync();
    });
    combos_[i] = combo;
  }

  // Equal gaps around three buttons: (6030 - 4500) / 4 gives 382, so they start at 382, 2264 and
  // 4146. The remainder of the division goes to the right margin.
  const int third = (kWindowWidth - 3 * kButtonWidth) / 4;
  ok_ = DialogButton("Cde_Valid", QStringLiteral("OK"), this, TwipsRect(third, kButtonsTop, kButtonWidth, kButtonHeight));
  defaults_ = DialogButton("Picture1", ToQString(OurText(k_, "Défauts", "Defaults")), this,
                           TwipsRect(2 * third + kButtonWidth, kButtonsTop, kButtonWidth, kButtonHeight));
  cancel_ = DialogButton("Cde_Annul", ToQString(OurText(k_, "Annuler", "Cancel")), this,
                         TwipsRect(3 * third + 2 * kButtonWidth, kButtonsTop, kButtonWidth, kButtonHeight));
  // Cde_Valid: the choices are written and the window closes.
  ConnectCommand(ok_, &QPushButton::clicked, this, [this] {
    SaveAosConventions(k_, model_);
    accept();
  });
  // Picture1: every verb from its first synonym.
  ConnectCommand(defaults_, &QPushButton::clicked, this, [this] {
    ApplyConventionDefaults(k_, model_);
    Sync();
  });
  // Cde_Annul: closes without writing.
  ConnectCommand(cancel_, &QPushButton::clicked, this, [this] { reject(); });
}

void AosConventionsDialog::BuildEditor() {
  editor_ = new QFrame(this);
  editor_->setObjectName(QStringLiteral("Frame1"));
  editor_->setFrameShape(QFrame::Box);
  editor_->setGeometry(TwipsRect(kEditorLeft, kEditorTop, kEditorWidth, kEditorHeight));
  editor_->hide();

  auto* band = new QFrame(editor_);
  band->setObjectName(QStringLiteral("SynTit"));
  band->setGeometry(TwipsRect(0, 0, kEditorWidth, 450));
  editorTitle_ = new QLabel(ToQString(model_.editorTitle), band);
  editorTitle_->setObjectName(QStringLiteral("Mng"));
  editorTitle_->setAlignment(Qt::AlignCenter);
  editorTitle_->setGeometry(TwipsRect(0, 0, kEditorWidth, 450));

  const int gap = (kEditorWidth - 5 * kBoxWidth) / 6;
  for (int i = 0; i < kMaxSynonyms; ++i) {
    auto* box = new QLineEdit(editor_);
    box->setObjectName(QStringLiteral("Syno%1").arg(i));
    box->setMaxLength(kSynonymLength);
    box->setAlignment(Qt::AlignCenter);
    // Five boxes to a row, with six equal gaps of (5250 - 4000) / 6 = 208. Box 7 is in column 2 of
    // the second row: left 208 + 2 * 1008 = 2224, top 750 + 600 = 1350. A third row would start at
    // 1950 and run into the buttons at 2100.
    box->setGeometry(TwipsRect(gap + (i % 5) * (kBoxWidth + gap), 750 + (i / 5) * 600, kBoxWidth, kComboHeight));
    box->installEventFilter(this);
    ConnectCommand(box, &QLineEdit::returnPressed, this, [this] { StoreEditor(); });
    boxes_[static_cast<std::size_t>(i)] = box;
  }
  const int buttonLeft = (kEditorWidth - 2 * kButtonWidth) / 3;
  editorOk_ = DialogButton("Picture2", QStringLiteral("OK"), editor_,
                           TwipsRect(buttonLeft, 2100, kButtonWidth, kButtonHeight));
  editorCancel_ = DialogButton("Picture3", ToQString(OurText(k_, "Annuler", "Cancel")), editor_,
                               TwipsRect(2 * buttonLeft + kButtonWidth, 2100, kButtonWidth, kButtonHeight));
  // Picture2: the list is stored; Picture3: the editor closes.
  ConnectCommand(editorOk_, &QPushButton::clicked, this, [this] { StoreEditor(); });
  ConnectCommand(editorCancel_, &QPushButton::clicked, this, [this] {
    CloseEditor();
    // Hiding the editor takes the focus from its boxes, so it is given a definite place; after a
    // successful store it goes to the edited code's list instead.
    cancel_->setFocus();
  });
}

void AosConventionsDialog::ApplyColours() {
  const QString ground = CssColour(k_.skins.ImgFond.BackColor);
  const QString panel = CssColour(k_.skins.TexteHlp.BackColor);
  const QString ink = CssColour(k_.skins.TexteHlp.ForeColor);
  // %1 is the ground, %2 the panel and %3 the ink. The idle code label has a transparent border of
  // the same width as the hovered one, so its text does not shift when the border appears.
  setStyleSheet(QStringLiteral("QDialog#Fconv, QFrame#Cache, QFrame#SynTit { background: %1; }"
                               "QLabel#Label1 { background: %2; color: %3; }"
                               "QFrame#Frame1 { background: %2; }"
                               "QLabel#Mng { color: %2; }"
                               "QLabel[code=\"true\"] { background: %2; color: %3; border: 1px solid transparent; }"
                               "QLabel[code=\"true\"][hovered=\"true\"] { border: 1px solid %3; }"
                               "QLabel[code=\"true\"]:disabled { color: gray; }")
                    .arg(ground, panel, ink));
  // The style sheet picks out the code labels by this property, which the other labels lack. It is
  // set before the window is first shown, so no repolish is needed here.
  for (QLabel* label : labels_) label->setProperty("code", true);
}

void AosConventionsDialog::Sync() {
  for (std::size_t i = 0; i < combos_.size(); ++i) {
    const ConventionEntry& entry = model_.entries[i];
    QComboBox* combo = combos_[i];
    // Refilling would otherwise send the list's change signals as if the user had acted. The
    // blocker covers the list itself, not its inner line edit, and ends with each turn of the
    // loop.
    const QSignalBlocker block(combo);
    combo->clear();
    for (const std::string& s : entry.synonyms) combo->addItem(ToQString(s));
    // This has to follow the items: adding the first item to an empty list makes it current and
    // writes it into the edit field, which would hide a verb that is not the first synonym.
    combo->setEditText(ToQString(entry.verb));
    combo->setEnabled(!entry.locked);
    labels_[i]->setEnabled(!entry.locked);
  }
}

// Gives the border to the label at index `hovered` and removes it from the others; -1 matches no
// index and so clears them all.
void AosConventionsDialog::SetLabelBorders(int hovered) {
  for (std::size_t i = 0; i < labels_.size(); ++i) {
    QLabel* label = labels_[i];
    const bool on = static_cast<int>(i) == hovered;
    // This runs on every mouse move over the window, so labels already in the right state are
    // skipped. A property not yet set reads as false.
    if (label->property("hovered").toBool() == on) continue;
    label->setProperty("hovered", on);
    // Qt does not re-evaluate property selectors when a dynamic property changes; unpolish and
    // polish make the style sheet apply again.
    label->style()->unpolish(label);
    label->style()->polish(label);
  }
}

void AosConventionsDialog::OpenEditor(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= labels_.size() || model_.entries[static_cast<std::size_t>(index)].locked)
    return;
  SetLabelBorders(-1);
  const SynonymBoxes boxes = OpenSynonymEditor(k_, model_, index);
  editorIndex_ = index;
  editorTitle_->setText(ToQString(model_.editorTitle));
  // The focus goes to the first empty box, ready for a new synonym: with boxes 0 and 1 filled it
  // is box 2, and with every box filled it falls back to box 0.
  int firstFree = -1;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    boxes_[i]->setText(ToQString(boxes[i]));
    if (firstFree < 0 && boxes[i].empty()) firstFree = static_cast<int>(i);
  }
  editor_->show();
  editor_->raise();
  boxes_[static_cast<std::size_t>(firstFree < 0 ? 0 : firstFree)]->setFocus();
}

void AosConventionsDialog::StoreEditor() {
  SynonymBoxes boxes;
  for (std::size_t i = 0; i < boxes.size(); ++i) boxes[i] = FromQString(boxes_[i]->text());
  // When the store reports false, the editor stays open with its texts and editorIndex_ unchanged,
  // so the user can correct them.
  if (!StoreSynonyms(k_, model_, editorIndex_, boxes)) return;
  // Copied first because CloseEditor resets editorIndex_ to -1, which could not index combos_
  // below.
  const int index = editorIndex_;
  CloseEditor();
  Sync();
  combos_[static_cast<std::size_t>(index)]->setFocus();
}

void AosConventionsDialog::CloseEditor() {
  // The box texts are left as they are, since OpenEditor overwrites every box the next time.
  editor_->hide();
  editorIndex_ = -1;
}

bool AosConventionsDialog::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // NoConv(i): a click opens its editor; the mouse over it gives it a border.
  for (std::size_t i = 0; i < labels_.size(); ++i) {
    if (watched != labels_[i]) continue;
    if (type == QEvent::MouseButtonPress && labels_[i]->isEnabled()) {
      OpenEditor(static_cast<int>(i));
      // The press is consumed here; a disabled label, whose entry is locked, falls through to the
      // base class instead.
      return true;
    }
    if (type == QEvent::Enter) SetLabelBorders(static_cast<int>(i));
    return QDialog::eventFilter(watched, event);
  }
  // Syno(i): a box that gets the focus shows its text trimmed and wholly selected.
  for (QLineEdit* box : boxes_) {
    if (watched != box || type != QEvent::FocusIn) continue;
    box->setText(box->text().trimmed());
    // A click gives the focus before the box handles the press, which would place the cursor and
    // drop a selection made now. The zero timer selects once those events are done, and passing
    // the box as context cancels the call if the box is destroyed.
    QTimer::singleShot(0, box, [box] { box->selectAll(); });
  }
  // The window itself: the mouse over it takes the borders off the code labels.
  if (watched == this && type == QEvent::MouseMove) SetLabelBorders(-1);
  // Cache: the title band moves the window.
  if (watched == cache_) {
    // Taken as a mouse event only once its type says it is one: the band gets paint, enter
    // and resize events too.
    const auto mouse = [event] { return static_cast<QMouseEvent*>(event); };
    if (type == QEvent::MouseButtonPress && mouse()->button() == Qt::LeftButton) {
      // Keeps the distance from the window's corner to the pointer, in screen coordinates because
      // the band moves with the window. Pressed at (500, 300) with the window at (400, 250), it is
      // (100, 50); a move to (520, 310) then puts the window at (420, 260).
      dragOffset_ = mouse()->globalPosition().toPoint() - frameGeometry().topLeft();
      dragging_ = true;
      return true;
    }
    if (type == QEvent::MouseMove && dragging_) {
      move(mouse()->globalPosition().toPoint() - dragOffset_);
      return true;
    }
    if (type == QEvent::MouseButtonRelease) dragging_ = false;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace korva
