/*
 * Routes each timer tick to its handler; a blink tick also marks the display view changed so that
 * it is drawn again.
 */
#include "shell/timers.h"

#include "machine/calculator_error.h"
#include "shell/wait_window.h"
#include "core/korva.h"

namespace korva {

void OnTimerTick(Korva& k, TimerId id) {
  switch (id) {
    case TimerId::Timer1:
      BlinkTick(k);
      k.changes.Touch(View::Display);
      break;
    case TimerId::EcranWait:
      WaitWindowTick(k);
      break;
  }
}

}  // namespace korva
