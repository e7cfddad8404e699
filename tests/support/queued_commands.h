// A command that a widget starts runs once the widget's handler has returned (queued to the
// event loop): after a click, a window test lets it run before it looks at what it did.
#pragma once

#include <QCoreApplication>

namespace korva::testing {

inline void RunQueuedCommands() { QCoreApplication::sendPostedEvents(); }

}  // namespace korva::testing
