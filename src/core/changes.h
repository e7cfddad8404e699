// What the views of one calculator show, and a change counter for each.
//
// The core bumps a view's counter whenever it changes something that view shows. The first
// bump after a frame asks the window for the next one (FrameWanted); that frame compares
// the counters with the ones it last painted and repaints only what changed. Nothing is
// deep-compared, no timer runs and nothing is read from disk while the calculator is idle.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace korva {

enum class View : unsigned char {
  Display,    // the LED cells, lamps and indicator captions
  Face,       // the skin pictures, the card reader, the label strip, the printer picture
  Listing,    // the program listing panel and its search and comment boxes
  Registers,  // the register panel
  Paper,      // the printer's paper tape
  Panels,     // which side panels are open and where
  Pointer,    // the pointer over the keyboard and the key outline (no picture changes)
  Title,      // the main window's title
  Specini,    // the special parameters form's progress strip while its OK relocates folders
};
inline constexpr std::size_t kViewCount = 9;

struct ChangeCounters {
  std::array<std::uint32_t, kViewCount> counts{};

  // How a moved counter asks for a frame: installed by the window that paints the views;
  // none (a calculator without a window) asks nobody.
  using FrameWanted = void (*)(void* window);
  FrameWanted frameWanted = nullptr;
  void* frameWindow = nullptr;
  // A frame was asked for and has not been painted yet: further bumps ask nothing more.
  bool framePending = false;

  void Touch(View v) {
    ++counts[static_cast<std::size_t>(v)];
    if (!framePending) AskFrame();
  }
  // Something that may change every view: a user's action, a new skin, the power-on.
  void TouchAll() {
    for (std::uint32_t& c : counts) ++c;
    if (!framePending) AskFrame();
  }
  std::uint32_t Of(View v) const { return counts[static_cast<std::size_t>(v)]; }

 private:
  void AskFrame() {
    framePending = true;
    if (frameWanted) frameWanted(frameWindow);
  }
};

}  // namespace korva
