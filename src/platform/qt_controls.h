// What every widget of the window layer does with the core's texts and controls: UTF-8
// texts to and from Qt, and a widget put at its control's place, size and visibility.
#pragma once

#include <QFontMetrics>
#include <QLayout>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <string>

#include "core/control.h"
#include "platform/twips.h"

namespace korva {

inline QString ToQString(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
inline std::string FromQString(const QString& s) { return s.toUtf8().toStdString(); }

// A caption put on a label or a button only when it changed (no repaint otherwise).
template <typename Captioned>
inline void ShowCaption(Captioned* w, const std::string& text) {
  const QString q = ToQString(text);
  if (w->text() != q) w->setText(q);
}

// Moves and sizes the widget only when its place changed, and shows or hides it as the
// control says.
inline void PlaceWidget(QWidget* w, const Control& c) {
  const QRect r = TwipsRect(c.Left, c.Top, c.Width, c.Height);
  if (w->geometry() != r) w->setGeometry(r);
  if (w->isHidden() == c.Visible) w->setVisible(c.Visible);
}

// A button of a panel: it never takes the keyboard focus, which stays with the calculator's
// keys, and Enter does not press it.
inline QPushButton* SmallButton(const QString& name, const QString& text, QWidget* parent) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  b->setFocusPolicy(Qt::NoFocus);
  b->setAutoDefault(false);
  return b;
}
inline QPushButton* SmallButton(const char* name, const QString& text, QWidget* parent) {
  return SmallButton(QString::fromLatin1(name), text, parent);
}
// The same at its place in the window.
inline QPushButton* SmallButton(const char* name, const QString& text, QWidget* parent, const QRect& place) {
  QPushButton* b = SmallButton(name, text, parent);
  b->setGeometry(place);
  return b;
}

// A caption longer than the place its control was given keeps its whole text: the control's
// font shrinks (from the font it inherits) until the text fits `room` pixels, down to 6
// points; a caption that fits keeps the inherited font.
inline void FitCaptionFont(QWidget* w, const QString& text, int room) {
  QFont font = w->parentWidget() ? w->parentWidget()->font() : w->font();
  QString plain = text;
  plain.remove(QLatin1Char('&'));
  while (QFontMetrics(font).horizontalAdvance(plain) > room && font.pointSizeF() > 6.0)
    font.setPointSizeF(font.pointSizeF() - 0.5);
  if (w->font() != font) w->setFont(font);
}

// A panel placed at its design size grows, when its layout needs more (longer captions,
// a larger font), to what the layout needs.
inline void GrowToLayout(QWidget* w) {
  if (!w->layout()) return;
  const QSize least = w->layout()->minimumSize();
  if (w->width() < least.width() || w->height() < least.height()) w->resize(w->size().expandedTo(least));
}

}  // namespace korva
