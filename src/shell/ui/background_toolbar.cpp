#include "shell/ui/background_toolbar.h"

#include <QPushButton>
#include <QWidget>

#include "core/korva.h"
#include "platform/qt_controls.h"
#include "shell/ui/window_routines.h"
#include "themes/themes_chooser.h"

namespace korva {
namespace {

// The background's own colour buttons come with the card colours.
void ResetBackgroundColour(Korva& k) { k.notBuilt.Record("ResetBackgroundColour"); }
void ChooseBackgroundColour(Korva& k) { k.notBuilt.Record("ChooseBackgroundColour"); }

}  // namespace

BackgroundToolbar::BackgroundToolbar(Korva& k, QWidget* window) : QObject(window), k_(k) {
  struct Tool {
    const char* name;
    const QString text;
    void (*action)(Korva&);
  };
  const std::array<Tool, 3> tools{Tool{"Picture44", QStringLiteral("\u21BA"), ResetBackgroundColour},
                                  Tool{"Picture45", QStringLiteral("\u25A0"), ChooseBackgroundColour},
                                  Tool{"Picture48", QStringLiteral("\u25A6"), WallpaperButtonClick}};
  for (std::size_t i = 0; i < tools.size(); ++i) {
    // Picture44, Picture45, Picture48 Click: after the press effect, the button's command.
    QPushButton* b = SmallButton(tools[i].name, tools[i].text, window);
    MarkPictureButton(b);
    b->hide();
    const auto action = tools[i].action;
    connect(b, &QPushButton::clicked, this, [this, action] {
      FlashPressedPictureButton(k_.host);
      action(k_);
      k_.changes.Touch(View::Face);
    });
    buttons_[i] = b;
  }
  Sync();
}

void BackgroundToolbar::Sync() {
  const PopupMenusState& m = k_.shell.menus;
  const std::array<const Control*, 3> controls{&m.Picture44, &m.Picture45, &m.Picture48};
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    PlaceWidget(buttons_[i], *controls[i]);
    if (controls[i]->Visible) buttons_[i]->raise();
  }
}

}  // namespace korva
