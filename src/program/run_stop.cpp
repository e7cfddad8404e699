#include "program/run_stop.h"

#include "program/program_keys.h"
#include "program/run_state.h"
#include "core/korva.h"

namespace korva {

void StopRunOnError(Korva& k) {
  k.machine.run.ProgramRunning = false;
  // Outside learn mode the listing goes away with the run, as at a run's end.
  if (!k.keyboard.LrnMode) {
    ProgramListing& listing = k.program.listing;
    listing.Prog.Visible = false;
    listing.PicProg.Visible = false;
    k.changes.Touch(View::Listing);
  }
  ClearReturnStack(k);
}

void RefreshRegisterPanel(Korva& k) {
  ShowRegisterPanel(k);
  FillProgramListing(k);
}

}  // namespace korva
