// The state of the calculator machine of one calculator.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "machine/display_controls.h"

namespace korva {

// The value that x takes on a calculator error.
inline constexpr double kErrorValue = 9.9999999E99;

// Where the ENG lamp stands: lit in the ENG form of the scientific display, parked (and
// hidden) otherwise.
inline constexpr int kLumEeEngTop = 3030;
inline constexpr int kLumEeParkedTop = 3340;

// What the machine reads of a program run. The run loop, the trace and the library
// programs own these conditions and set them; the display and the error path read them.
// (The ten user flags are the program's saved state: k.program.CalculatorFlags.)
struct RunConditions {
  bool ProgramRunning = false;
  bool TraceOn = false;            // the printer's TRACE switch
  bool SingleStepActive = false;   // the single-step panel is answering
  bool InModuleProgram = false;    // a library-module program is current (always AOS)
};

// How numbers and operations are keyed: algebraic with pending operations, or RPN with
// the stack.
enum class EntryMode : unsigned char { Aos, Rpn };

// The mode as the settings and the skins write it, and back: "RPN" is RPN, anything else
// AOS.
constexpr const char* EntryModeName(EntryMode mode) { return mode == EntryMode::Rpn ? "RPN" : "AOS"; }
constexpr EntryMode EntryModeFromName(std::string_view name) {
  return name == "RPN" ? EntryMode::Rpn : EntryMode::Aos;
}

// The number of data registers, 0..999.
inline constexpr int kDataRegisters = 1000;

// Controls outside the display that show the entry mode: the pop-up menu item mnu(17) whose
// caption names the mode, and on the register panel the labels NumReg(10) and NumReg(11) of
// x and t (Y in RPN) and the two cycle buttons ChgRPN(0..1) of the stack.
inline Control ControlWith(std::string caption, bool visible = true) {
  Control c;
  c.Caption = std::move(caption);
  c.Visible = visible;
  return c;
}

struct EntryModeControls {
  Control mnu17 = ControlWith("Convention langage AOS [ALT W]");
  Control NumReg10 = ControlWith("X");
  Control NumReg11 = ControlWith("T");
  std::array<Control, 2> ChgRPN{ControlWith("", false), ControlWith("", false)};
  // In RPN, the stack register (0 X, 1 Y, 2 Z, 3 T) of NumReg(10); NumReg(11) shows the next.
  int StackPairFirst = 0;
  bool operator==(const EntryModeControls&) const = default;
};

// The operators that wait in algebraic entry, by the signs that name them ("+", "-", "*",
// "/", kOpModulo, "^", kOpRoot: AosOperatorSign in machine/aos.h).
enum class AosOperator : unsigned char { Add, Subtract, Multiply, Divide, Modulo, Power, Root };

// A left operand with its operator, waiting for the right one. The operand is x as its
// text reads back (15 significant digits).
struct PendingOperation {
  double operand = 0;
  AosOperator op = AosOperator::Add;
  bool operator==(const PendingOperation&) const = default;
};

// The angle unit of the trigonometric functions, in the order of its lamps DEG, RAD, GRD.
enum class AngleUnit : unsigned char { Degrees, Radians, Grads };

// The bytes a raw register image can take: 16 characters of UTF-8, up to four bytes each
// (a text step's code may hold any character).
inline constexpr std::size_t kRawImageBytes = 64;

// A data register: the value its 16-character image reads back as, and the one fact of the
// image that the value cannot give: the negative sign of an exponent 00, which a value from
// 1 up to 10 had when it was written with a fraction (1.00000000000001 keeps it, 1 does not).
//
// When the memory partition packs program steps into the register, the register keeps the
// 16 characters it was given as they are (step codes, blanks, letters), in raw, and the value
// is what those characters read as. Writing a number sets rawBytes to 0 and leaves the bytes
// of raw unread, so that the numeric path stays two stores and a byte.
struct DataRegister {
  double value = 0;
  bool exponentNegative = false;
  unsigned char rawBytes = 0;  // bytes of raw in use; 0: the register holds a number
  std::array<char, kRawImageBytes> raw{};

  bool HoldsRawImage() const { return rawBytes != 0; }
  std::string_view RawImage() const { return {raw.data(), rawBytes}; }
  bool operator==(const DataRegister& o) const {
    return value == o.value && exponentNegative == o.exponentNegative && RawImage() == o.RawImage();
  }
};

// What the machine keeps from one run of the program to the next (SaveMachineState,
// machine/machine_memory.h): the registers, the stack and the modes. The user flags
// belong to the program's saved state (ProgramSaved).
struct MachineSaved {
  // Working registers.
  double XRegister = 0;
  double TRegister = 0;

  // Display format and modes.
  int FixDigits = 99;              // 0..8 decimals shown, 99 floating
  bool EeMode = false;             // the scientific display is on (EE or ENG)
  bool EngOn = false;              // ENG: the exponent goes by threes (the ENG lamp is lit)
  AngleUnit Angle = AngleUnit::Degrees;
  EntryMode CalcMode = EntryMode::Aos;

  // RPN stack: X, Y, Z, T, the roll's scratch cell, LASTX; each value as its text reads
  // back (15 significant digits).
  std::array<double, 6> PileRPN{};

  // The data registers; read and written through MapRegisterIndex, ReadDataRegister and
  // WriteDataRegister, and shown as 16-character images (13 mantissa digits, 2 exponent
  // digits, a sign digit) by DataRegisterImage (machine/registers.h).
  std::array<DataRegister, kDataRegisters> DataRegisters{};
  // Added to every register number before it becomes an index (OP 53 sets it).
  int RegisterOffset = 0;
  // The hierarchy registers H0..H9 (HIR).
  std::array<double, 10> HirRegisters{};
};

// Where the point of the display stands and the digits of the last fixed display. A result
// of an untraced run draws nothing: it is only noted (Owe), and its point and digits are
// worked out from it when they are first read (machine/display.cpp), with the same outcome
// as if they had been worked out at once.
class ShownNumber {
 public:
  // The cell after which the point stands, -1..9; 99 none.
  int DecimalPointPosition() const {
    if (pointOwed_) Settle();
    return point_;
  }
  void SetDecimalPointPosition(int position) {
    pointOwed_ = false;
    point_ = position;
  }
  // The digits of the last fixed display (also the working text of x<>t).
  const std::string& FormattedNumber() const {
    if (digitsOwed_) Settle();
    return digits_;
  }
  void SetFormattedNumber(std::string digits) {
    digitsOwed_ = false;
    digits_ = std::move(digits);
  }
  // The fixed display of `value` with `fixDecimals` (0..8, -1 floating), not drawn.
  void Owe(double value, int fixDecimals) {
    pointOwed_ = digitsOwed_ = true;
    owedValue_ = value;
    owedFix_ = fixDecimals;
  }

 private:
  void Settle() const;

  mutable int point_ = 99;
  mutable std::string digits_;
  mutable bool pointOwed_ = false;
  mutable bool digitsOwed_ = false;
  double owedValue_ = 0;
  int owedFix_ = -1;
};

// The saved state and what is only shown or lasts one session: the display's controls,
// the number being keyed, INV, the pending operations.
struct MachineState : MachineSaved {
  MachineState();

  DisplayControls display;

  // INV pressed and not yet used (InvPending, SetInv in machine/number_entry.h).
  bool Inv = false;

  // The number being keyed.
  std::string EntryDigits = "0";  // digits keyed, no sign or separator (exponent digits in EE)
  double EntryValue = 0;          // those digits as a whole number
  bool EntryFull = false;         // ten mantissa characters keyed: further digits ignored
  bool EntryTerminated = true;    // a result is shown: the next digit starts a new number
  bool ExponentEntry = false;     // digits go to the exponent
  bool DisplayNegative = false;   // the minus image shows for the mantissa
  bool ExponentNegative = false;  // the exponent being keyed or shown is negative

  // The display as last drawn.
  double SciMantissa = 0;          // mantissa of the entry with exponent
  int SciExponent = 0;             // its exponent, signed
  std::string ScientificText;      // the last scientific display as text ("-2.25E-03")
  ShownNumber shown;               // the point and the digits of the display
  bool LedShowsText = false;       // letters put on the display by an instruction
  bool LedTextHeld = false;        // those letters must stay: the point is not brought back
  bool DisplayWhileRunning = false;  // the display is redrawn during an untraced run
  bool ScientificLayout = false;   // the cells stand in the scientific layout

  // The error latched during a run with flag 8 off.
  bool RunErrorPending = false;

  // The generator of OP 51's numbers: seeded once, at the first draw of the session, then
  // stepped on every draw, so that a fast loop draws a new number each time.
  struct RandomGenerator {
    bool seeded = false;
    std::uint64_t state = 0;
  } OpRandom;

  // AOS: the pending operations by parenthesis level, lowest first (2 + 3 * gives 2 +,
  // 3 *); in RPN ParenLevelOrNoLift is the no-lift flag.
  std::array<std::vector<PendingOperation>, 8> Pile{};
  int ParenLevelOrNoLift = 0;

  EntryModeControls entryControls;

  // The last operand instruction as the trace prints it ("STO 05", "OP  17").
  std::string TraceLine;

  RunConditions run;
};

}  // namespace korva
