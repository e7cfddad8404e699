// Shared drawing helpers of the artwork generator.
//
// Every picture is designed in twips, the unit of the window layout (15 twips = 1 pixel at
// 96 dots per inch). Pictures are drawn at twice that pixel size and carry 192 dots per inch
// in their header, so a widget that shows a picture at "pixels x 1440 / dpi" twips puts it
// at its design size and it stays sharp on high-density screens.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace art {

inline constexpr int kArtScale = 2;               // pixels per 15 twips, recorded in each bitmap
inline constexpr double kPxPerTwip = kArtScale / 15.0;  // twice the 96-dpi pixel size
inline constexpr int kDotsPerMeter = 7559;         // 192 dots per inch

// Pixel length of a twips length at the drawing scale (rounded up, so the whole design fits).
int PxFromTwips(double twips);

// A blank picture of the given design size in twips, 192 dpi, filled with `fill`.
QImage NewPicture(double widthTwips, double heightTwips, QColor fill, QImage::Format format = QImage::Format_RGB32);

// Sets up a painter on `image` whose user unit is one twip, with antialiasing on.
void BeginTwips(QPainter& p, QImage& image);

// Where the generator writes, and the list of every member it promised.
class Output {
 public:
  explicit Output(std::string folder) : folder_(std::move(folder)) {}
  // Saves a 24-bit (or palette) BMP through a temporary file and a rename; records the name.
  void SaveBmp(const QImage& image, const std::string& name);
  // Writes raw bytes (ICO files) the same way.
  void SaveBytes(const QByteArray& bytes, const std::string& name);
  // Records a name that must exist at the end even if no Save call was made for it.
  void Promise(const std::string& name) { promised_.push_back(name); }
  const std::vector<std::string>& Promised() const { return promised_; }
  const std::vector<std::string>& Failures() const { return failures_; }
  const std::string& Folder() const { return folder_; }

 private:
  std::string folder_;
  std::vector<std::string> promised_;
  std::vector<std::string> failures_;
};

// Deterministic value noise in [0, 1) for textures (no global random state).
double Hash01(int x, int y, std::uint32_t seed);

// Adds a faint grain (brushed metal or moulded plastic) to a rectangle of an RGB32 image,
// in pixel coordinates. `amount` is the largest change of each channel; `streak` > 0 makes
// the grain run horizontally over that many pixels (brushed look).
void AddGrain(QImage& image, const QRect& pxRect, int amount, int streak, std::uint32_t seed);

// Colour helpers.
QColor Mix(QColor a, QColor b, double t);  // t = 0 gives a, 1 gives b
QColor Shade(QColor c, double factor);     // factor < 1 darker, > 1 lighter

// Fonts: Qt's default sans, which is DejaVu Sans on a plain Debian machine.
QFont SansFont(double pixelSizeTwips, bool bold);

// Draws `text` centred horizontally on `cx` with its baseline at `baseline`, squeezed
// horizontally by `squeeze` (1 = natural width) and never wider than `maxWidth` twips.
void DrawCentredText(QPainter& p, const QString& text, const QFont& font, double cx, double baseline,
                     QColor colour, double squeeze = 1.0, double maxWidth = 1e9);

// Width of `text` in twips in `font` (the painter's unit is one twip).
double TextWidth(const QFont& font, const QString& text);

// A rounded rectangle path.
QPainterPath RoundRect(const QRectF& r, double radius);

// A soft shadow under a rounded rectangle: several widening, fading outlines.
void SoftShadow(QPainter& p, const QRectF& r, double radius, double spread, int alpha, double dy);

// Writes a Windows icon file holding the given square images (32-bit colour with an AND mask).
QByteArray IcoFile(const std::vector<QImage>& images);

// A picture and a painter in twips, for brevity in the drawing files.
struct Canvas {
  QImage image;
  QPainter p;
  Canvas(double widthTwips, double heightTwips, QColor fill, QImage::Format format = QImage::Format_RGB32)
      : image(NewPicture(widthTwips, heightTwips, fill, format)) {
    BeginTwips(p, image);
  }
  QImage Finish() {
    p.end();
    return image;
  }
};

// The printer cradle in its colours: body, its lit upper face, the button wells, the frame of
// the roll window, the name strip and the name's ink.
struct PrinterLook {
  QColor body, top, well, frame, strip, ink;
};
PrinterLook ClassicPrinterLook();
// The printer picture (5205 x 1700 twips) in `look`.
QImage DrawPrinter(const PrinterLook& look);

// The drawing units of the generator, each writing its members into `out`.
void DrawLedGlyphSets(Output& out);
void DrawBuiltInSkins(Output& out);
void DrawPrinterAndPanels(Output& out);
void DrawButtonPictures(Output& out);
void DrawDocumentationSheets(Output& out);
void DrawAboutPictures(Output& out);
// Our own skins in the Skins folder and the pictures of our own themes.
void DrawOwnSkinsAndThemePictures(Output& out);

// Composes a contact sheet of the written pictures (the face with "0." on the display,
// the glyph sets and the small pictures) into a PNG, for a person to look at.
bool WritePreview(const std::string& folder, const std::string& pngPath);

}  // namespace art
