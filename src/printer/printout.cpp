#include "printer/printout.h"

#include "core/korva.h"
#include "printer/paper.h"

namespace korva {

Printout::Printout(Korva& k, PrintoutKind kind) : k_(k), kind_(kind) {
  CloseSidePanelsForPrinting(k_);
  if (kind_ == PrintoutKind::Stoppable) k_.program.call.PrintStopFlag = false;
  k_.printer.paper.Channel.FailureReported = false;
  OpenPrinterChannel(k_);
  ReadyPaper(k_);
}

Printout::~Printout() {
  ClosePrinterChannel(k_);
  if (kind_ == PrintoutKind::Stoppable) k_.program.call.PrintStopFlag = true;
}

bool Printout::Line(std::string_view line, int delayMs) {
  return Line(line, line, delayMs, k_.printer.paper.Tape.LineHeight);
}

bool Printout::Line(std::string_view fileLine, std::string_view paperLine, int delayMs, int lineHeight, BlankLine blank) {
  // A printout started inside this one's wait (a key that prints) closed the channel on
  // its way out; this one's lines go on into the file.
  if (!PrinterChannelOpen(k_)) OpenPrinterChannel(k_);
  AppendPaperLine(k_, fileLine, paperLine, delayMs, lineHeight, blank);
  return kind_ == PrintoutKind::Unstoppable || !k_.program.call.PrintStopFlag;
}

}  // namespace korva
