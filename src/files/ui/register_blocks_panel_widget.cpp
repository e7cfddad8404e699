/*
 * Shows the core's register-block choices as a grid of check boxes with an OK and a close button.
 * A click changes the core's model and then calls Told, which marks everything as changed; the
 * widgets themselves are brought in line by Sync, which copies colours, title, ticks and placement
 * from the model. The model therefore decides what is ticked and whether the panel is visible.
 */
#include "files/ui/register_blocks_panel_widget.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/korva.h"
#include "files/register_banks.h"
#include "files/register_blocks_panel.h"
#include "platform/qt_controls.h"
#include "shell/ui/window_routines.h"
#include "skins/ui/face_paint.h"
#include "platform/widget_commands.h"

namespace korva {

namespace {

constexpr int kRows = 10;
constexpr int kRegistersPerBlock = 25;

}  // namespace

// The window is the parent of both this object and panel_, so it destroys them both.
RegisterBlocksPanelWidget::RegisterBlocksPanelWidget(Korva& k, QWidget* window) : QObject(window), k_(k) {
  // Ties the array size in the header to the core's block count; changing only one of them stops
  // the build.
  static_assert(std::tuple_size_v<decltype(blocks_)> == kRegisterBlocks);
  panel_ = new QFrame(window);
  panel_->setObjectName(QStringLiteral("PanReg"));
  panel_->setFrameShape(QFrame::Box);
  // A child widget does not paint its palette's Window colour unless this is set, and Sync colours
  // the panel that way.
  panel_->setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(panel_);
  layout->setContentsMargins(8, 6, 8, 6);
  layout->setSpacing(4);
  title_ = new QLabel(panel_);
  title_->setObjectName(QStringLiteral("Lang46"));
  layout->addWidget(title_);

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(0);
  for (int i = 0; i < kRegisterBlocks; ++i) {
    // ChReg(i): block i + 1, captioned with its registers.
    const int first = i * kRegistersPerBlock;
    auto* box = new QCheckBox(QString::asprintf("%03d / %03d", first, first + kRegistersPerBlock - 1), panel_);
    box->setObjectName(QStringLiteral("ChReg%1").arg(i));
    box->setToolTip(QString::number(i + 1));
    // Without this a click would take the keyboard focus from the window.
    box->setFocusPolicy(Qt::NoFocus);
    // Uses clicked and not toggled, because setChecked in Sync emits toggled and would flip the
    // block in the model again.
    ConnectCommand(box, &QCheckBox::clicked, this, [this, i] {
      ToggleRegisterBlock(k_, i);
      Told();
    });
    grid->addWidget(box, i % kRows, i / kRows);
    blocks_[static_cast<std::size_t>(i)] = box;
  }
  layout->addLayout(grid);

  auto* buttons = new QHBoxLayout;
  // OKreg: the save dialog, then the ticked blocks beside the program.
  ok_ = SmallButton("OKreg", QStringLiteral("OK"), panel_);
  MarkPictureButton(ok_);
  ConnectCommand(ok_, &QPushButton::clicked, this, [this] {
    FlashPressedPictureButton(k_.host);
    RegisterBlocksPanelOk(k_);
    Told();
  });
  // Picture40: closed, nothing saved.
  close_ = SmallButton("Picture40", QStringLiteral("X"), panel_);
  MarkPictureButton(close_);
  ConnectCommand(close_, &QPushButton::clicked, this, [this] {
    FlashPressedPictureButton(k_.host);
    CloseRegisterBlocksPanel(k_);
    Told();
  });
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(close_);
  layout->addLayout(buttons);
  panel_->hide();
  Sync();
}

bool RegisterBlocksPanelWidget::Shown(const Korva& k) { return k.files.registerBlocks.PanReg.Visible; }

void RegisterBlocksPanelWidget::Told() { k_.changes.TouchAll(); }

void RegisterBlocksPanelWidget::Sync() {
  const RegisterBlocksPanel& p = k_.files.registerBlocks;
  // The panels' colours.
  const FaceControl& colours = k_.skins.TexteHlp;
  QPalette pal = panel_->palette();
  pal.setColor(QPalette::Window, ToQColor(colours.BackColor));
  pal.setColor(QPalette::WindowText, ToQColor(colours.ForeColor));
  // The palette is set only when it differs, which spares a palette change and repaint on each
  // call.
  if (pal != panel_->palette()) panel_->setPalette(pal);
  const std::optional<std::string>& title = k_.config.language.Lang[46];
  // A language without text 46 falls back to the built-in title.
  title_->setText(ToQString(title ? *title : std::string("Registres")));
  for (std::size_t i = 0; i < blocks_.size(); ++i) {
    if (blocks_[i]->isChecked() != p.Ticked[i]) blocks_[i]->setChecked(p.Ticked[i]);
  }
  PlaceWidget(panel_, p.PanReg);
  // The panel grows to show every block's caption whole.
  GrowToLayout(panel_);
  if (p.PanReg.Visible) panel_->raise();
}

}  // namespace korva
