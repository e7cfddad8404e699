// A document for the printer, laid out by the core: pages of texts, frames, filled boxes
// and pictures at fixed places. The core decides every position itself (twips from the top
// left corner of the printable page, 1440 to the inch), so that what is printed is the same
// on every desktop and can be checked without a printer; the window system only paints the
// items (platform/printed_document_paint.h) on the printer the user confirms.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace korva {

struct PrintedItem {
  enum class Kind {
    Text,       // text at (x, y), its top left corner, in Courier of `points`, `bold`
    Outline,    // the outline of the rectangle (x, y)-(x2, y2), in a pen `penWidth` wide
    FilledBox,  // the rectangle (x, y)-(x2, y2) filled with `colour`, no outline
    Picture,    // the picture file `text` with its top left corner at (x, y); its size
                // (x2, y2) in twips, or its own size (one pixel 15 twips) when x2 is 0
  };
  Kind kind = Kind::Text;
  int x = 0;
  int y = 0;
  int x2 = 0;
  int y2 = 0;
  std::string text;  // UTF-8
  double points = 12.0;
  bool bold = false;
  // The pen's width in printer dots (one dot 1/600 inch), at least 1.
  int penWidth = 1;
  std::uint32_t colour = 0;  // 0x00BBGGRR: the text's or the pen's colour, the box's fill

  bool operator==(const PrintedItem&) const = default;
};

struct PrintedPage {
  std::vector<PrintedItem> items;
  bool operator==(const PrintedPage&) const = default;
};

struct PrintedDocument {
  std::string jobTitle;  // names the print job
  std::string printer;   // the printer to propose; "" for the desktop's default
  std::vector<PrintedPage> pages;
};

}  // namespace korva
