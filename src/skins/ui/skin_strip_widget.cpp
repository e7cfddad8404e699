#include "skins/ui/skin_strip_widget.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "core/korva.h"
#include "platform/qt_controls.h"
#include "platform/twips.h"
#include "shell/ui/window_routines.h"
#include "skins/skin_strip.h"
#include "skins/ui/face_paint.h"
#include "platform/widget_commands.h"

namespace korva {
namespace {

// The places inside the strip (twips from its corner).
constexpr int kRowTop = 60;
constexpr int kRowHeight = 300;

// Stars for the two views of the favourites button: all skins offer the favourites (an
// open star), the favourites view offers all skins again (a full one).
const QString kShowFavourites = QStringLiteral("\u2606");
const QString kShowAllSkins = QStringLiteral("\u2605");

}  // namespace

SkinStripWidget::SkinStripWidget(Korva& k, QWidget* window) : QFrame(window), k_(k) {
  setObjectName(QStringLiteral("Picture35"));
  setAutoFillBackground(true);
  hide();

  caption_ = new QLabel(this);
  caption_->setObjectName(QStringLiteral("Lang37"));
  caption_->setGeometry(TwipsRect(60, kRowTop, 1100, kRowHeight));

  combo6_ = new QComboBox(this);
  combo6_->setObjectName(QStringLiteral("Combo6"));
  combo6_->setGeometry(TwipsRect(1180, kRowTop - 20, 1980, kRowHeight + 40));
  // Korva.Combo6.Click: the skin chosen goes on the face.
  ConnectCommand(combo6_, &QComboBox::activated, this, [this](int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= listed_.size()) return;
    k_.skins.Combo6.Caption = listed_[static_cast<std::size_t>(index)];
    ChooseStripSkin(k_);
    Acted();
  });

  for (int i = 0; i < 2; ++i) {
    auto* option = new QRadioButton(i == 0 ? QStringLiteral("AOS") : QStringLiteral("RPN"), this);
    option->setObjectName(QStringLiteral("Qsk%1").arg(i));
    option->setFocusPolicy(Qt::NoFocus);
    option->setGeometry(TwipsRect(3220 + 720 * i, kRowTop, 700, kRowHeight));
    // Korva.Qsk(i).Click: the strip lists the skins of that kind.
    ConnectCommand(option, &QRadioButton::clicked, this, [this, i] {
      ChooseStripSkinKind(k_, i);
      Acted();
    });
    qsk_[static_cast<std::size_t>(i)] = option;
  }

  picture3_ = SmallButton("Picture3", kShowFavourites, this);
  MarkPictureButton(picture3_);
  picture3_->setGeometry(TwipsRect(4680, kRowTop, 300, kRowHeight));
  picture3_->setContextMenuPolicy(Qt::CustomContextMenu);
  // Korva.Picture3.MouseDown: the left button switches the view, the right one pops up the
  // favourites menu.
  ConnectCommand(picture3_, &QPushButton::clicked, this, [this] {
    FlashPressedPictureButton(k_.host);
    FavouritesButtonMouseDown(k_, kLeftButton);
    Acted();
  });
  ConnectCommand(picture3_, &QPushButton::customContextMenuRequested, this, [this] {
    FlashPressedPictureButton(k_.host);
    FavouritesButtonMouseDown(k_, kRightButton);
    Acted();
  });

  picture5_ = SmallButton("Picture5", QStringLiteral("\u2715"), this);
  MarkPictureButton(picture5_);
  picture5_->setGeometry(TwipsRect(5000, kRowTop, 280, kRowHeight));
  // Korva.Picture5.Click: the strip goes.
  ConnectCommand(picture5_, &QPushButton::clicked, this, [this] {
    CloseSkinStrip(k_);
    Sync();
  });
  Sync();
}

void SkinStripWidget::Sync() {
  const SkinsState& s = k_.skins;
  const FaceControl& place = s.Picture35;
  const QRect r = TwipsRect(place.Left, place.Top, place.Width, place.Height);
  if (geometry() != r) setGeometry(r);
  // Hidden and not shown since the last frame, it shows nothing: its colours, options and
  // list follow the core in the frame that shows it.
  if (!place.Visible && isHidden() && !wasShown_) return;

  const PanelPaint& paint = k_.themes.colours.Of(ThemePanel::SkinStrip);
  const QString sheet = QStringLiteral("#Picture35 { background: %1; } #Lang37 { color: %2; }")
                            .arg(CssColour(paint.BackColor), CssColour(paint.ForeColor));
  if (styleSheet() != sheet) setStyleSheet(sheet);
  caption_->setText(ToQString(SkinStripCaption(k_)));

  for (std::size_t i = 0; i < qsk_.size(); ++i) {
    QRadioButton* option = qsk_[i];
    const FaceControl& c = s.Qsk[i];
    const QSignalBlocker quiet(option);
    option->setText(ToQString(c.Caption));
    option->setChecked(c.Selected);
    option->setVisible(c.Visible);
    option->setStyleSheet(QStringLiteral("color: %1;").arg(CssColour(c.ForeColor)));
  }

  if (listed_ != s.Combo6Items) {
    listed_ = s.Combo6Items;
    const QSignalBlocker quiet(combo6_);
    combo6_->clear();
    for (const std::string& name : listed_) combo6_->addItem(ToQString(name));
  }
  {
    const QSignalBlocker quiet(combo6_);
    const int at = combo6_->findText(ToQString(s.Combo6.Caption), Qt::MatchExactly);
    combo6_->setCurrentIndex(at);
  }
  const bool favouritesView = s.Picture3.Tag == kFavouritesView;
  picture3_->setText(favouritesView ? kShowAllSkins : kShowFavourites);
  picture3_->setProperty("favouritesView", favouritesView);

  const bool shown = place.Visible;
  if (shown == isHidden()) setVisible(shown);
  if (shown && !wasShown_) {
    raise();
    combo6_->setFocus();
  } else if (!shown && wasShown_ && parentWidget()) {
    // The keys go to the calculator again.
    parentWidget()->setFocus();
  }
  wasShown_ = shown;
}

void SkinStripWidget::Acted() {
  Sync();
  if (combo6_->isVisible()) combo6_->setFocus();
}

}  // namespace korva
