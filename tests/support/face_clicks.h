// A calculator in a shown window, and keys clicked with the mouse on its face, for the
// window tests.
#pragma once

#include <QtTest>

#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "core/korva.h"
#include "instructions/handlers.h"
#include "platform/qt_host.h"
#include "platform/twips.h"
#include "shell/ui/korva_window.h"
#include "support/temp_folder.h"
#include "skins/ui/calculator_face.h"
#include "support/key_names.h"

namespace korva::testing {

// The centre of a key, in pixels of the keyboard picture.
inline QPoint FaceKeyCentre(const std::string& name) {
  int x = 0, y = 0;
  if (!FindKeyCentre(name, x, y)) qFatal("no key %s", name.c_str());
  return TwipsPoint(x, y);
}

// Clicks keys separated by blanks; "R:name" with the right button (a key's 2nd function).
inline void ClickFaceKeys(KorvaWindow& window, const std::string& keys) {
  std::istringstream in(keys);
  std::string key;
  while (in >> key) {
    const bool right = key.rfind("R:", 0) == 0;
    QTest::mouseClick(window.face()->keyboard(), right ? Qt::RightButton : Qt::LeftButton, Qt::NoModifier,
                      FaceKeyCentre(right ? key.substr(2) : key));
  }
}

// A calculator after the power-on clear, in its window; Open in a test's init, Close in
// its cleanup.
struct ShownWindow {
  QtHost host;
  std::unique_ptr<Korva> calculator;
  std::unique_ptr<KorvaWindow> window;
  // Where the calculator prints, unless `prepare` says otherwise.
  TempFolder printFolder{"korva-window-print"};

  // `prepare` sets the calculator up (folders, settings) before its window is built.
  bool Open(const std::function<void(Korva&)>& prepare = {}) {
    calculator = std::make_unique<Korva>(host);
    calculator->printer.paper.PrintFile.PrinterFileFolder = printFolder.path().string() + "/";
    ClearKey(*calculator);
    if (prepare) prepare(*calculator);
    window = std::make_unique<KorvaWindow>(*calculator, host);
    window->show();
    return QTest::qWaitForWindowExposed(window.get());
  }
  void Close() {
    window.reset();
    calculator.reset();
  }
};

}  // namespace korva::testing
