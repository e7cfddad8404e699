// When the window's events run while the core is busy. A run asks a few times per step;
// letting events run every couple of milliseconds is enough for R/S, the blink and the
// frame timer to act, and keeps runs fast.
//
// Asking reads a flag and no clock, so it costs next to nothing however often it is asked.
// A small thread raises the flag one interval after events last ran, then sleeps until they
// run again: the flag follows time, not asks, so a slow step (a pause, a prompt shown, the
// listing's pace) never makes events wait for more asks, and an idle calculator wakes
// nothing. The waits and the run's poll share the pace, so a step that waits does not
// double the events run.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <thread>

namespace korva {

class EventPace {
 public:
  // Events are due at once, then one interval after each time they ran.
  explicit EventPace(std::chrono::milliseconds interval);
  ~EventPace();
  EventPace(const EventPace&) = delete;
  EventPace& operator=(const EventPace&) = delete;

  // For an ask that runs events with user input held (a wait, a repaint): whether events
  // run now.
  bool RepaintDue() {
    if (!due_.load(std::memory_order_relaxed)) return false;
    inputHeld_ = true;
    Take();
    return true;
  }

  // For the run's poll, which lets user input in: whether events run now. A step asks more
  // often than the run polls (a number's end, a counter's test, a wait), so most times
  // events come due, the step's own ask meets them and holds input; the poll at the step's
  // end then lets in what was held. An R/S waits for the next events due and the rest of
  // one step, never for the times the poll happens to come first.
  bool InputDue() {
    const bool due = due_.load(std::memory_order_relaxed);
    if (!due && !inputHeld_) return false;
    inputHeld_ = false;
    if (due) Take();
    return true;
  }

 private:
  void Take();
  void Pace(std::stop_token stop);

  const std::chrono::milliseconds interval_;
  // Raised by the pacer; lowered by the asker when events run.
  std::atomic<bool> due_{true};
  // Events ran with user input held since input was last let in (the asker's thread only).
  bool inputHeld_ = false;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  // Last: started once everything it uses exists, stopped and joined before any goes.
  std::jthread pacer_;
};

}  // namespace korva
