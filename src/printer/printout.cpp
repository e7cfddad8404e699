#include "printer/printout.h"

#include <exception>

#include "core/korva.h"
#include "printer/paper.h"

namespace korva {

Printout::Printout(Korva& k, PrintoutKind kind) : k_(k), kind_(kind) {
  CloseSidePanelsForPrinting(k_);
  if (kind_ == PrintoutKind::Stoppable) k_.program.call.PrintStopFlag = false;
  OpenPrinterChannel(k_);
  ReadyPaper(k_);
}

Printout::~Printout() {
  ClosePrinterChannel(k_);
  if (kind_ == PrintoutKind::Stoppable) k_.program.call.PrintStopFlag = true;
  // Not while an error leaves the printout: the next printout's end or the run's end tells.
  if (std::uncaught_exceptions() == 0) TellPrintFileFailure(k_);
}

bool Printout::Line(std::string_view line, int delayMs) {
  return Line(line, line, delayMs);
}

bool Printout::Line(std::string_view fileLine, std::string_view paperLine, int delayMs, BlankLine blank) {
  // A printout started inside this one's wait (a key that prints) closed the channel on
  // its way out; this one's lines go on into the file.
  if (!PrinterChannelOpen(k_)) OpenPrinterChannel(k_);
  AppendPaperLine(k_, fileLine, paperLine, delayMs, blank);
  return kind_ == PrintoutKind::Unstoppable || !k_.program.call.PrintStopFlag;
}

}  // namespace korva
