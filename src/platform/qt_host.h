// The host contract on Qt: events, pacing, timers, sounds, clipboard, dialogs and outside
// programs for the calculator core.
#pragma once

#include <QEventLoop>
#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/host.h"
#include "platform/event_pace.h"
#include "platform/sound_player.h"

class QDialog;
class QTimer;

namespace korva {

class Korva;
class WaitWindow;

class QtHost final : public QObject, public Host {
  Q_OBJECT
 public:
  QtHost();
  ~QtHost() override;

  // The calculator that receives the timer ticks, and the window that owns dialogs.
  void Attach(Korva* calculator, QWidget* window);
  // Names a panel so that IsPanelShown can answer for it.
  void RegisterPanel(const QString& name, QWidget* panel);
  // Whether the core is in the middle of something (a wait, a rebuild, a run) and has let
  // events run from inside it: what happens now must not end the core's work under it.
  bool InsideCore() const { return insideCore_ > 0; }

  // While a frame draws, events never run: a wait or a rebuild that a view's drawing reached
  // by mistake would let in the very events (a menu's deferred delete, a timer, the next
  // frame) that the drawing is nested in.
  class FrameScope {
   public:
    explicit FrameScope(QtHost& host) : host_(host) { ++host_.insideFrame_; }
    ~FrameScope() { --host_.insideFrame_; }
    FrameScope(const FrameScope&) = delete;
    FrameScope& operator=(const FrameScope&) = delete;

   private:
    QtHost& host_;
  };

  void ProcessEvents() override;
  void PollRunInput() override;
  void SleepMs(int ms) override;
  std::int64_t NowMs() override;
  LocalDateTime LocalNow() override;
  std::string ShortMonthName(int month) override;
  double Random() override;
  void StartTimer(TimerId id, int intervalMs) override;
  void StopTimer(TimerId id) override;
  bool TimerRunning(TimerId id) const override;
  void PlaySound(const std::string& wavPath) override;
  void SetHourglassPointer(bool busy) override;
  std::string ClipboardText() override;
  void SetClipboardText(const std::string& text) override;
  void ShowMessage(const std::string& text, const std::string& title) override;
  void ShowWarning(const std::string& text, const std::string& title) override;
  Answer Ask(const std::string& text, const std::string& title, bool withCancel) override;
  std::optional<FileDialogChoice> ChooseOpenFile(const FileDialogRequest& request) override;
  std::optional<FileDialogChoice> ChooseSaveFile(const FileDialogRequest& request) override;
  std::optional<std::uint32_t> ChooseColour(std::uint32_t initial) override;
  bool StartProgram(const std::string& program, const std::vector<std::string>& args) override;
  std::optional<std::string> DrawCardPicturePng(const CardPictureRequest& request) override;
  bool OpenDocument(const std::string& pathOrUrl) override;
  bool IsPanelShown(std::string_view name) const override;
  // Hands the menu to the window's handler (SetPopupMenuHandler); none installed: nothing.
  void ShowPopupMenu(PopupMenuKind kind) override;
  // The window's measure (SetPaperLineMeasure); none installed: nothing.
  void MeasurePaperLine() override;
  // The attached window's close(), queued: the window's close event then keeps everything
  // and waits for a busy core as a click on its close box does.
  void CloseMainWindow() override;
  // The AOS conventions window over the attached window, modal; it returns when closed.
  void ShowAosConventions() override;
  std::string ShowProgramList() override;
  void ShowPrintFileForm() override;
  // The About window, modal; CloseAboutWindow closes it from the tray.
  void ShowAboutWindow() override;
  void CloseAboutWindow() override;
  // $BROWSER, else the desktop's handler of https addresses (xdg-mime).
  bool HasDefaultBrowser() override;
  // The Position pad over the attached window, modal; it returns when closed.
  void ShowPositionPad() override;
  // The wait window, made the first time it is shown and kept for the next.
  void ShowWaitWindow() override;
  void SetWaitFrame(const std::string& picturePath) override;
  void HideWaitWindow() override;
  void ShowEditorChooser() override;
  void ShowToolChooser() override;
  bool AskReloadProgram(const std::string& question) override;
  void ShowBrowserMenu() override;
  // The themes chooser, modal, beside the main window.
  void ShowThemesChooser() override;
  // QFontDatabase::addApplicationFont, once a file.
  bool AddSessionFont(const std::string& path) override;
  void ShowSpecialParameters() override;
  // The theme menu at its place in the attached window; the favourites menu at the pointer.
  void ShowThemeMenu(int xTwips, int yTwips) override;
  void ShowFavouritesMenu() override;
  // The skin gallery, modal, over the main window; its choice comes back.
  std::optional<std::string> ShowSkinGallery() override;
  void ShowSkinEditor(const std::string& skin, const std::string& upperPicture,
                      const std::string& lowerPicture) override;
  std::optional<FontChoice> ChooseFont(const FontChoice& initial, const std::string& title) override;
  // QMessageBox with Yes and No, No the default button.
  Answer AskDefaultNo(const std::string& text, const std::string& title) override;
  // QPrinterInfo::availablePrinterNames, in its order, then "PDF", Qt's own PDF writer,
  // so that printed documents can be made on a desktop without a printer. The PDF writer
  // stays within the documentation window's 19 printers.
  std::vector<std::string> InstalledPrinters() override;
  // The print dialog preset to the document's printer, then the pages; for the PDF
  // writer, the save dialog for the PDF file, which is then written whole.
  bool PrintDocument(const PrintedDocument& document) override;
  // The documentation window, modal, beside the main window.
  void ShowDossier() override;

  // The window that shows the pop-up menus installs how it shows them.
  void SetPopupMenuHandler(std::function<void(PopupMenuKind)> handler) { popupMenuHandler_ = std::move(handler); }
  // The window that shows the paper installs how it measures the paper's line.
  void SetPaperLineMeasure(std::function<void()> measure) { paperLineMeasure_ = std::move(measure); }

 private:
  QTimer* TimerFor(TimerId id);
  // A menu of numbered items (the separators at their indexes) popped up at a screen
  // point; the item chosen goes to click with its index.
  void PopupIndexedMenu(const QString& name, const QString& itemName, const std::vector<std::string>& captions,
                        const std::vector<int>& separators, const QPoint& at, void (*click)(Korva&, int));
  void Pump(QEventLoop::ProcessEventsFlags flags);
  std::optional<FileDialogChoice> ChooseFile(const FileDialogRequest& request, bool save);
  bool PrintDocumentToPdf(const PrintedDocument& document);
  // A secondary window over the attached window, modal, while the core waits for it; the
  // main window is active again after it.
  int RunModal(QDialog& dialog);

  Korva* calculator_ = nullptr;
  QPointer<QWidget> window_;
  std::map<TimerId, QTimer*> timers_;
  std::map<QString, QPointer<QWidget>> panels_;
  SoundPlayer sound_;
  std::mt19937 random_;
  int insideCore_ = 0;
  int insideFrame_ = 0;
  std::function<void(PopupMenuKind)> popupMenuHandler_;
  std::function<void()> paperLineMeasure_;
  QPointer<QDialog> about_;
  QPointer<WaitWindow> wait_;
  // The font files added for this session.
  std::set<std::string> sessionFonts_;
  // Events run every couple of milliseconds while the core works.
  EventPace pace_{std::chrono::milliseconds(2)};
};

}  // namespace korva
