// The desktop's message bus (D-Bus) is left alone when the session has none.
//
// Qt asks for the session bus as the window is built (the accessibility bridge, the tray).
// Where the session has no bus (no address given, none at $XDG_RUNTIME_DIR/bus), the D-Bus
// library would then start one through dbus-launch: a private bus that no desktop service
// listens on, which costs the start a process and tens of milliseconds. The program tells
// the library that there is none instead. The programs it starts get the environment as it
// was.
#pragma once

#include <QProcessEnvironment>

namespace korva {

// Before the QApplication: marks the session bus absent where the session has none.
void KeepSessionBusFromStarting();

// The environment for an outside program: the process's own, without the mark.
QProcessEnvironment OutsideProgramEnvironment();

}  // namespace korva
