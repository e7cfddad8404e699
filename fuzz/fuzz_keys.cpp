// Key presses: each input byte is one key of the keyboard on one layer, pressed through
// the key path, so that any sequence a user could key (programs included) is tried; the
// bytes beyond the keys put an edge value into x or switch the alphanumeric mode, so that
// every key of every layer meets them. A run is stopped once it has let events in a fixed
// number of times. No calculator error may leave a key.
#include <iterator>

#include "fuzz_support.h"
#include "instructions/handlers.h"
#include "machine/machine_state.h"
#include "keyboard/key_path.h"
#include "keyboard/key_position.h"

using namespace korva;
using namespace korva::fuzzing;

namespace {

// Rows 0..8, columns 0..4 and the 3rd key, layers primary, 2nd and third: 9 x 6 x 3 keys.
constexpr int kKeyBytes = 9 * 6 * 3;
KeyPosition KeyOfByte(std::uint8_t b) {
  constexpr int kLayers[] = {0, 2, 3};
  const int column = (b / 9) % 6;
  return {b % 9, column == 5 ? 10 : column, kLayers[(b / 54) % 3]};
}

// The values of x that the arithmetic of a key meets at its edges.
constexpr double kEdges[] = {-1, -0.5, 0, 0.5, 1e15, 1e16, 1e99, kErrorValue, -kErrorValue};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Sandbox box;
  ClearKey(box.k);
  box.k.config.sounds.SoundOn = true;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] >= kKeyBytes) {
      const std::size_t edge = data[i] - kKeyBytes;
      if (edge < std::size(kEdges)) box.k.machine.XRegister = kEdges[edge];
      else box.k.keyboard.AlphaMode = !box.k.keyboard.AlphaMode;
      continue;
    }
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
