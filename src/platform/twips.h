// Window positions are designed in twips; Qt works in device-independent pixels and scales
// those to the screen itself. At 100 % (96 dots per inch) a pixel is 15 twips.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

namespace korva {

inline constexpr double kTwipsPerPixel = 15.0;

inline int TwipsToPx(int twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }
inline double TwipsToPxF(double twips) { return twips / kTwipsPerPixel; }
inline int PxToTwips(double px) { return static_cast<int>(std::lround(px * kTwipsPerPixel)); }

inline QPoint TwipsPoint(int left, int top) { return {TwipsToPx(left), TwipsToPx(top)}; }
inline QSize TwipsSize(int width, int height) { return {TwipsToPx(width), TwipsToPx(height)}; }
inline QRect TwipsRect(int left, int top, int width, int height) {
  return {TwipsPoint(left, top), TwipsSize(width, height)};
}
inline QPoint PxToTwipsPoint(QPoint px) { return {PxToTwips(px.x()), PxToTwips(px.y())}; }

}  // namespace korva
