// The signals by which the system asks the program to end (SIGTERM from `kill` or a
// shutdown, SIGHUP at logout, SIGINT from a terminal): each closes the modal windows that
// are open, then the main window, so the program ends by its normal exit at once (a run
// stops first, the temporary folder goes).
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

class QSocketNotifier;
class QTimer;

namespace korva {

class QuitSignals final : public QObject {
  Q_OBJECT
 public:
  // Installs the handlers for as long as this object lives.
  QuitSignals();
  ~QuitSignals() override;

  // The window that a signal closes; before there is one, a signal is only noted.
  void SetWindow(QWidget* window) { window_ = window; }
  // Whether a signal came while there was no window (during start-up, say): the program
  // should then end without showing one.
  bool Requested() const { return requested_; }

  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

 private:
  // Runs in the event loop, never in the signal handler, which only wakes it.
  void Received();

  QPointer<QWidget> window_;
  bool requested_ = false;
  int fds_[2] = {-1, -1};
  QSocketNotifier* notifier_ = nullptr;
  // Closes again, while the main window is still waiting for the core or a modal window.
  QTimer* retry_ = nullptr;
};

}  // namespace korva
