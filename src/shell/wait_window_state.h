// The wait window EcranWait: a small borderless window with an eight-frame animation,
// shown while a long build of pictures runs. View state only.
#pragma once

#include <cstdint>
#include <string>

namespace korva {

// The window's size and the animation's pace.
inline constexpr int kWaitWindowSize = 570;  // twips, square
inline constexpr int kWaitFrameIntervalMs = 200;
inline constexpr int kWaitFrameCount = 8;
// The window's background, 0x00BBGGRR.
inline constexpr std::uint32_t kWaitWindowBackColor = 0xFFC0C0;

struct WaitWindowState {
  bool Shown = false;
  // The frame counter 0..7: the next tick shows frame Frame + 1 ("w1.bmp".."w8.bmp"). It
  // belongs to the window for the whole run: a window shown again goes on where it stopped.
  int Frame = 0;
  // The picture shown, "" for the plain background.
  std::string FramePath;

  bool operator==(const WaitWindowState&) const = default;
};

}  // namespace korva
