// The report's first section: the help file's title, the labels of the user keys and the
// help text. The classic layout draws the two label rows as boxes of characters; the
// enhanced one shows them on a card picture painted on the page, the program's own picture
// or card strip when it has one, else the generic card with the labels written on it.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_io.h"
#include "base/text_codec.h"
#include "config/language.h"
#include "config/paths.h"
#include "core/korva.h"
#include "docs/companion_files.h"
#include "docs/report_output.h"
#include "docs/report_sections.h"
#include "instructions/step_space.h"

namespace korva {
namespace {

// The help text column and the label boxes start this far from the left margin.
constexpr std::size_t kHelpIndent = 18;
constexpr std::size_t kLabelIndent = 20;
// A help page ends once more lines than this were counted on it.
constexpr int kHelpPageLimit = 58;

constexpr std::string_view kFiveBoxBorder =
    "+------------+ +------------+ +------------+ +------------+ +------------+";
constexpr std::string_view kBannerBorder =
    "+------------------------------------------------------------------------+";

// Where the card is painted on the page, and the generic card's measures, in twips.
constexpr int kCardX = 3000;
constexpr int kCardY = 1600;
constexpr int kCardWidth = 6300;
constexpr int kCardHeight = 1185;
// The card's text colour and the dark of the covers that join a row's boxes for a banner
// (0xBBGGRR).
constexpr std::uint32_t kCardTextColour = 0x298EFF;
constexpr std::uint32_t kCardCoverColour = 0x101010;
// How wide one letter of the card's 9-point labels is taken to be, for centring.
constexpr int kCardLetterTwips = 109;

std::string Blanks(std::size_t n) { return std::string(n, ' '); }

// (55 - length) / 2 blanks before the title, halves going to the even neighbour.
std::size_t TitleIndent(std::size_t length) {
  if (length >= 55) return 0;
  const std::size_t room = 55 - length;
  std::size_t half = room / 2;
  if (room % 2 != 0 && half % 2 != 0) ++half;
  return half;
}

// One box of a label row: "|", the text centred in `width`, "| ". A text wider than the
// box gets no blanks.
std::string LabelCell(const std::string& text, std::size_t width) {
  const std::size_t length = CharCount(text);
  const std::size_t room = length < width ? width - length : 0;
  return "|" + Blanks(room / 2) + text + Blanks((room + 1) / 2) + "| ";
}

// A label as its box shows it: its first 14 characters trimmed, or the first 12 of those
// when that is still wider than the box.
std::string BoxLabel(const std::string& label) {
  const std::string first14 = FirstChars(label, 14);
  std::string text = Trim(first14);
  if (CharCount(text) > 12) text = Trim(FirstChars(first14, 12));
  return text;
}

// One classic label row: a banner box across the row, or up to five label boxes, between
// two borders. Three counted lines.
void PrintClassicLabelRow(DocReport& report, const HelpLabelRow& row) {
  const std::string_view border = row.banner ? kBannerBorder : kFiveBoxBorder;
  report.SetFont(9, false);
  report.Imprime(Blanks(kLabelIndent) + std::string(border));
  ++report.DocLineOnPage;
  report.Imprime(Blanks(kLabelIndent), 1);
  if (row.banner) {
    report.Imprime(LabelCell(Trim(row.labels[0]), 72), 1);
  } else {
    for (int i = 0; i < row.count; ++i)
      report.Imprime(LabelCell(BoxLabel(row.labels[static_cast<std::size_t>(i)]), 12), 1);
  }
  report.Imprime(" ");
  ++report.DocLineOnPage;
  report.Imprime(Blanks(kLabelIndent) + std::string(border));
  ++report.DocLineOnPage;
  report.SetFont(12, false);
}

// The enhanced card's slots of one row (first 0 for A..E, 5 for A'..E'): a banner's whole
// text in the row's first slot, else each label as a 14-character text. True for a banner.
bool FillCardSlots(const HelpLabelRow& row, std::size_t first, std::array<std::string, 10>& slots) {
  if (row.banner) {
    slots[first] = row.labels[0];
    return true;
  }
  for (std::size_t i = 0; i < static_cast<std::size_t>(row.count); ++i) slots[first + i] = FixedText(row.labels[i], 14);
  return false;
}

void CardText(DocReport& report, int x, int y, const std::string& text, double points, bool bold) {
  if (Trim(text).empty()) return;
  PrintedItem item;
  item.kind = PrintedItem::Kind::Text;
  item.x = kCardX + x;
  item.y = kCardY + y;
  item.text = text;
  item.points = points;
  item.bold = bold;
  item.colour = kCardTextColour;
  report.printed.pages.back().items.push_back(std::move(item));
}

// One row of the generic card at height y: a banner centred across the card, or five
// labels in their boxes, a short one centred in its box.
void CardRow(DocReport& report, const std::array<std::string, 10>& slots, std::size_t first, bool banner, int y) {
  if (banner) {
    const int length = static_cast<int>(CharCount(Trim(slots[first])));
    CardText(report, 30 + (6200 - kCardLetterTwips * length) / 2, y, slots[first], 9, false);
    return;
  }
  constexpr std::array<int, 5> kBoxText = {40, 1330, 2600, 3870, 5140};
  constexpr std::array<int, 5> kBoxLeft = {30, 1320, 2590, 3860, 5130};
  for (std::size_t i = 0; i < 5; ++i) {
    const std::string& slot = slots[first + i];
    const int length = static_cast<int>(CharCount(Trim(slot)));
    const int x = length < 11 ? kBoxLeft[i] + (1200 - kCardLetterTwips * length) / 2 : kBoxText[i];
    CardText(report, x, y, slot, 9, false);
  }
}

// The row's four box separators covered, so that its five boxes read as one. Each cover
// reaches one pixel of the card picture (15 twips) past its separator on both sides: a
// printer or a PDF viewer that smooths the enlarged picture spreads the separator's colour
// that far.
void CoverSeparators(DocReport& report, int top, int bottom) {
  constexpr std::array<std::array<int, 2>, 4> kSeparators = {{{1260, 1275}, {2520, 2535}, {3780, 3810}, {5055, 5070}}};
  constexpr int kBleed = 15;
  for (const auto& [left, right] : kSeparators)
    report.FillBox(kCardX + left - kBleed, kCardY + top, kCardX + right + kBleed, kCardY + bottom, kCardCoverColour);
}

}  // namespace

bool DrawReportCard(DocReport& report, int numcard, const std::array<std::string, 10>& slots) {
  Korva& k = report.k;
  ExtractPackagedResources(k, "carte.bmp");
  const std::string card = k.config.TempFolder.empty() ? "" : JoinPath(k.config.TempFolder, "carte.bmp");
  if (!report.PaintPicture(card, kCardX, kCardY, kCardWidth, kCardHeight)) return false;
  const bool topBanner = numcard == 1 || numcard == 3;
  const bool bottomBanner = numcard == 2 || numcard == 3;
  if (topBanner) CoverSeparators(report, 420, 780);
  if (bottomBanner) CoverSeparators(report, 825, 1170);
  CardText(report, 40, 50, report.DocTitle, 12, true);
  CardRow(report, slots, 0, topBanner, 500);
  CardRow(report, slots, 5, bottomBanner, 890);
  return true;
}

void PrintHeaderAndCard(DocReport& report) {
  Korva& k = report.k;
  const std::string path = FindProgramDocFile(k, "hlp");
  if (path.empty()) return;
  const std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes) return;
  const std::vector<std::string> lines = LanguageFileLines(*bytes);

  // The two blank lines written before the section are not counted.
  report.DocLineOnPage = 0;
  int numcard = 0;
  std::array<std::string, 10> slots;
  for (std::size_t index = 0; index < lines.size(); ++index) {
    const std::string& line = lines[index];
    const std::size_t number = index + 1;
    if (number == 1) {
      report.DocTitle = Trim(line);
      const std::string title = TrimRight(line);
      report.SetFont(18, true);
      report.Imprime(Blanks(TitleIndent(CharCount(title))) + title);
      report.Imprime(" ");
      report.Imprime(" ");
      report.DocLineOnPage += 3;
      if (report.enhanced) {
        const int x = report.currentX;
        const int y = report.currentY;
        report.ImprLig(1069, 399, 11141, 981);
        report.ImprLig(1071, 401, 11139, 979);
        report.currentX = x;
        report.currentY = y;
      }
      report.SetFont(12, false);
    } else if (number == 2 || number == 3) {
      // The same separators as the strip's labels, and five labels a row at most: a sixth
      // would run into the other row's slots.
      const HelpLabelRow row = ParseHelpLabelLine(line);
      if (!report.enhanced) {
        PrintClassicLabelRow(report, row);
        continue;
      }
      const bool second = number == 3;
      if (FillCardSlots(row, second ? 5 : 0, slots)) numcard += second ? 2 : 1;
      if (!second) continue;
      const std::string bmp = FindProgramDocFile(k, "bmp");
      const std::string crd = FindProgramDocFile(k, "crd");
      bool painted = false;
      if (!bmp.empty() && FileExists(bmp)) {
        painted = report.PaintPicture(bmp, kCardX, kCardY);
      } else if (!crd.empty() && FileExists(crd)) {
        painted = report.PaintPicture(crd, kCardX, kCardY);
      } else {
        painted = DrawReportCard(report, numcard, slots);
      }
      if (!painted) return;
      for (int n = 0; n < 6; ++n) report.PrintDirect(" ");
      report.DocLineOnPage += 6;
    } else {
      for (const std::string& piece : WrapHelpTextLine(line)) {
        report.Imprime(Blanks(kHelpIndent) + TrimRight(piece));
        ++report.DocLineOnPage;
        if (report.DocLineOnPage > kHelpPageLimit) report.EndPage();
      }
    }
  }
}

}  // namespace korva
