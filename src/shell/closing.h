// Closing the main window while the calculator is busy.
#pragma once

namespace korva {

class Korva;

// The user closes the window while the core is in the middle of something (a run, or a
// wait inside a key): a running program stops as R/S stops it, and a printout in progress
// with it; the window closes once the core has returned, and the program then ends by
// its normal exit (FormUnload).
void StopRunForClose(Korva& k);

}  // namespace korva
