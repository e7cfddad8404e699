// Timer ticks delivered back from the host into the calculator.
#pragma once

#include "core/host.h"

namespace korva {

class Korva;

// Called by the host each time a timer started with Host::StartTimer fires.
void OnTimerTick(Korva& k, TimerId id);

}  // namespace korva
