// A step of a longer sequence (loading the settings, filling a panel) whose failure is
// skipped: the step leaves what it did not reach as it was and the next one runs.
#pragma once

namespace korva {

template <class Step>
void Guarded(Step&& step) {
  try {
    step();
  } catch (...) {
  }
}

}  // namespace korva
