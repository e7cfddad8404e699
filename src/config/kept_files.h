// The files the program keeps its own state in (the continuous memory, korva.ini, the key
// store, a theme or skin the user changed): one that is there but cannot be read or
// understood is never written over. It is moved aside under a name of its own, the program
// goes on without it, and the user is told once, at start, which file it was and where it
// now is.
#pragma once

#include <string>

#include "base/file_io.h"

namespace korva {

class Korva;

// Moves the file at `path` aside (KeepFileAside) and notes it for the start's notice.
// False when it could not be moved (it is then still there, and noted so).
bool KeepStateFileAside(Korva& k, const std::string& path, StateFileProblem why);

// Looks at the settings files before anything reads them: korva.ini of the data folder (or,
// without one, of the per-user config folder) and the key store. One that is there but
// cannot be read, or holds no text (NUL bytes), is kept aside; an empty korva.ini takes the
// place of the one kept aside, so the settings stay where they were kept.
void KeepUnreadableSettingsAside(Korva& k);

// What the start says about the files kept aside since it began; "" when there are none.
std::string KeptAsideNotice(const Korva& k);

}  // namespace korva
