#include "skins/ui/face_paint.h"

#include <QFileInfo>
#include <QImageReader>
#include <QAbstractButton>
#include <QIcon>
#include <QPen>
#include <QPixmap>
#include <QWidget>
#include <algorithm>

#include "platform/twips.h"
#include "skins/picture_file.h"

namespace korva {

void SetPanelColours(QWidget* w, std::uint32_t back, std::uint32_t fore) {
  QPalette pal = w->palette();
  const QColor ground = ToQColor(back);
  const QColor ink = ToQColor(fore);
  if (w->autoFillBackground() && pal.color(QPalette::Window) == ground && pal.color(QPalette::WindowText) == ink)
    return;
  pal.setColor(QPalette::Window, ground);
  pal.setColor(QPalette::WindowText, ink);
  w->setPalette(pal);
  w->setAutoFillBackground(true);
}

QImage ReadButtonPicture(const std::string& path) {
  if (path.empty() || !IsPictureFile(path)) return {};
  QImageReader reader(QString::fromStdString(path));
  reader.setDecideFormatFromContent(true);
  return reader.read();
}

void ShowButtonPicture(QAbstractButton* button, const std::string& path, const QString& caption) {
  const char* kShown = "korvaPicture";
  const QString shown = QString::fromStdString(path);
  if (!button->property(kShown).isValid() || button->property(kShown).toString() != shown) {
    button->setProperty(kShown, shown);
    const QImage picture = ReadButtonPicture(path);
    button->setIcon(picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture)));
    button->setText(picture.isNull() ? caption : QString());
  }
  // The picture fills the button at whatever size it stands.
  if (!button->icon().isNull() && button->iconSize() != button->size()) button->setIconSize(button->size());
}

QSizeF PictureTwips(const QImage& image) {
  if (image.isNull()) return {};
  const QSizeF pixels = image.deviceIndependentSize();
  return {pixels.width() * kTwipsPerPicturePixel, pixels.height() * kTwipsPerPicturePixel};
}

const QImage& PictureStore::Get(const std::string& path) {
  static const QImage kNone;
  if (path.empty()) return kNone;
  const auto [it, added] = entries_.try_emplace(path);
  Entry& e = it->second;
  if (e.checked) return e.image;
  const QFileInfo info(QString::fromStdString(path));
  const qint64 modified = info.exists() ? info.lastModified().toMSecsSinceEpoch() : 0;
  const qint64 size = info.exists() ? info.size() : -1;
  if (added || modified != e.modified || size != e.size) {
    e.image = QImage();
    if (IsPictureFile(path)) {
      QImageReader reader(QString::fromStdString(path));
      reader.setDecideFormatFromContent(true);
      e.image = reader.read();
      if (!e.image.isNull() && scaleRule_) e.image.setDevicePixelRatio(std::max(1, scaleRule_(path)));
    }
    e.modified = modified;
    e.size = size;
  }
  e.checked = true;
  return e.image;
}

void PaintDrawing(QPainter& p, const std::vector<DrawOp>& drawing, bool pixelUnits) {
  if (drawing.empty()) return;
  const qreal unit = pixelUnits ? 1.0 : 1.0 / kTwipsPerPixel;
  p.save();
  for (const DrawOp& op : drawing) {
    const QColor colour = ToQColor(op.Color);
    switch (op.Kind) {
      case DrawKind::FilledBox: {
        const qreal x1 = std::min(op.X1, op.X2) * unit;
        const qreal y1 = std::min(op.Y1, op.Y2) * unit;
        // Both corners lie inside the box: one unit more than the difference.
        const qreal w = (std::abs(op.X2 - op.X1) + 1) * unit;
        const qreal h = (std::abs(op.Y2 - op.Y1) + 1) * unit;
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(QRectF(x1, y1, std::max<qreal>(w, unit), std::max<qreal>(h, unit)), colour);
        break;
      }
      case DrawKind::Line: {
        p.setRenderHint(QPainter::Antialiasing, false);
        QPen pen(colour);
        pen.setWidthF(1.0);
        p.setPen(pen);
        // Line ends on pixel centres, so a one-pixel line fills whole pixels.
        const qreal half = pixelUnits ? 0.5 : 0.0;
        p.drawLine(QPointF(op.X1 * unit + half, op.Y1 * unit + half), QPointF(op.X2 * unit + half, op.Y2 * unit + half));
        break;
      }
      case DrawKind::FilledCircle: {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawEllipse(QPointF(op.X1 * unit, op.Y1 * unit), op.Radius * unit, op.Radius * unit);
        p.setBrush(Qt::NoBrush);
        break;
      }
      case DrawKind::Arc: {
        p.setRenderHint(QPainter::Antialiasing, true);
        QPen pen(colour);
        pen.setWidthF(1.0);
        p.setPen(pen);
        const qreal r = op.Radius * unit;
        const QRectF box(op.X1 * unit - r, op.Y1 * unit - r, 2 * r, 2 * r);
        const int start = static_cast<int>(std::lround(op.StartTurn * 360.0 * 16.0));
        const int span = static_cast<int>(std::lround((op.EndTurn - op.StartTurn) * 360.0 * 16.0));
        p.drawArc(box, start, span);
        break;
      }
    }
  }
  p.restore();
}

void PaintPictureAtSize(QPainter& p, const QImage& image) {
  if (image.isNull()) return;
  const QSizeF twips = PictureTwips(image);
  const QRectF target(0, 0, TwipsToPxF(twips.width()), TwipsToPxF(twips.height()));
  p.save();
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  p.drawImage(target, image);
  p.restore();
}

}  // namespace korva
