#include "platform/event_pace.h"

#include <signal.h>

namespace korva {

EventPace::EventPace(std::chrono::milliseconds interval) : interval_(interval) {
  // The pacer starts with every signal blocked, so a quit signal always reaches the
  // window's thread.
  sigset_t all;
  sigset_t before;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &before);
  pacer_ = std::jthread([this](std::stop_token stop) { Pace(stop); });
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

EventPace::~EventPace() = default;

void EventPace::Take() {
  {
    std::lock_guard lock(mutex_);
    due_.store(false, std::memory_order_relaxed);
  }
  wake_.notify_one();
}

// The pacer waits until the events due have run, lets the interval pass and raises the
// flag again. An idle calculator leaves the flag raised, so the pacer sleeps untimed until
// the core asks again.
void EventPace::Pace(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  for (;;) {
    if (!wake_.wait(lock, stop, [this] { return !due_.load(std::memory_order_relaxed); })) return;
    if (wake_.wait_for(lock, stop, interval_, [&stop] { return stop.stop_requested(); })) return;
    due_.store(true, std::memory_order_relaxed);
  }
}

}  // namespace korva
