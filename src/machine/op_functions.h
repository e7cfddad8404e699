// The OP functions 00..99: the dispatch that the operand executor calls for "OP n" and
// "OP* n", and the OPs of the machine itself (sign, statistics, flag 7 by the run error,
// register increments, the column indicators, random numbers, the register offset). Each
// routine reads and writes x itself; the executor redisplays x afterwards (except after
// OP 55, 56 and 85, which leave letters on the display) and traps their errors.
//
// The OPs of the printer, the print and alphanumeric registers, the plotter, sounds, the
// date and the printed tables are declared in instructions/op_handlers.h and defined by
// their subsystems. OP 09 and 69 (library modules) belong to the program files; OP 16 and 17
// (the partition) to the program memory.
#pragma once

namespace korva {

class Korva;

// Runs OP n; a number without an OP does nothing. Any failure inside the OP reaches the
// caller as CalculatorError (what the OP changed before it stays changed).
void ExecuteOpFunction(Korva& k, int n);

// x := 1, 0 or -1 by its sign, after the display has been dark for half a Tempo (OP 10).
void OpSignum(Korva& k);
// Statistics on registers 1..6 through the offset (OP 11..15): the population variances (t
// of x, x of y), slope m into t and intercept b (from m as t holds it) into x, the
// correlation coefficient, and the estimates m x + b and (x - b)/m. n = 0, equal x data
// (and for OP 13 equal y data) are calculator errors; OP 11 and 12 write t and x together
// or neither.
void OpVariance(Korva& k);
void OpSlopeIntercept(Korva& k);
void OpCorrelation(Korva& k);
void OpEstimateY(Korva& k);
void OpEstimateX(Korva& k);

// Flag 7 := 1 when no run error is latched (OP 18), when one is (OP 19); else unchanged.
void OpFlag7IfNoError(Korva& k);
void OpFlag7IfError(Korva& k);
// Register r (0..9, through the offset) += 1 (OP 2r) or -= 1 (OP 3r), not cleaned.
void OpIncrementRegister(Korva& k, int r);
void OpDecrementRegister(Korva& k, int r);
// The digit-position labels above the display: CInt(x) over the last cell down to
// CInt(x) - 9 over the first (OP 41); hidden again (OP 42).
void OpShowColumnIndicators(Korva& k);
void OpHideColumnIndicators(Korva& k);

// x := the next number 0 <= x < 1 of the calculator's own generator (OP 51), seeded from
// the host once, at the first draw.
void OpRandomNumber(Korva& k);
// x := RegisterOffset (OP 52); RegisterOffset := x to the nearest whole number, halves to
// even, a calculator error outside -32768..32767 (OP 53). The offset is kept within one turn
// of the partition's registers, its sign kept (100 with 60 registers is 40, -100 is -40), so
// that every register number of the partition maps onto a register of the partition.
void OpShowRegisterOffset(Korva& k);
void OpSetRegisterOffset(Korva& k);

// The printouts chosen by x compared exactly: the flags (0), the print registers (1), the
// HIR registers (2), else the help table (OP 98); the help tables and pictures (OP 99, any
// other x prints nothing).
void OpPrintState(Korva& k);
void OpPrintHelpTable(Korva& k);

}  // namespace korva
