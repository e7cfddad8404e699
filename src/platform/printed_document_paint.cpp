#include "platform/printed_document_paint.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

#include "platform/qt_controls.h"
#include "platform/twips.h"
#include "skins/ui/face_paint.h"

namespace korva {
namespace {

constexpr double kTwipsPerInch = 1440.0;
// A pen's width is counted in printer dots of 1/600 inch.
constexpr double kTwipsPerDot = kTwipsPerInch / 600.0;

// Courier of the item's size, or the desktop's fixed-pitch font when it has no Courier. The
// size is given in twips, the painter's unit, so that the scale does not apply twice.
QFont CourierFont(const PrintedItem& item) {
  QFont font(QStringLiteral("Courier"));
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(item.points * 20.0))));
  font.setBold(item.bold);
  return font;
}

QRectF Box(const PrintedItem& item) {
  return QRectF(QPointF(item.x, item.y), QPointF(item.x2, item.y2)).normalized();
}

void PaintItem(QPainter& painter, const PrintedItem& item) {
  switch (item.kind) {
    case PrintedItem::Kind::Text: {
      painter.setFont(CourierFont(item));
      painter.setPen(ToQColor(item.colour));
      const QFontMetrics metrics = painter.fontMetrics();
      painter.drawText(QPointF(item.x, item.y + metrics.ascent()), ToQString(item.text));
      break;
    }
    case PrintedItem::Kind::Outline: {
      QPen pen(ToQColor(item.colour));
      pen.setWidthF(std::max(1, item.penWidth) * kTwipsPerDot);
      painter.setPen(pen);
      painter.setBrush(Qt::NoBrush);
      if (item.x == item.x2 || item.y == item.y2) {
        painter.drawLine(QPointF(item.x, item.y), QPointF(item.x2, item.y2));
      } else {
        painter.drawRect(Box(item));
      }
      break;
    }
    case PrintedItem::Kind::FilledBox:
      painter.fillRect(Box(item), ToQColor(item.colour));
      break;
    case PrintedItem::Kind::Picture: {
      const QImage image(ToQString(item.text));
      if (image.isNull()) break;  // a picture that cannot be read is left out
      const double width = item.x2 > 0 ? item.x2 : PxToTwips(image.width());
      const double height = item.x2 > 0 && item.y2 > 0 ? item.y2 : PxToTwips(image.height());
      painter.drawImage(QRectF(item.x, item.y, width, height), image);
      break;
    }
  }
}

}  // namespace

bool PaintPrintedDocument(QPagedPaintDevice& device, const PrintedDocument& document) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // The painter's origin is the printable area's top left corner; one unit is one twip.
  painter.scale(device.logicalDpiX() / kTwipsPerInch, device.logicalDpiY() / kTwipsPerInch);
  bool first = true;
  for (const PrintedPage& page : document.pages) {
    if (!first && !device.newPage()) {
      painter.end();
      return false;
    }
    first = false;
    for (const PrintedItem& item : page.items) PaintItem(painter, item);
  }
  return painter.end();
}

}  // namespace korva
