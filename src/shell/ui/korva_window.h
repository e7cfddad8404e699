// The main window `Korva`: assembled from the widgets that each subsystem's ui/ owns.
//
// A frame repaints what the core changed: it compares the calculator's change counters with
// those it painted last, and asks only the views whose counter moved to follow the core.
// The first counter that moves after a frame asks for the next one: at once when the core
// is idle, at the frame pace while it works; with nothing changing no timer runs.
#pragma once

#include <QElapsedTimer>
#include <QWidget>
#include <memory>

#include "core/changes.h"
#include "core/host.h"
#include "shell/popup_menus.h"

class QCloseEvent;
class QShowEvent;
class QTimer;
class QMenu;
class QSystemTrayIcon;

namespace korva {

class Korva;
class QtHost;
class BackgroundToolbar;
class DocAreaView;
class CalculatorFace;
class ProgramListingPanel;
class RegisterPanelWidget;
class TracePanels;
class RegisterBlocksPanelWidget;
class ModulesPanelWidget;
class PanelColourToolButtons;
class ParametersPanelWidget;
class PaperView;
class PlotterView;
class DeskLogo;
class SpeakerSwitch;
class SkinStripWidget;
class PcKeyEvents;
class StackPlace;

class KorvaWindow : public QWidget {
  Q_OBJECT
 public:
  KorvaWindow(Korva& calculator, QtHost& host, QWidget* parent = nullptr);
  ~KorvaWindow() override;

  Korva& calculator() { return calculator_; }
  // The calculator's face: pictures, display, card reader, label strip, printer picture.
  CalculatorFace* face() const { return face_; }
  // The panels hidden at a default start are built when first needed: the moment the core
  // shows some part of them, or when they are asked for here.
  // The program listing beside the calculator, with its search and comment panels.
  ProgramListingPanel* listing();
  // The register and flag panel, with the button that opens it.
  RegisterPanelWidget* registers() const { return registers_; }
  ParametersPanelWidget* parameters() const { return parameters_; }
  // The TRACE switch on the printer bar, the single-step and trace-parameters panels.
  TracePanels* trace() const { return trace_; }
  // The register-blocks panel of a save with data.
  RegisterBlocksPanelWidget* registerBlocks();
  // The modules panel, the module parameters panel and its folder chooser.
  ModulesPanelWidget* modules();
  // The documentation area: the help text and page, their buttons, the card parameters.
  DocAreaView* docArea() const { return docArea_; }
  // The printer's paper and its ADV, STOP and CUT buttons.
  PaperView* paper() const { return paper_; }
  // The speaker icon on the window background: the sound switch.
  SpeakerSwitch* speaker() const { return speaker_; }
  // The skin chooser strip that the skin command shows.
  SkinStripWidget* skinStrip() const { return skinStrip_; }

  // The window at the top of the screen, centred horizontally.
  void PlaceOnScreen();
  // Moves the window, frame included, wholly onto its screen's free area.
  void KeepOnScreen();
  // Takes the size of the layout in force (k.shell.layout).
  void FollowLayout();
  // SHIFT ALT F1 (through the host): pops up the SHIFT ALT menu that the core prepared.
  void PopupShiftAltMenu();
  // The host's ShowPopupMenu: pops up the main, ALT or SHIFT ALT menu that the core prepares.
  void PopupMenu(PopupMenuKind kind);
  // The tray icon Tray1, nullptr where the desktop has no tray, and its menu mnPOP.
  QSystemTrayIcon* tray() const { return tray_; }
  QMenu* trayMenu() const { return trayMenu_; }

  // Shows the window as start-up asks: /I starts it minimised to the task bar, never
  // hidden, since a desktop may have no tray to bring it back from.
  void ShowAtStart();

  // One frame: repaints the views whose change counter moved since the last frame, and
  // closes the window when a close waited for the core to be idle.
  void Frame();
  // The shortest time between two frames while the core works.
  static constexpr int kFrameMs = 16;

 protected:
  // Closing while the core is busy (a run, a wait) asks the run to stop as R/S does; the
  // window closes at the first frame after the core has returned.
  void closeEvent(QCloseEvent* event) override;
  // Maximising switches the height instead; minimising hides to the tray where there is one.
  void changeEvent(QEvent* event) override;
  // Shown, the window takes its size and place again with its frame known.
  void showEvent(QShowEvent* event) override;
  // The first exposure of the shown window asks for the program's mark (ShowProgramMark)
  // once its frame is on the screen.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Moved(View v) const;
  // A counter moved after the last frame: the next frame is set off (the timer FrameTimer).
  void FrameWanted();
  void SetUpTray();
  // The window, the windows without a parent and the tray show the program's mark. Reading
  // its every size and handing them to the window system costs a few milliseconds, so it
  // comes after the first frame is on the screen (at once for a window started minimised,
  // which paints nothing). Once.
  void ShowProgramMark();
  // The window follows what a tray click or a tray menu item asked for.
  void FollowTray(TrayWindowAction action);
  // Presses on the window background ImgFond.
  void ConnectBackground();
  // A command of the keys or menus, then the views follow.
  void Run(void (*command)(Korva&));

  Korva& calculator_;
  QtHost& host_;
  bool markAsked_ = false;
  bool markShown_ = false;
  CalculatorFace* face_ = nullptr;
  // Where the panels built late stand among the window's children.
  std::unique_ptr<StackPlace> listingPlace_;
  std::unique_ptr<StackPlace> blocksPlace_;
  std::unique_ptr<StackPlace> modulesPlace_;
  ProgramListingPanel* listing_ = nullptr;
  RegisterPanelWidget* registers_ = nullptr;
  ParametersPanelWidget* parameters_ = nullptr;
  PanelColourToolButtons* colourTools_ = nullptr;
  BackgroundToolbar* backgroundTools_ = nullptr;
  DocAreaView* docArea_ = nullptr;
  TracePanels* trace_ = nullptr;
  RegisterBlocksPanelWidget* blocks_ = nullptr;
  ModulesPanelWidget* modules_ = nullptr;
  PaperView* paper_ = nullptr;
  PlotterView* plotter_ = nullptr;  // Plotter: the rows of OP 77-79
  SpeakerSwitch* speaker_ = nullptr;
  DeskLogo* logo_ = nullptr;
  SkinStripWidget* skinStrip_ = nullptr;
  PcKeyEvents* keys_ = nullptr;
  ChangeCounters painted_;
  QTimer* frame_ = nullptr;
  QElapsedTimer sinceFrame_;
  // The frame waiting is paced for a run: once the run has stopped, it comes at once.
  bool pacedForRun_ = false;
  bool closeWhenIdle_ = false;
  QSystemTrayIcon* tray_ = nullptr;
  QMenu* trayMenu_ = nullptr;
};

}  // namespace korva
