/*
 * Ties three buttons to three core controls by index. A click runs the press effect, the core
 * command, then Sync, since the command may have changed any control's place or visibility.
 */
#include "shell/ui/tool_button_row.h"

#include <QPushButton>
#include <QWidget>

#include "core/korva.h"
#include "platform/qt_controls.h"
#include "shell/ui/window_routines.h"
#include "platform/widget_commands.h"

namespace korva {

ToolButtonRow::ToolButtonRow(Korva& k, QWidget* window, const std::array<Tool, 3>& tools) : QObject(window), k_(k) {
  for (std::size_t i = 0; i < tools.size(); ++i) {
    QPushButton* b = SmallButton(tools[i].name, tools[i].text, window);
    MarkPictureButton(b);
    b->hide();
    const auto action = tools[i].action;
    ConnectCommand(b, &QPushButton::clicked, this, [this, action] {
      FlashPressedPictureButton(k_.host);
      action(k_);
      Sync();
      k_.changes.Touch(View::Face);
    });
    buttons_[i] = b;
    // The control is kept by pointer, so it must outlive the row; the tools array itself need not.
    controls_[i] = tools[i].control;
  }
  Sync();
}

void ToolButtonRow::Sync() {
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    PlaceWidget(buttons_[i], *controls_[i]);
    if (controls_[i]->Visible) buttons_[i]->raise();
  }
}

}  // namespace korva
