// The step space of program memory and the texts its steps hold, as the instruction set
// reads them.
//
// Steps 0..999 are user memory, 1000..1999 the library-module program that is current,
// 2000 is unused and 2001..2004 hold a scratch copy of the steps after a PGM run inside a
// module program.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace korva {

inline constexpr int kProgramSteps = 2005;      // steps 0..2004
inline constexpr int kUserSteps = 1000;         // steps 0..999, the only ones with comments
inline constexpr int kModuleFirstStep = 1000;
inline constexpr int kModuleLastStep = 1999;
inline constexpr int kScratchFirstStep = 2001;  // 2001..2004
inline constexpr int kLastStep = kProgramSteps - 1;

// The code and mnemonic of a cleared step.
inline constexpr std::string_view kEmptyStepCode = "0 ";
inline constexpr std::string_view kBlankMnemonic = "   ";

// The first `width` characters (not bytes) of a UTF-8 text, padded on the right with blanks
// to exactly `width` characters.
std::string FixedText(std::string_view text, std::size_t width);
// True for a text that is a number once trimmed: digits with an optional sign and an
// optional decimal point ("05", "27", "-3", "1.5"); false for blanks and letter codes.
bool IsNumberText(std::string_view text);

// A stored step code as the listing and the learn display write it: without its blanks,
// "00" for a blank code, and a "0" before a code of one character ("5 " is "05").
std::string StepCodeColumn(std::string_view stored);

// True for step numbers that index program memory.
constexpr bool IsProgramStep(int step) { return step >= 0 && step < kProgramSteps; }

}  // namespace korva
