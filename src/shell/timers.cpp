#include "shell/timers.h"

#include "machine/calculator_error.h"
#include "core/korva.h"

namespace korva {

void OnTimerTick(Korva& k, TimerId id) {
  switch (id) {
    case TimerId::Timer1:
      BlinkTick(k);
      k.changes.Touch(View::Display);
      break;
    case TimerId::EcranWait:
      // The wait window's animation.
      break;
  }
}

}  // namespace korva
