/*
 * Collects the report either as one text string or as positioned items on printed pages. Imprime
 * is the common entry: it appends to the text or hands the line to PrintDirect, which places it at
 * currentX, currentY and moves that position on. Outlines, boxes and pictures bring their own
 * coordinates and land on the last page. Callers add their lines to DocLineOnPage, and EndPage
 * pads from that count before it writes the footer and clears it.
 */
#include "docs/report_output.h"

#include <algorithm>

#include "base/text_codec.h"
#include "config/paths.h"
#include "core/korva.h"

namespace korva {

DocReport::DocReport(Korva& calculator, bool toTextFile, bool enhancedLayout)
    : k(calculator), textFile(toTextFile), enhanced(enhancedLayout) {
  printed.pages.emplace_back();
}

PrintedPage& DocReport::Page() {
  if (printed.pages.empty()) printed.pages.emplace_back();
  return printed.pages.back();
}

void DocReport::Imprime(std::string_view line, int typImp) {
  if (textFile) {
    text += line;
    if (typImp == 0) text += "\r\n";
    return;
  }
  PrintDirect(line, typImp == 0);
}

void DocReport::PrintDirect(std::string_view line, bool lineEnd) {
  if (textFile) return;
  // Blanks only move the position: the page keeps no item for them.
  if (!Trim(line).empty()) {
    PrintedItem item;
    item.kind = PrintedItem::Kind::Text;
    item.x = currentX;
    item.y = currentY;
    // Leading blanks stay in the text, so an indented line is still placed at currentX.
    item.text = std::string(line);
    item.points = points;
    item.bold = bold;
    Page().items.push_back(std::move(item));
  }
  if (lineEnd) {
    currentX = 0;
    currentY += ReportLineTwips(points);
  } else {
    // Counts characters, not bytes: ten letters at 12 points move the position by 10 * 144 = 1440
    // twips.
    currentX += static_cast<int>(CharCount(line)) * ReportLetterTwips(points);
  }
}

void DocReport::ImprLig(int x1, int y1, int x2, int y2) {
  // Offset -1 is the outer outline and 1 the inner one. For a rule with x1 = x2 = 5670 the last
  // pass runs from 5671 back to 5669, so an item's corners can be in reverse order.
  for (int d : {-1, 0, 1}) {
    PrintedItem item;
    item.kind = PrintedItem::Kind::Outline;
    item.x = x1 + d;
    item.y = y1 + d;
    item.x2 = x2 - d;
    item.y2 = y2 - d;
    item.penWidth = penWidth;
    Page().items.push_back(item);
  }
  currentX = x2 - 1;
  currentY = y2 - 1;
}

void DocReport::FillBox(int x1, int y1, int x2, int y2, std::uint32_t colour) {
  PrintedItem item;
  item.kind = PrintedItem::Kind::FilledBox;
  item.x = x1;
  item.y = y1;
  item.x2 = x2;
  item.y2 = y2;
  item.colour = colour;
  Page().items.push_back(item);
}

bool DocReport::PaintPicture(const std::string& path, int x, int y, int widthTwips, int heightTwips) {
  if (path.empty() || !FileExists(path)) return false;
  PrintedItem item;
  item.kind = PrintedItem::Kind::Picture;
  item.text = path;
  item.x = x;
  item.y = y;
  // For a picture, x2 and y2 carry its size, not a second corner.
  item.x2 = widthTwips;
  item.y2 = heightTwips;
  Page().items.push_back(std::move(item));
  return true;
}

void DocReport::SetFont(double newPoints, bool newBold) {
  points = newPoints;
  bold = newBold;
}

std::string DocReport::FooterLine() const {
  std::string name;
  if (k.machine.run.InModuleProgram) {
    name = k.program.call.LoadedModuleCode + " " + k.program.call.LoadedProgramNumber;
  } else {
    const std::size_t slash = DocProgramPath.find_last_of('/');
    name = Trim(slash == std::string::npos ? std::string_view(DocProgramPath) : std::string_view(DocProgramPath).substr(slash + 1));
  }
  const std::size_t length = CharCount(name);
  // A name over 60 characters is not cut; it pushes the page number to the right.
  if (length < 60) name.append(60 - length, ' ');
  return std::string(9, ' ') + name + "Page " + std::to_string(DocPageNumber);
}

void DocReport::EndPage() {
  // Counted before FooterLine reads it, so the first footer says "Page 1".
  ++DocPageNumber;
  // With 55 lines counted, n runs from 55 to 62 and adds eight blanks; from 63 on nothing is
  // added.
  for (int n = DocLineOnPage; n <= kReportPageLines - 1; ++n) Imprime(" ");
  if (!textFile) {
    currentX = 0;
    currentY = kReportFooterY;
  }
  Imprime(FooterLine());
  if (enhanced) {
    PaintPicture(logoPath, 5950, 15670);
    ImprLig(1069, 15639, 11141, 16121);
    ImprLig(1071, 15641, 11139, 16119);
  }
  if (textFile) {
    Imprime("\f");
  } else {
    NewPrinterPage();
  }
  // PrintSourceListing takes zero as the sign to open a new frame, or at its end that no page is
  // left to close.
  DocLineOnPage = 0;
}

void DocReport::FrameFullPage() {
  SetPenWidth(4);
  ImprLig(kReportContentLeft, kReportContentTop, kReportContentRight, kReportContentBottom);
  // Ending a line brings currentX back to 0 from the frame's right edge, where ImprLig left it.
  PrintDirect(" ");
  DocLineOnPage = 62;
}

void DocReport::NewPrinterPage() {
  printed.pages.emplace_back();
  currentX = 0;
  currentY = 0;
}

PrintedDocument DocReport::FinishedDocument() const {
  PrintedDocument document = printed;
  // EndPage has already opened the next page after the last footer. Blank lines leave no items, so
  // a page holding only those also counts as empty.
  if (!document.pages.empty() && document.pages.back().items.empty()) document.pages.pop_back();
  return document;
}

std::vector<std::string> WrapHelpTextLine(std::string_view line) {
  constexpr std::size_t kColumn = 50;
  std::string rest = TrimRight(line);
  std::vector<std::string> rows;
  while (true) {
    // The byte offset after each of the first 50 characters, and those characters.
    std::vector<std::size_t> ends;
    std::vector<char32_t> chars;
    std::size_t pos = 0;
    char32_t c = 0;
    // A malformed byte counts as one character.
    while (ends.size() < kColumn && pos < rest.size()) {
      NextUtf8Char(rest, pos, c);
      ends.push_back(pos);
      chars.push_back(c);
    }
    // A rest of exactly 50 characters does not stop here and is still cut.
    if (ends.size() < kColumn) {
      rows.push_back(rest);
      break;
    }
    std::size_t cut = 0;  // characters in the row
    bool text = false;
    for (std::size_t i = 0; i < chars.size(); ++i) {
      if (chars[i] != U' ') text = true;
      else if (text) cut = i + 1;
    }
    if (cut == 0) {
      for (std::size_t i = 1; i < chars.size(); ++i)
        if (chars[i] == U'-') cut = i + 1;
    }
    if (cut == 0) cut = kColumn - 1;
    // Each cut takes at least two characters, so the loop ends. If the last blank is character 45,
    // ends[44] is the byte offset just behind it.
    rows.push_back(rest.substr(0, ends[cut - 1]));
    rest = TrimRight(std::string_view(rest).substr(ends[cut - 1]));
    if (Trim(rest).empty()) break;
  }
  return rows;
}

std::string EplAdr(std::string_view line, std::string_view caract) {
  std::string result(line);
  // An empty caract has no front() to read, so the text is returned unchanged.
  if (caract == "|" || caract.empty()) return result;
  for (char& c : result)
    if (c == '|') c = caract.front();
  return result;
}

std::string QuelLBL(const Korva& k, std::string_view code) {
  const ProgramMemory& memory = k.program.memory;
  // Stopping two short of the size keeps i + 1 inside the memory; with fewer than two steps the
  // loop never runs.
  const int last = std::min<int>(k.program.area.AreaLastStep, static_cast<int>(memory.StepMnemonics.size()) - 2);
  for (int i = 0; i <= last; ++i) {
    if (memory.StepMnemonics[static_cast<std::size_t>(i)] != "LBL") continue;
    if (memory.StepCodes[static_cast<std::size_t>(i + 1)] != code) continue;
    const int n = i + 1;
    if (n < 10) return "00" + std::to_string(n);
    if (n < 100) return "0" + std::to_string(n);
    // Step 1005 stays "1005" here, whereas ReportStepAddress would give "005".
    return std::to_string(n);
  }
  return "";
}

std::string Epl_Comments(const Korva& k, int step) {
  const std::vector<std::string>& comments = k.program.memory.StepComments;
  if (step < 0 || static_cast<std::size_t>(step) >= comments.size()) return "";
  std::string comment = comments[static_cast<std::size_t>(step)];
  if (Trim(comment).empty()) return "";
  for (char mark : {'#', '*', '='}) {
    const std::string twice(2, mark);
    // A single mark is kept: "A=1" is unchanged, while "## A#1 ##" loses every "#" and ends as
    // "A1".
    if (comment.find(twice) == std::string::npos) continue;
    comment.erase(std::remove(comment.begin(), comment.end(), mark), comment.end());
  }
  return FirstChars(Trim(comment), 10);
}

}  // namespace korva
