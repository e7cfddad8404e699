// The state of the calculator machine of one calculator.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "machine/display_controls.h"
#include "machine/led_glyphs.h"

namespace korva {

// The value that x takes on a calculator error.
inline constexpr double kErrorValue = 9.9999999E99;

// The ENG lamp's Top tells the ENG form of the scientific display from the plain EE form.
inline constexpr int kLumEeEngTop = 3030;
inline constexpr int kLumEeParkedTop = 3340;

// What the machine reads of a program run. The run loop, the trace and the library
// programs own these conditions and set them; the display and the error path read them.
struct RunConditions {
  bool ProgramRunning = false;
  bool TraceOn = false;            // the printer's TRACE switch
  bool TraceStopOnNop = false;     // a traced run stops at NOP steps
  bool SingleStepActive = false;   // the single-step panel is answering
  bool InModuleProgram = false;    // a library-module program is current (always AOS)
  std::array<int, 10> CalculatorFlags{};  // flag 8 on makes an error stop a run
};

struct MachineState {
  MachineState();

  DisplayControls display;
  LedGlyphState glyphs;

  // Working registers.
  double XRegister = 0;
  double TRegister = 0;

  // The number being keyed.
  std::string EntryDigits = "0";  // digits keyed, no sign or separator (exponent digits in EE)
  double EntryValue = 0;          // those digits as a whole number
  bool EntryFull = false;         // ten mantissa characters keyed: further digits ignored
  bool EntryTerminated = true;    // a result is shown: the next digit starts a new number
  bool ExponentEntry = false;     // digits go to the exponent
  int DecimalPointPosition = 99;  // cell after which the point stands, -1..9; 99 none
  bool DisplayNegative = false;   // the minus image shows for the mantissa
  bool ExponentNegative = false;  // the exponent being keyed or shown is negative

  // Display format.
  int FixDigits = 99;              // 0..8 decimals shown, 99 floating
  int EeMode = 0;                  // -1 while the scientific display is on (EE or ENG)
  double SciMantissa = 0;          // mantissa of the entry with exponent
  int SciExponent = 0;             // its exponent, signed
  std::string ScientificText;      // the last scientific display as text ("-2.25E-03")
  std::string FormattedNumber;     // the digits of the last fixed display
  bool LedShowsText = false;       // letters put on the display by an instruction
  bool LedTextHeld = false;        // those letters must stay: the point is not brought back
  bool DisplayWhileRunning = false;  // the display is redrawn during an untraced run
  bool ScientificLayout = false;   // the cells stand in the scientific layout

  // The error latched during a run with flag 8 off.
  bool RunErrorPending = false;

  // AOS: the pending operations by parenthesis level, alternating operand text and
  // operator ("2", "+", "3", "*"); in RPN the same variable is the no-lift flag.
  std::array<std::vector<std::string>, 8> Pile{};
  int ParenLevelOrNoLift = 0;

  // RPN stack as number texts: X, Y, Z, T, the roll's scratch cell, LASTX.
  std::array<std::string, 6> PileRPN{"0", "0", "0", "0", "0", "0"};

  // Entry mode: "AOS" or "RPN".
  std::string CalcMode = "AOS";

  RunConditions run;
};

}  // namespace korva
