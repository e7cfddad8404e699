// The instruction set, described once.
//
// One entry per instruction code 0..139 and two for the keyboard's third-layer toggles
// "XX" and "YY": the code, its key-code text, the built-in mnemonic, the key that carries
// it (row, column, layer), the operand it takes, its merged indirect form, its family, the
// flags its callers read, and the handlers of the key and of the program step. Learn mode,
// step decoding, the labels, the keyboard dispatch, the prompts and the run loop read this
// table; nothing else lists codes or handlers.
//
// Instruction codes 0..99 are the calculator's key codes (row and column of the key, the
// digits 0..9, the merged indirect forms); 100..139 are the program's own instructions,
// written "1A".."1Y" (100..124), "2A".."2I" (126..134), "3A".."3E" (135..139). Code 125
// has no key and a blank mnemonic.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "instructions/handlers.h"
#include "instructions/operator_signs.h"

namespace korva {

inline constexpr int kInstructionCodes = 140;
// The two keyboard-only codes follow the instruction codes.
inline constexpr int kThirdLayerToggleCode = 140;  // "XX"
inline constexpr int kThirdLayerSwitchCode = 141;  // "YY"
inline constexpr int kTableEntries = 142;
inline constexpr int kNoCode = -1;

// What follows an instruction as its operand, as its prompt asks for it.
enum class Operand : std::uint8_t {
  None,
  Digit,            // one digit (FIX, STF)
  Register,         // two digits: a register or an OP number
  Program,          // two digits: a library or module program (PGM, LPG, LDP)
  ExtendedRegister, // three digits in two steps (STX ... EXX)
  Address,          // a label key or three address digits (GTO, SBR, the tests)
  FlagAddress,      // one digit, then an address (IFF; CA* is keyed the same way)
  RegisterAddress,  // two digits, then an address (DSZ, CAS)
  Label,            // the key or text that names a label (LBL)
};

// How the instruction acts. A run dispatches the step by its family; only the Function
// family runs the entry's step handler.
enum class Family : std::uint8_t {
  None,             // no instruction
  Digit,            // 0..9
  UserLabel,        // A..E, A'..E', A''..E'': a call of the label of that name
  Operator,         // an AOS operator (op, and invOp with INV)
  Function,         // acts on x or the machine as its key does
  Marker,           // a key on the keyboard or the program (2nd, LRN, IND, SST, INS, BST,
                    // DEL, R/S): in a program only traced; it never names a label
  Register,         // a register instruction with a two-digit operand
  ExtendedRegister, // a register instruction with a three-digit operand
  FixFlag,          // FIX and STF: a digit, or IND and a register
  Op,               // OP and OP*
  GotoIndirect,     // GT*
  Goto,             // GTO
  Test,             // the comparisons of x with t or with 0
  FlagTest,         // IFF
  Loop,             // DSZ
  Compare,          // CAS, CA*
  Call,             // SBR
  CallIndirect,     // SB*
  Return,           // RTN
  Program,          // PGM, PG*, LPG, LP*, LDP, LD*
  Pause,            // PAU
  Reset,            // RST
  KeyWait,          // KEY
  Input,            // INP
  Label,            // LBL
};

// The line the keyboard trace prints after a key, once number entry has ended.
enum class KeyTrace : std::uint8_t {
  None,
  Value,       // x
  RpnValue,    // x, in RPN only
  AlgValue,    // x, outside RPN only
  RpnDown,     // x and DWN, in RPN only
  RpnLastX,    // x and LTX, in RPN only
  Mnemonic,    // x and the mnemonic
  InvMnemonic, // x and "I" and the mnemonic, after an INV the trace printed
  Mean,        // as InvMnemonic after INV, else as Mnemonic
  Modulo,      // the printer's x field and the mnemonic
};

// Flags of an entry.
inline constexpr std::uint8_t kPanel = 1;          // the register panel follows the key
inline constexpr std::uint8_t kKeepsText = 2;      // as a step, a text on the display stays
inline constexpr std::uint8_t kKeepsLayer = 4;     // the key leaves the 2nd and third layers set
inline constexpr std::uint8_t kKeepsPrompt = 8;    // the key leaves a pending prompt open
inline constexpr std::uint8_t kFillsPrompt = 16;   // while a prompt counts digits, also kept

// The key that carries a code: row 0..8, column 0..4, layer 0 (primary), 2 or 3.
struct KeyAt {
  std::int8_t row = -1;  // -1: no key carries the code
  std::int8_t column = -1;
  std::int8_t layer = 0;
};

struct Instruction {
  int code = kNoCode;
  std::string_view key{};     // "42", "1A", "XX"
  std::string_view mnemonic{};  // the built-in mnemonic, unpadded
  KeyAt at{};
  Family family = Family::None;
  Operand operand = Operand::None;
  int indirect = kNoCode;     // the merged code IND turns it into
  // The name the operand executor knows the indirect form by when it has no code of its
  // own (the tests, FIX, STF, IFF, DSZ).
  std::string_view starred{};
  std::string_view op{};      // Operator: the operator it applies
  std::string_view invOp{};   // Operator: the operator with INV on; empty when INV plays no part
  KeyTrace trace = KeyTrace::None;
  std::uint8_t flags = 0;
  Handler onKey = nullptr;    // the key in calculator mode (digits, user labels and
                              // operators act by their family)
  Handler onStep = nullptr;   // the step of a run (Function family)

  constexpr bool Has(std::uint8_t flag) const { return (flags & flag) != 0; }
};

// The table itself, indexed by code.
inline constexpr std::array<Instruction, kTableEntries> kInstructionTable{{
    {.code = 0, .key = "00", .mnemonic = "0", .at = {8, 1, 0}, .family = Family::Digit, .flags = kPanel | kFillsPrompt},
    {.code = 1, .key = "01", .mnemonic = "1", .at = {7, 1, 0}, .family = Family::Digit, .flags = kPanel | kFillsPrompt},
    {.code = 2, .key = "02", .mnemonic = "2", .at = {7, 2, 0}, .family = Family::Digit, .flags = kPanel | kFillsPrompt},
    {.code = 3, .key = "03", .mnemonic = "3", .at = {7, 3, 0}, .family = Family::Digit, .flags = kPanel | kFillsPrompt},
    {.code = 4, .key = "04", .mnemonic = "4", .at = {6, 1, 0}, .family = Family::Digit, .flags = kPanel | kFillsPrompt},
    {.code = 5, .key = "05", .mnemonic = "5", .at = {6, 2, 0}, .family = Family::Digit, .flags = kPanel | kFillsPrompt},
    {.code = 6, .key = "06", .mnemonic = "6", .at = {6, 3, 0}, .family = Family::Digit, .flags = kPanel | kFillsPrompt},
    {.code = 7, .key = "07", .mnemonic = "7", .at = {5, 1, 0}, .family = Family::Digit, .flags = kPanel | kFillsPrompt},
    {.code = 8, .key = "08", .mnemonic = "8", .at = {5, 2, 0}, .family = Family::Digit, .flags = kPanel | kFillsPrompt},
    {.code = 9, .key = "09", .mnemonic = "9", .at = {5, 3, 0}, .family = Family::Digit, .flags = kPanel | kFillsPrompt},
    {.code = 10, .key = "10", .mnemonic = "E'", .at = {0, 4, 2}, .family = Family::UserLabel},
    {.code = 11, .key = "11", .mnemonic = "A", .at = {0, 0, 0}, .family = Family::UserLabel},
    {.code = 12, .key = "12", .mnemonic = "B", .at = {0, 1, 0}, .family = Family::UserLabel},
    {.code = 13, .key = "13", .mnemonic = "C", .at = {0, 2, 0}, .family = Family::UserLabel},
    {.code = 14, .key = "14", .mnemonic = "D", .at = {0, 3, 0}, .family = Family::UserLabel},
    {.code = 15, .key = "15", .mnemonic = "E", .at = {0, 4, 0}, .family = Family::UserLabel},
    {.code = 16, .key = "16", .mnemonic = "A'", .at = {0, 0, 2}, .family = Family::UserLabel},
    {.code = 17, .key = "17", .mnemonic = "B'", .at = {0, 1, 2}, .family = Family::UserLabel},
    {.code = 18, .key = "18", .mnemonic = "C'", .at = {0, 2, 2}, .family = Family::UserLabel},
    {.code = 19, .key = "19", .mnemonic = "D'", .at = {0, 3, 2}, .family = Family::UserLabel},
    {.code = 20, .key = "20", .mnemonic = "PCT", .at = {1, 4, 2}, .family = Family::Function, .trace = KeyTrace::Value, .flags = kPanel, .onKey = PercentKey, .onStep = PercentKey},
    {.code = 21, .key = "21", .mnemonic = "2nd", .at = {1, 0, 0}, .family = Family::Marker, .flags = kKeepsText | kKeepsLayer | kKeepsPrompt, .onKey = SecondKeyToggle},
    {.code = 22, .key = "22", .mnemonic = "INV", .at = {1, 1, 0}, .family = Family::Function, .onKey = InvKeyToggle, .onStep = InvKeyToggle},
    {.code = 23, .key = "23", .mnemonic = "LNX", .at = {1, 2, 0}, .family = Family::Function, .trace = KeyTrace::Value, .flags = kPanel, .onKey = NaturalLogKey, .onStep = NaturalLogKey},
    {.code = 24, .key = "24", .mnemonic = "CE", .at = {1, 3, 0}, .family = Family::Function, .flags = kPanel, .onKey = ClearEntryKey, .onStep = ClearEntryKey},
    {.code = 25, .key = "25", .mnemonic = "CLR", .at = {1, 4, 0}, .family = Family::Function, .flags = kPanel | kFillsPrompt, .onKey = ClearKey, .onStep = ClearKey},
    {.code = 26, .key = "26", .mnemonic = "SB*", .family = Family::CallIndirect, .operand = Operand::Register, .onKey = SecondKeyToggle},
    {.code = 27, .key = "27", .mnemonic = "27", .family = Family::Function, .onStep = InvKeyToggle},
    {.code = 28, .key = "28", .mnemonic = "LOG", .at = {1, 2, 2}, .family = Family::Function, .trace = KeyTrace::Value, .flags = kPanel, .onKey = CommonLogKey, .onStep = CommonLogKey},
    {.code = 29, .key = "29", .mnemonic = "CP", .at = {1, 3, 2}, .family = Family::Function, .onKey = ClearProgramFromKey, .onStep = ClearProgramStep},
    {.code = 30, .key = "30", .mnemonic = "TAN", .at = {2, 4, 2}, .family = Family::Function, .trace = KeyTrace::Value, .flags = kPanel, .onKey = TangentKey, .onStep = TangentKey},
    {.code = 31, .key = "31", .mnemonic = "LRN", .at = {2, 0, 0}, .family = Family::Marker, .flags = kKeepsText, .onKey = LearnKey},
    {.code = 32, .key = "32", .mnemonic = "X/T", .at = {2, 1, 0}, .family = Family::Function, .trace = KeyTrace::Value, .flags = kPanel, .onKey = ExchangeXTKey, .onStep = ExchangeXTKey},
    {.code = 33, .key = "33", .mnemonic = "X2", .at = {2, 2, 0}, .family = Family::Function, .trace = KeyTrace::Value, .flags = kPanel, .onKey = SquareKey, .onStep = SquareKey},
    {.code = 34, .key = "34", .mnemonic = "SQR", .at = {2, 3, 0}, .family = Family::Function, .trace = KeyTrace::Value, .flags = kPanel, .onKey = SquareRootKey, .onStep = SquareRootKey},
    {.code = 35, .key = "35", .mnemonic = "1/X", .at = {2, 4, 0}, .family = Family::Function, .trace = KeyTrace::Value, .flags = kPanel, .onKey = ReciprocalKey, .onStep = ReciprocalKey},
    {.code = 36, .key = "36", .mnemonic = "PGM", .at = {2, 0, 2}, .family = Family::Program, .operand = Operand::Program, .indirect = 62, .onKey = PromptPgm},
    {.code = 37, .key = "37", .mnemonic = "P/R", .at = {2, 1, 2}, .family = Family::Function, .trace = KeyTrace::Value, .flags = kPanel, .onKey = PolarRectKey, .onStep = PolarRectKey},
    {.code = 38, .key = "38", .mnemonic = "SIN", .at = {2, 2, 2}, .family = Family::Function, .trace = KeyTrace::Value, .flags = kPanel, .onKey = SineKey, .onStep = SineKey},
    {.code = 39, .key = "39", .mnemonic = "COS", .at = {2, 3, 2}, .family = Family::Function, .trace = KeyTrace::Value, .flags = kPanel, .onKey = CosineKey, .onStep = CosineKey},
    {.code = 40, .key = "40", .mnemonic = "IND", .at = {3, 4, 2}, .family = Family::Marker, .flags = kKeepsPrompt, .onKey = IndirectKey},
    {.code = 41, .key = "41", .mnemonic = "41", .at = {3, 0, 0}, .family = Family::Marker, .flags = kKeepsText, .onKey = SingleStepForwardKey},
    {.code = 42, .key = "42", .mnemonic = "STO", .at = {3, 1, 0}, .family = Family::Register, .operand = Operand::Register, .indirect = 72, .flags = kPanel, .onKey = PromptSto},
    {.code = 43, .key = "43", .mnemonic = "RCL", .at = {3, 2, 0}, .family = Family::Register, .operand = Operand::Register, .indirect = 73, .flags = kPanel, .onKey = PromptRcl},
    {.code = 44, .key = "44", .mnemonic = "SUM", .at = {3, 3, 0}, .family = Family::Register, .operand = Operand::Register, .indirect = 74, .flags = kPanel, .onKey = PromptSum},
    {.code = 45, .key = "45", .mnemonic = "YX", .at = {3, 4, 0}, .family = Family::Operator, .op = "^", .invOp = kOpRoot, .flags = kPanel},
    {.code = 46, .key = "46", .mnemonic = "46", .at = {3, 0, 2}, .family = Family::Marker, .flags = kKeepsText, .onKey = InsertStepKey},
    {.code = 47, .key = "47", .mnemonic = "CMS", .at = {3, 1, 2}, .family = Family::Function, .flags = kPanel, .onKey = ClearMemoriesKey, .onStep = ClearMemoriesKey},
    {.code = 48, .key = "48", .mnemonic = "EXC", .at = {3, 2, 2}, .family = Family::Register, .operand = Operand::Register, .indirect = 63, .flags = kPanel, .onKey = PromptExc},
    {.code = 49, .key = "49", .mnemonic = "PRD", .at = {3, 3, 2}, .family = Family::Register, .operand = Operand::Register, .indirect = 64, .flags = kPanel, .onKey = PromptPrd},
    {.code = 50, .key = "50", .mnemonic = "IXI", .at = {4, 4, 2}, .family = Family::Function, .trace = KeyTrace::Value, .flags = kPanel, .onKey = AbsoluteValueKey, .onStep = AbsoluteValueKey},
    {.code = 51, .key = "51", .mnemonic = "51", .at = {4, 0, 0}, .family = Family::Marker, .flags = kKeepsText, .onKey = BackStepKey},
    {.code = 52, .key = "52", .mnemonic = "EE", .at = {4, 1, 0}, .family = Family::Function, .trace = KeyTrace::Value, .flags = kPanel, .onKey = ExponentEntryKey, .onStep = ExponentEntryKey},
    {.code = 53, .key = "53", .mnemonic = "(", .at = {4, 2, 0}, .family = Family::Operator, .op = "(", .trace = KeyTrace::RpnDown, .flags = kPanel},
    {.code = 54, .key = "54", .mnemonic = ")", .at = {4, 3, 0}, .family = Family::Operator, .op = ")", .trace = KeyTrace::RpnLastX, .flags = kPanel},
    {.code = 55, .key = "55", .mnemonic = "/", .at = {4, 4, 0}, .family = Family::Operator, .op = "/", .invOp = kOpModulo, .trace = KeyTrace::RpnValue, .flags = kPanel},
    {.code = 56, .key = "56", .mnemonic = "56", .at = {4, 0, 2}, .family = Family::Marker, .flags = kKeepsText, .onKey = DeleteStepKey},
    {.code = 57, .key = "57", .mnemonic = "ENG", .at = {4, 1, 2}, .family = Family::Function, .trace = KeyTrace::Value, .flags = kPanel, .onKey = EngKey, .onStep = EngKey},
    {.code = 58, .key = "58", .mnemonic = "FIX", .at = {4, 2, 2}, .family = Family::FixFlag, .operand = Operand::Digit, .starred = "FX*", .trace = KeyTrace::InvMnemonic, .flags = kPanel, .onKey = FixKey},
    {.code = 59, .key = "59", .mnemonic = "INT", .at = {4, 3, 2}, .family = Family::Function, .trace = KeyTrace::Value, .flags = kPanel, .onKey = IntegerPartKey, .onStep = IntegerPartStep},
    {.code = 60, .key = "60", .mnemonic = "DEG", .at = {5, 4, 2}, .family = Family::Function, .onKey = DegModeKey, .onStep = DegModeKey},
    {.code = 61, .key = "61", .mnemonic = "GTO", .at = {5, 0, 0}, .family = Family::Goto, .operand = Operand::Address, .indirect = 83, .onKey = PromptGto},
    {.code = 62, .key = "62", .mnemonic = "PG*", .family = Family::Program, .operand = Operand::Program},
    {.code = 63, .key = "63", .mnemonic = "EX*", .family = Family::Register, .operand = Operand::Register},
    {.code = 64, .key = "64", .mnemonic = "PD*", .family = Family::Register, .operand = Operand::Register},
    {.code = 65, .key = "65", .mnemonic = "*", .at = {5, 4, 0}, .family = Family::Operator, .op = "*", .trace = KeyTrace::RpnValue, .flags = kPanel},
    {.code = 66, .key = "66", .mnemonic = "PAU", .at = {5, 0, 2}, .family = Family::Pause, .flags = kKeepsText, .onKey = PauseInstruction},
    {.code = 67, .key = "67", .mnemonic = "EQ", .at = {5, 1, 2}, .family = Family::Test, .operand = Operand::Address, .starred = "EQ*", .onKey = PromptEq},
    {.code = 68, .key = "68", .mnemonic = "NOP", .at = {5, 2, 2}, .family = Family::Function, .flags = kKeepsText, .onKey = NopInstruction, .onStep = NopInstruction},
    {.code = 69, .key = "69", .mnemonic = "OP", .at = {5, 3, 2}, .family = Family::Op, .operand = Operand::Register, .indirect = 84, .flags = kKeepsText, .onKey = PromptOp},
    {.code = 70, .key = "70", .mnemonic = "RAD", .at = {6, 4, 2}, .family = Family::Function, .onKey = RadModeKey, .onStep = RadModeKey},
    {.code = 71, .key = "71", .mnemonic = "SBR", .at = {6, 0, 0}, .family = Family::Call, .operand = Operand::Address, .indirect = 26, .onKey = PromptSbr},
    {.code = 72, .key = "72", .mnemonic = "ST*", .family = Family::Register, .operand = Operand::Register},
    {.code = 73, .key = "73", .mnemonic = "RC*", .family = Family::Register, .operand = Operand::Register},
    {.code = 74, .key = "74", .mnemonic = "SM*", .family = Family::Register, .operand = Operand::Register},
    {.code = 75, .key = "75", .mnemonic = "-", .at = {6, 4, 0}, .family = Family::Operator, .op = "-", .trace = KeyTrace::RpnValue, .flags = kPanel},
    {.code = 76, .key = "76", .mnemonic = "LBL", .at = {6, 0, 2}, .family = Family::Label, .operand = Operand::Label},
    {.code = 77, .key = "77", .mnemonic = "GE", .at = {6, 1, 2}, .family = Family::Test, .operand = Operand::Address, .starred = "GE*", .onKey = PromptGe},
    {.code = 78, .key = "78", .mnemonic = "STA", .at = {6, 2, 2}, .family = Family::Function, .flags = kPanel, .onKey = SigmaPlusKey, .onStep = SigmaPlusKey},
    {.code = 79, .key = "79", .mnemonic = "AVR", .at = {6, 3, 2}, .family = Family::Function, .trace = KeyTrace::Mean, .flags = kPanel, .onKey = MeanKey, .onStep = MeanKey},
    {.code = 80, .key = "80", .mnemonic = "GRD", .at = {7, 4, 2}, .family = Family::Function, .onKey = GradModeKey, .onStep = GradModeKey},
    {.code = 81, .key = "81", .mnemonic = "RST", .at = {7, 0, 0}, .family = Family::Reset, .onKey = ResetKey},
    {.code = 82, .key = "82", .mnemonic = "HIR", .at = {1, 1, 2}, .family = Family::Register, .operand = Operand::Register, .flags = kPanel, .onKey = PromptHir},
    {.code = 83, .key = "83", .mnemonic = "GT*", .family = Family::GotoIndirect, .operand = Operand::Register, .indirect = 83},
    {.code = 84, .key = "84", .mnemonic = "OP*", .family = Family::Op, .operand = Operand::Register, .flags = kKeepsText},
    {.code = 85, .key = "85", .mnemonic = "+", .at = {7, 4, 0}, .family = Family::Operator, .op = "+", .trace = KeyTrace::RpnValue, .flags = kPanel},
    {.code = 86, .key = "86", .mnemonic = "STF", .at = {7, 0, 2}, .family = Family::FixFlag, .operand = Operand::Digit, .starred = "SF*", .flags = kPanel, .onKey = PromptStf},
    {.code = 87, .key = "87", .mnemonic = "IFF", .at = {7, 1, 2}, .family = Family::FlagTest, .operand = Operand::FlagAddress, .starred = "IF*", .flags = kKeepsText, .onKey = PromptIff},
    {.code = 88, .key = "88", .mnemonic = "DMS", .at = {7, 2, 2}, .family = Family::Function, .trace = KeyTrace::Value, .flags = kPanel, .onKey = DmsConversionKey, .onStep = DmsConversionKey},
    {.code = 89, .key = "89", .mnemonic = "PI", .at = {7, 3, 2}, .family = Family::Function, .trace = KeyTrace::Mnemonic, .flags = kPanel, .onKey = PiKey, .onStep = PiKey},
    {.code = 90, .key = "90", .mnemonic = "LST", .at = {8, 4, 2}, .family = Family::Function, .onKey = ListProgramOrRegisters, .onStep = ListProgramOrRegisters},
    {.code = 91, .key = "91", .mnemonic = "R/S", .at = {8, 0, 0}, .family = Family::Marker, .flags = kKeepsText, .onKey = RunStopKey},
    {.code = 92, .key = "92", .mnemonic = "RTN", .family = Family::Return, .flags = kKeepsText},
    {.code = 93, .key = "93", .mnemonic = ".", .at = {8, 2, 0}, .family = Family::Function, .flags = kKeepsText | kPanel, .onKey = DecimalPointKey, .onStep = DecimalPointKey},
    {.code = 94, .key = "94", .mnemonic = "+/-", .at = {8, 3, 0}, .family = Family::Function, .trace = KeyTrace::Value, .flags = kKeepsText | kPanel, .onKey = ChangeSignKey, .onStep = ChangeSignKey},
    {.code = 95, .key = "95", .mnemonic = "=", .at = {8, 4, 0}, .family = Family::Operator, .op = "=", .trace = KeyTrace::AlgValue, .flags = kKeepsText | kPanel},
    {.code = 96, .key = "96", .mnemonic = "WRI", .at = {8, 0, 2}, .family = Family::Function, .flags = kKeepsText | kPanel, .onKey = WriteRegisterBankKey, .onStep = WriteRegisterBankKey},
    {.code = 97, .key = "97", .mnemonic = "DSZ", .at = {8, 1, 2}, .family = Family::Loop, .operand = Operand::RegisterAddress, .starred = "DS*", .flags = kKeepsText | kPanel, .onKey = PromptDsz},
    {.code = 98, .key = "98", .mnemonic = "ADV", .at = {8, 2, 2}, .family = Family::Function, .flags = kKeepsText, .onKey = PaperAdvanceFromKey, .onStep = PaperAdvanceKey},
    {.code = 99, .key = "99", .mnemonic = "PRT", .at = {8, 3, 2}, .family = Family::Function, .flags = kKeepsText, .onKey = PrintDisplayValue, .onStep = PrintDisplayValue},
    {.code = 100, .key = "1A", .mnemonic = "KEY", .at = {8, 0, 3}, .family = Family::KeyWait, .flags = kKeepsText, .onKey = KeyInstruction, .onStep = KeyInstruction},
    {.code = 101, .key = "1B", .mnemonic = "SND", .at = {8, 4, 3}, .family = Family::Function, .flags = kKeepsText, .onKey = SoundInstruction, .onStep = SoundInstruction},
    {.code = 102, .key = "1C", .mnemonic = "RND", .at = {7, 3, 3}, .family = Family::Function, .trace = KeyTrace::Value, .flags = kKeepsText, .onKey = RandomNumberInstruction, .onStep = RandomNumberInstruction},
    {.code = 103, .key = "1D", .mnemonic = "LIB", .at = {2, 0, 3}, .family = Family::Register, .operand = Operand::Register, .onKey = PromptLib},
    {.code = 104, .key = "1E", .mnemonic = "CUT", .at = {8, 2, 3}, .family = Family::Function, .flags = kKeepsText, .onKey = CutPaperInstruction, .onStep = CutPaperInstruction},
    {.code = 105, .key = "1F", .mnemonic = "FNC", .at = {1, 4, 3}, .family = Family::Function, .flags = kKeepsText, .onKey = FunctionMaskInstruction, .onStep = FunctionMaskInstruction},
    {.code = 106, .key = "1G", .mnemonic = "NOW", .at = {7, 2, 3}, .family = Family::Function, .trace = KeyTrace::Value, .flags = kKeepsText, .onKey = NowInstruction, .onStep = NowInstruction},
    {.code = 107, .key = "1H", .mnemonic = "STX", .at = {3, 1, 3}, .family = Family::ExtendedRegister, .operand = Operand::ExtendedRegister, .onKey = PromptStx},
    {.code = 108, .key = "1I", .mnemonic = "RCX", .at = {3, 2, 3}, .family = Family::ExtendedRegister, .operand = Operand::ExtendedRegister, .onKey = PromptRcx},
    {.code = 109, .key = "1J", .mnemonic = "SMX", .at = {3, 3, 3}, .family = Family::ExtendedRegister, .operand = Operand::ExtendedRegister, .onKey = PromptSmx},
    {.code = 110, .key = "1K", .mnemonic = "PDX", .at = {3, 4, 3}, .family = Family::ExtendedRegister, .operand = Operand::ExtendedRegister, .onKey = PromptPdx},
    {.code = 111, .key = "1L", .mnemonic = "EXX", .at = {3, 0, 3}, .family = Family::ExtendedRegister, .operand = Operand::ExtendedRegister, .onKey = PromptExx},
    {.code = 112, .key = "1M", .mnemonic = "MOD", .at = {4, 4, 3}, .family = Family::Operator, .op = kOpModulo, .invOp = kOpModulo, .trace = KeyTrace::Modulo, .flags = kPanel},
    {.code = 113, .key = "1N", .mnemonic = "CAS", .at = {5, 1, 3}, .family = Family::Compare, .operand = Operand::RegisterAddress, .indirect = 114, .flags = kKeepsText, .onKey = PromptCas},
    {.code = 114, .key = "1O", .mnemonic = "CA*", .family = Family::Compare, .operand = Operand::FlagAddress, .flags = kKeepsText, .onKey = PromptCaseIndirect},
    {.code = 115, .key = "1P", .mnemonic = "LPG", .at = {6, 0, 3}, .family = Family::Program, .operand = Operand::Program, .indirect = 116, .onKey = PromptLpg},
    {.code = 116, .key = "1Q", .mnemonic = "LP*", .family = Family::Program, .operand = Operand::Program, .onKey = PromptLpg},
    {.code = 117, .key = "1R", .mnemonic = "LDP", .at = {5, 0, 3}, .family = Family::Program, .operand = Operand::Program, .indirect = 118, .onKey = PromptLdp},
    {.code = 118, .key = "1S", .mnemonic = "LD*", .family = Family::Program, .operand = Operand::Program, .onKey = PromptLdp},
    {.code = 119, .key = "1T", .mnemonic = "INC", .at = {7, 4, 3}, .family = Family::Register, .operand = Operand::Register, .indirect = 120, .flags = kPanel, .onKey = PromptInc},
    {.code = 120, .key = "1U", .mnemonic = "IN*", .family = Family::Register, .operand = Operand::Register, .flags = kPanel, .onKey = PromptInc},
    {.code = 121, .key = "1V", .mnemonic = "DEC", .at = {6, 4, 3}, .family = Family::Register, .operand = Operand::Register, .indirect = 122, .flags = kPanel, .onKey = PromptDec},
    {.code = 122, .key = "1W", .mnemonic = "DE*", .family = Family::Register, .operand = Operand::Register, .flags = kPanel, .onKey = PromptDec},
    {.code = 123, .key = "1X", .mnemonic = "X!", .at = {2, 2, 3}, .family = Family::Function, .flags = kPanel, .onKey = FactorialInstruction, .onStep = FactorialInstruction},
    {.code = 124, .key = "1Y", .mnemonic = "FRC", .at = {4, 3, 3}, .family = Family::Function, .flags = kPanel, .onKey = IntegerPartKey, .onStep = FractionalPartStep},
    {.code = 125, .key = "1Z", .mnemonic = ""},
    {.code = 126, .key = "2A", .mnemonic = "RPN", .at = {5, 2, 3}, .family = Family::Function, .flags = kPanel, .onKey = SwitchRpnAlgInstruction, .onStep = SwitchToRpnStep},
    {.code = 127, .key = "2B", .mnemonic = "ALG", .at = {5, 3, 3}, .family = Family::Function, .flags = kPanel, .onKey = SwitchRpnAlgInstruction, .onStep = SwitchToAlgStep},
    {.code = 128, .key = "2C", .mnemonic = "LE", .at = {6, 1, 3}, .family = Family::Test, .operand = Operand::Address, .starred = "LE*", .onKey = PromptLe},
    {.code = 129, .key = "2D", .mnemonic = "NEQ", .at = {7, 1, 3}, .family = Family::Test, .operand = Operand::Address, .starred = "NE*", .onKey = PromptNeq},
    {.code = 130, .key = "2E", .mnemonic = "GR", .at = {6, 3, 3}, .family = Family::Test, .operand = Operand::Address, .starred = "GR*", .onKey = PromptGr},
    {.code = 131, .key = "2F", .mnemonic = "LT", .at = {6, 2, 3}, .family = Family::Test, .operand = Operand::Address, .starred = "LT*", .onKey = PromptLt},
    {.code = 132, .key = "2G", .mnemonic = "EZR", .at = {4, 1, 3}, .family = Family::Test, .operand = Operand::Address, .starred = "EZ*", .onKey = PromptEzr},
    {.code = 133, .key = "2H", .mnemonic = "NZR", .at = {4, 2, 3}, .family = Family::Test, .operand = Operand::Address, .starred = "NZ*", .onKey = PromptNzr},
    {.code = 134, .key = "2I", .mnemonic = "INP", .at = {8, 1, 3}, .family = Family::Input, .flags = kKeepsText, .onKey = InputInstruction, .onStep = InputInstruction},
    {.code = 135, .key = "3A", .mnemonic = "A''", .at = {0, 0, 3}, .family = Family::UserLabel},
    {.code = 136, .key = "3B", .mnemonic = "B''", .at = {0, 1, 3}, .family = Family::UserLabel},
    {.code = 137, .key = "3C", .mnemonic = "C''", .at = {0, 2, 3}, .family = Family::UserLabel},
    {.code = 138, .key = "3D", .mnemonic = "D''", .at = {0, 3, 3}, .family = Family::UserLabel},
    {.code = 139, .key = "3E", .mnemonic = "E''", .at = {0, 4, 3}, .family = Family::UserLabel},
    {.code = 140, .key = "XX", .mnemonic = "", .flags = kKeepsLayer, .onKey = ThirdLayerToggle},
    {.code = 141, .key = "YY", .mnemonic = "", .flags = kKeepsLayer | kFillsPrompt, .onKey = ThirdLayerSwitch},
}};

// The entry of a code 0..141.
constexpr const Instruction& InstructionOf(int code) { return kInstructionTable[static_cast<std::size_t>(code)]; }

// The code whose built-in mnemonic is `mnemonic`, for naming codes in the code that reads
// them: constexpr int kSto = CodeOf("STO"). A name that is no mnemonic does not compile.
consteval int CodeOf(std::string_view mnemonic) {
  for (const Instruction& i : kInstructionTable) {
    if (i.mnemonic == mnemonic) return i.code;
  }
  throw "no such mnemonic";
}

// The codes that the readers of the table name.
namespace codes {
inline constexpr int kCaStar = CodeOf("CA*");
inline constexpr int kCas = CodeOf("CAS");
inline constexpr int kClr = CodeOf("CLR");
inline constexpr int kDsz = CodeOf("DSZ");
inline constexpr int kFix = CodeOf("FIX");
inline constexpr int kGtStar = CodeOf("GT*");
inline constexpr int kIff = CodeOf("IFF");
inline constexpr int kInd = CodeOf("IND");
inline constexpr int kInv = CodeOf("INV");
inline constexpr int kLbl = CodeOf("LBL");
inline constexpr int kLdp = CodeOf("LDP");
inline constexpr int kLrn = CodeOf("LRN");
inline constexpr int kOp = CodeOf("OP");
inline constexpr int kPdStar = CodeOf("PD*");
inline constexpr int kRst = CodeOf("RST");
inline constexpr int kRtn = CodeOf("RTN");
inline constexpr int kRunStop = CodeOf("R/S");
inline constexpr int kSbStar = CodeOf("SB*");
inline constexpr int kSbr = CodeOf("SBR");
inline constexpr int kSecond = CodeOf("2nd");
}  // namespace codes

namespace detail {

// The index of a code of one or two characters: "0".."9" then "0".."9" or "A".."Z"; -1
// for any other text. A one-character code c is the code "0c".
constexpr int SlotIndex(std::string_view code) {
  char high = '0', low = 0;
  if (code.size() == 1) {
    low = code[0];
  } else if (code.size() == 2) {
    high = code[0];
    low = code[1];
  } else {
    return -1;
  }
  if (high < '0' || high > '9') return -1;
  int column = 0;
  if (low >= '0' && low <= '9') {
    column = low - '0';
  } else if (low >= 'A' && low <= 'Z') {
    column = 10 + (low - 'A');
  } else {
    return -1;
  }
  return (high - '0') * 36 + column;
}

inline constexpr std::array<short, 360> kSlots = [] {
  std::array<short, 360> index{};
  index.fill(static_cast<short>(kNoCode));
  for (const Instruction& i : kInstructionTable) {
    const int slot = SlotIndex(i.key);
    if (slot >= 0) index[static_cast<std::size_t>(slot)] = static_cast<short>(i.code);
  }
  return index;
}();

}  // namespace detail

// The code of a key or step code of one or two characters ("42", "1A", "XX", and "5" for
// "05"), without blanks around it; kNoCode for any other text. A run reads it for every
// step: one index per code, no text compares.
inline int CodeOfKey(std::string_view key) {
  std::size_t b = 0, e = key.size();
  while (b < e && key[b] == ' ') ++b;
  while (e > b && key[e - 1] == ' ') --e;
  key = key.substr(b, e - b);
  if (key == "XX") return kThirdLayerToggleCode;
  if (key == "YY") return kThirdLayerSwitchCode;
  const int slot = detail::SlotIndex(key);
  return slot < 0 ? kNoCode : detail::kSlots[static_cast<std::size_t>(slot)];
}

namespace detail {

inline constexpr int kKeyRows = 9;
inline constexpr int kKeyColumns = 5;

// The layer 0 (primary), 2 or 3 as an index 0..2; -1 for any other number.
constexpr int LayerIndex(int layer) { return layer == 0 ? 0 : layer == 2 ? 1 : layer == 3 ? 2 : -1; }

// The code each key carries on each layer, from the key positions of the entries.
using KeyCodeGrid = std::array<std::array<std::array<short, 3>, kKeyColumns>, kKeyRows>;
inline constexpr KeyCodeGrid kKeyCodes = [] {
  KeyCodeGrid grid{};
  for (auto& row : grid) {
    for (auto& key : row) key.fill(static_cast<short>(kNoCode));
  }
  for (const Instruction& i : kInstructionTable) {
    if (i.at.row < 0) continue;
    short& cell = grid[static_cast<std::size_t>(i.at.row)][static_cast<std::size_t>(i.at.column)]
                      [static_cast<std::size_t>(LayerIndex(i.at.layer))];
    if (cell != kNoCode) throw "two codes on one key and layer";
    cell = static_cast<short>(i.code);
  }
  return grid;
}();

}  // namespace detail

// The code the key at row 0..8, column 0..4 carries on layer 0 (primary), 2 or 3; kNoCode
// when it carries none there (or for a position off the keyboard).
constexpr int CodeAtKey(int row, int column, int layer) {
  const int l = detail::LayerIndex(layer);
  if (row < 0 || row >= detail::kKeyRows || column < 0 || column >= detail::kKeyColumns || l < 0) return kNoCode;
  return detail::kKeyCodes[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)][static_cast<std::size_t>(l)];
}

// A set of codes, derived from the table.
class CodeSet {
 public:
  constexpr CodeSet() = default;
  template <class Pred>
  static constexpr CodeSet Where(Pred pred);
  constexpr CodeSet operator|(const CodeSet& o) const {
    CodeSet s;
    for (std::size_t i = 0; i < s.bits_.size(); ++i) s.bits_[i] = bits_[i] | o.bits_[i];
    return s;
  }
  constexpr CodeSet Without(const CodeSet& o) const {
    CodeSet s;
    for (std::size_t i = 0; i < s.bits_.size(); ++i) s.bits_[i] = bits_[i] & ~o.bits_[i];
    return s;
  }
  constexpr CodeSet With(int code) const {
    CodeSet s = *this;
    s.Set(code);
    return s;
  }
  constexpr bool Has(int code) const {
    return code >= 0 && code < kTableEntries &&
           ((bits_[static_cast<std::size_t>(code) / 64] >> (static_cast<unsigned>(code) % 64)) & 1u) != 0;
  }
  // Calls f(code) for each code of the set, lowest first, until f returns true; true then.
  // Step decoding asks this several times per step: it visits only the codes in the set.
  template <class F>
  constexpr bool Any(F f) const {
    for (std::size_t w = 0; w < bits_.size(); ++w) {
      for (std::uint64_t b = bits_[w]; b != 0; b &= b - 1) {
        if (f(static_cast<int>(w * 64 + static_cast<std::size_t>(std::countr_zero(b))))) return true;
      }
    }
    return false;
  }

 private:
  constexpr void Set(int code) {
    bits_[static_cast<std::size_t>(code) / 64] |= std::uint64_t{1} << (static_cast<unsigned>(code) % 64);
  }
  std::array<std::uint64_t, 3> bits_{};
};

template <class Pred>
constexpr CodeSet CodeSet::Where(Pred pred) {
  CodeSet s;
  for (const Instruction& i : kInstructionTable) {
    if (pred(i)) s.Set(i.code);
  }
  return s;
}

constexpr CodeSet OfFamily(Family f) {
  return CodeSet::Where([f](const Instruction& i) { return i.family == f; });
}

}  // namespace korva
