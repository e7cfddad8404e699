// The sections of the documentation report, in the order the report prints them: the
// header with the key labels and the card, the program listing (its source text or its
// step table), the tables of labels, branches and register use, the sub-programs, and the
// register bank tables. Each writes through the report's primitives
// (docs/report_output.h), counts its lines in DocLineOnPage and ends its pages.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace korva {

class DocReport;

// The help file as title, key labels (or the card picture) and help text. The caller ends
// the last page.
void PrintHeaderAndCard(DocReport& report);
// The card of the enhanced layout for numcard (0 five labels in both rows, 1 a banner in
// the top row, 2 in the bottom row, 3 in both) and the ten label slots (A..E, A'..E'),
// composed on the printed page below the title: the generic card picture, the covers
// that join a banner row's boxes, the title and the labels. False when the generic card
// cannot be had.
bool DrawReportCard(DocReport& report, int numcard, const std::array<std::string, 10>& slots);

// The program's source text (.t58 and .rpn programs), framed 68 characters wide.
void PrintSourceListing(DocReport& report);
// Program memory as a table of steps, 51 rows by four columns a page.
void PrintStepTable(DocReport& report);

// A step's address in the report's tables: three digits, module steps 1000..1999 without
// their first digit.
std::string ReportStepAddress(int step);

// The labels, the branches and the register use side by side. Nothing, and no page ended,
// when the program has none of them.
void PrintLabelsAndRegisterUse(DocReport& report);

// The program files the LPG and LDP instructions load, each with its help file's title.
void PrintSubPrograms(DocReport& report);
// The register block files of the program that exist (its base name + "_NN.wri" as the
// block writer names them, in any letter case), in block order 01..40. None for a program
// without a file or whose file name has no ".".
std::vector<std::string> ReportRegisterFiles(const DocReport& report);

// One register table: the file's block number (its name's last two digits), its caption
// (the file name without ".wri") and the texts of its first 25 values: on each trimmed
// line, every piece closed by "#". nullopt for a name that does not end in two digits or
// a file that cannot be read.
inline constexpr std::size_t kRegisterTableValues = 25;
struct RegisterTable {
  int block = 0;
  std::string caption;
  std::vector<std::string> values;
};
std::optional<RegisterTable> ReadRegisterTable(const std::string& path);
// One table of 25 registers for each of those files, three side by side, two bands a
// page. A file that cannot be read ends the section there. The caller ends the last page.
void PrintRegisterTables(DocReport& report, const std::vector<std::string>& files);

}  // namespace korva
