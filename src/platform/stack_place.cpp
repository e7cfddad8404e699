#include "platform/stack_place.h"

#include <QSet>

namespace korva {

StackPlace::StackPlace(QWidget* window) : window_(window), marker_(new QWidget(window)) { marker_->hide(); }

StackPlace::~StackPlace() { delete marker_.data(); }

void StackPlace::Build(const std::function<void()>& make) {
  if (!marker_) {
    make();
    return;
  }
  const QObjectList& children = window_->children();
  const QSet<QObject*> before(children.cbegin(), children.cend());
  make();
  // children() is the stacking order, bottom first: what make() made or raised comes last.
  // A child that was there before and that make() raised stays where it was raised to.
  const QObjectList after = window_->children();
  for (QObject* child : after) {
    if (!child->isWidgetType() || before.contains(child)) continue;
    static_cast<QWidget*>(child)->stackUnder(marker_);
  }
  delete marker_.data();
}

}  // namespace korva
