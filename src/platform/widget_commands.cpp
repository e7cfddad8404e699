/*
 * Posts commands to the event loop of their context object's thread.
 */
#include "platform/widget_commands.h"


namespace korva {

void AfterHandler(QObject* context, std::function<void()> command) {
  QMetaObject::invokeMethod(context, std::move(command), Qt::QueuedConnection);
}

}  // namespace korva
