// The interpreter: a run of the stored program from the program pointer, one step after
// another, until it ends or is stopped.
//
// A run is a nested call on the one thread. After every step but a text step it lets the
// window system process pending events, so that R/S (the only key a run accepts) and the
// blink timer act: R/S clears ProgramRunning, and the loop stops before the next step.
//
// A run ends normally at an R/S step, past the last used step of user memory, at RTN with
// an empty return stack and after LDP (the pointer after the last step executed, x shown,
// a latched error reported); it ends waiting for a key after OP 56 and KEY; it stops at
// R/S, at an error with flag 8 on, at INP and at a missing label.
#pragma once

namespace korva {

class Korva;
struct Instruction;

// How a run was started: by R/S (or the resumption after a key wait), or as a subroutine
// call from the keyboard (SBR, a user key).
enum class RunStart { RunStop, Call };

// Runs from ProgramPointer until a stop. Precondition: ProgramRunning is set. Returns when
// the run has ended. A pointer past the area's last step is the calculator error, except
// for a call that starts just after it (a label named by the program's last step), which
// ends at once as any run that passes the last step.
void RunProgram(Korva& k, RunStart start = RunStart::RunStop);

// An operator of the Operator family, from a key or a step: with INV on (and always for
// MOD) its INV form, which switches INV off.
void ApplyOperatorInstruction(Korva& k, const Instruction& i);

}  // namespace korva
