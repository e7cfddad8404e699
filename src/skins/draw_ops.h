// The shapes kept on a face control, made in one line each: a filled box, a line, a filled
// disc and an arc. Coordinates are in the control's own units.
#pragma once

#include <cstdint>

#include "skins/skins_state.h"

namespace korva::shapes {

inline DrawOp Box(int x1, int y1, int x2, int y2, std::uint32_t colour) {
  DrawOp op;
  op.Kind = DrawKind::FilledBox;
  op.X1 = x1;
  op.Y1 = y1;
  op.X2 = x2;
  op.Y2 = y2;
  op.Color = colour;
  return op;
}

inline DrawOp Line(int x1, int y1, int x2, int y2, std::uint32_t colour) {
  DrawOp op = Box(x1, y1, x2, y2, colour);
  op.Kind = DrawKind::Line;
  return op;
}

inline DrawOp Circle(int x, int y, int radius, std::uint32_t colour) {
  DrawOp op;
  op.Kind = DrawKind::FilledCircle;
  op.X1 = x;
  op.Y1 = y;
  op.Radius = radius;
  op.Color = colour;
  return op;
}

// Counter-clockwise from fromTurn to toTurn (0 at 3 o'clock, a quarter turn at 12).
inline DrawOp Arc(int x, int y, int radius, double fromTurn, double toTurn, std::uint32_t colour) {
  DrawOp op = Circle(x, y, radius, colour);
  op.Kind = DrawKind::Arc;
  op.StartTurn = fromTurn;
  op.EndTurn = toTurn;
  return op;
}

}  // namespace korva::shapes
