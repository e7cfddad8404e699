/*
 * Asks a yes-or-no question in a small frameless modal dialog, coloured from the skin. The answer
 * is the dialog's result: Yes accepts and No rejects, each after flashing the pressed button.
 * Captions and colours are read once, during construction.
 */
#include "files/ui/reload_question.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "config/language.h"
#include "core/korva.h"
#include "platform/qt_controls.h"
#include "platform/twips.h"
#include "shell/ui/window_routines.h"
#include "skins/ui/face_paint.h"
#include "platform/widget_commands.h"

namespace korva {
namespace {

constexpr int kWindowWidth = 6630;
constexpr int kWindowHeight = 1290;

}  // namespace

ReloadQuestionWindow::ReloadQuestionWindow(Korva& k, const std::string& question, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("Actu"));
  setModal(true);
  const QSize size = TwipsSize(kWindowWidth, kWindowHeight);
  setFixedSize(size);
  if (parent) {
    const QRect main = parent->geometry();
    // Centres on the parent: with the parent at left 200 and 1000 wide, a window 400 wide goes to
    // 200 + 600 / 2 = 500.
    move(main.left() + (main.width() - size.width()) / 2, main.top() + (main.height() - size.height()) / 2);
  }

  auto* frame = new QFrame(this);
  frame->setObjectName(QStringLiteral("Shape1"));
  frame->setGeometry(TwipsRect(14, 14, 6620 - 14, 1280 - 14));
  // The frame spans nearly the whole window, so mouse events pass through it to the dialog.
  frame->setAttribute(Qt::WA_TransparentForMouseEvents);

  label_ = new QLabel(ToQString(question), this);
  label_->setObjectName(QStringLiteral("Label1"));
  label_->setAlignment(Qt::AlignCenter);
  label_->setGeometry(TwipsRect(90, 120, 6465, 375));
  QFont font(QStringLiteral("MS Sans Serif"));
  // The size is fractional, so it needs setPointSizeF; setPointSize takes whole points.
  font.setPointSizeF(9.75);
  label_->setFont(font);

  yes_ = SmallButton("Picture28", ToQString(YesCaption(k)), this);
  yes_->setGeometry(TwipsRect(2640, 720, 600, 390));
  no_ = SmallButton("Picture29", ToQString(NoCaption(k)), this);
  no_->setGeometry(TwipsRect(3435, 720, 600, 390));
  for (QPushButton* b : {yes_, no_}) {
    MarkPictureButton(b);
    b->setCursor(Qt::PointingHandCursor);
  }
  // The handlers keep a reference to k after the constructor returns, so k must outlive the
  // window. The flash comes before accept, which hides the window.
  ConnectCommand(yes_, &QPushButton::clicked, this, [this, &k] {
    FlashPressedPictureButton(k.host);
    accept();
  });
  ConnectCommand(no_, &QPushButton::clicked, this, [this, &k] {
    FlashPressedPictureButton(k.host);
    reject();
  });

  const QString back = ToQColor(k.skins.TexteHlp.BackColor).name();
  const QString ink = ToQColor(k.skins.TexteHlp.ForeColor).name();
  setStyleSheet(QStringLiteral("QDialog#Actu { background: %1; }"
                               "QFrame#Shape1 { border: 2px solid %2; background: transparent; }"
                               "QLabel#Label1 { color: %2; }")
                    .arg(back, ink));
}

}  // namespace korva
