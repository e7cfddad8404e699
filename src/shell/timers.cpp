#include "shell/timers.h"

#include "shell/korva.h"

namespace korva {

void OnTimerTick(Korva& k, TimerId id) {
  switch (id) {
    case TimerId::Timer1:
      // The error blink of the display.
      break;
    case TimerId::EcranWait:
      // The wait window's animation.
      break;
  }
  (void)k;
}

}  // namespace korva
