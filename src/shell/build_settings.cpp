#include "shell/build_settings.h"

// The build passes both to this file alone (CMake: KORVA_VERSION_DATE, KORVA_UPDATE_HOST),
// so that changing them compiles nothing else.
#ifndef KORVA_VERSION_DATE
#define KORVA_VERSION_DATE "0000.00.00"
#endif
#ifndef KORVA_UPDATE_HOST
#define KORVA_UPDATE_HOST ""
#endif

namespace korva {

std::string_view VersionDate() { return KORVA_VERSION_DATE; }

std::string_view UpdateServerHost() { return KORVA_UPDATE_HOST; }

}  // namespace korva
