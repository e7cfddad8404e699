#include "skins/ui/face_control_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "platform/twips.h"
#include "skins/ui/face_paint.h"

namespace korva {

FaceControlView::FaceControlView(FaceViewKind kind, Source source, PictureStore& pictures, QWidget* parent)
    : QWidget(parent), kind_(kind), source_(std::move(source)), pictures_(pictures) {
  setMouseTracking(true);
  setAttribute(Qt::WA_NoSystemBackground, true);
  // A picture box paints every pixel (its back colour first), so what lies under it (the
  // card drawer behind the calculator) is not painted at all.
  if (kind_ == FaceViewKind::PictureBox) setAttribute(Qt::WA_OpaquePaintEvent, true);
  if (kind_ == FaceViewKind::Label || kind_ == FaceViewKind::Shape) {
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
  }
  Sync();
}

void FaceControlView::Sync() {
  const FaceControl& c = source_();
  if (synced_ && c == shown_) {
    // The same state; a picture file rewritten in place still shows anew. A control not on
    // screen reads its picture only when it is painted.
    if (isVisible() && !c.Picture.empty() && pictures_.Get(c.Picture).cacheKey() != pictureKey_) update();
    return;
  }
  const bool placeChanged = !synced_ || c.Left != shown_.Left || c.Top != shown_.Top ||
                            c.Width != shown_.Width || c.Height != shown_.Height;
  const bool visibilityChanged = !synced_ || c.Visible != shown_.Visible;
  shown_ = c;
  synced_ = true;
  if (placeChanged) setGeometry(TwipsRect(c.Left, c.Top, std::max(c.Width, 0), std::max(c.Height, 0)));
  if (visibilityChanged) setVisible(c.Visible);
  update();
}

void FaceControlView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const FaceControl& c = shown_;
  const QImage& picture = pictures_.Get(c.Picture);
  pictureKey_ = picture.cacheKey();
  switch (kind_) {
    case FaceViewKind::PictureBox:
      p.fillRect(rect(), ToQColor(c.BackColor));
      PaintPictureAtSize(p, pictures_, c.Picture);
      PaintDrawing(p, c.Drawing, c.PixelUnits);
      break;
    case FaceViewKind::DrawnPanel:
      if (c.Drawing.empty() && picture.isNull()) p.fillRect(rect(), ToQColor(c.BackColor));
      PaintPictureAtSize(p, pictures_, c.Picture);
      PaintDrawing(p, c.Drawing, c.PixelUnits);
      break;
    case FaceViewKind::Image:
      // A picture given a size of its own (the printer in a narrow window) is drawn at it.
      if (c.PictureWidth > 0 && c.PictureHeight > 0 && !picture.isNull() &&
          std::abs(TwipsToPxF(c.PictureWidth) - TwipsToPxF(PictureTwips(picture).width())) >= 1.0) {
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.drawImage(QRectF(0, 0, TwipsToPxF(c.PictureWidth), TwipsToPxF(c.PictureHeight)), picture);
      } else {
        PaintPictureAtSize(p, pictures_, c.Picture);
      }
      break;
    case FaceViewKind::Shape:
      if (c.BorderVisible && c.BorderWidth > 0) {
        QPen pen(ToQColor(c.BorderColor));
        const qreal w = c.BorderWidth;
        pen.setWidthF(w);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(w / 2, w / 2, width() - w, height() - w));
      }
      break;
    case FaceViewKind::Label:
      PaintLabel(p);
      break;
  }
}

void FaceControlView::PaintLabel(QPainter& p) {
  const FaceControl& c = shown_;
  if (c.Caption.empty()) return;
  QFont font(QString::fromStdString(c.FontName));
  // A point is 20 twips.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(TwipsToPxF(c.FontSize * 20.0)))));
  font.setBold(c.FontBold);
  font.setItalic(c.FontItalic);
  p.setFont(font);
  p.setPen(ToQColor(c.ForeColor));
  // A caption with carriage returns (the module slot's vertical label) is one line each,
  // from the top; any other stays on one line, centred in height.
  QString text = QString::fromStdString(c.Caption);
  const bool lines = text.contains(QLatin1Char('\r'));
  Qt::Alignment align = lines ? Qt::AlignTop : Qt::AlignVCenter;
  align |= c.Alignment == 2 ? Qt::AlignHCenter : c.Alignment == 1 ? Qt::AlignRight : Qt::AlignLeft;
  if (lines) text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.drawText(rect(), static_cast<int>(align) | (lines ? 0 : static_cast<int>(Qt::TextSingleLine)), text);
}

void FaceControlView::mouseMoveEvent(QMouseEvent* event) {
  emit pointerMoved(PxToTwipsPoint(event->position().toPoint()), event->buttons(), event->modifiers());
}

void FaceControlView::mousePressEvent(QMouseEvent* event) {
  emit pointerPressed(PxToTwipsPoint(event->position().toPoint()), event->button(), event->modifiers());
}

void FaceControlView::mouseReleaseEvent(QMouseEvent* event) {
  emit pointerReleased(PxToTwipsPoint(event->position().toPoint()), event->button(), event->modifiers());
}

}  // namespace korva
