// The wait window EcranWait: shown without waiting before a long build of pictures (the
// skin gallery's thumbnails) and closed after it. While it is shown the timer EcranWait
// ticks every 200 ms and each tick shows the next of the eight frames "w1.bmp".."w8.bmp",
// unpacked from korva.img into the temporary folder the first time each is needed; after
// w8 comes w1 again. The animation moves only while events run.
#pragma once

#include <string>

namespace korva {

class Korva;

// Shows the window (the plain background until the first tick) and starts the animation.
// Showing it while it is shown changes nothing.
void ShowWaitWindow(Korva& k);
// Stops the animation and hides the window; the frame counter stays where it is.
void CloseWaitWindow(Korva& k);
// The timer EcranWait: frame n + 1 of the counter n is unpacked when it is not there yet
// and shown, and the counter moves on (7 goes back to 0). A frame that cannot be had
// shows the plain background. Nothing happens while the window is hidden.
void WaitWindowTick(Korva& k);

// The file name of frame `frame` (1..8): "w1.bmp".."w8.bmp".
std::string WaitFrameName(int frame);

}  // namespace korva
