#include "program/run_state.h"

#include "shell/korva.h"

namespace korva {

void ClearReturnStack(Korva& k) {
  k.program.returns = ReturnStack{};
}

}  // namespace korva
