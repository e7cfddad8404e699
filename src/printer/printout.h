// One printout: the lines it puts on the paper tape and into the print file, and the
// protocol around them (the side panels closed, the stop flag of a stoppable printout, the
// printer channel opened before the first line and closed on every way out, the paper
// readied).
#pragma once

#include <string_view>

#include "printer/paper.h"

namespace korva {

class Korva;

enum class PrintoutKind { Stoppable, Unstoppable };

class Printout {
 public:
  // Starts the printout: the protocol's steps before the first line.
  Printout(Korva& k, PrintoutKind kind);
  // Ends it, whatever way it is left (its end, a stop, an error): the channel is closed and
  // a stoppable printout lowers its flag.
  ~Printout();
  Printout(const Printout&) = delete;
  Printout& operator=(const Printout&) = delete;

  // Prints one paper line (at most 20 characters) and waits delayMs, letting events run.
  // False once a stoppable printout has been stopped (STOP, R/S): the caller prints no more.
  bool Line(std::string_view line, int delayMs);
  // A line whose file text and paper text differ.
  bool Line(std::string_view fileLine, std::string_view paperLine, int delayMs, BlankLine blank = BlankLine::FileOnly);

 private:
  Korva& k_;
  PrintoutKind kind_;
};

// Prints the lines as one printout that no stop ends, waiting delayMs after each.
template <class Lines>
void PrintUnstoppableLines(Korva& k, const Lines& lines, int delayMs) {
  Printout p(k, PrintoutKind::Unstoppable);
  for (const auto& line : lines) p.Line(line, delayMs);
}

}  // namespace korva
