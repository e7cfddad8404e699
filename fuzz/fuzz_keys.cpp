// Key presses: each input byte is one key of the keyboard on one layer, pressed through
// the key path, so that any sequence a user could key (programs included) is tried. A run
// is stopped once it has let events in a fixed number of times.
#include "fuzz_support.h"
#include "instructions/handlers.h"
#include "keyboard/key_path.h"
#include "keyboard/key_position.h"

using namespace korva;
using namespace korva::fuzzing;

namespace {

// Rows 0..8, columns 0..4 and the 3rd key, layers primary, 2nd and third: 9 x 6 x 3 keys.
KeyPosition KeyOfByte(std::uint8_t b) {
  constexpr int kLayers[] = {0, 2, 3};
  const int column = (b / 9) % 6;
  return {b % 9, column == 5 ? 10 : column, kLayers[(b / 54) % 3]};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Sandbox box;
  ClearKey(box.k);
  for (std::size_t i = 0; i < size; ++i) {
    KeyPosition key = KeyOfByte(data[i]);
    // A primary key is pressed on the layer that 2nd has set, as a click is.
    if (key.ShiftState == 0) key.ShiftState = static_cast<int>(box.k.keyboard.ShiftState);
    box.host.Forget();
    SetKeyPosition(box.k, key);
    PressKey(box.k);
    box.host.DeliverHeldInput();
  }
  return 0;
}
