#include "printer/ui/paper_view.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>

#include <cmath>
#include <cstdlib>
#include <utility>

#include "core/korva.h"
#include "platform/qt_controls.h"
#include "printer/paper.h"
#include "printer/ui/print_file_form.h"
#include "shell/ui/window_routines.h"
#include "skins/ui/face_paint.h"
#include "themes/themes_chooser.h"
#include "platform/widget_commands.h"

namespace korva {

namespace {

// The paper leaves the printer through its slot, 880 twips right of the printer's left
// edge; the buttons stand in the wells at both ends of the printer, ADV on the left unless
// the user put it on the right, where STOP gives it its place and takes ADV's.
constexpr int kPaperWidth = 3100;
constexpr int kButtonWidth = 480;
constexpr int kButtonHeight = 380;
constexpr int kLeftWellLeft = 330;
constexpr int kRightWellLeft = 4300;
constexpr int kUpperButtonTop = 340;
constexpr int kLowerButtonTop = 800;
// The paper-theme and font buttons, side by side at the right end of the printer's name
// plate, below the roller.
constexpr int kToolButtonSize = 300;
constexpr int kPaperThemeLeft = 3450;
constexpr int kPaperFontLeft = 3750;
constexpr int kToolButtonTop = 1180;
// The newest line ends this far above the paper's bottom edge, whatever the font: as on a
// readied paper, whose one empty line of Courier 12 (240 twips) leaves 155 of its 395 behind
// the printer. So every printed line stands above the printer's edge.
constexpr int kPaperBelowNewestLine = kPaperEmptyHeight - 240;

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

double PrinterPictureScale(const WindowLayout& l, double pictureWidth) {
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
  // The lines stand on the paper's bottom, the newest lowest, each one line of the font (the
  // measure the paper grows by): a paper grown while another font was set still shows its
  // newest lines above the printer.
  const double lineHeight = TwipsToPxF(t.LineHeight);
  const double newestBottom = height() / scale_ - TwipsToPxF(kPaperBelowNewestLine);
  const Qt::Alignment align =
      (t.Alignment == PaperAlignment::Right ? Qt::AlignRight : Qt::AlignHCenter) | Qt::AlignVCenter;
  // Each line keeps its blanks: the paper is 20 columns of a fixed-pitch font.
  const qsizetype count = lines_.size();
  for (qsizetype i = 0; i < count; ++i) {
    const double top = newestBottom - static_cast<double>(count - i) * lineHeight;
    if (top + lineHeight < 0) continue;
    const QRectF row(2, top, width() / scale_ - 4, lineHeight);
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
  // Image4: the themes chooser on the printer picture and the paper colours; Polices: the
  // paper's font. Either hides both.
  theme_ = SmallButton("Image4", QStringLiteral("\u25A6"), window);
  font_ = SmallButton("Polices", QStringLiteral("A"), window);
  for (QPushButton* b : {theme_, font_}) {
    MarkPictureButton(b);
    b->hide();
  }
  ConnectCommand(theme_, &QPushButton::clicked, this, [this] {
    FlashPressedPictureButton(k_.host);
    PrinterPaperButtonClick(k_);
    Told();
  });
  ConnectCommand(font_, &QPushButton::clicked, this, [this, window] {
    FlashPressedPictureButton(k_.host);
    ChoosePaperFont(k_, window);
    k_.printer.paper.PrinterToolButtonsVisible = false;
    Told();
  });
  Sync();
}

void PaperView::Told() { k_.changes.TouchAll(); }

void PaperView::MeasureLine() {
  const PaperFont& f = k_.printer.paper.Tape.Font;
  if (measuredOnce_ && f.Name == measured_.Name && f.Size == measured_.Size && f.Bold == measured_.Bold &&
      f.Italic == measured_.Italic)
    return;
  measured_ = f;
  measuredOnce_ = true;
  const QFontMetrics metrics(PaperQFont(f), paper_);
  k_.printer.paper.Tape.LineHeight = PxToTwips(metrics.height());
}

void PaperView::Sync() {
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
  // Its lines are drawn one measured line apart.
  if (shown) MeasureLine();
  if (paper_->isHidden() == shown) paper_->setVisible(shown);
  paper_->Follow();
  paper_->update();

  auto place_button = [&](QPushButton* b, int left, int topInPrinter) {
    const QRect r(origin + QPoint(px(left), px(topInPrinter)), QSize(px(kButtonWidth), px(kButtonHeight)));
    if (b->geometry() != r) b->setGeometry(r);
    if (b->isHidden()) b->show();
    b->raise();
  };
  const int advanceLeft = k_.shell.layout.AdvanceButtonLeftInPrinter;
  const bool advanceOnTheRight = std::abs(advanceLeft - kRightWellLeft) < kButtonWidth;
  place_button(adv_, advanceLeft, kUpperButtonTop);
  place_button(stop_, advanceOnTheRight ? kLeftWellLeft : kRightWellLeft, kUpperButtonTop);
  place_button(cut_, kRightWellLeft, kLowerButtonTop);
  const bool tools = k_.printer.paper.PrinterToolButtonsVisible;
  for (const auto& [b, left] : {std::pair{theme_, kPaperThemeLeft}, std::pair{font_, kPaperFontLeft}}) {
    const QRect r(origin + QPoint(px(left), px(kToolButtonTop)), QSize(px(kToolButtonSize), px(kToolButtonSize)));
    if (b->geometry() != r) b->setGeometry(r);
    if (b->isHidden() == tools) b->setVisible(tools);
    if (tools) b->raise();
  }
  // Their pictures, or their captions while a picture cannot be shown.
  const ButtonPictures& pictures = k_.themes.pictures;
  ShowButtonPicture(adv_, pictures.I_Adv, QStringLiteral("ADV"));
  ShowButtonPicture(stop_, pictures.I_Stop, QStringLiteral("STOP"));
  ShowButtonPicture(cut_, pictures.I_Cut, QStringLiteral("CUT"));
}

}  // namespace korva
