// Opening and closing steps in learn mode.
//
// INS opens an empty step at the pointer and DEL removes the pointer's step; the steps behind
// move one up or down, each with its code, mnemonic and comment. Before anything moves,
// every three-digit branch address that points past the pointer is corrected by one, so
// that the program's jumps keep reaching the same instructions. Branches to labels are left
// as they are, and nothing is written above the partition's last step.
//
// InsertStepKey and DeleteStepKey are the key handlers of INS and DEL (instructions/handlers.h).
#pragma once

namespace korva {

class Korva;

// Corrects by `delta` (+1 before an insertion, -1 before a deletion) every absolute address
// of a GTO, SBR, test, DSZ, IFF, CAS or CA* whose target lies beyond the pointer, as the
// branch list (AnalyzeProgramBranches) finds them in the area shown and edited. Both
// address steps (the hundreds digit, then the last two) get code and mnemonic written as
// two digits ("01" and "24" for 124). An address that would leave the three digits, or
// whose steps lie above the partition, is left alone.
void ShiftBranchAddresses(Korva& k, int delta);

}  // namespace korva
