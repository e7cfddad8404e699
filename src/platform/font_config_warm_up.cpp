#include "platform/font_config_warm_up.h"

#include <fontconfig/fontconfig.h>

namespace korva {

// FcInit builds the default configuration once and sets it with an atomic exchange, so a
// Qt that asked at the same time would only wait or build its own; Wait keeps even that
// from happening.
FontConfigWarmUp::FontConfigWarmUp() : reader_([] { FcInit(); }) {}

FontConfigWarmUp::~FontConfigWarmUp() { Wait(); }

void FontConfigWarmUp::Wait() {
  if (reader_.joinable()) reader_.join();
}

}  // namespace korva
