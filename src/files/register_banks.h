// The register bank files beside a program, one line of values each followed by "#": the
// TI-59's four card banks of 30 registers (<base>_NN.w59, bank 1 registers 119 down to 90
// ... bank 4 registers 29 down to 0) and forty blocks of 25 (<base>_NN.wri, block 1
// registers 0..24 ... block 40 registers 975..999). WRI writes them and INV WRI reads them
// back (files/files_keys.h); opening and saving a program "with data" reads every block
// and writes the ticked ones.
//
// Every register number goes through MapRegisterIndex, so the register offset and the
// partition's wrap apply. Values are written with the locale's decimal separator as the
// shortest text that reads back as the same value, and read with "." or ",".
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korva {

class Korva;

enum class RegisterBankKind { Ti59Bank, Block };

inline constexpr int kTi59Banks = 4;
inline constexpr int kRegisterBlocks = 40;

// The file of bank or block n for the program at programPath: its base name (the path up
// to the first "." of the file name) + "_" + n in two digits + ".w59" or ".wri". Without a
// program (an empty path) the base is <data folder>/Korva.
std::string RegisterBankFilePath(const Korva& k, const std::string& programPath, RegisterBankKind kind, int n);

// The value texts of a register file's bytes: on every line, trimmed, each text closed by a
// "#" (what follows a line's last "#" is no value).
std::vector<std::string_view> RegisterFileValueTexts(std::string_view bytes);

// One value of a bank file as it stands (the text before its "#"), with the register it
// belongs to.
struct RegisterBankValue {
  int reg = 0;
  std::string text;
};
// The values of the file of bank or block n in the writer's order, with their registers:
// every text before a "#", on every line (what follows a line's last "#" is no value), at
// most as many as the bank holds. nullopt when n is out of range or the file is missing or
// unreadable.
std::optional<std::vector<RegisterBankValue>> ReadRegisterBankValues(const Korva& k, const std::string& programPath,
                                                                      RegisterBankKind kind, int n);

// Writes bank 1..4 or block 1..40 to its file whole. False when n is out of range, a
// register cannot be read (an offset beyond the memory) or the file cannot be written.
bool WriteRegisterBank(Korva& k, const std::string& programPath, RegisterBankKind kind, int n);
// Reads the file of bank or block n into its registers, in the order the writer wrote
// them, at most as many values as the bank holds. The first value that does not read as a
// number ends the reading; the registers stored before it keep their new values. False
// when n is out of range or the file is missing or unreadable.
bool ReadRegisterBank(Korva& k, const std::string& programPath, RegisterBankKind kind, int n);

// "With data": saving writes the block files of the ticked blocks (ticked[i] for block
// i + 1), and is false when one of them could not be written; opening reads every block
// file that exists and leaves the registers of the others as they are.
bool SaveCheckedRegisterBlocks(Korva& k, const std::string& programPath, const std::array<bool, kRegisterBlocks>& ticked);
void LoadAllRegisterBlocks(Korva& k, const std::string& programPath);

}  // namespace korva
