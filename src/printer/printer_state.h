// The state of the printer subsystem of one calculator.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace korva {

// --- The paper tape and the print file ----------------------------------------------------

enum class PaperAlignment : unsigned char {
  Centred,  // at start-up, after a cut and after a curve plot: the next printout readies it
  Right,    // while printing
};

// The paper's font and colours ([PC100]); colours are 0x00BBGGRR.
struct PaperFont {
  std::string Name = "Courier";
  double Size = 12.0;
  bool Bold = false;
  bool Italic = false;
  std::uint32_t TextColor = 0x000000;
  std::uint32_t PaperColor = 0xFFFFFF;

  bool operator==(const PaperFont&) const = default;
};

// The strip of paper PC100 that rises out of the printer. Twips, in the window's
// coordinates; the printer picture stands in front of it, so only what lies above the
// printer's top is seen.
struct PaperTape {
  // The printed lines, oldest first; each ends with a line break on the paper. One empty
  // line when readied or cut.
  std::deque<std::string> Lines{std::string()};
  int Top = 6850;
  int Height = 395;
  PaperAlignment Alignment = PaperAlignment::Centred;
  // The height of one line of the paper's font, as the window measures it (Courier 12 is
  // 240).
  int LineHeight = 240;
  PaperFont Font;
};

// Where the printed lines also go.
struct PrintFileSettings {
  // [FicPrt] RepFic: a folder ending in "/" (the data folder by default).
  std::string PrinterFileFolder;
  // [FicPrt] NomFic.
  std::string PrinterFileName = "korva.lst";
  // [FicPrt] EffaceFic: cutting the paper empties the print file.
  bool EraseLogOnCut = false;
};

struct PrinterChannelCloser {
  void operator()(std::FILE* f) const {
    if (f) std::fclose(f);
  }
};

// The print file while a printout holds it open for append.
struct PrinterChannel {
  std::unique_ptr<std::FILE, PrinterChannelCloser> File;
};

// A print file that could not be opened or written. The user is told once, when the
// printout or the run is over, then no more until the print-file setting changes.
struct PrintFileFailure {
  bool Pending = false;  // a failure not told yet
  bool Told = false;
};

struct PaperState {
  PaperTape Tape;
  PrintFileSettings PrintFile;
  PrinterChannel Channel;
  PrintFileFailure FileFailure;
  // Picture2 clicked: the printer's paper-theme and font buttons (Image4, Polices) shown.
  bool PrinterToolButtonsVisible = false;
};

// --- The plotter strip -------------------------------------------------------------------

// The colour of a curve's dots: curve 1 black, 2 red, 3 blue, 4 green, 5 magenta.
enum class PlotColour : unsigned char { Black, Red, Blue, Green, Magenta };

// One dot of the strip, in row Row (1 the first since the strip started) and column Column
// (1 to 100 on the strip; others fall outside it and are kept all the same).
struct PlotDot {
  int Row = 0;
  int Column = 0;
  PlotColour Colour = PlotColour::Black;

  bool operator==(const PlotDot&) const = default;
};

// The rows of coloured dots of OP 77-79, rising like paper. Its place and visibility are
// the window's control Plotter (k.shell.layout.Plotter); rows stay on it as it grows.
struct PlotterStrip {
  // Every dot since the strip started, in the order drawn (so by row): a later dot covers
  // an earlier one at the same place.
  std::vector<PlotDot> Dots;
  // The rows added since the strip started (PlotPointCount).
  int RowCount = 0;
  // The pen the dots are drawn with, in pixels: [Parametres] Trait + 1 when the strip starts.
  int PenWidth = 3;
};

struct PlotterState {
  // Element 0: how many curves OP 79 draws (OP 70); 1 to 5: the curves' values (OP 71-75).
  // Not saved.
  std::array<int, 6> CurveValues{};
  PlotterStrip Strip;
};

// --- The print registers ------------------------------------------------------------------

struct PrinterState {
  // The print registers 1 to 5 (index 0 to 4): ten characters each, five two-digit printer
  // codes when the OPs wrote them; a cleared register holds ten zeros. Registers 1 to 4 are
  // those of OP 01-06 and the register panel; register 5 is the work register of OP 86.
  std::array<std::string, 5> PrintRegisters{"0000000000", "0000000000", "0000000000", "0000000000",
                                            "0000000000"};

  PaperState paper;
  PlotterState plotter;
  // [PC100] OnlyFixed: the paper-font chooser offers fixed-pitch fonts only.
  bool PrinterFixedFontsOnly = true;
  // [Parametres] Trait: the plotter's pen width, 1..20.
  int PlotterLineWidth = 2;
};

}  // namespace korva
