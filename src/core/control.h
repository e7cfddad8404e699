// The state of one window control as the core keeps it.
//
// Many rules of the calculator live in the state of controls (a lamp's visibility, the
// caption of an indicator, the place of a cell). The core keeps that state here, under the
// control's name; the widgets only show it. Positions and sizes are twips.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace korva {

// Mouse buttons and modifier keys as the handlers of controls receive them.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;

struct Control {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  bool Visible = true;
  std::string Caption;
  std::string Tag;
  std::uint32_t ForeColor = 0;        // 0x00BBGGRR
  std::uint32_t BackColor = 0xFFFFFF; // 0x00BBGGRR
  std::string Picture;                // path of the picture shown, empty for none

  bool operator==(const Control&) const = default;
};

// A control (or a control of a derived kind) at its design place, for the member
// initialisers that give each control its default once.
template <class C = Control>
C Placed(int left, int top, int width, int height, bool visible = true, std::string_view caption = {}) {
  C c;
  c.Left = left;
  c.Top = top;
  c.Width = width;
  c.Height = height;
  c.Visible = visible;
  c.Caption = caption;
  return c;
}

}  // namespace korva
