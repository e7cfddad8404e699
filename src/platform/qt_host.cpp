#include "platform/qt_host.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProcess>
#include <QSoundEffect>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <signal.h>

#include "core/korva.h"
#include "shell/timers.h"

namespace korva {

namespace {

QString Q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QElapsedTimer& Clock() {
  static QElapsedTimer clock = [] {
    QElapsedTimer c;
    c.start();
    return c;
  }();
  return clock;
}

}  // namespace

QtHost::QtHost()
    : random_(static_cast<std::mt19937::result_type>(
          std::chrono::steady_clock::now().time_since_epoch().count())) {
  // The pacer starts with every signal blocked, so a quit signal always reaches the
  // window's thread.
  sigset_t all;
  sigset_t before;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &before);
  pacer_ = std::jthread([this](std::stop_token stop) { Pace(stop); });
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

QtHost::~QtHost() = default;

void QtHost::Attach(Korva* calculator, QWidget* window) {
  calculator_ = calculator;
  window_ = window;
}

void QtHost::RegisterPanel(const QString& name, QWidget* panel) { panels_[name] = panel; }

// A fast run asks a few times per step; letting events run every couple of milliseconds
// is enough for R/S, the blink and the frame timer to act, and keeps runs fast. Asking
// reads a flag and no clock, so it costs next to nothing however often it is asked; the
// flag follows time, not asks, so a slow step (a pause, a printer wait, a prompt shown)
// never makes events wait for more asks. The waits and the run's poll share the pace, so
// a step that waits does not double the events run.
void QtHost::PumpDue(QEventLoop::ProcessEventsFlags flags) {
  {
    std::lock_guard lock(paceMutex_);
    due_.store(false, std::memory_order_relaxed);
  }
  paceWake_.notify_one();
  Pump(flags);
}

// The pacer waits until the events due have run, lets the interval pass and raises the
// flag again. An idle calculator leaves the flag raised, so the pacer sleeps untimed until
// the core asks again: nothing wakes while nothing runs.
void QtHost::Pace(std::stop_token stop) {
  std::unique_lock lock(paceMutex_);
  for (;;) {
    if (!paceWake_.wait(lock, stop, [this] { return !due_.load(std::memory_order_relaxed); })) return;
    if (paceWake_.wait_for(lock, stop, std::chrono::milliseconds(kEventsEveryMs), [&stop] {
          return stop.stop_requested();
        }))
      return;
    due_.store(true, std::memory_order_relaxed);
  }
}

void QtHost::Pump(QEventLoop::ProcessEventsFlags flags) {
  ++insideCore_;
  QCoreApplication::processEvents(flags);
  --insideCore_;
}

void QtHost::ProcessEvents() {
  // Held input is not lost: Qt delivers it the next time events run without the
  // exclusion, at the latest when the core is idle and the main loop runs again.
  if (due_.load(std::memory_order_relaxed)) PumpDue(QEventLoop::ExcludeUserInputEvents);
}

void QtHost::PollRunInput() {
  if (due_.load(std::memory_order_relaxed)) PumpDue(QEventLoop::AllEvents);
}

void QtHost::SleepMs(int ms) {
  if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
}

std::int64_t QtHost::NowMs() { return Clock().elapsed(); }

double QtHost::Random() { return std::uniform_real_distribution<double>(0.0, 1.0)(random_); }

QTimer* QtHost::TimerFor(TimerId id) {
  auto it = timers_.find(id);
  if (it != timers_.end()) return it->second;
  auto* timer = new QTimer(this);
  connect(timer, &QTimer::timeout, this, [this, id] {
    if (calculator_) OnTimerTick(*calculator_, id);
  });
  timers_[id] = timer;
  return timer;
}

void QtHost::StartTimer(TimerId id, int intervalMs) { TimerFor(id)->start(intervalMs); }

void QtHost::StopTimer(TimerId id) {
  auto it = timers_.find(id);
  if (it != timers_.end()) it->second->stop();
}

bool QtHost::TimerRunning(TimerId id) const {
  auto it = timers_.find(id);
  return it != timers_.end() && it->second->isActive();
}

void QtHost::PlaySound(const std::string& wavPath) {
  if (!sound_) sound_ = std::make_unique<QSoundEffect>();
  sound_->stop();
  sound_->setSource(QUrl::fromLocalFile(Q(wavPath)));
  sound_->play();
}

std::string QtHost::ClipboardText() { return QApplication::clipboard()->text().toStdString(); }

void QtHost::SetClipboardText(const std::string& text) { QApplication::clipboard()->setText(Q(text)); }

// A message box runs its own event loop while the core waits for the answer.
void QtHost::ShowMessage(const std::string& text, const std::string& title) {
  ++insideCore_;
  QMessageBox::information(window_, Q(title), Q(text));
  --insideCore_;
}

void QtHost::ShowWarning(const std::string& text, const std::string& title) {
  ++insideCore_;
  QMessageBox::warning(window_, Q(title), Q(text));
  --insideCore_;
}

Answer QtHost::Ask(const std::string& text, const std::string& title, bool withCancel) {
  auto buttons = QMessageBox::Yes | QMessageBox::No;
  if (withCancel) buttons |= QMessageBox::Cancel;
  ++insideCore_;
  const auto answer = QMessageBox::question(window_, Q(title), Q(text), buttons);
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

bool QtHost::StartProgram(const std::string& program, const std::vector<std::string>& args) {
  QStringList list;
  for (const auto& a : args) list << Q(a);
  return QProcess::startDetached(Q(program), list);
}

bool QtHost::OpenDocument(const std::string& pathOrUrl) {
  const QString s = Q(pathOrUrl);
  const QUrl url = s.contains(QStringLiteral("://")) ? QUrl(s) : QUrl::fromLocalFile(s);
  return QDesktopServices::openUrl(url);
}

bool QtHost::IsPanelShown(std::string_view name) const {
  auto it = panels_.find(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
  return it != panels_.end() && it->second && it->second->isVisible();
}

}  // namespace korva
