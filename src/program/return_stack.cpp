#include "program/run_state.h"

#include "core/korva.h"

namespace korva {

void ClearReturnStack(Korva& k) {
  // In place: every run started from the keyboard clears it, and a new stack would make and
  // drop four hundred texts.
  ReturnStack& r = k.program.returns;
  r.ReturnSteps.fill(0);
  for (std::string& number : r.ReturnProgramNumbers) number.assign("00");
  for (std::string& kind : r.ReturnKinds) kind.assign(" ");
  r.ReturnStackTop = 0;
}

bool PushReturnAddress(Korva& k, int returnStep) {
  ReturnStack& r = k.program.returns;
  if (r.ReturnStackTop >= kReturnStackEntries) return false;
  const RunCallState& call = k.program.call;
  const auto top = static_cast<std::size_t>(++r.ReturnStackTop);
  r.ReturnSteps[top] = returnStep;
  r.ReturnProgramNumbers[top] = call.RunningProgramNumber;
  // The return reloads the caller by this kind: a library program records its own, not the
  // kind of the program it calls (ReturnKind is that of the last load).
  if (call.RunningProgramNumber != "00" && call.RunningProgramKind != ' ') {
    r.ReturnKinds[top].assign(1, call.RunningProgramKind);
  } else {
    r.ReturnKinds[top] = call.ReturnKind;
  }
  // A call made in the module area while it holds a copy of user memory returns to the same
  // place in user memory.
  if (call.ReturnKind == "P" && call.RunningProgramNumber == "00" && returnStep > 1000) {
    r.ReturnSteps[top] = returnStep - 1000;
    r.ReturnKinds[top] = "F";
  }
  return true;
}

void PopReturnAddress(Korva& k) {
  ReturnStack& r = k.program.returns;
  if (r.ReturnStackTop < 1) return;
  const auto top = static_cast<std::size_t>(r.ReturnStackTop);
  r.ReturnSteps[top] = 0;
  r.ReturnProgramNumbers[top] = "00";
  r.ReturnKinds[top] = " ";
  --r.ReturnStackTop;
}

}  // namespace korva
