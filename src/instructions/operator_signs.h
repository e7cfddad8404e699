// The signs of the AOS operators that have no character of their own.
#pragma once

#include <string_view>

namespace korva {

inline constexpr std::string_view kOpModulo = "\u00a3";  // INV / and MOD: the sign of b
inline constexpr std::string_view kOpRoot = "\u00a4";    // INV y^x: a to the power 1/b

}  // namespace korva
