// How a widget starts a command of the calculator: the command runs after the widget's own
// event handler has returned, queued to the event loop, never inside it.
//
// A command may let events run (a wait, a rebuild, a run), open a modal window, close a
// window or pop up another menu. Run from inside a menu's, a button's or a list's handler,
// the events it lets run could destroy that widget (a menu deletes itself once closed)
// while its handler is still on the stack. Queued, the command starts once every handler
// has returned, and is dropped when its context object is gone by then.
#pragma once

#include <QMetaObject>
#include <QObject>
#include <functional>
#include <utility>

namespace korva {

// Runs command once the handler in progress has returned, unless context is gone by then.
void AfterHandler(QObject* context, std::function<void()> command);

// connect() of a widget's signal to a command, queued as AfterHandler says. The signal's
// arguments are copied with the call, so they must be values (an index, a point, a flag),
// never a pointer into the widget.
template <class Sender, class Signal, class Command>
QMetaObject::Connection ConnectCommand(const Sender* sender, Signal signal, const QObject* context, Command&& command) {
  return QObject::connect(sender, signal, context, std::forward<Command>(command), Qt::QueuedConnection);
}

}  // namespace korva
