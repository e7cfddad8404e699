// The state of the themes subsystem of one calculator.
#pragma once

#include <cstdint>

namespace korva {

struct ThemesState {
  // The panels' text and background colours (0x00BBGGRR), the classic theme's until themes
  // are loaded: white on dark grey.
  std::uint32_t PanelForeColor = 0xFFFFFF;
  std::uint32_t PanelBackColor = 0x404040;
};

}  // namespace korva
