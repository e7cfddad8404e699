// The main window's title: "Korva", " RPN" in RPN entry, the partition (" [239.29]", or
// " [TI59]" for the extended partition on a TI-59) and a text, usually the program file's
// name in brackets.
#pragma once

#include <string_view>

namespace korva {

class Korva;

// k.shell.WindowTitle := "Korva", " RPN" when the entry mode is RPN, the partition's suffix
// (program/partition.h, PartitionTitleSuffix), then text; k.shell.TrayTitle := "Korva" and
// the partition's suffix.
void SetMainWindowTitle(Korva& k, std::string_view text);
// The title with the program file's name (" [name.t59]") when one is open, else without.
void RebuildMainWindowTitle(Korva& k);

}  // namespace korva
