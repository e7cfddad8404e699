// The calls that program memory makes into other subsystems.
//
// Each is one line in program_links.cpp, so that the routines of the calculator machine,
// the program files, the shell and the documentation are reached from one place. Where a
// routine is not in place yet, the body does the part of it that this subsystem's callers
// rely on (noted there).
#pragma once

namespace korva {

class Korva;

namespace program_links {

// Leaves a current library-module program and restores the user pointer.
void LeaveModuleProgram(Korva& k);
// t := 0, and the register panel's t label shows "0".
void ClearTRegister(Korva& k);
// Empties the program file name, sets the window title without a file and resets the
// program documentation panel.
void ForgetProgramFile(Korva& k);
// The window title made again from the entry mode, the partition and the program file.
void RebuildMainWindowTitle(Korva& k);
// Redraws x and ends number entry.
void RedisplayX(Korva& k);

}  // namespace program_links
}  // namespace korva
