// The desktop's font configuration read while the window system connects.
//
// The first text the window measures makes Qt read the font configuration (fontconfig's
// files and caches: a few milliseconds of work that needs nothing of Qt). Started before
// the QApplication, on a thread of its own, it is read on another core while Qt connects
// to the window system; Qt then finds it read. Nothing else is done there: the fonts
// themselves are still chosen and loaded by Qt, as before.
#pragma once

#include <thread>

namespace korva {

class FontConfigWarmUp {
 public:
  FontConfigWarmUp();
  // Waits for it: the configuration is whole before Qt reads fonts.
  ~FontConfigWarmUp();
  FontConfigWarmUp(const FontConfigWarmUp&) = delete;
  FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

  // Waits for it now; once.
  void Wait();

 private:
  std::thread reader_;
};

}  // namespace korva
