// Operands typed into the prompt on Indicateur3: each character goes to the first "_" when
// the instruction's kind of operand takes it (digits for registers, digits or a label text
// for addresses, "I" for the indirect form of FIX, STF and the tests), and the completed
// caption is read back and run through the operand executor at once.
#pragma once

namespace korva {

class Korva;

// One character (upper case, ASCII) or Backspace (8) while Indicateur3 shows a prompt.
void TypedOperandCharacter(Korva& k, int c);

// Runs the instruction a caption of more than three characters without "_" spells ("STO
// 12", "GTO SIN", "IFF 3 ADV"); a caption that spells no operand instruction goes to the
// key test of the typed mnemonics by its first three characters.
void ExecuteTypedCaption(Korva& k);

}  // namespace korva
