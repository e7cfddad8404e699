#include "printer/ui/paper_view.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>

#include <cmath>

#include "core/korva.h"
#include "platform/qt_controls.h"
#include "printer/paper.h"
#include "skins/ui/face_paint.h"
#include "platform/widget_commands.h"

namespace korva {

namespace {

// The paper leaves the printer through its slot, 880 twips right of the printer's left
// edge; the buttons stand in the wells at both ends of the printer, ADV on the left.
constexpr int kPaperWidth = 3100;
constexpr int kButtonWidth = 480;
constexpr int kButtonHeight = 380;
constexpr int kRightWellLeft = 4300;
constexpr int kUpperButtonTop = 340;
constexpr int kLowerButtonTop = 800;

}  // namespace

QFont PaperQFont(const PaperFont& f) {
  QFont font(ToQString(f.Name));
  font.setStyleHint(QFont::TypeWriter);
  font.setPointSizeF(f.Size > 0 ? f.Size : 12.0);
  font.setBold(f.Bold);
  font.setItalic(f.Italic);
  return font;
}

namespace {

// The buttons' look; their text shrinks with the printer.
void StylePrinterButton(QPushButton* b, double scale) {
  b->setStyleSheet(QStringLiteral(
      "QPushButton { color: #e0e0e0; background: #3a3634; border: 1px solid #141211; border-radius: 4px;"
      " font-size: %1pt; font-weight: bold; }"
      "QPushButton:pressed { background: #262321; }").arg(8.0 * scale, 0, 'f', 1));
}

QPushButton* PrinterButton(const char* name, const char* caption, QWidget* parent) {
  QPushButton* b = SmallButton(name, QString::fromLatin1(caption), parent);
  b->setCursor(Qt::PointingHandCursor);
  StylePrinterButton(b, 1.0);
  return b;
}

}  // namespace

double PrinterPictureScale(const Korva& k, double pictureWidth) {
  const WindowLayout& l = k.shell.layout;
  const double place = l.Width - l.Picture2.Left;
  if (place <= 0 || pictureWidth <= place) return 1.0;
  return place / pictureWidth;
}

PaperLabel::PaperLabel(Korva& k, QWidget* parent) : QWidget(parent), k_(k) {
  setObjectName(QStringLiteral("PC100"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PaperLabel::SetScale(double scale) {
  if (scale == scale_) return;
  scale_ = scale;
  update();
}

void PaperLabel::Follow() {
  QStringList lines;
  for (const std::string& line : k_.printer.paper.Tape.Lines) lines << ToQString(line);
  if (lines != lines_) {
    lines_ = std::move(lines);
    update();
  }
}

void PaperLabel::paintEvent(QPaintEvent*) {
  const PaperTape& t = k_.printer.paper.Tape;
  QPainter p(this);
  p.fillRect(rect(), ToQColor(t.Font.PaperColor));
  p.scale(scale_, scale_);
  p.setFont(PaperQFont(t.Font));
  p.setPen(ToQColor(t.Font.TextColor));
  const double lineHeight = TwipsToPxF(t.LineHeight);
  const Qt::Alignment align =
      (t.Alignment == PaperAlignment::Right ? Qt::AlignRight : Qt::AlignHCenter) | Qt::AlignVCenter;
  // Each line keeps its blanks: the paper is 20 columns of a fixed-pitch font.
  for (qsizetype i = 0; i < lines_.size(); ++i) {
    const QRectF row(2, i * lineHeight, width() / scale_ - 4, lineHeight);
    p.drawText(row, static_cast<int>(align), lines_[i]);
  }
}

PaperView::PaperView(Korva& k, QWidget* window, QWidget* printer, std::function<double()> printerScale)
    : QObject(window), k_(k), printer_(printer), printerScale_(std::move(printerScale)) {
  paper_ = new PaperLabel(k_, window);
  paper_->stackUnder(printer_);
  adv_ = PrinterButton("I_Adv", "ADV", window);
  stop_ = PrinterButton("I_Stop", "STOP", window);
  cut_ = PrinterButton("I_Cut", "CUT", window);
  // I_Adv: the paper advances, in learn mode too.
  ConnectCommand(adv_, &QPushButton::clicked, this, [this] {
    PaperAdvanceKey(k_);
    Told();
  });
  // I_Stop: a stoppable printout ends after its line.
  ConnectCommand(stop_, &QPushButton::clicked, this, [this] {
    PaperStopClick(k_);
    Told();
  });
  // I_Cut: the paper is cut.
  ConnectCommand(cut_, &QPushButton::clicked, this, [this] {
    PaperCutClick(k_);
    Told();
  });
  Sync();
}

void PaperView::Told() { k_.changes.TouchAll(); }

void PaperView::ApplyFont() {
  const PaperFont& f = k_.printer.paper.Tape.Font;
  const QString key = ToQString(f.Name) + QString::number(f.Size) + (f.Bold ? "b" : "") + (f.Italic ? "i" : "");
  if (key == fontKey_) return;
  fontKey_ = key;
  // The line height of the paper's font, as the core grows the paper by it.
  const QFontMetrics metrics(PaperQFont(f), paper_);
  k_.printer.paper.Tape.LineHeight = PxToTwips(metrics.height());
}

void PaperView::Sync() {
  ApplyFont();
  const PaperTape& t = k_.printer.paper.Tape;
  const double scale = printerScale_ ? printerScale_() : 1.0;
  // Twips on the printer as shown.
  auto px = [scale](double twips) { return static_cast<int>(std::lround(TwipsToPxF(twips * scale))); };
  const QPoint origin = printer_->pos();
  const int top = origin.y() + px(t.Top - PrinterTopForLayout(k_));
  const QRect place(origin.x() + px(kPaperLeftInPrinter), top, px(kPaperWidth), px(t.Height));
  paper_->SetScale(scale);
  if (scale != buttonScale_) {
    buttonScale_ = scale;
    for (QPushButton* b : {adv_, stop_, cut_}) StylePrinterButton(b, scale);
  }
  if (paper_->geometry() != place) paper_->setGeometry(place);
  // A paper that was never printed on, or was cut, lies wholly behind the printer.
  const bool shown = t.Top < PaperCutTop(k_);
  if (paper_->isHidden() == shown) paper_->setVisible(shown);
  paper_->Follow();
  paper_->update();

  auto place_button = [&](QPushButton* b, int left, int topInPrinter) {
    const QRect r(origin + QPoint(px(left), px(topInPrinter)), QSize(px(kButtonWidth), px(kButtonHeight)));
    if (b->geometry() != r) b->setGeometry(r);
    if (b->isHidden()) b->show();
    b->raise();
  };
  place_button(adv_, k_.shell.layout.AdvanceButtonLeftInPrinter, kUpperButtonTop);
  place_button(stop_, kRightWellLeft, kUpperButtonTop);
  place_button(cut_, kRightWellLeft, kLowerButtonTop);
  // Their pictures, or their captions while a picture cannot be shown.
  const ButtonPictures& pictures = k_.themes.pictures;
  ShowButtonPicture(adv_, pictures.I_Adv, QStringLiteral("ADV"));
  ShowButtonPicture(stop_, pictures.I_Stop, QStringLiteral("STOP"));
  ShowButtonPicture(cut_, pictures.I_Cut, QStringLiteral("CUT"));
}

}  // namespace korva
