/*
 * Builds a modal, frameless one-line dialog around an optional model taken from the core when it
 * is constructed. Browsing lets the core change the model's path, which ShowPath then copies to
 * the label; OK confirms the model and closes. Both buttons accept a missing model, so the widgets
 * can be built even when there is nothing to choose.
 */
#include "shell/ui/tool_chooser.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "core/korva.h"
#include "platform/qt_controls.h"
#include "platform/twips.h"
#include "shell/ui/window_routines.h"
#include "skins/ui/face_paint.h"
#include "platform/widget_commands.h"

namespace korva {
namespace {

constexpr int kWindowWidth = 6750;
constexpr int kWindowHeight = 500;
constexpr int kOffsetTop = 660;  // below the top of the documentation text
constexpr int kOffsetLeft = 5800;

}  // namespace

ToolChooserWindow::ToolChooserWindow(Korva& k, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), k_(k), model_(OpenToolChoice(k)) {
  setObjectName(QStringLiteral("Programs"));
  setModal(true);
  setFixedSize(TwipsSize(kWindowWidth, kWindowHeight));
  // The parent's geometry is in pixels and the offsets are in twips, so only the offsets are
  // converted before the sum.
  if (parent) move(parent->geometry().topLeft() + TwipsPoint(kOffsetLeft, k.skins.TexteHlp.Top + kOffsetTop));

  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Picture1"));
  panel->setGeometry(TwipsRect(0, 0, kWindowWidth, kWindowHeight));
  auto* frame = new QFrame(panel);
  frame->setObjectName(QStringLiteral("Shape1"));
  frame->setGeometry(TwipsRect(10, 10, 6740, 460));
  // The frame covers nearly the whole panel and is only decoration, so mouse events pass through
  // it.
  frame->setAttribute(Qt::WA_TransparentForMouseEvents);

  // Without a model the label still needs a text, and "XXX" takes its place.
  type_ = new QLabel(ToQString(model_ ? model_->type : std::string("XXX")), panel);
  type_->setObjectName(QStringLiteral("TypImg"));
  type_->setAlignment(Qt::AlignCenter);
  type_->setGeometry(TwipsRect(0, 140, 480, 255));
  QFont bold = type_->font();
  bold.setBold(true);
  type_->setFont(bold);

  path_ = new QLabel(panel);
  path_->setObjectName(QStringLiteral("ImgFic"));
  path_->setGeometry(TwipsRect(495, 85, 5400, 280));
  QFont small(QStringLiteral("Arial"));
  small.setPointSize(8);
  path_->setFont(small);

  browse_ = SmallButton("Chem", QStringLiteral("\u2026"), panel);
  browse_->setGeometry(TwipsRect(5940, 85, 300, 300));
  MarkPictureButton(browse_);
  ConnectCommand(browse_, &QPushButton::clicked, this, [this] {
    FlashPressedPictureButton(k_.host);
    if (!model_) return;
    BrowseToolPath(k_, *model_);
    ShowPath();
  });

  ok_ = SmallButton("OK", QStringLiteral("OK"), panel);
  ok_->setGeometry(TwipsRect(6300, 70, 330, 330));
  MarkPictureButton(ok_);
  ConnectCommand(ok_, &QPushButton::clicked, this, [this] {
    FlashPressedPictureButton(k_.host);
    if (model_) ConfirmToolChoice(k_, *model_);
    // done closes the dialog directly; reject is overridden to do nothing and could not close it.
    done(QDialog::Accepted);
  });

  // The colours are read once, here: a later change of the help text's colours does not reach an
  // open dialog.
  const QString back = ToQColor(k_.skins.TexteHlp.BackColor).name();
  const QString ink = ToQColor(k_.skins.TexteHlp.ForeColor).name();
  setStyleSheet(QStringLiteral("QDialog#Programs, QFrame#Picture1 { background: %1; }"
                               "QFrame#Shape1 { border: 2px solid %2; background: transparent; }"
                               "QLabel#TypImg { color: %2; }"
                               "QLabel#ImgFic { background: white; color: black; }")
                    .arg(back, ink));
  ShowPath();
}

void ToolChooserWindow::ShowPath() { path_->setText(model_ ? ToQString(model_->path) : QString()); }

}  // namespace korva
