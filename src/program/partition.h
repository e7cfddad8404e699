// The memory partition: how much of the shared memory holds program steps and how much data
// registers, for the TI-58 (480 steps) or the TI-59 (960 steps), and the extended partition
// of Korva's own (steps 0..989 beside registers 0..999, nothing shared), which is the one in
// force after start-up.
//
// In a calculator partition eight steps take the room of one register: register r overlays
// steps base..base + 7 with base = 472 - 8r (TI-58) or 952 - 8r (TI-59), so register 0 lies
// over the last eight steps. The register's 16 image characters hold the steps' codes in
// pairs, highest step first. OP 17 (OpChangePartition, instructions/op_handlers.h) moves
// that shared room between steps and registers; OP 16 (OpShowPartition) shows the partition
// as x, 239.29 for the last step 239 and the last register 29.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korva {

class Korva;
struct Partition;

// The row of the OP 17 table that the current partition is for the current model: 0..6 on
// a TI-58, 0..12 on a TI-59; the extended partition is 7 on a TI-58 and 13 on a TI-59.
int PartitionIndex(const Korva& k);

// One row of the OP 17 table: the x that chooses it and the partition it gives.
struct PartitionRow {
  int x;
  int lastStep;
  int lastRegister;
};
// The OP 17 table of a model ("8" the TI-58, any other the TI-59): its rows 0..6 or 0..12,
// then the extended partition (x = 13), which both models offer.
std::vector<PartitionRow> PartitionTableRows(std::string_view calculatorModel);

// Brings a partition that the continuous memory or the settings gave into its model's
// table: a model other than "8" becomes "9"; a partition of the other model becomes the one
// that the model switch of OP 17 (x = 58 or 59) gives it; a pair in neither table becomes
// the extended partition. Partitions of the model's table are left as they are.
void NormalisePartition(Partition& partition);

// Unpacks register index r into the eight steps it overlays and clears it (its image
// becomes "0" padded with blanks). False, and nothing written, for a register outside the
// model's shared memory (0..59 on a TI-58, 0..119 on a TI-59).
bool PartitionRegisterToSteps(Korva& k, int r);
// Packs steps base..base + 7 into the register they overlay, as its raw image: a code of
// one character gains a "0" in front ("5 " gives "05"), any other code is taken as stored.
// False, and nothing written, when the steps are not inside the model's memory.
bool PartitionStepsToRegister(Korva& k, int base);

// The partition part of the window title: " [239.29]" on a TI-58, " [TI59 - 479.59]" on a
// TI-59; in the extended partition " [TI59]" on a TI-59 and nothing on a TI-58.
std::string PartitionTitleSuffix(const Korva& k);
// "8" or "9": the model whose table holds the current partition, else (the extended
// partition) the calculator model.
std::string_view ModelForPartition(const Korva& k);

}  // namespace korva
