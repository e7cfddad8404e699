#include "shell/ui/korva_window.h"

#include <algorithm>

#include <QCloseEvent>
#include <QGuiApplication>
#include <QListWidget>
#include <QKeySequence>
#include <QMenu>
#include <QScreen>
#include <QShortcut>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWindowStateChangeEvent>

#include "core/korva.h"
#include "platform/qt_host.h"
#include "platform/twips.h"
#include "printer/paper.h"
#include "printer/ui/paper_view.h"
#include "program/ui/program_listing_panel.h"
#include "program/ui/register_panel_widget.h"
#include "program/ui/trace_panels.h"
#include "shell/closing.h"
#include "shell/window_layout.h"
#include "shell/ui/speaker_switch.h"
#include "skins/ui/calculator_face.h"

namespace korva {

KorvaWindow::KorvaWindow(Korva& calculator, QtHost& host, QWidget* parent)
    : QWidget(parent), calculator_(calculator), host_(host) {
  setObjectName(QStringLiteral("Korva"));
  setWindowTitle(QString::fromStdString(calculator_.shell.WindowTitle));
  // The layouts in force at start; start-up applies them again after the settings.
  ApplyWindowWidthMode(calculator_);
  ApplyScreenHeight(calculator_);
  calculator_.shell.layout.AppliedScreenHeight = calculator_.shell.ScreenHeightMode;
  FollowLayout();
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
  AddLayoutKeys();
  SetUpTray();
  PlaceOnScreen();
  connect(&frame_, &QTimer::timeout, this, &KorvaWindow::Frame);
  frame_.start(kFrameMs);
}

void KorvaWindow::PlaceOnScreen() {
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  // The settings' place (twips; a huge stored number cannot overflow the pixels); no left:
  // centred across the screen.
  const WindowStartPlace& start = calculator_.config.WindowAtStart;
  auto px = [](double twips) { return TwipsToPxF(std::clamp(twips, -1.0e6, 1.0e6)); };
  const int left = start.Left ? static_cast<int>(px(*start.Left)) : area.left() + (area.width() - width()) / 2;
  move(left, static_cast<int>(px(start.Top)));
}

void KorvaWindow::FollowLayout() {
  const WindowLayout& l = calculator_.shell.layout;
  const QSize size = TwipsSize(l.Width, l.Height);
  if (this->size() != size) setFixedSize(size);
}

void KorvaWindow::Run(void (*command)(Korva&)) {
  command(calculator_);
  FollowLayout();
  Frame();
}

void KorvaWindow::AddLayoutKeys() {
  const struct {
    QKeyCombination keys;
    void (*command)(Korva&);
  } keys[] = {
      {Qt::ALT | Qt::Key_X, CycleWindowWidth},
      {Qt::ALT | Qt::Key_Y, ToggleScreenHeight},
      {Qt::ALT | Qt::Key_Q, ToggleStackDisplay},
      {Qt::SHIFT | Qt::ALT | Qt::Key_A, ToggleAdvanceButtonSide},
      {Qt::SHIFT | Qt::ALT | Qt::Key_M, ToggleModuleSlot},
      {Qt::SHIFT | Qt::ALT | Qt::Key_L, ToggleLogo},
      {Qt::SHIFT | Qt::ALT | Qt::Key_S, ToggleSoundIcon},
      {Qt::SHIFT | Qt::ALT | Qt::Key_R, ToggleCardReader},
      {Qt::SHIFT | Qt::ALT | Qt::Key_P, ToggleParametersPanel},
      {Qt::SHIFT | Qt::ALT | Qt::Key_X, ToggleViewAll},
      {Qt::SHIFT | Qt::ALT | Qt::Key_G, ToggleDocEditButton},
  };
  for (const auto& key : keys) {
    auto* shortcut = new QShortcut(QKeySequence(key.keys), this);
    connect(shortcut, &QShortcut::activated, this, [this, command = key.command] { Run(command); });
  }
  auto* menuKey = new QShortcut(QKeySequence(Qt::SHIFT | Qt::ALT | Qt::Key_F1), this);
  connect(menuKey, &QShortcut::activated, this, &KorvaWindow::PopupShiftAltMenu);
}

void KorvaWindow::PopupShiftAltMenu() {
  const ShiftAltMenu prepared = PrepareShiftAltMenu(calculator_);
  if (prepared.Items.empty()) return;
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("mnuSPEC"));
  menu->setAttribute(Qt::WA_DeleteOnClose);
  for (const ShiftAltMenuItem& item : prepared.Items) {
    if (!item.Shown) continue;
    if (item.Separator) {
      menu->addSeparator();
      continue;
    }
    QAction* action = menu->addAction(QString::fromStdString(item.Caption));
    action->setObjectName(QStringLiteral("mnuSP%1").arg(item.Index));
    action->setEnabled(item.Enabled);
    action->setCheckable(item.Checked);
    action->setChecked(item.Checked);
    // sk_mnu.mnuSP.Click(index)
    connect(action, &QAction::triggered, this, [this, index = item.Index] {
      RunShiftAltMenuItem(calculator_, index);
      FollowLayout();
      Frame();
    });
  }
  menu->popup(mapToGlobal(TwipsPoint(prepared.X, prepared.Y)));
}

void KorvaWindow::SetUpTray() {
  if (!QSystemTrayIcon::isSystemTrayAvailable()) return;
  tray_ = new QSystemTrayIcon(windowIcon(), this);
  tray_->setObjectName(QStringLiteral("Tray1"));
  tray_->setToolTip(QStringLiteral("Korva"));
  // A click on the icon brings the window back, or hides it.
  connect(tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
    if (reason != QSystemTrayIcon::Trigger) return;
    if (isVisible()) {
      hide();
    } else {
      showNormal();
      activateWindow();
    }
  });
  tray_->show();
}

// Korva.Form.Resize
void KorvaWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  if (windowState() & Qt::WindowMaximized) {
    // Queued: the window system finishes the maximise before it is undone.
    QTimer::singleShot(0, this, [this] {
      setWindowState(windowState() & ~Qt::WindowMaximized);
      Run(ToggleScreenHeight);
    });
  } else if ((windowState() & Qt::WindowMinimized) && tray_) {
    QTimer::singleShot(0, this, [this] { hide(); });
  }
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
  FollowLayout();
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
