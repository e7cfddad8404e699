// The paper tape PC100 and the print file: the two places every printed line goes, the
// printer channel that a printout holds open, and the printer's own buttons.
//
// A printout goes through Printout (printer/printout.h), which follows the printout
// protocol around these routines; PrintPaperLine (instructions/op_handlers.h) prints one
// keyboard-trace line on its own.
#pragma once

#include <string>
#include <string_view>

namespace korva {

class Korva;

// The blank paper left above the printer when readied is the difference between the
// printer's top and the ready top; a cut paper lies wholly behind the printer.
int PaperReadyTop(const Korva& k);
int PaperCutTop(const Korva& k);
int PrinterTopForLayout(const Korva& k);
inline constexpr int kPaperEmptyHeight = 395;
// Past this top a new line no longer makes the paper taller: its oldest line drops.
inline constexpr int kPaperScrollLimitTop = -300;

// The paper in its ready position (one empty line), its alignment kept.
void ResetPaperTape(Korva& k);
// Readies the paper for a printout: a paper that is not right-aligned (after a cut, at
// start-up) is reset and right-aligned; one that is keeps its lines.
void ReadyPaper(Korva& k);
// The paper in its cut position: one empty line behind the printer, centred.
void CutPaperTape(Korva& k);
// The paper's text as the window shows it: the lines, each ended by a line break.
std::string PaperText(const Korva& k);

// The print file: PrinterFileFolder followed by PrinterFileName.
std::string PrintFilePath(const Korva& k);
// Opens the print file for append as the printer channel (creating it when missing),
// closing the channel first when it was left open. A print file that cannot be opened or
// written does not stop the printing, which goes on on paper; the user is told once
// (TellPrintFileFailure).
void OpenPrinterChannel(Korva& k);
void ClosePrinterChannel(Korva& k);
bool PrinterChannelOpen(const Korva& k);
// Tells the user, once, that the print file could not be written: at the end of the
// printout, or at the end of the run that printed, never in the middle of either. After
// that nothing is told again until the print-file setting changes (PrintFileSettingChanged).
void TellPrintFileFailure(Korva& k);
void PrintFileSettingChanged(Korva& k);

// One line of a printout: written to the printer channel unchanged (trailing blanks too)
// with CR LF, the printer's sound, then shown on the paper unless it is all blanks, and a
// wait of delayMs with the window's events let run. The channel is open (Printout).
void AppendPaperLine(Korva& k, std::string_view line, int delayMs);
// Whether a blank line moves the paper: only the printed help tables feed it.
enum class BlankLine { FileOnly, FeedsPaper };
// The same for a line whose file text and paper text differ (a printed value: its file
// line is indented, its paper line ends in two blanks).
void AppendPaperLine(Korva& k, std::string_view fileLine, std::string_view paperLine, int delayMs,
                     BlankLine blank = BlankLine::FileOnly);
// One line of the run's trace: on the paper only, with the printer's sound (its wait is the
// trace's own). The paper is readied first.
void PrintTraceLineOnPaper(Korva& k, std::string_view line);

// The side panels give way to the paper before a printout.
void CloseSidePanelsForPrinting(Korva& k);

// I_Stop: a stoppable printout in progress ends after its current line.
void PaperStopClick(Korva& k);
// I_Cut: the paper is cut (and the print file emptied when EraseLogOnCut is set).
void PaperCutClick(Korva& k);
// Picture2: the printer's paper-theme and font buttons appear or go.
void PrinterAreaClick(Korva& k);
// The TRACE switch turned on with the keyboard trace: the print file is made to exist and
// the paper is readied for the keys to come.
void PrepareKeyboardTrace(Korva& k);

}  // namespace korva
