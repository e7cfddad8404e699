/*
 * Shows the calculator's registers and flags in a movable panel and passes the user's clicks, keys
 * and drags to the core. Data goes round in one direction: a handler calls a core function with
 * k_, Told marks everything as changed, and a later Sync copies the model back into the widgets.
 * The object itself remembers little more than the widgets, the drag in progress and whether the
 * last paint followed a run. The panel is built late, by Sync once the model makes it visible or
 * by an accessor through Ready, so traceReg_ and its children are null until then.
 */
#include "program/ui/register_panel_widget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QStyle>
#include <algorithm>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/stack_place.h"
#include "platform/twips.h"
#include "program/register_panel.h"
#include "shell/ui/window_routines.h"
#include "config/language.h"
#include "core/korva.h"
#include "platform/qt_controls.h"
#include "platform/widget_commands.h"

namespace korva {

namespace {

// Text goes to the core as UTF-8 bytes, so an accented letter takes more than one char there.
std::string S(const QString& s) { return s.toUtf8().toStdString(); }

// Red sits in the lowest byte and blue in the third, the reverse of the usual RRGGBB: 0x0080FF
// gives red 255, green 128, blue 0. Bits above the third byte are ignored.
QColor Colour(std::uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// The calculator button sits above the listing, beside the search button's place.
constexpr int kImage2Left = 5520;
constexpr int kImage2Top = 680;
constexpr int kImage2Width = 1905;
constexpr int kImage2Height = 285;

// The button takes no focus, so a click on it leaves the keyboard where it was, for instance in
// the edit box. The parent owns the button.
QPushButton* Button(const QString& name, const QString& text, QWidget* parent, bool flat) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  b->setFocusPolicy(Qt::NoFocus);
  b->setAutoDefault(false);
  b->setFlat(flat);
  return b;
}

QString Indexed(const char* name, int i) { return QString::fromLatin1(name) + QString::number(i); }

// isHidden tells the widget's own state, whereas isVisible is also false while a parent is hidden.
// The two flags being equal means the widget is in the wrong state: hidden (true) and wanted
// (true) calls setVisible(true), hidden and unwanted does nothing.
void Show(QWidget* w, bool visible) {
  if (w->isHidden() == visible) w->setVisible(visible);
}

// Sync runs often, so the caption is set only when it differs; this spares the layout and the
// repaint that setText would cause.
void Text(QAbstractButton* b, const std::string& text) {
  const QString q = ToQString(text);
  if (b->text() != q) b->setText(q);
}

}  // namespace

// place_ must exist before Sync runs, because Sync builds the panel through it when the model
// already shows the panel at start.
RegisterPanelWidget::RegisterPanelWidget(Korva& k, QWidget* window) : QObject(window), k_(k), window_(window) {
  image2_ = Button(QStringLiteral("Image2"), QString(), window, false);
  image2_->setGeometry(TwipsRect(kImage2Left, kImage2Top, kImage2Width, kImage2Height));
  ConnectCommand(image2_, &QPushButton::clicked, this, [this] {
    ToggleRegisterPanel(k_);
    Told();
  });
  place_ = std::make_unique<StackPlace>(window);
  Sync();
}

// Defined here, where StackPlace is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
RegisterPanelWidget::~RegisterPanelWidget() = default;

// Reads the model and not the widget, so it can be true before the panel has been built.
bool RegisterPanelWidget::Shown(const Korva& k) { return k.program.registerPanel.TraceReg.Visible; }

QFrame* RegisterPanelWidget::panel() {
  Ready();
  return traceReg_;
}
// The row is not checked: it must lie within the 12 elements of the array. The same holds for
// name.
QPushButton* RegisterPanelWidget::value(int row) {
  Ready();
  return affReg_[static_cast<std::size_t>(row)];
}
QPushButton* RegisterPanelWidget::name(int row) {
  Ready();
  return numReg_[static_cast<std::size_t>(row)];
}
QComboBox* RegisterPanelWidget::ranges() {
  Ready();
  return comboReg_;
}
QLineEdit* RegisterPanelWidget::editBox() {
  Ready();
  return regSai_;
}

// Asked for, the panel is built and follows the core as one built at start.
void RegisterPanelWidget::Ready() {
  if (traceReg_) return;
  BuildPanel();
  Sync();
}

// The callback sets traceReg_, which the signal then passes on, so the widgets must exist when
// Build returns. Receivers get a panel that is still hidden and not yet filled, as Sync comes
// afterwards.
void RegisterPanelWidget::BuildPanel() {
  if (traceReg_) return;
  place_->Build([this] { MakePanel(window_); });
  emit panelBuilt(traceReg_);
}

// Creates the widgets once and wires them to the core; their texts, colours and visibility are
// mostly left to Sync. The frame is the parent of all its widgets and so deletes them with itself.
void RegisterPanelWidget::MakePanel(QWidget* window) {
  traceReg_ = new QFrame(window);
  traceReg_->setObjectName(QStringLiteral("TraceReg"));
  traceReg_->setFrameShape(QFrame::Box);
  traceReg_->setAutoFillBackground(true);
  // The filter catches presses on the frame itself and those that labels without a mouse action
  // pass up to it; these start a drag.
  traceReg_->installEventFilter(this);
  traceReg_->hide();

  auto* outer = new QVBoxLayout(traceReg_);
  outer->setContentsMargins(4, 3, 4, 3);
  outer->setSpacing(2);

  auto* top = new QHBoxLayout();
  lang28_ = new QLabel(traceReg_);
  lang28_->setObjectName(QStringLiteral("Lang28"));
  comboReg_ = new QComboBox(traceReg_);
  comboReg_->setObjectName(QStringLiteral("ComboReg"));
  // Typing into the lists is swallowed: they take no keyboard focus.
  comboReg_->setFocusPolicy(Qt::NoFocus);
  combo3_ = new QComboBox(traceReg_);
  combo3_->setObjectName(QStringLiteral("Combo3"));
  combo3_->setFocusPolicy(Qt::NoFocus);
  picture27_ = Button(QStringLiteral("Picture27"), QStringLiteral("x"), traceReg_, false);
  picture27_->setFixedWidth(20);
  top->addWidget(lang28_);
  top->addWidget(combo3_);
  top->addWidget(comboReg_, 1);
  top->addWidget(picture27_);
  outer->addLayout(top);
  // Korva.ComboReg.Click, Korva.Combo3.Click
  connect(comboReg_, &QComboBox::activated, this, [this](int index) {
    ChooseRegisterRange(k_, index);
    Told();
  });
  // activated is emitted for the user's choice and not for setCurrentIndex, so the index set by
  // SyncLists doesn't come back as a command.
  connect(combo3_, &QComboBox::activated, this, [this](int index) {
    ChooseRegisterHundreds(k_, index);
    Told();
  });
  // Korva.Picture27.Click
  ConnectCommand(picture27_, &QPushButton::clicked, this, [this] {
    CloseRegisterPanel(k_);
    Told();
  });

  label8_ = new QLabel(traceReg_);
  label8_->setObjectName(QStringLiteral("Label8"));
  outer->addWidget(label8_);

  auto* grid = new QGridLayout();
  grid->setHorizontalSpacing(2);
  grid->setVerticalSpacing(0);
  for (int i = 0; i < kPanelRows; ++i) {
    const auto n = static_cast<std::size_t>(i);
    numReg_[n] = Button(Indexed("NumReg", i), QString(), traceReg_, true);
    affReg_[n] = Button(Indexed("AffReg", i), QString(), traceReg_, true);
    affReg_[n]->setStyleSheet(QStringLiteral("text-align: left; padding-left: 3px;"));
    regCE_[n] = Button(Indexed("RegCE", i), QStringLiteral("CE"), traceReg_, false);
    regCE_[n]->setFixedWidth(28);
    // One grid row is left free between the range rows and those after them: row kRangeRows - 1
    // keeps its number, row kRangeRows moves to kRangeRows + 1. The free row gets its height after
    // the loop.
    const int gridRow = i < kRangeRows ? i : i + 1;
    grid->addWidget(numReg_[n], gridRow, 0);
    grid->addWidget(affReg_[n], gridRow, 1);
    grid->addWidget(regCE_[n], gridRow, 2);
    // Korva.NumReg.Click, Korva.AffReg.Click, Korva.RegCE.Click
    ConnectCommand(numReg_[n], &QPushButton::clicked, this, [this, i] {
      RecallRegisterRow(k_, i);
      Told();
    });
    ConnectCommand(affReg_[n], &QPushButton::clicked, this, [this, i] {
      BeginRegisterEdit(k_, i);
      Told();
    });
    ConnectCommand(regCE_[n], &QPushButton::clicked, this, [this, i] {
      ClearRegisterRow(k_, i);
      Told();
    });
  }
  grid->setRowMinimumHeight(kRangeRows, 6);
  // The value column takes the spare width, so names and CE buttons stay narrow.
  grid->setColumnStretch(1, 1);
  outer->addLayout(grid);

  auto* stackButtons = new QHBoxLayout();
  for (int i = 0; i < 2; ++i) {
    const auto n = static_cast<std::size_t>(i);
    chgRPN_[n] = Button(Indexed("ChgRPN", i), i == 0 ? QStringLiteral("\u25bc") : QStringLiteral("\u25b2"), traceReg_,
                        false);
    copCol_[n] = Button(Indexed("CopCol", i), i == 0 ? QStringLiteral("Copier") : QStringLiteral("Coller"), traceReg_,
                        false);
    stackButtons->addWidget(chgRPN_[n]);
    // Korva.ChgRPN.Click
    ConnectCommand(chgRPN_[n], &QPushButton::clicked, this, [this, i] {
      ShiftStackRows(k_, i);
      Told();
    });
  }
  stackButtons->addStretch();
  // Added after the stretch, and so outside the loop, to push copy and paste to the right edge
  // while the two arrows stay on the left.
  for (QPushButton* b : copCol_) stackButtons->addWidget(b);
  // Korva.CopCol.Click
  ConnectCommand(copCol_[0], &QPushButton::clicked, this, [this] {
    CopyXToClipboard(k_);
    Told();
  });
  ConnectCommand(copCol_[1], &QPushButton::clicked, this, [this] {
    PasteClipboardIntoX(k_);
    Told();
  });
  outer->addLayout(stackButtons);

  lang29_ = new QLabel(traceReg_);
  lang29_->setObjectName(QStringLiteral("Lang29"));
  outer->addWidget(lang29_);
  auto* flagGrid = new QGridLayout();
  flagGrid->setSpacing(1);
  for (int i = 0; i < 10; ++i) {
    auto* box = new QCheckBox(QString::number(i), traceReg_);
    box->setObjectName(Indexed("Flags", i));
    box->setFocusPolicy(Qt::NoFocus);
    flags_[static_cast<std::size_t>(i)] = box;
    // Two rows of five: flag 7 goes to row 7 / 5 = 1, column 7 % 5 = 2.
    flagGrid->addWidget(box, i / 5, i % 5);
    // Korva.Flags.Click
    ConnectCommand(box, &QCheckBox::clicked, this, [this, i](bool checked) {
      SetFlagFromPanel(k_, i, checked);
      Told();
    });
  }
  outer->addLayout(flagGrid);
  outer->addStretch();

  // The edit box and its OK lie over a row's value, outside the layout.
  regSai_ = new QLineEdit(traceReg_);
  regSai_->setObjectName(QStringLiteral("RegSai"));
  SelectAllOnFocus(regSai_);
  regSai_->installEventFilter(this);
  regSai_->hide();
  regVal_ = Button(QStringLiteral("RegVal"), QStringLiteral("OK"), traceReg_, false);
  regVal_->hide();
  // textEdited reports typing but not setText, so text that Sync or EditKey writes into the box is
  // not sent back to the core.
  connect(regSai_, &QLineEdit::textEdited, this, [this](const QString& text) { SetRegisterEditText(k_, S(text)); });
  // Korva.RegVal.Click
  ConnectCommand(regVal_, &QPushButton::clicked, this, [this] {
    // ConfirmRegisterEdit receives no text, so the box's present content has to reach the model
    // first.
    SetRegisterEditText(k_, S(regSai_->text()));
    ConfirmRegisterEdit(k_);
    Told();
  });

  traceReg_->raise();
}

// An action on the panel may change the display, the registers, the listing and the
// panels; the next frame repaints them.
void RegisterPanelWidget::Told() { k_.changes.TouchAll(); }

// Brings both lists in line with the model. They are refilled only on a difference, and the index
// is compared after the refill, because clear drops it to -1 and adding entries to an empty list
// selects the first one.
void RegisterPanelWidget::SyncLists() {
  const RegisterPanel& p = k_.program.registerPanel;
  QStringList ranges;
  for (const RegisterRange& r : p.ComboReg) ranges << ToQString(RegisterRangeCaption(r));
  QStringList current;
  for (int i = 0; i < comboReg_->count(); ++i) current << comboReg_->itemText(i);
  const QSignalBlocker block(comboReg_);
  if (current != ranges) {
    comboReg_->clear();
    comboReg_->addItems(ranges);
  }
  if (comboReg_->currentIndex() != p.ComboRegIndex) comboReg_->setCurrentIndex(p.ComboRegIndex);

  const QSignalBlocker block3(combo3_);
  // The entries are the numbers 0 to Combo3Last, so comparing the count is enough: Combo3Last = 3
  // needs four entries, 0, 1, 2 and 3.
  if (combo3_->count() != p.Combo3Last + 1) {
    combo3_->clear();
    for (int h = 0; h <= p.Combo3Last; ++h) combo3_->addItem(QString::number(h));
  }
  if (combo3_->currentIndex() != p.Hundreds) combo3_->setCurrentIndex(p.Hundreds);
  Show(combo3_, p.Combo3.Visible);
}

// Copies the model into the widgets, in an order that matters: build if needed, stop early when
// hidden, refresh the rows in the model, then paint them and lay the edit box over them.
void RegisterPanelWidget::Sync() {
  RegisterPanel& p = k_.program.registerPanel;
  Show(image2_, k_.shell.WidthMode != WindowWidth::CalculatorOnly);
  // Our own words on the button: no language line covers them, so they follow the language.
  Text(image2_, OurText(k_, "Prog / Données", "Prog / Data"));
  // Without a panel and without a wish to show it there is nothing more to follow. Otherwise it is
  // built here and the rest of the method fills it.
  if (!traceReg_) {
    if (!Shown(k_)) {
      followedRun_ = false;
      return;
    }
    BuildPanel();
  }
  // No language line reaches Lang(28) (line 28 labels the register blocks): its built-in
  // French word follows the language as our own texts do.
  lang28_->setText(ToQString(OurText(k_, p.RegistersCaption, "Registers :")));
  // The caption shares its row with the two lists and the close button: a long one takes a
  // smaller font rather than lose its end.
  const int spacing = std::max(0, traceReg_->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing)) * 3 + 8;
  // The caption gets what the row's other parts leave. The spacing counts three gaps between four
  // widgets plus the two side margins of 4: a style gap of 6 gives 3 * 6 + 8 = 26. A style may
  // report a negative gap, which is taken as 0.
  FitCaptionFont(lang28_, lang28_->text(),
                 traceReg_->width() - combo3_->minimumSizeHint().width() - comboReg_->minimumSizeHint().width() -
                     picture27_->width() - spacing - 4);
  lang29_->setText(ToQString(p.FlagsCaption));
  // A hidden panel is not filled, and forgetting the followed run keeps a run that ended meanwhile
  // from causing a fill at the next opening.
  if (!p.TraceReg.Visible) {
    followedRun_ = false;
    Show(traceReg_, false);
    return;
  }
  // Rows are a snapshot; a running program is followed at the pace of the frames, up to
  // the values it leaves when it ends.
  const bool running = k_.machine.run.ProgramRunning;
  // followedRun_ adds one fill after the run has ended, which catches the final values. With
  // RowsStale false, frames seeing running, running, stopped, stopped fill the rows three times
  // and leave the fourth alone.
  if (p.RowsStale || running || followedRun_) FillRegisterPanel(k_);
  followedRun_ = running;

  const QRect place = TwipsRect(p.TraceReg.Left, p.TraceReg.Top, p.TraceReg.Width, p.TraceReg.Height);
  if (traceReg_->geometry() != place) traceReg_->setGeometry(place);
  // The panel colours: the background, the labels, the flag boxes and the rows' names and
  // values; the lists and buttons keep their own.
  QPalette palette = traceReg_->palette();
  palette.setColor(QPalette::Window, Colour(p.TraceReg.BackColor));
  palette.setColor(QPalette::WindowText, Colour(p.TraceReg.ForeColor));
  if (palette != traceReg_->palette()) {
    traceReg_->setPalette(palette);
    // Names and values are flat buttons, which draw their text with ButtonText and not with the
    // frame's WindowText, so the colour is handed to them separately. This is done just when the
    // frame's palette changes.
    for (std::size_t i = 0; i < numReg_.size(); ++i) {
      for (QPushButton* b : {numReg_[i], affReg_[i]}) {
        QPalette text = b->palette();
        text.setColor(QPalette::ButtonText, Colour(p.TraceReg.ForeColor));
        b->setPalette(text);
      }
    }
  }

  label8_->setText(ToQString(p.Label8.Caption));
  Show(label8_, !p.Label8.Caption.empty());
  SyncLists();
  Show(picture27_, p.Picture27.Visible);

  const EntryModeControls& entry = k_.machine.entryControls;
  for (int i = 0; i < kPanelRows; ++i) {
    const auto n = static_cast<std::size_t>(i);
    const RegisterPanelRow& row = p.rows[n];
    // The X and T rows take their name captions from the entry controls, while their visibility
    // below still comes from the panel's own row.
    const Control& name = i == kXRow ? entry.NumReg10 : i == kTRow ? entry.NumReg11 : row.NumReg;
    Text(numReg_[n], name.Caption);
    Text(affReg_[n], row.AffReg.Caption);
    Show(numReg_[n], row.NumReg.Visible);
    Show(affReg_[n], row.AffReg.Visible);
    Show(regCE_[n], row.RegCE.Visible);
  }
  for (std::size_t i = 0; i < 2; ++i) {
    Show(chgRPN_[i], entry.ChgRPN[i].Visible);
    Show(copCol_[i], p.CopCol[i].Visible);
  }
  for (std::size_t i = 0; i < flags_.size(); ++i) {
    if (flags_[i]->isChecked() != p.Flags[i]) {
      const QSignalBlocker block(flags_[i]);
      flags_[i]->setChecked(p.Flags[i]);
    }
  }

  Show(traceReg_, true);
  traceReg_->raise();

  // The range check on EditRow protects the index into affReg_ below; a row outside it simply
  // leaves the box and its OK hidden.
  const bool editing = p.RegSai.Visible && p.EditRow >= 0 && p.EditRow < kPanelRows;
  if (editing) {
    QPushButton* over = affReg_[static_cast<std::size_t>(p.EditRow)];
    // The box stands a little above the value it edits, its OK at its right.
    const QRect r = over->geometry().adjusted(0, -TwipsToPx(20), 0, 0);
    // The OK button is cut from the value's right end. For a value at left 50 and width 100, the
    // box covers 50 to 119; right() is 149, so the button starts at 149 - 30 + 1 = 120 and ends at
    // 149.
    const int okWidth = 30;
    regSai_->setGeometry(r.left(), r.top(), r.width() - okWidth, r.height() + 2);
    regVal_->setGeometry(r.right() - okWidth + 1, r.top(), okWidth, r.height() + 2);
    // setText moves the cursor to the end, so a box that already shows the core's text is left
    // alone and the user can go on typing in the middle.
    if (regSai_->text() != ToQString(p.RegSaiText)) regSai_->setText(ToQString(p.RegSaiText));
  }
  Show(regSai_, editing);
  Show(regVal_, editing && p.RegVal.Visible);
  if (editing) {
    regSai_->raise();
    regVal_->raise();
  }
  if (editing && p.EditFocusRequest) {
    // The request is used up once. Left set, it would select the whole text again at each Sync,
    // and the next key typed would replace it.
    p.EditFocusRequest = false;
    regSai_->setFocus();
    regSai_->selectAll();
  }
}

// Korva.RegSai.KeyPress: the core decides which keys the box takes.
bool RegisterPanelWidget::EditKey(QEvent* event) {
  // Returns true when the key has been dealt with and must not reach the box. Escape, Backspace
  // and Enter are passed as their ASCII codes, other keys as the code of their first character:
  // "A" is 65.
  auto* key = static_cast<QKeyEvent*>(event);
  char32_t code = 0;
  switch (key->key()) {
    case Qt::Key_Escape:
      code = 27;
      break;
    case Qt::Key_Backspace:
      code = 8;
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      code = 13;
      break;
    default: {
      const QString text = key->text();
      // Keys without a character (arrows, Home, Delete) move within the box as usual.
      if (text.isEmpty() || !text.at(0).isPrint()) return false;
      code = text.toUcs4().value(0);
    }
  }
  // The key has not acted on the box yet, so the core judges it against the text as it stands
  // before the key.
  SetRegisterEditText(k_, S(regSai_->text()));
  const EditKeyAnswer answer = RegisterEditKey(k_, code);
  // Pass lets the box handle the key itself and Swallow drops it without a repaint. Replaced shows
  // the core's text with the cursor at its end. After Closed, the repaint asked for by Told lets
  // Sync update the box.
  switch (answer) {
    case EditKeyAnswer::Pass:
      return false;
    case EditKeyAnswer::Replaced:
      regSai_->setText(ToQString(k_.program.registerPanel.RegSaiText));
      regSai_->setCursorPosition(static_cast<int>(regSai_->text().size()));
      break;
    case EditKeyAnswer::Swallow:
      return true;
    case EditKeyAnswer::Closed:
      break;
  }
  Told();
  return true;
}

// Korva.DeplTraceReg: a drop on the window's background, the listing or the panel itself
// moves the panel there; elsewhere it stays.
void RegisterPanelWidget::Drop(QPoint windowPx) {
  // Takes a point in window pixels. A point outside the window is ignored; childAt gives null over
  // bare background, which counts as a permitted place.
  if (!window_->rect().contains(windowPx)) return;
  QWidget* under = window_->childAt(windowPx);
  const bool onPanel = under && (under == traceReg_ || traceReg_->isAncestorOf(under));
  const bool onListing = under && under->objectName() == QStringLiteral("Prog");
  // childAt returns the innermost widget, which may be a child of the listing, so the direct
  // parent's name is tested as well.
  const bool onListingLines = under && under->parentWidget() &&
                              under->parentWidget()->objectName() == QStringLiteral("Prog");
  if (under && !onPanel && !onListing && !onListingLines) return;
  DropRegisterPanel(k_, PxToTwips(windowPx.x()), PxToTwips(windowPx.y()));
  Told();
}

bool RegisterPanelWidget::eventFilter(QObject* watched, QEvent* event) {
  // The box's keys are taken before the box sees them. Its other events fail the next test and go
  // to the base class.
  if (watched == regSai_ && event->type() == QEvent::KeyPress) return EditKey(event);
  if (watched != traceReg_) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      // Korva.TraceReg.MouseDown: any button takes hold of the panel.
      const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
      // The grip point is relative to the panel's corner, unlike the window position given at the
      // drop.
      StartRegisterPanelDrag(k_, PxToTwips(at.x()), PxToTwips(at.y()));
      dragging_ = true;
      traceReg_->setCursor(Qt::ClosedHandCursor);
      return true;
    }
    case QEvent::MouseButtonRelease: {
      // A release without a press seen here belongs to no drag and is passed on.
      if (!dragging_) break;
      dragging_ = false;
      traceReg_->unsetCursor();
      const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
      // Qt sends the release to the widget that took the press, even when the mouse has left it,
      // so the point may lie outside the panel. With the panel at (300, 60), a release at (-20,
      // 10) becomes (280, 70) in the window.
      Drop(traceReg_->mapTo(window_, at));
      return true;
    }
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace korva
