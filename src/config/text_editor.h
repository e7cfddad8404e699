// The program that opens the user's text files: the one the user chose, else the desktop's.
#pragma once

#include <string>
#include <string_view>

namespace korva {

class Korva;

// The editor used when none is chosen: the desktop's opener, which hands a text file to the
// user's own text editor. It is a fixed system program, as the system's Notepad is on the
// desktop the settings come from, and its folder is where the editor chooser starts.
inline constexpr std::string_view kDefaultTextEditor = "/usr/bin/xdg-open";
inline constexpr std::string_view kDefaultTextEditorFolder = "/usr/bin";

// The image editor used when none is chosen: GIMP, the desktop's usual picture editor,
// found on the PATH when it is started.
inline constexpr std::string_view kDefaultImageEditor = "gimp";
// The help generator's name in the program folder.
inline constexpr std::string_view kHelpGeneratorName = "Morlith";

// The editor in force: [Programmes] HLPEditor trimmed, or kDefaultTextEditor when it holds
// fewer than 2 characters (a single character names no program).
std::string TextEditorInForce(Korva& k);

}  // namespace korva
