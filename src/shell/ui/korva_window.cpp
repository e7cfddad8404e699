#include "shell/ui/korva_window.h"

#include <algorithm>

#include <QAbstractEventDispatcher>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QShowEvent>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include "core/korva.h"
#include "config/paths.h"
#include "config/ui/colour_page.h"
#include "config/ui/parameters_panel_widget.h"
#include "files/ui/modules_panel_widget.h"
#include "files/ui/register_blocks_panel_widget.h"
#include "platform/qt_host.h"
#include "platform/stack_place.h"
#include "platform/twips.h"
#include "platform/widget_commands.h"
#include "printer/paper.h"
#include "printer/ui/paper_view.h"
#include "printer/ui/plotter_view.h"
#include "program/ui/program_listing_panel.h"
#include "program/ui/register_panel_widget.h"
#include "program/ui/trace_panels.h"
#include "shell/closing.h"
#include "shell/popup_menus.h"
#include "shell/startup.h"
#include "shell/window_layout.h"
#include "shell/ui/pc_key_events.h"
#include "shell/ui/popup_menus.h"
#include "shell/ui/background_toolbar.h"
#include "docs/ui/doc_area_view.h"
#include "shell/ui/desk_logo.h"
#include "shell/ui/speaker_switch.h"
#include "skins/ui/face_control_view.h"
#include "skins/ui/calculator_face.h"
#include "skins/ui/skin_strip_widget.h"

namespace korva {

namespace {

constexpr const char* kProgramIconMember = "korva.ico";

// The program's own mark, every size of it, from the archive; none when it cannot be read.
QIcon ProgramIcon(Korva& k) {
  if (k.config.TempFolder.empty()) return {};
  ExtractPackagedResources(k, kProgramIconMember);
  return QIcon(QString::fromStdString(k.config.TempFolder + "/" + kProgramIconMember));
}

}  // namespace

KorvaWindow::KorvaWindow(Korva& calculator, QtHost& host, QWidget* parent)
    : QWidget(parent), calculator_(calculator), host_(host) {
  setObjectName(QStringLiteral("Korva"));
  frame_ = new QTimer(this);
  frame_->setObjectName(QStringLiteral("FrameTimer"));
  frame_->setSingleShot(true);
  setWindowTitle(QString::fromStdString(calculator_.shell.WindowTitle));
  // The layouts in force at start; start-up applies them again after the settings.
  ApplyWindowWidthMode(calculator_);
  ApplyScreenHeight(calculator_);
  calculator_.shell.layout.AppliedScreenHeight = calculator_.shell.ScreenHeightMode;
  FollowLayout();
  host_.Attach(&calculator_, this);
  // Both follow the core once as they are built.
  face_ = new CalculatorFace(calculator_, this);
  listingPlace_ = std::make_unique<StackPlace>(this);
  if (ProgramListingPanel::Shown(calculator_)) listing();
  registers_ = new RegisterPanelWidget(calculator_, this);
  connect(registers_, &RegisterPanelWidget::panelBuilt, this,
          [this](QFrame* panel) { host_.RegisterPanel(QStringLiteral("TraceReg"), panel); });
  // Shown at start, it was built before it could tell.
  if (RegisterPanelWidget::Shown(calculator_)) host_.RegisterPanel(QStringLiteral("TraceReg"), registers_->panel());
  trace_ = new TracePanels(calculator_, this);
  connect(trace_, &TracePanels::paramsBuilt, this,
          [this](QFrame* params) { host_.RegisterPanel(QStringLiteral("Params"), params); });
  if (TracePanels::ParamsShown(calculator_)) host_.RegisterPanel(QStringLiteral("Params"), trace_->params());
  blocksPlace_ = std::make_unique<StackPlace>(this);
  if (RegisterBlocksPanelWidget::Shown(calculator_)) registerBlocks();
  modulesPlace_ = std::make_unique<StackPlace>(this);
  if (ModulesPanelWidget::Shown(calculator_)) modules();
  parameters_ = new ParametersPanelWidget(calculator_, this);
  connect(parameters_, &ParametersPanelWidget::pagesBuilt, this,
          [this](QWidget* pages) { host_.RegisterPanel(QStringLiteral("Panneau"), pages); });
  if (ParametersPanelWidget::PagesShown(calculator_)) host_.RegisterPanel(QStringLiteral("Panneau"), parameters_->pages());
  colourTools_ = new PanelColourToolButtons(calculator_, this);
  backgroundTools_ = new BackgroundToolbar(calculator_, this);
  docArea_ = new DocAreaView(calculator_, this);
  paper_ = new PaperView(calculator_, this, face_->printer(), [this] { return face_->printerScale(); });
  plotter_ = new PlotterView(calculator_, this, face_->printer(), [this] { return face_->printerScale(); });
  // Picture2: the printer picture clicked shows or hides its paper-theme and font buttons.
  ConnectCommand(face_->printer(), &FaceControlView::pointerPressed, this,
                 [this](QPoint, Qt::MouseButton button, Qt::KeyboardModifiers) {
                   if (button != Qt::LeftButton) return;
                   PrinterAreaClick(calculator_);
                 });
  speaker_ = new SpeakerSwitch(calculator_, this);
  logo_ = new DeskLogo(calculator_, this);
  skinStrip_ = new SkinStripWidget(calculator_, this);
  painted_.counts = calculator_.changes.counts;
  host_.RegisterPanel(QStringLiteral("MessTrace"), trace_->messTrace());
  host_.RegisterPanel(QStringLiteral("Picture35"), skinStrip_);
  // Every PC key reaches the calculator first, whichever control has the focus.
  keys_ = new PcKeyEvents(calculator_, this, [this] {
    FollowLayout();
    Frame();
  });
  ConnectBackground();
  host_.SetPopupMenuHandler([this](PopupMenuKind kind) { PopupMenu(kind); });
  host_.SetPaperLineMeasure([this] { paper_->MeasureLine(); });
  SetUpTray();
  PlaceOnScreen();
  // No frame runs until a counter moves: the first move after a frame asks for the next.
  connect(frame_, &QTimer::timeout, this, &KorvaWindow::Frame);
  sinceFrame_.start();
  calculator_.changes.frameWindow = this;
  calculator_.changes.frameWanted = [](void* window) { static_cast<KorvaWindow*>(window)->FrameWanted(); };
  calculator_.changes.framePending = false;
  // When the event loop has nothing left to do, a frame still waiting for its pace comes at
  // once: the end of a run is shown as soon as the run has returned.
  // A frame paced for a run that has stopped since (R/S) comes with the next events.
  if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
      if (frame_->isActive() && !host_.InsideCore()) Frame();
    });
    connect(dispatcher, &QAbstractEventDispatcher::awake, this, [this] {
      if (!pacedForRun_ || calculator_.machine.run.ProgramRunning) return;
      pacedForRun_ = false;
      if (frame_->isActive()) frame_->start(0);
    });
  }
  if (calculator_.changes.counts != painted_.counts) FrameWanted();
}

KorvaWindow::~KorvaWindow() {
  if (calculator_.changes.frameWindow != this) return;
  calculator_.changes.frameWanted = nullptr;
  calculator_.changes.frameWindow = nullptr;
  calculator_.changes.framePending = false;
  // The host outlives the window: nothing may call into it afterwards.
  host_.SetPopupMenuHandler(nullptr);
  host_.SetPaperLineMeasure(nullptr);
}

ProgramListingPanel* KorvaWindow::listing() {
  if (!listing_) {
    listingPlace_->Build([this] { listing_ = new ProgramListingPanel(calculator_, this); });
    host_.RegisterPanel(QStringLiteral("Prog"), listing_->list());
  }
  return listing_;
}

RegisterBlocksPanelWidget* KorvaWindow::registerBlocks() {
  if (!blocks_) {
    blocksPlace_->Build([this] { blocks_ = new RegisterBlocksPanelWidget(calculator_, this); });
    host_.RegisterPanel(QStringLiteral("PanReg"), blocks_->panel());
  }
  return blocks_;
}

ModulesPanelWidget* KorvaWindow::modules() {
  if (!modules_) modulesPlace_->Build([this] { modules_ = new ModulesPanelWidget(calculator_, this); });
  return modules_;
}

void KorvaWindow::FrameWanted() {
  // While the core works (a run, a wait), frames keep their pace; otherwise the frame comes
  // as soon as the handler that made the change has returned.
  const bool running = calculator_.machine.run.ProgramRunning;
  const bool busy = running || host_.InsideCore();
  const qint64 since = sinceFrame_.elapsed();
  const bool paced = busy && since < kFrameMs;
  pacedForRun_ = paced && running;
  frame_->start(paced ? static_cast<int>(kFrameMs - since) : 0);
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
  // Wholly on the screen: a place stored on a larger screen, or a window as wide as the
  // screen, is moved in.
  const QSize frame = frameGeometry().size() - size();
  const int right = area.right() + 1 - width() - frame.width();
  const int bottom = area.bottom() + 1 - height() - frame.height();
  move(std::clamp(left, area.left(), std::max(area.left(), right)),
       std::clamp(static_cast<int>(px(start.Top)), area.top(), std::max(area.top(), bottom)));
}

void KorvaWindow::FollowLayout() {
  const WindowLayout& l = calculator_.shell.layout;
  QSize size = TwipsSize(l.Width, l.Height);
  // As wide as what it shows: the closed side panel's tabs stand whole at its right edge.
  if (calculator_.shell.WidthMode == WindowWidth::Full && parameters_ && !parameters_->panel()->isHidden())
    size.setWidth(std::max(size.width(), parameters_->panel()->geometry().right() + 1));
  // No larger than its screen: a screen smaller than the layout (800 x 600, or a large
  // scale) takes the empty edges off, frame included, and the window stays whole on it.
  if (const QScreen* screen = this->screen()) {
    const QSize frame = isVisible() ? frameGeometry().size() - this->size() : QSize(0, 0);
    const QSize room = screen->availableGeometry().size() - frame;
    size = size.boundedTo(room);
  }
  if (this->size() != size) setFixedSize(size);
}

void KorvaWindow::Run(void (*command)(Korva&)) {
  command(calculator_);
  FollowLayout();
  Frame();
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
    QAction* action = menu->addAction(MenuItemText(item.Caption));
    action->setObjectName(QStringLiteral("mnuSP%1").arg(item.Index));
    action->setEnabled(item.Enabled);
    action->setCheckable(item.Checked);
    action->setChecked(item.Checked);
    // sk_mnu.mnuSP.Click(index)
    ConnectCommand(action, &QAction::triggered, this, [this, index = item.Index] {
      RunShiftAltMenuItem(calculator_, index);
      FollowLayout();
      Frame();
    });
  }
  menu->popup(mapToGlobal(TwipsPoint(prepared.X, prepared.Y)));
}

void KorvaWindow::PopupMenu(PopupMenuKind kind) {
  if (kind == PopupMenuKind::ShiftAlt) {
    PopupShiftAltMenu();
    return;
  }
  const bool main = kind == PopupMenuKind::Main;
  const PreparedPopupMenu prepared = main ? PrepareMainMenu(calculator_) : PrepareAltMenu(calculator_);
  QMenu* menu = BuildPopupMenu(prepared, main ? QStringLiteral("mnuTI") : QStringLiteral("menuALT"),
                               main ? QStringLiteral("mnu") : QStringLiteral("mnuALT"), this, [this, main](int index) {
                                 if (main) RunMainMenuItem(calculator_, index);
                                 else RunAltMenuItem(calculator_, index);
                                 FollowLayout();
                                 Frame();
                               });
  menu->setTitle(main ? QStringLiteral("Korva") : QStringLiteral("Aide Korva"));
  menu->popup(mapToGlobal(TwipsPoint(prepared.X, prepared.Y)));
}

// Korva.ImgFond.MouseDown
void KorvaWindow::ConnectBackground() {
  auto* background = findChild<FaceControlView*>(QStringLiteral("ImgFond"), Qt::FindDirectChildrenOnly);
  if (!background) return;
  ConnectCommand(background, &FaceControlView::pointerPressed, this,
          [this](QPoint, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
            const int code = button == Qt::LeftButton ? kLeftButton : button == Qt::RightButton ? kRightButton : 0;
            int shift = 0;
            if (modifiers & Qt::ShiftModifier) shift |= 1;
            if (modifiers & Qt::ControlModifier) shift |= 2;
            if (modifiers & Qt::AltModifier) shift |= 4;
            BackgroundMouseDown(calculator_, code, shift);
            Frame();
          });
}

void KorvaWindow::SetUpTray() {
  // mnPOP: the window's title (checked while it is shown), Close, About. Made even where the
  // desktop has no tray, so that it is the same menu everywhere.
  trayMenu_ = new QMenu(this);
  trayMenu_->setObjectName(QStringLiteral("mnPOP"));
  for (int index = 0; index <= 4; ++index) {
    QAction* item = (index == 1 || index == 3) ? trayMenu_->addSeparator() : trayMenu_->addAction(QString());
    item->setObjectName(QStringLiteral("mTray%1").arg(index));
    if (index == 0) item->setCheckable(true);
    if (index == 1 || index == 3) continue;
    // Korva.mTray.Click(index)
    ConnectCommand(item, &QAction::triggered, this, [this, index] {
      calculator_.shell.menus.WindowMinimised = isMinimized() || !isVisible();
      FollowTray(TrayMenuClick(calculator_, index));
    });
  }
  connect(trayMenu_, &QMenu::aboutToShow, this, [this] {
    for (QAction* item : trayMenu_->actions()) {
      const int index = item->objectName().mid(5).toInt();
      if (item->isSeparator()) continue;
      item->setText(QString::fromStdString(TrayMenuCaption(calculator_, index)));
      if (index == 0) item->setChecked(calculator_.shell.menus.TrayWindowChecked);
    }
  });
  if (!QSystemTrayIcon::isSystemTrayAvailable()) return;
  // It shows with the program's mark (ShowProgramMark).
  tray_ = new QSystemTrayIcon(this);
  tray_->setObjectName(QStringLiteral("Tray1"));
  tray_->setToolTip(QStringLiteral("Korva"));
  tray_->setContextMenu(trayMenu_);
  // A click on the icon brings the window back, or minimises it; the menu comes by itself.
  ConnectCommand(tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
    if (reason != QSystemTrayIcon::Trigger) return;
    calculator_.shell.menus.WindowMinimised = isMinimized() || !isVisible();
    FollowTray(TrayClick(calculator_, TrayClickKind::Toggle));
  });
}

void KorvaWindow::ShowProgramMark() {
  if (markShown_) return;
  markShown_ = true;
  if (const QIcon icon = ProgramIcon(calculator_); !icon.isNull()) {
    setWindowIcon(icon);
    QGuiApplication::setWindowIcon(icon);
    if (tray_) tray_->setIcon(icon);
  }
  if (tray_) tray_->show();
}

void KorvaWindow::FollowTray(TrayWindowAction action) {
  switch (action) {
    case TrayWindowAction::Restore:
      showNormal();
      raise();
      activateWindow();
      break;
    case TrayWindowAction::Minimise:
      // Hidden to the tray by the minimise (changeEvent); the secondary windows follow
      // k.shell.menus as they come.
      showMinimized();
      break;
    case TrayWindowAction::ShowTrayMenu:
    case TrayWindowAction::None:
      break;
  }
  Frame();
}

// Korva.Form.Resize and Korva.Form.Activate
void KorvaWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Korva.Form.Activate
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    FormActivate(calculator_);
    return;
  }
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

bool KorvaWindow::eventFilter(QObject* watched, QEvent* event) {
  // The window's first exposure paints and flushes the first frame before the events
  // posted meanwhile run: the mark comes after it.
  if (!markAsked_ && event->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed()) {
    markAsked_ = true;
    windowHandle()->removeEventFilter(this);
    QTimer::singleShot(0, this, &KorvaWindow::ShowProgramMark);
  }
  return QWidget::eventFilter(watched, event);
}

void KorvaWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The face covers the window with opaque pictures, so the window itself may never be
  // painted: its first frame is told by the exposure of its window-system window.
  if (!markAsked_ && windowHandle()) windowHandle()->installEventFilter(this);
  // Once the window system has given the window its frame: the size and the place again,
  // so that the frame too stands on the screen.
  QTimer::singleShot(0, this, [this] {
    FollowLayout();
    KeepOnScreen();
  });
}

void KorvaWindow::KeepOnScreen() {
  const QScreen* screen = this->screen();
  if (!screen || isMinimized()) return;
  const QRect area = screen->availableGeometry();
  const QRect outer = frameGeometry();
  QPoint shift;
  if (outer.right() > area.right()) shift.rx() = area.right() - outer.right();
  if (outer.bottom() > area.bottom()) shift.ry() = area.bottom() - outer.bottom();
  if (outer.left() + shift.x() < area.left()) shift.rx() = area.left() - outer.left();
  if (outer.top() + shift.y() < area.top()) shift.ry() = area.top() - outer.top();
  if (!shift.isNull()) move(pos() + shift);
}

void KorvaWindow::ShowAtStart() {
  if (calculator_.shell.StartMinimised) {
    ShowProgramMark();
    showMinimized();
  } else {
    show();
  }
}

bool KorvaWindow::Moved(View v) const { return calculator_.changes.Of(v) != painted_.Of(v); }

void KorvaWindow::Frame() {
  frame_->stop();
  pacedForRun_ = false;
  ChangeCounters& changes = calculator_.changes;
  changes.framePending = false;
  if (closeWhenIdle_) {
    if (!host_.InsideCore()) {
      closeWhenIdle_ = false;
      close();
      return;
    }
    // The close waits for the core: the next frame looks again.
    changes.framePending = true;
    FrameWanted();
  }
  if (changes.counts == painted_.counts) return;
  sinceFrame_.restart();
  // Drawing only reads the core's state: nothing it calls may let events run.
  const QtHost::FrameScope drawing(host_);
  if (Moved(View::Face) || Moved(View::Paper)) {
    face_->SyncFace(true);
  } else if (Moved(View::Pointer)) {
    face_->SyncFace(false);
  }
  // The lamps and the FIX figure stand on the keyboard: a layout that moves it moves them.
  if (Moved(View::Display) || Moved(View::Face)) face_->SyncDisplay();
  // A panel not built yet is built the moment some part of it shows, then follows the core
  // as one built at start does in this frame.
  if (Moved(View::Listing) || Moved(View::Panels)) {
    if (!listing_ && ProgramListingPanel::Shown(calculator_)) listing();
    if (listing_) listing_->Sync();
  }
  // A running program is followed by the register panel once a frame, and its end too.
  if (Moved(View::Registers) || Moved(View::Panels) || Moved(View::Display) || calculator_.machine.run.ProgramRunning)
    registers_->Sync();
  if (Moved(View::Title)) setWindowTitle(QString::fromStdString(calculator_.shell.WindowTitle));
  if (Moved(View::Face) || Moved(View::Panels)) trace_->Sync();
  if (Moved(View::Face) || Moved(View::Panels)) {
    if (!blocks_ && RegisterBlocksPanelWidget::Shown(calculator_)) registerBlocks();
    if (blocks_) blocks_->Sync();
    if (!modules_ && ModulesPanelWidget::Shown(calculator_)) modules();
    if (modules_) modules_->Sync();
  }
  if (Moved(View::Face) || Moved(View::Paper)) paper_->Sync();
  if (Moved(View::Face) || Moved(View::Paper)) plotter_->Sync();
  // After the printer, which raises its buttons: the open parameters panel lies over them.
  if (Moved(View::Face) || Moved(View::Panels) || Moved(View::Paper)) parameters_->Sync();
  if (Moved(View::Face) || Moved(View::Panels)) colourTools_->Sync();
  if (Moved(View::Face) || Moved(View::Panels)) docArea_->Sync();
  // After the card, which its toolbar's reset and strip-colour buttons lie over.
  if (Moved(View::Face) || Moved(View::Panels)) backgroundTools_->Sync();
  if (Moved(View::Face)) {
    speaker_->Sync();
    logo_->Sync();
  }
  // Last, so that the strip shown lies over the face.
  if (Moved(View::Face) || Moved(View::Panels)) skinStrip_->Sync();
  FollowLayout();
  painted_.counts = changes.counts;
  // What the views did while they followed the core is painted with this frame.
  if (!closeWhenIdle_) {
    changes.framePending = false;
    frame_->stop();
  }
}

void KorvaWindow::closeEvent(QCloseEvent* event) {
  if (host_.InsideCore()) {
    // The core let events run from inside its work; closing now would leave that work
    // going with no window.
    StopRunForClose(calculator_);
    closeWhenIdle_ = true;
    calculator_.changes.framePending = true;
    FrameWanted();
    event->ignore();
    return;
  }
  frame_->stop();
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
