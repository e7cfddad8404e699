// The program sheet: a graphic printout in the manner of a paper coding form, printed on
// the sheet backgrounds ("sheet0.bmp" text pages, "sheet1.bmp" the summary page,
// "sheet2.bmp" the step pages): the program's title and information, its help text, the
// labels of its user keys, the address of every label, its non-zero data registers and
// every step with its code, mnemonic and comment. Printer only.
#pragma once

namespace korva {

class DocReport;
struct ProgramInfo;

// The whole sheet on the report's printed pages (the caller sends them to the printer).
void PrintProgramSheet(DocReport& report, const ProgramInfo& info);

}  // namespace korva
