#include "platform/quit_signals.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <QTimer>
#include <csignal>

namespace korva {

namespace {

constexpr int kQuitSignals[] = {SIGTERM, SIGHUP, SIGINT};

// The write end of the wake-up pair: a signal handler may do no more than write to it.
volatile std::sig_atomic_t wakeFd = -1;

// How often a quit goes on closing what stands in the way of the main window's close.
constexpr int kQuitRetryMs = 50;

// Closes the modal windows that are open, the innermost first, as their Cancel would: each
// one's loop then returns to the command that opened it.
void CloseModalWindows() {
  for (int depth = 0; depth < 32; ++depth) {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
      dialog->reject();
    } else {
      modal->close();
    }
    if (QApplication::activeModalWidget() == modal) return;  // it would not close
  }
}

extern "C" void OnQuitSignal(int) {
  const int fd = wakeFd;
  if (fd < 0) return;
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = ::write(fd, &byte, 1);
}

}  // namespace

QuitSignals::QuitSignals() {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, fds_) != 0) {
    fds_[0] = fds_[1] = -1;
    return;
  }
  wakeFd = fds_[1];
  notifier_ = new QSocketNotifier(fds_[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &QuitSignals::Received);
  struct sigaction sa {};
  sa.sa_handler = OnQuitSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  for (const int s : kQuitSignals) ::sigaction(s, &sa, nullptr);
}

QuitSignals::~QuitSignals() {
  if (fds_[1] < 0) return;
  struct sigaction sa {};
  sa.sa_handler = SIG_DFL;
  sigemptyset(&sa.sa_mask);
  for (const int s : kQuitSignals) ::sigaction(s, &sa, nullptr);
  wakeFd = -1;
  ::close(fds_[0]);
  ::close(fds_[1]);
}

void QuitSignals::Received() {
  char bytes[16];
  while (::read(fds_[0], bytes, sizeof bytes) > 0) {
  }
  // Closing the window is the normal exit: while the core is busy it stops the run and
  // closes once idle; the program then ends and cleans up as after any close. A modal
  // window open (a message, a chooser, a file dialog) is closed first, and so is any that
  // the command it returns to opens next, until the main window has closed.
  requested_ = true;
  if (!window_) {
    QCoreApplication::quit();
    return;
  }
  CloseModalWindows();
  window_->close();
  if (window_ && window_->isVisible() && !retry_) {
    retry_ = new QTimer(this);
    connect(retry_, &QTimer::timeout, this, [this] {
      if (!window_ || !window_->isVisible()) {
        retry_->stop();
        return;
      }
      CloseModalWindows();
      window_->close();
    });
    retry_->start(kQuitRetryMs);
  }
}

}  // namespace korva
