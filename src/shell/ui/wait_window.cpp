/*
 * Sets up a small tool window that takes no focus and shows one picture at a time. The constructor
 * fixes the size and background and centres the window once; CentreOn must be called again if the
 * main window moves. SetFrame replaces the picture or clears it.
 */
#include "shell/ui/wait_window.h"

#include <QLabel>
#include <QPalette>
#include <QPixmap>

#include "platform/qt_controls.h"
#include "platform/twips.h"
#include "shell/wait_window_state.h"
#include "skins/ui/face_paint.h"

namespace korva {

WaitWindow::WaitWindow(QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus) {
  setObjectName(QStringLiteral("EcranWait"));
  setWindowTitle(QStringLiteral("Wait..."));
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFixedSize(TwipsSize(kWaitWindowSize, kWaitWindowSize));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, ToQColor(kWaitWindowBackColor));
  setPalette(palette);
  setAutoFillBackground(true);

  picture_ = new QLabel(this);
  picture_->setObjectName(QStringLiteral("Picture1"));
  picture_->setGeometry(TwipsRect(-15, 0, kWaitWindowSize, kWaitWindowSize));
  picture_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  if (mainWindow) CentreOn(mainWindow);
}

void WaitWindow::CentreOn(const QWidget* mainWindow) {
  const QRect main = mainWindow->frameGeometry();
  const QSize own = TwipsSize(kWaitWindowSize, kWaitWindowSize);
  // Half the difference in size goes on each side: a main window at 100 and 800 wide, with a wait
  // window 38 wide, gives 100 + 381 = 481.
  move(main.left() + (main.width() - own.width()) / 2, main.top() + (main.height() - own.height()) / 2);
}

void WaitWindow::SetFrame(const std::string& path) {
  QPixmap frame;
  if (!path.empty()) frame.load(ToQString(path));
  if (frame.isNull()) {
    picture_->clear();
    return;
  }
  // The frame fills the picture box at its design size, however dense its pixels are.
  const int boxWidth = picture_->width();
  // A frame 76 pixels wide in a box 38 wide gets the ratio 2 and is drawn 38 wide, its height
  // scaled alike.
  if (boxWidth > 0) frame.setDevicePixelRatio(static_cast<qreal>(frame.width()) / boxWidth);
  picture_->setPixmap(frame);
}

}  // namespace korva
