/*
 * Lays the core's keyboard overlay, filled boxes and lines of text, on a child widget stretched
 * over the keyboard. Sync takes a new model from the core, keeps it in shown_ and asks for a
 * repaint only when it differs from the last one. paintEvent works from shown_ alone, so a change
 * in the core reaches the screen only after a call of Sync.
 */
#include "skins/ui/keyboard_overlay_paint.h"

#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "core/korva.h"
#include "platform/twips.h"
#include "skins/ui/face_paint.h"

namespace korva {

QFont OverlayQFont(const OverlayFont& font) {
  QFont f;
  // The faces the keyboard's labels were drawn for first, then their metric twins and a
  // plain sans-serif.
  if (font.face == OverlayFace::Arial) {
    f.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"),
                   QStringLiteral("DejaVu Sans")});
  } else {
    f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                   QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")});
  }
  f.setStyleHint(QFont::SansSerif);
  // A point is 20 twips.
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(TwipsToPxF(font.points * 20.0)))));
  f.setBold(font.bold);
  return f;
}

KeyboardOverlayView::KeyboardOverlayView(const Korva& k, QWidget* keyboard) : QWidget(keyboard), k_(k) {
  setObjectName(QStringLiteral("KeyboardOverlay"));
  setAttribute(Qt::WA_TransparentForMouseEvents, true);
  setAttribute(Qt::WA_NoSystemBackground, true);
  Sync();
}

void KeyboardOverlayView::Sync() {
  // The size is followed before the comparison below, which may return early: a resized keyboard
  // with an unchanged model still needs this.
  if (parentWidget() && geometry() != parentWidget()->rect()) setGeometry(parentWidget()->rect());
  KeyboardOverlayModel now = KeyboardOverlayOf(k_);
  if (now == shown_) return;
  shown_ = std::move(now);
  setVisible(shown_.kind != KeyboardOverlay::None);
  update();
}

void KeyboardOverlayView::paintEvent(QPaintEvent*) {
  if (shown_.kind == KeyboardOverlay::None) return;
  QPainter p(this);
  const QColor ink = ToQColor(shown_.ink);
  for (const OverlayBox& b : shown_.boxes) {
    const QPoint topLeft = TwipsPoint(b.left, b.top);
    const QPoint bottomRight = TwipsPoint(b.right, b.bottom);
    // QRect built from two corners includes both of them: corners at x = 2 and x = 5 fill four
    // pixels, not three.
    p.fillRect(QRect(topLeft, bottomRight), ink);
  }
  p.setPen(ink);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  for (const OverlayText& t : shown_.texts) {
    p.setFont(OverlayQFont(t.font));
    const QPoint at = TwipsPoint(t.x, t.y);
    // Only the top left corner places the text. The rectangle is as large as the whole view so
    // that it sets no narrower bound.
    p.drawText(QRect(at, QSize(width(), height())), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
               QString::fromStdString(t.text));
  }
}

}  // namespace korva
