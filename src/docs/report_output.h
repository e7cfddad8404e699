// The documentation report as it is being made: where its lines go (a text file, or the
// pages of a printed document), the print position and font, the page and line counters,
// and the primitives every section writes through.
//
// The report comes in two layouts of the same text. Classic tables are drawn with
// characters ("|" sides, "+---+" borders) and can go to a printer or a text file. Enhanced
// has blanks in place of the frame characters while the frames, rules and grey title bands
// are drawn on the printed page; it goes to a printer only.
//
// The printer's position is kept here in twips from the top left corner of the printable
// page. The font is Courier, whose letters are all 0.6 of its size wide, and one line of
// text takes exactly its size (12 points: 240 twips), so 63 lines and the footer fit a page.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/printed_document.h"

namespace korva {

class Korva;

// Every page holds this many lines before its footer.
inline constexpr int kReportPageLines = 63;
// The footer's line on the printed page.
inline constexpr int kReportFooterY = 15760;
// The enhanced layout's content area on the printed page, in twips.
inline constexpr int kReportContentLeft = 1070;
inline constexpr int kReportContentRight = 11140;
inline constexpr int kReportContentTop = 600;
inline constexpr int kReportContentBottom = 15401;
// The grey of the enhanced layout's title bands (0xBBGGRR).
inline constexpr std::uint32_t kReportBandColour = 0xEEEEEE;

// One line of text of `points` and one letter of it, in twips.
constexpr int ReportLineTwips(double points) { return static_cast<int>(points * 20.0 + 0.5); }
constexpr int ReportLetterTwips(double points) { return static_cast<int>(points * 12.0 + 0.5); }

class DocReport {
 public:
  // A report of the current program: textFile sends every line to the text file (the
  // classic layout only), else to the printed pages; enhanced draws the frames.
  DocReport(Korva& k, bool textFile, bool enhanced);

  Korva& k;
  const bool textFile;
  const bool enhanced;

  // Pages ended so far, and lines written on the current page. Sections add to
  // DocLineOnPage themselves, as Imprime does not count.
  int DocPageNumber = 0;
  int DocLineOnPage = 0;
  // The program's file (FindProgramDocFile("t59")), and the title line 1 of its help file
  // gave (the header section fills it).
  std::string DocProgramPath;
  std::string DocTitle;

  // The printer's state.
  int currentX = 0;
  int currentY = 0;
  double points = 12.0;
  bool bold = false;
  // 1 until a section sets 4; it then stays for the rest of the report.
  int penWidth = 1;

  // The text file's lines so far (UTF-8, each ended by CR LF), and the printed pages (the
  // drawing calls fill them with the text file too; they are then discarded).
  std::string text;
  PrintedDocument printed;
  // The logo the enhanced layout paints in every footer ("" for none).
  std::string logoPath;

  // The side character of the tables: "|" classic, a blank enhanced.
  std::string_view Side() const { return enhanced ? " " : "|"; }

  // Dossier.Imprime: the text to the text file, or on the printer at the print position;
  // typImp 0 ends the line (the next text starts on a new line), any other value does not.
  void Imprime(std::string_view text, int typImp = 0);
  // Text "printed directly on the printer": nothing when the report goes to a text file.
  void PrintDirect(std::string_view text, bool lineEnd = true);
  // Dossier.ImprLig: on the printer, three outlines one twip apart round (x1, y1)-(x2, y2),
  // in the current pen width; a line when x1 = x2 or y1 = y2. The print position is left at
  // the last corner drawn, (x2 - 1, y2 - 1): callers that go on printing text keep it and
  // put it back.
  void ImprLig(int x1, int y1, int x2, int y2);
  // A filled box of a colour (0xBBGGRR) on the printer, no outline.
  void FillBox(int x1, int y1, int x2, int y2, std::uint32_t colour);
  // A picture file painted on the printer with its top left corner at (x, y), at the size
  // given in twips (0: its own size). False when the file does not exist.
  bool PaintPicture(const std::string& path, int x, int y, int widthTwips = 0, int heightTwips = 0);
  void SetFont(double newPoints, bool newBold);
  void SetPenWidth(int width) { penWidth = width; }
  // The enhanced layout's frame round a page of text that a section filled to its end: pen
  // width 4, the content area's frame, a blank line on the printer, and the page counted as
  // full (62 lines) so that EndPage adds only its last blank line.
  void FrameFullPage();
  // Dossier.EndPage: pads the page to 63 lines, writes the footer (with the enhanced
  // layout's logo and frame), then a form feed line (text file) or a new page (printer);
  // DocLineOnPage := 0.
  void EndPage();
  // Starts a new printed page at the top without a footer (the program sheet's pages).
  void NewPrinterPage();

  // The footer line: 9 blanks, the program's name padded to 60, "Page " and the number.
  std::string FooterLine() const;
  // The printed pages with a final empty page dropped, as the printer's document ends.
  PrintedDocument FinishedDocument() const;

 private:
  PrintedPage& Page();
};

// One line of help text cut into the rows of a 50-character column: a rest shorter than
// 50 characters is one row; else the row ends with the last blank of its first 50
// characters (the blank stays at the row's end), or without a blank there with the last
// "-" from the second character on, or else after 49 characters. Blanks that only indent
// the row do not count as a place to cut. A rest keeps its leading blanks and loses its
// trailing ones; a blank line is one empty row.
std::vector<std::string> WrapHelpTextLine(std::string_view line);

// Dossier.EplAdr: every "|" of the text replaced by caract (one character).
std::string EplAdr(std::string_view text, std::string_view caract);
// Dossier.QuelLBL: the address of the step holding the key code `code` right after the
// first "LBL" of steps 0..AreaLastStep, as at least three digits; "" when there is none.
std::string QuelLBL(const Korva& k, std::string_view code);
// Dossier.Epl_Comments: the comment of user step `step` without its decoration ("#", "*" or
// "=" doubled anywhere removes every one of them), trimmed, at most 10 characters.
std::string Epl_Comments(const Korva& k, int step);

}  // namespace korva
