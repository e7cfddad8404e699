// A picture read straight at the small size it is shown at (the skin gallery's thumbnails),
// without decoding all its pixels first.
#pragma once

#include <QImage>
#include <QSize>
#include <string>

namespace korva {

// The picture at path scaled to size: each pixel the mean of an even grid of the picture's
// pixels under it. An uncompressed Windows bitmap is read only in the rows that the grid
// samples; any other picture is decoded and scaled whole. A null image when the file is
// missing or not a picture.
QImage ReadPictureAtSize(const std::string& path, QSize size);

}  // namespace korva
