/*
 * Paints a snapshot of the display model rather than the live one. Sync takes a new snapshot,
 * compares it with the last, refreshes the picture store and the widget's size where needed, and
 * asks Qt for a repaint. The paint then draws the pictures first, the captions over them and the
 * keyboard lamps last. Model coordinates are in twips and become pixels only as each item is
 * drawn.
 */
#include "machine/ui/display_widget.h"

#include <QPainter>
#include <QPainterPath>
#include <string>
#include <vector>

#include "skins/led_glyphs.h"
#include "platform/twips.h"
#include "core/korva.h"

namespace korva {

namespace {

// The offset is in twips too and is added before the conversion; it moves items placed relative to
// the keyboard picture into this widget's coordinates.
QRectF TwipsRectF(const Control& c, int dx = 0, int dy = 0) {
  return {TwipsToPxF(c.Left + dx), TwipsToPxF(c.Top + dy), TwipsToPxF(c.Width), TwipsToPxF(c.Height)};
}

void PaintStretched(QPainter& p, const QImage& image, const QRectF& target) {
  // A picture that could not be had, or a control without an area, simply draws nothing.
  if (image.isNull() || target.isEmpty()) return;
  p.drawImage(target, image);
}

// A caption of the display, on a clear background; "\r" and "\n" break lines.
void PaintCaption(QPainter& p, const Control& c, Qt::Alignment align) {
  if (!c.Visible || c.Caption.empty()) return;
  QString text = QString::fromStdString(c.Caption);
  // The pair goes first: replacing a lone "\r" before it would turn "\r\n" into two line breaks.
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  p.setPen(ToQColor(c.ForeColor));
  QRectF box = TwipsRectF(c);
  // A control without a size still gets a rectangle to align its text in; these fallbacks are
  // pixels, not twips.
  if (box.height() <= 0) box.setHeight(16);
  if (box.width() <= 0) box.setWidth(40);
  p.drawText(box, static_cast<int>(align), text);
}

// The pictures the model shows, where: the visible cells' glyphs, the minus sign, the run
// indicator and the point.
template <class Visit>
void ForEachPicture(const DisplayControls& d, const LedGlyphState& glyphs, Visit visit) {
  // Sync collects paths through this same walk that the paint uses, so what is read ahead is what
  // will be drawn. The order is also the stacking order: sign, indicator and point come over the
  // cells.
  for (const LedCell& cell : d.D) {
    if (cell.Visible) visit(GlyphPicture(glyphs, cell.Glyph), cell);
  }
  for (const Control* image : {&d.moins, &d.IndicEXE, &d.Virgule}) {
    if (image->Visible) visit(image->Picture, *image);
  }
}

void PaintLamp(QPainter& p, const Control& lamp, int dx, int dy) {
  if (!lamp.Visible) return;
  const QRectF box = TwipsRectF(lamp, dx, dy);
  if (box.isEmpty()) return;
  const QColor colour = ToQColor(lamp.BackColor);
  // Antialiasing, pen and brush are changed for the lamp alone; the restore gives the captions
  // painted afterwards their own settings back.
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(Qt::NoPen);
  // A soft halo around a bright lamp.
  QColor halo = colour;
  // The halo is the lamp's colour at 70 of 255 opacity, 1.5 pixels wider on each side, and is
  // drawn first so that the solid lamp covers its middle.
  halo.setAlpha(70);
  p.setBrush(halo);
  p.drawEllipse(box.adjusted(-1.5, -1.5, 1.5, 1.5));
  p.setBrush(colour);
  p.drawEllipse(box);
  p.restore();
}

}  // namespace

DisplayWidget::DisplayWidget(Korva& k, QWidget* parent) : QWidget(parent), k_(k) {
  setObjectName(QStringLiteral("Affichage"));
  // Clicks pass through to the widgets beneath, and Qt paints no background of its own, so the
  // face shows wherever nothing is drawn.
  setAttribute(Qt::WA_TransparentForMouseEvents, true);
  setAttribute(Qt::WA_NoSystemBackground, true);
  Sync();
}

// The fields copied here are what Sync compares, through the defaulted operator==, to decide on a
// repaint.
DisplayWidget::Shown DisplayWidget::Current() const {
  Shown s;
  s.display = k_.machine.display;
  s.glyphGeneration = k_.skins.glyphs.Generation;
  s.width = k_.skins.Picture1.Width;
  s.height = k_.skins.Picture1.Height;
  s.keyboardLeft = k_.skins.Picture1c.Left;
  s.keyboardTop = k_.skins.Picture1c.Top;
  return s;
}

void DisplayWidget::Sync() {
  Shown now = Current();
  // On the first call synced_ is false, so the pictures, the geometry and the repaint are all done
  // whatever the model holds.
  if (synced_ && now == shown_) return;
  if (!synced_ || now.glyphGeneration != shown_.glyphGeneration) {
    // A new glyph set: what the display shows of it is read ahead of the paint. Glyphs
    // shown later are few and small, read when first painted.
    pictures_.Clear();
    std::vector<std::string> shownPictures;
    // Walks the new snapshot, because shown_ still holds the old one that the size test below
    // needs.
    ForEachPicture(now.display, k_.skins.glyphs, [&](const std::string& path, const Control&) { shownPictures.push_back(path); });
    pictures_.Prefetch(shownPictures);
  }
  if (!synced_ || now.width != shown_.width || now.height != shown_.height) {
    setGeometry(0, 0, TwipsToPx(now.width), TwipsToPx(now.height));
  }
  // Stored before update(), which only schedules the paint: paintEvent runs later and reads
  // shown_.
  shown_ = std::move(now);
  synced_ = true;
  update();
}

void DisplayWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  const DisplayControls& d = shown_.display;
  const LedGlyphState& glyphs = k_.skins.glyphs;

  ForEachPicture(d, glyphs, [&](const std::string& path, const Control& c) { PaintStretched(p, pictures_.Get(path), TwipsRectF(c)); });

  QFont small(QStringLiteral("Sans Serif"));
  small.setPixelSize(10);
  small.setBold(true);
  p.setFont(small);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  for (const Control& label : d.LblAffich) PaintCaption(p, label, Qt::AlignHCenter | Qt::AlignBottom);
  for (const Control* label : {&d.Indicateur1, &d.Indicateur2, &d.ChpSaisie, &d.LabelRPN}) {
    PaintCaption(p, *label, Qt::AlignLeft | Qt::AlignVCenter);
  }
  // Learn mode shows its step number and code against the right edge of the prompt label.
  PaintCaption(p, d.Indicateur3,
               (k_.program.Indicateur3RightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
  PaintCaption(p, d.Indicateur0, Qt::AlignHCenter | Qt::AlignTop);

  // Lamps are placed relative to the keyboard picture, so its corner is added to each.
  const int dx = shown_.keyboardLeft;
  const int dy = shown_.keyboardTop;
  for (const Control& lamp : d.Lum) PaintLamp(p, lamp, dx, dy);
  PaintLamp(p, d.LumEE, dx, dy);
  PaintLamp(p, d.LumFix, dx, dy);
  if (d.LabFix.Visible && !d.LabFix.Caption.empty()) {
    // PaintCaption takes no offset, so a copy is shifted and the snapshot stays as it was
    // compared.
    Control fix = d.LabFix;
    fix.Left += dx;
    fix.Top += dy;
    PaintCaption(p, fix, Qt::AlignLeft | Qt::AlignVCenter);
  }
}

}  // namespace korva
