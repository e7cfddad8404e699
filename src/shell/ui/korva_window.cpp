#include "shell/ui/korva_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>

#include "core/korva.h"
#include "platform/qt_host.h"
#include "platform/twips.h"
#include "printer/paper.h"
#include "printer/ui/paper_view.h"
#include "program/ui/program_listing_panel.h"
#include "program/ui/register_panel_widget.h"
#include "program/ui/trace_panels.h"
#include "shell/closing.h"
#include "shell/ui/speaker_switch.h"
#include "skins/ui/calculator_face.h"

namespace korva {

KorvaWindow::KorvaWindow(Korva& calculator, QtHost& host, QWidget* parent)
    : QWidget(parent), calculator_(calculator), host_(host) {
  setObjectName(QStringLiteral("Korva"));
  setWindowTitle(QString::fromStdString(calculator_.shell.WindowTitle));
  setFixedSize(TwipsSize(kDesignWidthTwips, kDesignHeightTwips));
  host_.Attach(&calculator_, this);
  // Both follow the core once as they are built.
  face_ = new CalculatorFace(calculator_, this);
  listing_ = new ProgramListingPanel(calculator_, this);
  registers_ = new RegisterPanelWidget(calculator_, this);
  trace_ = new TracePanels(calculator_, this);
  paper_ = new PaperView(calculator_, this, face_->printer());
  // Picture2: the printer picture clicked shows or hides its paper-theme and font buttons.
  connect(face_->printer(), &FaceControlView::pointerPressed, this, [this](QPoint, Qt::MouseButton button, Qt::KeyboardModifiers) {
    if (button != Qt::LeftButton) return;
    PrinterAreaClick(calculator_);
  });
  speaker_ = new SpeakerSwitch(calculator_, this);
  painted_ = calculator_.changes;
  host_.RegisterPanel(QStringLiteral("Prog"), listing_->list());
  host_.RegisterPanel(QStringLiteral("TraceReg"), registers_->panel());
  host_.RegisterPanel(QStringLiteral("MessTrace"), trace_->messTrace());
  host_.RegisterPanel(QStringLiteral("Params"), trace_->params());
  PlaceOnScreen();
  connect(&frame_, &QTimer::timeout, this, &KorvaWindow::Frame);
  frame_.start(kFrameMs);
}

void KorvaWindow::PlaceOnScreen() {
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  move(area.left() + (area.width() - width()) / 2, area.top());
}

void KorvaWindow::ShowAtStart() {
  if (calculator_.shell.StartMinimised)
    showMinimized();
  else
    show();
}

bool KorvaWindow::Moved(View v) const { return calculator_.changes.Of(v) != painted_.Of(v); }

void KorvaWindow::Frame() {
  if (closeWhenIdle_ && !host_.InsideCore()) {
    closeWhenIdle_ = false;
    close();
    return;
  }
  if (calculator_.changes.counts == painted_.counts) return;
  if (Moved(View::Face) || Moved(View::Paper)) {
    face_->SyncFace(true);
  } else if (Moved(View::Pointer)) {
    face_->SyncFace(false);
  }
  if (Moved(View::Display)) face_->SyncDisplay();
  if (Moved(View::Listing) || Moved(View::Panels)) listing_->Sync();
  // A running program is followed by the register panel once a frame, and its end too.
  if (Moved(View::Registers) || Moved(View::Panels) || Moved(View::Display) || calculator_.machine.run.ProgramRunning)
    registers_->Sync();
  if (Moved(View::Title)) setWindowTitle(QString::fromStdString(calculator_.shell.WindowTitle));
  if (Moved(View::Face) || Moved(View::Panels)) trace_->Sync();
  if (Moved(View::Face) || Moved(View::Paper)) paper_->Sync();
  if (Moved(View::Face)) speaker_->Sync();
  painted_ = calculator_.changes;
}

void KorvaWindow::closeEvent(QCloseEvent* event) {
  if (host_.InsideCore()) {
    // The core let events run from inside its work; closing now would leave that work
    // going with no window.
    StopRunForClose(calculator_);
    closeWhenIdle_ = true;
    event->ignore();
    return;
  }
  frame_.stop();
  // The settings keep the window's place (in twips) only when it closes in its normal state.
  WindowPlacement& place = calculator_.config.WindowAtExit;
  const QRect outer = frameGeometry();
  const QRect screenArea = screen() ? screen()->geometry() : QRect();
  place.Known = true;
  place.Normal = isVisible() && !isMinimized() && !isMaximized() && !isFullScreen();
  place.Top = PxToTwips(outer.top());
  place.Left = PxToTwips(outer.left());
  place.Height = PxToTwips(outer.height());
  place.Width = PxToTwips(outer.width());
  place.ScreenHeight = PxToTwips(screenArea.height());
  place.ScreenWidth = PxToTwips(screenArea.width());
  event->accept();
}

}  // namespace korva
