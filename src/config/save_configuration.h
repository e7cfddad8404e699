// Writing every setting back at exit, and tidying the ini file afterwards.
#pragma once

#include <string>

namespace korva {

class Korva;

// Writes back every setting the load reads, in a fixed order of sections (the layout of a
// new ini file): the variables that hold a setting give its value, the others the text
// the load read. Removes the temporary folder when its mode asks for it. Reports nothing
// beyond the first failed write of the run; the program closes in every case.
void SaveConfiguration(Korva& k);

// Mode Temporary: deletes from <DataFolder>/TempDir the files that unpacking korva.img
// puts there, then the folder when nothing else is left in it. Nothing in any other mode,
// nor when the temporary folder is anywhere else or not a folder of its own (a link).
void RemoveTemporaryFolder(Korva& k);

// Where a window of that size starts (top or left) so that the settings keep it on a
// screen of that size: moved back when it ends past the screen's far edge, never before 0.
int KeptOnScreen(int start, int size, int screen);

// Rewrites the ini store (IniFilePath) in its tidy form (TidyIniText in config/ini_file.h)
// with one whole write beside it, and deletes from the key store the values of the
// obsolete keys it drops. Nothing when the store is no ini file or cannot be read.
void CompactIniFile(Korva& k);

}  // namespace korva
