// What the build fixes of the program: its version date and the update server.
#pragma once

#include <string_view>

namespace korva {

// The program's version date, "yyyy.mm.dd": the version label shows it and the update
// check sends it.
std::string_view VersionDate();

// The host name of the update server ("" when the build names none: then there is no
// update page to open).
std::string_view UpdateServerHost();

}  // namespace korva
