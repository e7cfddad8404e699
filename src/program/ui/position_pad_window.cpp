/*
 * Shows the Position pad and turns its bars and buttons into calls on the core. A change of a bar
 * goes to the core first, and Sync then brings both bars to the values the pad's state holds, so
 * the state and not the widget has the last word. That state must be open before the window is
 * built, because the caption and colours are read once, in the constructor.
 */
#include "program/ui/position_pad_window.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <functional>
#include <utility>

#include "core/korva.h"
#include "platform/qt_controls.h"
#include "platform/twips.h"
#include "program/position_pad.h"
#include "skins/ui/face_paint.h"
#include "platform/widget_commands.h"

namespace korva {

namespace {

// A picture used as a button: it draws itself, never takes the focus, and shows a pressed
// look while held.
class PictureButton : public QAbstractButton {
 public:
  using Drawing = std::function<void(QPainter&, const QRectF&, bool pressed)>;
  PictureButton(const char* name, Drawing drawing, QWidget* parent)
      : QAbstractButton(parent), drawing_(std::move(drawing)) {
    setObjectName(QString::fromLatin1(name));
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    drawing_(p, QRectF(rect()), isDown());
  }

 private:
  Drawing drawing_;
};

// Picture8: a raised square with a target, the place the control comes back to.
void DrawResetPicture(QPainter& p, const QRectF& r, bool pressed) {
  // Half a pixel in on each side puts the one-pixel pen on pixel centres, so the antialiased edges
  // stay sharp.
  const QRectF box = r.adjusted(0.5, 0.5, -0.5, -0.5);
  p.setPen(QPen(pressed ? QColor(70, 70, 70) : QColor(250, 250, 250), 1));
  p.setBrush(QColor(200, 200, 196));
  p.drawRect(box);
  // The bottom and right edges are redrawn in the opposite shade. Pressing swaps the two shades
  // and moves the target by one pixel, so the square seems to sink.
  p.setPen(QPen(pressed ? QColor(250, 250, 250) : QColor(70, 70, 70), 1));
  p.drawLine(box.bottomLeft(), box.bottomRight());
  p.drawLine(box.topRight(), box.bottomRight());
  const QPointF centre = box.center() + (pressed ? QPointF(1, 1) : QPointF());
  // A button of 22 by 23 pixels gives a box of 21 by 22, so the ring's radius is 21 * 0.3 = 6.3
  // and the dot's about 2.2.
  const double radius = std::min(box.width(), box.height()) * 0.3;
  p.setPen(QPen(QColor(150, 20, 10), 1.6));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(centre, radius, radius);
  p.setBrush(QColor(150, 20, 10));
  p.drawEllipse(centre, radius * 0.35, radius * 0.35);
}

// Picture25: a small close box with its cross.
void DrawCloseBox(QPainter& p, const QRectF& r, bool pressed) {
  const QRectF box = r.adjusted(0.5, 0.5, -0.5, -0.5);
  p.setPen(QPen(QColor(40, 40, 40), 1));
  p.setBrush(pressed ? QColor(170, 40, 30) : QColor(215, 70, 55));
  p.drawRect(box);
  const double inset = box.width() * 0.28;
  p.setPen(QPen(Qt::white, 1.4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(box.topLeft() + QPointF(inset, inset), box.bottomRight() - QPointF(inset, inset));
  p.drawLine(box.topRight() + QPointF(-inset, inset), box.bottomLeft() + QPointF(inset, -inset));
}

// Signals are blocked because setRange can clamp the old value and setValue changes it; either
// would emit valueChanged and send the core a move the user did not make.
void FollowBar(QScrollBar* bar, const PadScrollBar& model) {
  const QSignalBlocker block(bar);
  bar->setRange(model.Min, model.Max);
  bar->setSingleStep(model.SmallChange);
  bar->setPageStep(model.LargeChange);
  bar->setValue(model.Value);
}

}  // namespace

PositionPadWindow::PositionPadWindow(Korva& k, QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::FramelessWindowHint), k_(k) {
  setObjectName(QStringLiteral("Position"));
  setWindowTitle(QStringLiteral("Position"));
  setModal(true);
  setFixedSize(TwipsSize(kPositionPadWidth, kPositionPadHeight));
  if (mainWindow)
    move(mainWindow->frameGeometry().topLeft() + TwipsPoint(kPositionPadOffsetLeft, kPositionPadOffsetTop));

  frame_ = new QFrame(this);
  frame_->setObjectName(QStringLiteral("Frame4"));
  frame_->setGeometry(TwipsRect(60, 0, 1320, 1500));

  caption_ = new QLabel(frame_);
  caption_->setObjectName(QStringLiteral("Lang8"));
  caption_->setAlignment(Qt::AlignCenter);
  caption_->setGeometry(TwipsRect(65, 280, 1200, 200));

  chpleft_ = new QScrollBar(Qt::Horizontal, frame_);
  chpleft_->setObjectName(QStringLiteral("chpleft"));
  chpleft_->setGeometry(TwipsRect(260, 790, 825, 330));
  chptop_ = new QScrollBar(Qt::Vertical, frame_);
  chptop_->setObjectName(QStringLiteral("chptop"));
  chptop_->setGeometry(TwipsRect(500, 560, 330, 825));
  for (QScrollBar* bar : {chpleft_, chptop_}) bar->setFocusPolicy(Qt::NoFocus);

  reset_ = new PictureButton("Picture8", DrawResetPicture, frame_);
  reset_->setGeometry(TwipsRect(500, 790, 330, 345));
  reset_->raise();  // over the bars where they cross
  close_ = new PictureButton("Picture25", DrawCloseBox, frame_);
  close_->setGeometry(TwipsRect(1100, 130, 195, 195));
  close_->setCursor(Qt::PointingHandCursor);

  // The bars are connected before the first Sync, yet filling them tells the core nothing, since
  // FollowBar blocks their signals.
  connect(chpleft_, &QScrollBar::valueChanged, this, [this](int value) {
    ChangePositionPadLeft(k_, value);
    Sync();
  });
  connect(chptop_, &QScrollBar::valueChanged, this, [this](int value) {
    ChangePositionPadTop(k_, value);
    Sync();
  });
  ConnectCommand(reset_, &QAbstractButton::clicked, this, [this] {
    ResetPositionPad(k_);
    Sync();
  });
  ConnectCommand(close_, &QAbstractButton::clicked, this, [this] {
    // The core's side is closed before accept() ends the dialog, so code that waits for the dialog
    // runs after both.
    ClosePositionPad(k_);
    accept();
  });

  // The caption and the colours the pad took as it opened.
  const PositionPadState& pad = k_.program.listing.positionPad;
  caption_->setText(ToQString(pad.Caption));
  // Selectors by object name keep these colours to the pad, its frame and the caption; the scroll
  // bars are not matched.
  setStyleSheet(QStringLiteral("QDialog#Position, QFrame#Frame4 { background: %1; } QLabel#Lang8 { color: %2; }")
                    .arg(ToQColor(pad.BackColor).name(), ToQColor(pad.ForeColor).name()));
  Sync();
}

void PositionPadWindow::Sync() {
  const PositionPadState& pad = k_.program.listing.positionPad;
  // Once the pad is closed, the bars keep what they last showed.
  if (!pad.Open) return;
  FollowBar(chpleft_, pad.chpleft);
  FollowBar(chptop_, pad.chptop);
}

}  // namespace korva
