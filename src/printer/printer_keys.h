// The printer keys that the key dispatch calls: PRT, ADV, LIST, and the keyboard trace
// (the key about to run and the completed operand instruction).
#pragma once

namespace korva {

class Korva;

// PRT: x on the paper and into the print file.
void PrintDisplayValue(Korva& k);
// ADV: an empty line on the paper and into the print file.
void PaperAdvanceKey(Korva& k);
// LIST: the program listing from the pointer, with INV the data registers from |x|.
void ListProgramOrRegisters(Korva& k);
// The keyboard trace, when the TRACE switch and the keyboard trace are both on: the key
// about to run (KeyCode), and the operand instruction just completed (TraceLine).
void PrintTraceKey(Korva& k);
void PrintTraceResult(Korva& k);

}  // namespace korva
