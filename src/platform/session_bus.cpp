/*
 * Marks a missing session bus in the process's own environment and strips that mark from the copy
 * for child programs.
 */
#include "platform/session_bus.h"

#include <sys/stat.h>

#include <QByteArray>
#include <QString>

namespace korva {

namespace {

constexpr const char* kAddressVariable = "DBUS_SESSION_BUS_ADDRESS";
// An address that D-Bus never connects to, and never starts a bus for.
constexpr const char* kNoBus = "disabled:";

bool SessionHasBus() {
  if (!qEnvironmentVariableIsEmpty(kAddressVariable)) return true;
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  if (runtime.isEmpty()) return false;
  struct stat st {};
  // A plain file of that name does not count; it must be a socket.
  return ::stat((runtime + "/bus").constData(), &st) == 0 && S_ISSOCK(st.st_mode);
}

}  // namespace

void KeepSessionBusFromStarting() {
  if (SessionHasBus()) return;
  qputenv(kAddressVariable, kNoBus);
}

QProcessEnvironment OutsideProgramEnvironment() {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  const QString name = QString::fromLatin1(kAddressVariable);
  // An address the session itself set differs from the mark and stays in the copy.
  if (environment.value(name) == QLatin1String(kNoBus)) environment.remove(name);
  return environment;
}

}  // namespace korva
