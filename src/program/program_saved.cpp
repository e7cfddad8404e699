#include "program/program_saved.h"

#include "core/korva.h"
#include "program/program_keys.h"
#include "program/partition.h"
#include "program/program_memory.h"

namespace korva {

ProgramSaved SaveProgramState(const Korva& k) { return k.program; }

void RestoreProgramState(Korva& k, const ProgramSaved& saved) {
  ProgramState& p = k.program;
  static_cast<ProgramSaved&>(p) = saved;
  // A partition of the other model would let OP 17 move room that this model lacks.
  NormalisePartition(p.partition);
  p.cache.ProgramChanged();
  p.area.UserLastStep = 0;
  FindLastUsedStep(k);
  SelectProgramBounds(k, false);
  ClearReturnStack(k);
  // The register panel shows the flags.
  k.changes.Touch(View::Registers);
  if (p.listing.Prog.Visible) {
    FillProgramListing(k);
  } else {
    k.changes.Touch(View::Listing);
  }
}

}  // namespace korva
