#include "printer/paper.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "base/text_codec.h"
#include "config/language.h"
#include "config/sounds.h"
#include "core/korva.h"
#include "instructions/handlers.h"
#include "instructions/op_handlers.h"
#include "machine/number_entry.h"
#include "printer/plotting.h"

namespace korva {

namespace {

PaperTape& Tape(Korva& k) { return k.printer.paper.Tape; }

bool Is600(const Korva& k) { return k.shell.ScreenHeightMode == ScreenHeight::H600; }

// The paper back to one empty line at a top, its height that of an empty paper.
void PlacePaper(Korva& k, int top) {
  PaperTape& t = Tape(k);
  t.Lines.assign(1, std::string());
  t.Top = top;
  t.Height = kPaperEmptyHeight;
  k.changes.Touch(View::Paper);
}

bool HasNonBlank(std::string_view line) {
  for (const char c : line)
    if (c != ' ') return true;
  return false;
}

// The bytes of a printed line, ended by CR LF.
std::string LineBytes(std::string_view line) { return TextFileBytes(line) + "\r\n"; }

// A print file that could not be opened or written: the lines still reach the paper, and
// the user is told once, when the printout or the run is over (TellPrintFileFailure).
void ReportPrintFileFailure(Korva& k) {
  PrintFileFailure& f = k.printer.paper.FileFailure;
  if (!f.Told) f.Pending = true;
}

void WriteToChannel(Korva& k, std::string_view line) {
  std::FILE* f = k.printer.paper.Channel.File.get();
  if (!f) {
    ReportPrintFileFailure(k);
    return;
  }
  const std::string bytes = LineBytes(line);
  // Flushed at once: the file holds every line as it prints, and a full disk shows here.
  if (std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fflush(f) != 0) ReportPrintFileFailure(k);
}

// One line on the paper, one line of its font tall (the window measures it): the paper
// grows until its top passes the scroll limit, then keeps its size and place and drops its
// oldest line.
void AddLineToPaper(Korva& k, std::string_view line) {
  k.host.MeasurePaperLine();
  PaperTape& t = Tape(k);
  if (t.Top > kPaperScrollLimitTop) {
    t.Height += t.LineHeight;
    t.Top -= t.LineHeight;
  } else if (!t.Lines.empty()) {
    t.Lines.pop_front();
  }
  t.Lines.emplace_back(line);
  k.changes.Touch(View::Paper);
}

// The characters of a text from its `skip`+1-th on, cut or padded with blanks to the
// paper's 20 columns.
std::string PaperColumns(std::string_view text, std::size_t skip) {
  std::string line;
  std::size_t pos = 0;
  std::size_t count = 0;
  char32_t c = 0;
  std::size_t index = 0;
  while (count < 20 && pos < text.size() && NextUtf8Char(text, pos, c)) {
    if (index++ < skip) continue;
    AppendUtf8(line, c);
    ++count;
  }
  line.append(20 - count, ' ');
  return line;
}

}  // namespace

int PrinterTopForLayout(const Korva& k) { return Is600(k) ? kHeight600.PrinterTop : kHeight680.PrinterTop; }
int PaperReadyTop(const Korva& k) { return PrinterTopForLayout(k) - kPaperReadyAbovePrinter; }
int PaperCutTop(const Korva& k) { return PrinterTopForLayout(k) - kPaperCutAbovePrinter; }

void ResetPaperTape(Korva& k) { PlacePaper(k, PaperReadyTop(k)); }

void ReadyPaper(Korva& k) {
  PaperTape& t = Tape(k);
  if (t.Alignment == PaperAlignment::Right) return;
  ResetPaperTape(k);
  t.Alignment = PaperAlignment::Right;
}

void CutPaperTape(Korva& k) {
  PlacePaper(k, PaperCutTop(k));
  Tape(k).Alignment = PaperAlignment::Centred;
}

std::string PaperText(const Korva& k) {
  std::string text;
  for (const std::string& line : k.printer.paper.Tape.Lines) {
    text += line;
    text += '\n';
  }
  return text;
}

std::string PrintFilePath(const Korva& k) {
  const PrintFileSettings& f = k.printer.paper.PrintFile;
  return f.PrinterFileFolder + f.PrinterFileName;
}

void OpenPrinterChannel(Korva& k) {
  ClosePrinterChannel(k);
  PrinterChannel& c = k.printer.paper.Channel;
  c.File.reset(std::fopen(PrintFilePath(k).c_str(), "ab"));
  if (!c.File) ReportPrintFileFailure(k);
}

void ClosePrinterChannel(Korva& k) {
  PrinterChannel& c = k.printer.paper.Channel;
  if (!c.File) return;
  if (std::fclose(c.File.release()) != 0) ReportPrintFileFailure(k);
}

bool PrinterChannelOpen(const Korva& k) { return k.printer.paper.Channel.File != nullptr; }

void AppendPaperLine(Korva& k, std::string_view line, int delayMs) { AppendPaperLine(k, line, line, delayMs); }

void AppendPaperLine(Korva& k, std::string_view fileLine, std::string_view paperLine, int delayMs, BlankLine blank) {
  WriteToChannel(k, fileLine);
  PlayEventSound(k, kSoundPrinter);
  if (blank == BlankLine::FeedsPaper || HasNonBlank(paperLine)) AddLineToPaper(k, paperLine);
  k.host.SleepMs(delayMs);
  // A printout that can be stopped lets the user's STOP and R/S in (the key path takes no
  // other key meanwhile); any other only repaints.
  if (k.program.call.PrintStopFlag) {
    k.host.ProcessEvents();
  } else {
    k.host.PollRunInput();
  }
}

void PrintTraceLineOnPaper(Korva& k, std::string_view line) {
  ReadyPaper(k);
  PlayEventSound(k, kSoundPrinter);
  const std::string columns = PaperColumns(line, 0);
  if (HasNonBlank(columns)) AddLineToPaper(k, columns);
}

void TellPrintFileFailure(Korva& k) {
  PrintFileFailure& f = k.printer.paper.FileFailure;
  if (!f.Pending || k.machine.run.ProgramRunning) return;
  f.Pending = false;
  f.Told = true;
  k.host.ShowWarning(OurText(k, "Le fichier d'impression ne peut pas être écrit :\n", "The print file cannot be written:\n") +
                         PrintFilePath(k) +
                         OurText(k, "\nL'impression continue sur le papier seulement.", "\nPrinting goes on on the paper only."),
                     "Korva");
}

void PrintFileSettingChanged(Korva& k) { k.printer.paper.FileFailure = {}; }

void CloseSidePanelsForPrinting(Korva& k) {
  CallHook(k.hooks.CloseSidePanels, k, 2);
}

void PrintPaperLine(Korva& k, std::string_view text) {
  if (k.keyboard.LrnMode && !k.config.trace.TraceInLrn) return;
  ReadyPaper(k);
  const std::string line = PaperColumns(text, 1);
  OpenPrinterChannel(k);
  AppendPaperLine(k, line, 100);
  ClosePrinterChannel(k);
  k.host.SleepMs(static_cast<int>(std::lround(k.shell.TempoMs / 5.0)));
  k.host.ProcessEvents();
  k.machine.TraceLine.clear();
  TellPrintFileFailure(k);
}

// ADV: one empty line into the print file and one line break on the paper, one line of the
// paper's font, past the scroll limit too; the paper is not readied.
void PaperAdvanceKey(Korva& k) {
  ClearInv(k);
  CloseSidePanelsForPrinting(k);
  OpenPrinterChannel(k);
  WriteToChannel(k, "");
  ClosePrinterChannel(k);
  PlayEventSound(k, kSoundPrinter);
  k.host.MeasurePaperLine();
  PaperTape& t = Tape(k);
  t.Lines.emplace_back();
  t.Height += t.LineHeight;
  t.Top -= t.LineHeight;
  k.changes.Touch(View::Paper);
  k.host.SleepMs(k.shell.TempoMs);
  k.host.ProcessEvents();
  TellPrintFileFailure(k);
}

void PaperStopClick(Korva& k) {
  k.program.call.PrintStopFlag = true;
  k.host.ProcessEvents();
  PlayEventSound(k, kSoundStop);
  k.host.ProcessEvents();
}

void PaperCutClick(Korva& k) {
  PlayEventSound(k, kSoundCut);
  k.host.ProcessEvents();
  if (k.printer.paper.PrintFile.EraseLogOnCut) {
    // A printout in progress goes on into the new, empty file.
    const bool wasOpen = PrinterChannelOpen(k);
    k.printer.paper.Channel.File.reset();
    const std::string path = PrintFilePath(k);
    std::remove(path.c_str());
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) std::fclose(f);
    if (wasOpen) k.printer.paper.Channel.File.reset(std::fopen(path.c_str(), "ab"));
  }
  HidePlotterStrip(k);
  CutPaperTape(k);
}

void PrinterAreaClick(Korva& k) {
  if (k.keyboard.LrnMode) return;
  // The background toolbar gives way to the printer's buttons.
  PopupMenusState& menus = k.shell.menus;
  menus.Picture44.Visible = menus.Picture45.Visible = menus.Picture48.Visible = false;
  k.printer.paper.PrinterToolButtonsVisible = !k.printer.paper.PrinterToolButtonsVisible;
  k.changes.Touch(View::Face);
}

void PrepareKeyboardTrace(Korva& k) {
  CloseSidePanelsForPrinting(k);
  OpenPrinterChannel(k);
  ClosePrinterChannel(k);
  ReadyPaper(k);
  TellPrintFileFailure(k);
}

}  // namespace korva
