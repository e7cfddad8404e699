/*
 * Gives the calculator core its desktop through Qt: clock, timers, dialogs, menus, printing and
 * the start of other programs. Attach has to come first, because the windows and menus built on
 * the calculator are skipped without one, and dialogs take the attached window as their parent.
 * Calls that wait for the user run a nested event loop, many of them through RunModal, and raise
 * insideCore_ meanwhile so that other handlers can tell the core is still on the stack.
 * ProcessEvents and PollRunInput ask pace_ first and then go through Pump, which refuses to run
 * while a FrameScope lives. The indexed menus do not wait: they return at once and later pass the
 * chosen index to AfterHandler.
 */
#include "platform/qt_host.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QColor>
#include <QColorDialog>
#include <QDateTime>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFileDialog>
#include <QFont>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontMetrics>
#include <QImage>
#include <QLocale>
#include <QCursor>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <algorithm>
#include <chrono>

#include "config/ui/special_parameters_form.h"
#include "base/file_io.h"
#include "core/korva.h"
#include "docs/dossier.h"
#include "docs/ui/dossier_window.h"
#include "platform/printed_document_paint.h"
#include "platform/qt_controls.h"
#include "platform/session_bus.h"
#include "files/ui/editor_chooser.h"
#include "files/ui/program_list_window.h"
#include "files/ui/reload_question.h"
#include "keyboard/ui/aos_conventions_dialog.h"
#include "platform/twips.h"
#include "platform/widget_commands.h"
#include "printer/ui/print_file_form.h"
#include "shell/ui/about_window.h"
#include "program/ui/position_pad_window.h"
#include "shell/ui/wait_window.h"
#include "skins/ui/skin_editor_window.h"
#include "shell/look_shortcuts.h"
#include "shell/outside_choosers.h"
#include "shell/timers.h"
#include "shell/ui/tool_chooser.h"
#include "skins/skin_strip.h"
#include "skins/ui/face_paint.h"
#include "skins/ui/skin_gallery_window.h"
#include "themes/ui/themes_chooser_window.h"

namespace korva {

namespace {


// The static is made and started by the first call, so readings count from that moment and only
// differences between them mean anything.
QElapsedTimer& Clock() {
  static QElapsedTimer clock = [] {
    QElapsedTimer c;
    c.start();
    return c;
  }();
  return clock;
}

}  // namespace

// The seed is the steady clock's tick count, so each run of the program draws its own sequence.
QtHost::QtHost()
    : random_(static_cast<std::mt19937::result_type>(
          std::chrono::steady_clock::now().time_since_epoch().count())) {}

// wait_ is a QPointer and reads null once a parent window has destroyed the wait window, so it is
// not deleted twice.
QtHost::~QtHost() {
  // A wait window made without a main window has no parent to take it away.
  if (wait_ && !wait_->parent()) delete wait_;
}

// Neither object is owned here. window_ turns null by itself when the window is destroyed, but
// calculator_ is a plain pointer and must stay valid for as long as timers or menus can still
// reach it.
void QtHost::Attach(Korva* calculator, QWidget* window) {
  calculator_ = calculator;
  window_ = window;
}

// Registering a name again replaces the earlier panel. The map holds a QPointer, so a panel
// destroyed later simply counts as not shown.
void QtHost::RegisterPanel(const QString& name, QWidget* panel) { panels_[name] = panel; }

void QtHost::Pump(QEventLoop::ProcessEventsFlags flags) {
  if (insideFrame_ > 0) return;
  // A counter and not a flag, because a handler run from here may open a dialog that raises it
  // again; InsideCore must stay true until the outermost level has returned.
  ++insideCore_;
  QCoreApplication::processEvents(flags);
  --insideCore_;
  // Input held here waits in the window system's own queue, which the event loop looks at
  // again only when something new comes from the display. A wake-up has the next events
  // that let input in (the run's poll, or the main loop once idle) look at it, so a click
  // held by a repaint is not left waiting for the next mouse move.
  if (flags & QEventLoop::ExcludeUserInputEvents) {
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) dispatcher->wakeUp();
  }
}

// Lets paints and timers through but holds keys and clicks back, so that no input handler starts
// in the middle of the core's work. A call made before a repaint is due costs only the check.
void QtHost::ProcessEvents() {
  // Held input is not lost: Qt delivers it the next time events run without the
  // exclusion, at the latest when the core is idle and the main loop runs again.
  if (pace_.RepaintDue()) Pump(QEventLoop::ExcludeUserInputEvents);
}

// Unlike ProcessEvents this lets keys and clicks in, so their handlers can run while the core is
// still busy and need InsideCore to know it.
void QtHost::PollRunInput() {
  if (pace_.InputDue()) Pump(QEventLoop::AllEvents);
}

// Blocks the thread without running any events. The test also keeps a negative value from turning
// into a huge unsigned sleep.
void QtHost::SleepMs(int ms) {
  if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
}

std::int64_t QtHost::NowMs() { return Clock().elapsed(); }

// The clock is read once and then split, so date and time belong to the same instant; two readings
// around midnight could pair the old day with the new hour.
LocalDateTime QtHost::LocalNow() {
  const QDateTime now = QDateTime::currentDateTime();
  const QDate d = now.date();
  const QTime t = now.time();
  return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
}

// The abbreviation the user's locale gives the month, as dates are printed.
std::string QtHost::ShortMonthName(int month) {
  // Months count from 1, as QLocale expects; 0 or 13 gives an empty string.
  if (month < 1 || month > 12) return "";
  return FromQString(QLocale().monthName(month, QLocale::ShortFormat));
}

// The distribution is made anew for each call and keeps nothing; the sequence lives in random_,
// which each draw moves on.
double QtHost::Random() { return std::uniform_real_distribution<double>(0.0, 1.0)(random_); }

// Makes the timer on first use and returns the same one afterwards, so the timeout is connected
// once per id however often the timer is started. The host is the timer's parent and deletes it.
QTimer* QtHost::TimerFor(TimerId id) {
  auto it = timers_.find(id);
  if (it != timers_.end()) return it->second;
  auto* timer = new QTimer(this);
  // The calculator is looked up at each tick, not captured, so a timer made before Attach works
  // afterwards and ticks without a calculator do nothing.
  connect(timer, &QTimer::timeout, this, [this, id] {
    if (calculator_) OnTimerTick(*calculator_, id);
  });
  timers_[id] = timer;
  return timer;
}

// Starting a timer that already runs restarts its count with the new interval. It keeps ticking
// until StopTimer.
void QtHost::StartTimer(TimerId id, int intervalMs) { TimerFor(id)->start(intervalMs); }

// Looks the timer up without making one, so stopping an id that was never started does nothing.
void QtHost::StopTimer(TimerId id) {
  auto it = timers_.find(id);
  if (it != timers_.end()) it->second->stop();
}

bool QtHost::TimerRunning(TimerId id) const {
  auto it = timers_.find(id);
  return it != timers_.end() && it->second->isActive();
}

// One effect plays at a time: a new sound cuts the one still playing. Without an audio
// device (a build machine, a headless display) the effect stays silent and reports
// nothing; a missing or bad file plays nothing either.
void QtHost::PlaySound(const std::string& wavPath) {
  const QString path = ToQString(wavPath);
  if (!QFileInfo(path).isFile()) return;  // a missing file plays nothing, without a warning
  sound_.Play(wavPath);
}

// Qt keeps override cursors on a stack. Busy pushes one only when the stack is empty, and not busy
// empties it whole, so several busy calls need a single call to end them.
void QtHost::SetHourglassPointer(bool busy) {
  if (busy) {
    if (!QApplication::overrideCursor()) QApplication::setOverrideCursor(Qt::WaitCursor);
    return;
  }
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

std::string QtHost::ClipboardText() { return QApplication::clipboard()->text().toStdString(); }

void QtHost::SetClipboardText(const std::string& text) { QApplication::clipboard()->setText(ToQString(text)); }

// A message box runs its own event loop while the core waits for the answer.
void QtHost::ShowMessage(const std::string& text, const std::string& title) {
  ++insideCore_;
  QMessageBox::information(window_, ToQString(title), ToQString(text));
  --insideCore_;
}

void QtHost::ShowWarning(const std::string& text, const std::string& title) {
  ++insideCore_;
  QMessageBox::warning(window_, ToQString(title), ToQString(text));
  --insideCore_;
}

// Whatever is neither Yes nor No comes back as Cancel, so the core gets one of three answers in
// every case.
Answer QtHost::Ask(const std::string& text, const std::string& title, bool withCancel) {
  auto buttons = QMessageBox::Yes | QMessageBox::No;
  if (withCancel) buttons |= QMessageBox::Cancel;
  ++insideCore_;
  const auto answer = QMessageBox::question(window_, ToQString(title), ToQString(text), buttons);
  --insideCore_;
  switch (answer) {
    case QMessageBox::Yes:
      return Answer::Yes;
    case QMessageBox::No:
      return Answer::No;
    default:
      return Answer::Cancel;
  }
}

// QFileDialog: each filter "Description (*.a *.b)"; the selected one comes back by its text.
std::optional<FileDialogChoice> QtHost::ChooseFile(const FileDialogRequest& request, bool save) {
  QStringList filters;
  for (const FileDialogFilter& f : request.filters) {
    QStringList patterns;
    for (const std::string& p : f.patterns) patterns << ToQString(p);
    filters << ToQString(f.description) + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
  }
  QFileDialog dialog(window_, ToQString(request.title), ToQString(request.folder));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // Saving must accept a name that does not exist yet, while opening accepts only a file that
  // does.
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setNameFilters(filters);
  // The request counts filters from 1: 2 selects filters[1]. With 0 or a number past the end, the
  // dialog keeps its own initial filter.
  if (request.selectedFilter >= 1 && request.selectedFilter <= filters.size())
    dialog.selectNameFilter(filters[request.selectedFilter - 1]);
  // Qt adds this suffix to a typed name that has none.
  if (!request.defaultExtension.empty()) dialog.setDefaultSuffix(ToQString(request.defaultExtension));
  if (!request.fileName.empty()) dialog.selectFile(ToQString(request.fileName));
  ++insideCore_;
  const bool accepted = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
  --insideCore_;
  if (!accepted) return std::nullopt;
  FileDialogChoice choice;
  choice.path = dialog.selectedFiles().front().toStdString();
  // The position goes back counted from 1, as in the request. A text not found gives -1, so 0
  // here, which the next line raises to 1.
  choice.filter = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
  if (choice.filter < 1) choice.filter = 1;
  return choice;
}

std::optional<FileDialogChoice> QtHost::ChooseOpenFile(const FileDialogRequest& request) {
  return ChooseFile(request, false);
}

std::optional<FileDialogChoice> QtHost::ChooseSaveFile(const FileDialogRequest& request) {
  return ChooseFile(request, true);
}

// A cancelled dialog returns an invalid QColor, which becomes no value. As an example of the
// packing, red 255, green 128 and blue 0 come back as 0x0080FF.
std::optional<std::uint32_t> QtHost::ChooseColour(std::uint32_t initial) {
  const QColor chosen = QColorDialog::getColor(ToQColor(initial), window_);
  if (!chosen.isValid()) return std::nullopt;
  // Colours are held red in the low byte.
  return static_cast<std::uint32_t>(chosen.red()) | (static_cast<std::uint32_t>(chosen.green()) << 8) |
         (static_cast<std::uint32_t>(chosen.blue()) << 16);
}

// The arguments go as a list with no shell between, so spaces in them need no quoting. The program
// is detached and outlives this QProcess; true means that it started, not that it succeeded.
bool QtHost::StartProgram(const std::string& program, const std::vector<std::string>& args) {
  QStringList list;
  for (const auto& a : args) list << ToQString(a);
  QProcess process;
  process.setProgram(ToQString(program));
  process.setArguments(list);
  process.setProcessEnvironment(OutsideProgramEnvironment());
  return process.startDetached();
}

std::optional<std::string> QtHost::DrawCardPicturePng(const CardPictureRequest& request) {
  // Unpacks the same layout ChooseColour returns, with red in the low byte.
  const auto colour = [](std::uint32_t bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF), static_cast<int>((bgr >> 16) & 0xFF));
  };
  // One pixel is 15 twips here, so 4500 twips give 300 pixels. The size matters only for the plain
  // picture used when the background cannot be read.
  const int plainWidth = std::max(1, request.widthTwips / 15);
  QImage image(ToQString(request.backgroundPath));
  if (image.isNull()) {
    image = QImage(plainWidth, std::max(1, request.heightTwips / 15), QImage::Format_RGB32);
    image.fill(colour(request.backColor));
  }
  // QPainter cannot draw on a palette image, which a background file may well be, so every picture
  // is brought to RGB32 before painting.
  image = image.convertToFormat(QImage::Format_RGB32);
  // Pixels a twip: the picture spans the card's width whatever its own density.
  const double scale = static_cast<double>(image.width()) / std::max(1, request.widthTwips);
  {
    // The inner block ends the painter before the image is saved below.
    QPainter painter(&image);
    painter.setPen(colour(request.textColor));
    for (const CardPictureText& t : request.texts) {
      QFont font = painter.font();
      font.setBold(request.bold);
      // A point is 20 twips. On a 600 pixel picture for a card of 4500 twips, scale is 0.1333, so
      // 12 points become 240 twips and 32 pixels. The minimum of 1 is there because Qt rejects a
      // pixel size of 0.
      font.setPixelSize(std::max(1, static_cast<int>(t.points * 20 * scale + 0.5)));
      painter.setFont(font);
      const QFontMetrics metrics(font);
      // drawText takes the baseline, while the request gives the top of the text, so the font's
      // ascent is added.
      painter.drawText(QPointF(t.xTwips * scale, t.yTwips * scale + metrics.ascent()), ToQString(t.text));
    }
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return std::nullopt;
  // The length is passed explicitly because PNG data contains zero bytes.
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Text containing "://" is taken as a URL, anything else as a file path. fromLocalFile keeps
// characters such as # as part of the file name, where parsing the path as a URL would cut it
// there.
bool QtHost::OpenDocument(const std::string& pathOrUrl) {
  const QString s = ToQString(pathOrUrl);
  const QUrl url = s.contains(QStringLiteral("://")) ? QUrl(s) : QUrl::fromLocalFile(s);
  return QDesktopServices::openUrl(url);
}

void QtHost::ShowPopupMenu(PopupMenuKind kind) {
  if (popupMenuHandler_) popupMenuHandler_(kind);
}

void QtHost::MeasurePaperLine() {
  if (paperLineMeasure_) paperLineMeasure_();
}

void QtHost::CloseMainWindow() {
  if (!window_) return;
  // With the window as context, Qt drops the queued call if the window is destroyed before the
  // event loop reaches it.
  QTimer::singleShot(0, window_, [window = window_] {
    if (window) window->close();
  });
}

int QtHost::RunModal(QDialog& dialog) {
  ++insideCore_;
  const int result = dialog.exec();
  --insideCore_;
  // The window is tested again because it may have gone while the dialog ran. One that is
  // minimised, maximised or full screen is not activated.
  if (window_ && window_->windowState() == Qt::WindowNoState) window_->activateWindow();
  return result;
}

void QtHost::ShowAosConventions() {
  if (!calculator_) return;
  AosConventionsDialog dialog(*calculator_, window_);
  RunModal(dialog);
}

std::string QtHost::ShowProgramList() {
  if (!calculator_) return {};
  ProgramListWindow window(*calculator_, window_);
  RunModal(window);
  // The choice is read after the dialog has closed but while it still exists on this stack frame.
  return window.choice();
}

void QtHost::ShowPrintFileForm() {
  if (!calculator_) return;
  PrintFileFormDialog dialog(*calculator_, window_);
  RunModal(dialog);
}

void QtHost::ShowPositionPad() {
  if (!calculator_) return;
  PositionPadWindow pad(*calculator_, window_);
  RunModal(pad);
}

// Not modal: show() returns at once and the core goes on working, so the window is painted when
// events next run. It is centred again each time because the main window may have moved.
void QtHost::ShowWaitWindow() {
  if (!wait_) wait_ = new WaitWindow(window_);
  if (window_) wait_->CentreOn(window_);
  wait_->show();
  wait_->raise();
}

// A frame set before the first ShowWaitWindow is dropped, as there is no window yet to hold it.
void QtHost::SetWaitFrame(const std::string& picturePath) {
  if (wait_) wait_->SetFrame(picturePath);
}

void QtHost::HideWaitWindow() {
  if (wait_) wait_->hide();
}

void QtHost::ShowAboutWindow() {
  // RunModal lets events run, so this can be called again while the window is open; about_ stops a
  // second one from being stacked on the first.
  if (!calculator_ || about_) return;
  AboutWindow window(*calculator_, window_);
  about_ = &window;
  RunModal(window);
  about_ = nullptr;
}

void QtHost::CloseAboutWindow() {
  // Ends the exec() that ShowAboutWindow is waiting in; that method then clears about_ itself.
  if (about_) about_->reject();
}

void QtHost::ShowThemesChooser() {
  if (!calculator_) return;
  ThemesChooserWindow window(*calculator_, window_);
  ++insideCore_;
  window.exec();
  --insideCore_;
  if (window_ && window_->windowState() == Qt::WindowNoState) window_->activateWindow();
}

std::optional<std::string> QtHost::ShowSkinGallery() {
  if (!calculator_) return std::nullopt;
  SkinGalleryWindow window(*calculator_, window_);
  RunModal(window);
  return window.choice();
}

void QtHost::ShowSkinEditor(const std::string& skin, const std::string& upperPicture,
                            const std::string& lowerPicture) {
  if (!calculator_) return;
  // Over the gallery that opened it.
  QWidget* over = QApplication::activeModalWidget();
  SkinEditorWindow window(*calculator_, skin, upperPicture, lowerPicture, over ? over : window_.data());
  RunModal(window);
}

std::optional<FontChoice> QtHost::ChooseFont(const FontChoice& initial, const std::string& title) {
  QFont font(ToQString(initial.name));
  // A size of 0 or less leaves the font at its default size.
  if (initial.points > 0) font.setPointSizeF(initial.points);
  font.setBold(initial.bold);
  font.setItalic(initial.italic);
  bool ok = false;
  ++insideCore_;
  // When a modal window is already open the font dialog belongs over it; the main window is the
  // parent only when there is none.
  QWidget* over = QApplication::activeModalWidget();
  const QFont chosen = QFontDialog::getFont(&ok, font, over ? over : window_.data(), ToQString(title));
  --insideCore_;
  if (!ok) return std::nullopt;
  return FontChoice{chosen.family().toStdString(), chosen.pointSizeF(), chosen.bold(), chosen.italic()};
}

// Only an explicit Yes counts as Yes; closing the box by any other way gives No.
Answer QtHost::AskDefaultNo(const std::string& text, const std::string& title) {
  ++insideCore_;
  const auto answer =
      QMessageBox::question(window_, ToQString(title), ToQString(text), QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
  --insideCore_;
  return answer == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

bool QtHost::HasDefaultBrowser() {
  // A non-empty BROWSER settles the answer without starting a process.
  if (!qEnvironmentVariableIsEmpty("BROWSER")) return true;
  QProcess query;
  query.setProcessEnvironment(OutsideProgramEnvironment());
  query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"),
                                           QStringLiteral("x-scheme-handler/https")});
  // A desktop that answers slowly or not at all has no browser to speak of.
  if (!query.waitForFinished(2000)) {
    // The process is killed and given a moment to end, because destroying a QProcess that still
    // runs would make its destructor wait. In all, the thread is blocked for about 2.5 seconds at
    // most.
    query.kill();
    query.waitForFinished(500);
    return false;
  }
  if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0) return false;
  // Success alone is not enough: the query can end normally and print nothing when no handler is
  // set.
  return !query.readAllStandardOutput().trimmed().isEmpty();
}

void QtHost::ShowEditorChooser() {
  if (!calculator_) return;
  EditorChooserWindow window(*calculator_, window_);
  RunModal(window);
}

void QtHost::ShowToolChooser() {
  if (!calculator_) return;
  ToolChooserWindow window(*calculator_, window_);
  // The chooser can decline to open, and then it is not run at all.
  if (!window.opens()) return;
  // Sent to the tray, the main window takes this chooser away, and nothing is written.
  if (window_ && window_->windowHandle())
    connect(window_->windowHandle(), &QWindow::windowStateChanged, &window, [&window](Qt::WindowState state) {
      // Rejecting ends the exec() inside RunModal. The chooser is the connection's context, so the
      // link to the main window's handle goes when the chooser is destroyed.
      if (state == Qt::WindowMinimized) window.done(QDialog::Rejected);
    });
  RunModal(window);
}

bool QtHost::AskReloadProgram(const std::string& question) {
  if (!calculator_) return false;
  ReloadQuestionWindow window(*calculator_, question, window_);
  return RunModal(window) == QDialog::Accepted;
}

// MenuBrw: "Navigateur" (a title), a separator, "Externe" and "Interne" with the mark.
void QtHost::ShowBrowserMenu() {
  if (!calculator_) return;
  const BrowserMenu prepared = CurrentBrowserMenu(*calculator_);
  // popup() returns before anything is chosen, so the menu must outlive this method; it lives on
  // the heap and deletes itself on close.
  auto* menu = new QMenu(window_);
  menu->setObjectName(QStringLiteral("MenuBrw"));
  menu->setAttribute(Qt::WA_DeleteOnClose);
  for (int index = 0; index < static_cast<int>(prepared.captions.size()); ++index) {
    // The separator takes the place of caption 1, so an action's position in the menu equals its
    // caption's index, which the click handler relies on.
    QAction* item = index == 1 ? menu->addSeparator()
                               : menu->addAction(ToQString(prepared.captions[static_cast<std::size_t>(index)]));
    item->setObjectName(QStringLiteral("mnB%1").arg(index));
    if (index < 2) continue;
    item->setCheckable(true);
    item->setChecked(index == 3 ? prepared.internChecked : prepared.externChecked);
  }
  connect(menu, &QMenu::triggered, menu, [this, menu](QAction* action) {
    // The index is worked out while the menu still exists, and only the number is carried on,
    // since the menu deletes itself when it closes. calculator_ is tested again when the deferred
    // call runs.
    const int index = static_cast<int>(menu->actions().indexOf(action));
    AfterHandler(this, [this, index] {
      if (calculator_) BrowserMenuClick(*calculator_, index);
    });
  });
  menu->popup(QCursor::pos());
}

// itemName must contain %1, which the index replaces: mTheme%1 becomes mTheme0, mTheme1 and so on.
// Separators keep their index too, so with separators at 1 and 3 the second item that can be
// chosen reports 2.
void QtHost::PopupIndexedMenu(const QString& name, const QString& itemName, const std::vector<std::string>& captions,
                              const std::vector<int>& separators, const QPoint& at, void (*click)(Korva&, int)) {
  auto* menu = new QMenu(window_);
  menu->setObjectName(name);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  for (int index = 0; index < static_cast<int>(captions.size()); ++index) {
    const bool separator = std::find(separators.begin(), separators.end(), index) != separators.end();
    QAction* item = separator ? menu->addSeparator() : menu->addAction(ToQString(captions[static_cast<std::size_t>(index)]));
    item->setObjectName(itemName.arg(index));
  }
  connect(menu, &QMenu::triggered, menu, [this, menu, click](QAction* action) {
    const int index = static_cast<int>(menu->actions().indexOf(action));
    AfterHandler(this, [this, click, index] {
      if (calculator_) click(*calculator_, index);
    });
  });
  menu->popup(at);
}

// mnTh: mTheme(0) choose a theme, mTheme(2) save it, mTheme(4) choose the buttons.
void QtHost::ShowThemeMenu(int xTwips, int yTwips) {
  if (!calculator_) return;
  const auto captions = ThemeMenuCaptions(*calculator_);
  // The position is given inside the window and turned into screen coordinates; without a window
  // the menu opens at the pointer.
  const QPoint at = window_ ? window_->mapToGlobal(TwipsPoint(xTwips, yTwips)) : QCursor::pos();
  PopupIndexedMenu(QStringLiteral("mnTh"), QStringLiteral("mTheme%1"), {captions.begin(), captions.end()}, {1, 3}, at,
                   ThemeMenuClick);
}

// mnFav: mFav(0) add, mFav(2) remove.
void QtHost::ShowFavouritesMenu() {
  if (!calculator_) return;
  const auto captions = FavouritesMenuCaptions(*calculator_);
  PopupIndexedMenu(QStringLiteral("mnFav"), QStringLiteral("mFav%1"), {captions.begin(), captions.end()}, {1},
                   QCursor::pos(), FavouritesMenuClick);
}

// A path is remembered only after Qt has accepted it, so a font that failed to load is tried again
// on the next call. Paths are compared as text.
bool QtHost::AddSessionFont(const std::string& path) {
  if (sessionFonts_.count(path)) return true;
  if (QFontDatabase::addApplicationFont(QString::fromStdString(path)) < 0) return false;
  sessionFonts_.insert(path);
  return true;
}

void QtHost::ShowSpecialParameters() {
  if (!calculator_) return;
  SpecialParametersDialog dialog(*calculator_, window_);
  RunModal(dialog);
}

namespace {

// The PDF writer's entry among the printers.
const QString kPdfWriterName = QStringLiteral("PDF");

// The PDF writer stands for itself unless a printer of the system bears its name.
bool IsPdfWriter(const QString& printer) {
  return printer == kPdfWriterName && !QPrinterInfo::availablePrinterNames().contains(printer);
}

}  // namespace

std::vector<std::string> QtHost::InstalledPrinters() {
  const QStringList system = QPrinterInfo::availablePrinterNames();
  std::vector<std::string> names;
  for (const QString& name : system) names.push_back(FromQString(name));
  if (!system.contains(kPdfWriterName)) {
    // Makes room so that the PDF entry is not the one lost. With a limit of 19, 25 system printers
    // are cut to 18 before it is added, while 18 are kept whole.
    if (names.size() >= static_cast<std::size_t>(kMaxDossierPrinters)) names.resize(kMaxDossierPrinters - 1);
    names.push_back(FromQString(kPdfWriterName));
  }
  return names;
}

bool QtHost::PrintDocument(const PrintedDocument& document) {
  const QString name = ToQString(document.printer);
  // The PDF writer bypasses the print dialog, as no system printer stands behind it.
  if (IsPdfWriter(name)) return PrintDocumentToPdf(document);
  QPrinter printer(QPrinter::HighResolution);
  // A name that is empty or no longer installed leaves QPrinter on its default, and the user can
  // still choose in the dialog.
  if (!name.isEmpty() && QPrinterInfo::availablePrinterNames().contains(name)) printer.setPrinterName(name);
  printer.setDocName(ToQString(document.jobTitle));
  QPrintDialog dialog(&printer, window_);
  // The dialog writes the user's choices into printer itself, so the painting below already
  // follows them.
  if (RunModal(dialog) != QDialog::Accepted) return false;
  return PaintPrintedDocument(printer, document);
}

// The pages on A4 with a margin a printer would leave, made in memory and written whole.
bool QtHost::PrintDocumentToPdf(const PrintedDocument& document) {
  FileDialogRequest request;
  request.folder = calculator_ ? calculator_->files.CurrentFolder : std::string();
  // Folders and the last extension are dropped: a job titled notes.v2.txt is offered as
  // notes.v2.pdf.
  request.fileName = FromQString(QFileInfo(ToQString(document.jobTitle)).completeBaseName()) + ".pdf";
  request.defaultExtension = "pdf";
  request.filters = {{"PDF", {"*.pdf"}}};
  const std::optional<FileDialogChoice> choice = ChooseSaveFile(request);
  if (!choice) return false;
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    // The writer lives in its own block because the PDF is complete only once it is finished and
    // gone; the buffer is read after that.
    QPdfWriter writer(&buffer);
    // PaintPrintedDocument scales by the device's resolution over 1440, here 1200 / 1440, so an
    // inch of 1440 twips covers 1200 dots.
    writer.setResolution(1200);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(6, 6, 6, 6), QPageLayout::Millimeter);
    writer.setTitle(ToQString(document.jobTitle));
    writer.setCreator(QStringLiteral("Korva"));
    // Leaving here means the chosen file has not been touched, since it is written only after all
    // pages are painted.
    if (!PaintPrintedDocument(writer, document)) return false;
  }
  const QByteArray& bytes = buffer.data();
  return WriteFileWhole(choice->path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void QtHost::ShowDossier() {
  if (!calculator_) return;
  DossierWindow window(*calculator_, window_);
  RunModal(window);
}

// The length is passed because a string_view need not end in a zero. A name never registered and a
// panel already destroyed both answer false, and so does a panel whose parent window is hidden.
bool QtHost::IsPanelShown(std::string_view name) const {
  auto it = panels_.find(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
  return it != panels_.end() && it->second && it->second->isVisible();
}

}  // namespace korva
