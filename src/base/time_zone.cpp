/*
 * Gives the process a TZ value only when none exists.
 */
#include "base/time_zone.h"

#include <stdlib.h>

namespace korva {

void ReadLocalTimeZoneOnce() {
  if (::getenv("TZ") == nullptr) ::setenv("TZ", ":/etc/localtime", 0);
}

}  // namespace korva
