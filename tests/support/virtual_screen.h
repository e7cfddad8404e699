// A window test's screen: the offscreen platform given a screen of a chosen size (its
// configuration file written beside the test program) and a scale factor, set before the
// application is made.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>

namespace korva::testing {

// Returns the configuration file, which can go once the application is made.
inline QString UseVirtualScreen(int width, int height, int scale) {
  const QString config = QDir::temp().filePath(QStringLiteral("korva-screen-%1x%2-%3.json")
                                                   .arg(width)
                                                   .arg(height)
                                                   .arg(QCoreApplication::applicationPid()));
  QFile file(config);
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    file.write(QStringLiteral("{\"screens\": [{\"name\": \"screen\", \"x\": 0, \"y\": 0, \"width\": %1, \"height\": %2, "
                              "\"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                   .arg(width)
                   .arg(height)
                   .toUtf8());
    file.close();
  }
  // A real display asked for (QT_QPA_PLATFORM=xcb under Xvfb, to look at the windows) is
  // kept; the screen is then that display's.
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (platform.isEmpty() || platform.startsWith("offscreen"))
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
  qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
  return config;
}

}  // namespace korva::testing
