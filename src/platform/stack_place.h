// A place kept in a window's stack of child widgets for widgets that are built later, when
// first needed: built then, they stand among their siblings where they would have stood had
// they been built when the place was kept, so that a panel built late lies over and under
// the same widgets as one built at start.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

namespace korva {

class StackPlace {
 public:
  // Keeps the place above the window's children made so far (a hidden, empty child).
  explicit StackPlace(QWidget* window);
  ~StackPlace();
  StackPlace(const StackPlace&) = delete;
  StackPlace& operator=(const StackPlace&) = delete;

  // Runs make(); the child widgets of the window that it made are laid at the kept place,
  // in their order. The place is used once: later calls make at the top of the stack.
  void Build(const std::function<void()>& make);

 private:
  QWidget* window_;
  QPointer<QWidget> marker_;
};

}  // namespace korva
