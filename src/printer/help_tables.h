// The printed help tables of OP 98 and OP 99 and the partition table of OP 17: texts built in,
// printed by one loop that every table shares.
#pragma once

#include <string>
#include <vector>

namespace korva {

class Korva;

// Prints a help table: a printout that STOP and R/S end after the current line, one line
// every TempoMs, each line exactly as given; a blank line feeds the paper too.
void PrintHelpTable(Korva& k, const std::vector<std::string>& lines);

// The lines of the tables, as the routines of instructions/op_handlers.h print them.
std::vector<std::string> HelpIndexLines();
std::vector<std::string> Op98HelpLines();
// In RPN entry mode six rows name the RPN forms of their keys.
std::vector<std::string> KeyCodesTableLines(const Korva& k);
// The section x = 10..19 of the OP table; no lines for any other x.
std::vector<std::string> OpCodesTableLines(int section);
std::vector<std::string> Op43DocLines();
std::vector<std::string> Op50DocLines();
// The OP 17 table of the calculator model, headed in French when the language counts as French.
std::vector<std::string> PartitionTableLines(const Korva& k);

}  // namespace korva
