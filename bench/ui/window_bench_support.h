// What the window benchmarks share: noting a widget's first paint.
#pragma once

#include <QEvent>
#include <QObject>

namespace korva::bench {

// Notes the first paint of the widget it watches.
class FirstPaint : public QObject {
 public:
  bool painted = false;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted = true;
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace korva::bench
