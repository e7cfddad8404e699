/*
 * Builds the About page from two tables of places in twips and fills it from a model. The page's
 * constructor makes the labels and loads the pictures; texts and colours come only with Show, so a
 * page that was never shown a model has blank labels. The window asks the core for the model once,
 * takes its title from it, and gives the page its own fixed size.
 */
#include "shell/ui/about_window.h"

#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QScreen>

#include "base/file_io.h"
#include "config/paths.h"
#include "core/korva.h"
#include "platform/qt_controls.h"
#include "platform/twips.h"
#include "skins/ui/face_paint.h"

namespace korva {
namespace {

// The window's design size in twips.
constexpr int kAboutWidth = 5760;
constexpr int kAboutHeight = 5100;

struct LabelDesign {
  const char* name;
  int left, top, width, height;
  double points;
  bool bold;
  bool centred;
};
// Lang(12) has no design size: it is as wide as the page from its place on.
constexpr std::array<LabelDesign, 4> kLabels{{
    {"Lang12", 360, 180, 5200, 300, 9.75, true, false},
    {"Label15", 1150, 540, 3255, 705, 36, true, true},
    // Three lines of the subtitle in our font: taller than its design, down to Label18.
    {"Lang14", 800, 1450, 4000, 590, 9.75, false, true},
    {"Label18", 1300, 2050, 3015, 400, 12, false, true},
}};

// One size serves as both width and height: the picture is stretched to that square, whatever its
// own proportions.
struct PictureDesign {
  const char* name;
  int left, top, size;
};
constexpr std::array<PictureDesign, 2> kPictures{{
    {"Picture22", 1300, 2800, 720},
    {"Picture32", 4400, 3640, 1260},
}};

}  // namespace

AboutPageView::AboutPageView(Korva& k, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Fenetre0"));
  setAutoFillBackground(true);
  for (std::size_t i = 0; i < kLabels.size(); ++i) {
    const LabelDesign& d = kLabels[i];
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(d.name));
    label->setGeometry(TwipsRect(d.left, d.top, d.width, d.height));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(d.points);
    font.setBold(d.bold);
    label->setFont(font);
    // The string_view makes this a comparison of characters; two plain char pointers would compare
    // addresses.
    label->setWordWrap(d.name == std::string_view("Lang14"));
    label->setAlignment(d.centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    labels_[i] = label;
  }
  for (std::size_t i = 0; i < kPictures.size(); ++i) {
    const PictureDesign& d = kPictures[i];
    // Index i pairs a file name with its place, so kAboutPictures and kPictures must keep the same
    // order. The extraction comes first because the pixmap is read from the temp folder just
    // below.
    ExtractPackagedResources(k, kAboutPictures[i]);
    auto* picture = new QLabel(this);
    picture->setObjectName(QString::fromLatin1(d.name));
    picture->setGeometry(TwipsRect(d.left, d.top, d.size, d.size));
    picture->setScaledContents(true);
    picture->setPixmap(QPixmap(ToQString(ExistingFilePath(JoinPath(k.config.TempFolder, kAboutPictures[i])))));
  }
}

void AboutPageView::Show(const AboutPageModel& model) {
  // The painted_ flag lets the first call through even when the model equals the default-made
  // shown_, which would otherwise leave the page without its colours.
  if (painted_ && model == shown_) return;
  painted_ = true;
  shown_ = model;
  QPalette pal = palette();
  pal.setColor(QPalette::Window, ToQColor(model.BackColor));
  setPalette(pal);
  // These texts must stand in the order of kLabels, since labels_ is filled by that index; index
  // 1, Label15, is the one that takes NameColor.
  const std::array<const std::string*, 4> texts{&model.Lang12, &model.Label15, &model.Lang14, &model.Label18};
  for (std::size_t i = 0; i < labels_.size(); ++i) {
    QPalette lp = labels_[i]->palette();
    lp.setColor(QPalette::WindowText, ToQColor(i == 1 ? model.NameColor : model.TextColor));
    labels_[i]->setPalette(lp);
    labels_[i]->setText(ToQString(*texts[i]));
  }
}

AboutWindow::AboutWindow(Korva& k, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("About"));
  setModal(true);
  const AboutPageModel model = AboutPage(k);
  setWindowTitle(ToQString(model.Lang12));
  auto* page = new AboutPageView(k, this);
  page->Show(model);
  const QSize size = TwipsSize(kAboutWidth, kAboutHeight);
  setFixedSize(size);
  page->setGeometry(QRect(QPoint(0, 0), size));
  // Centred on the screen, whatever the main window's place.
  const QScreen* screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
  // Without a screen the window is not moved. On a screen 1920 pixels wide starting at 0, a window
  // 384 wide goes to (1920 - 384) / 2 = 768.
  if (screen) {
    const QRect area = screen->geometry();
    move(area.left() + (area.width() - size.width()) / 2, area.top() + (area.height() - size.height()) / 2);
  }
}

}  // namespace korva
