#pragma once

// Part of the fonts' Qt side, for the drawing area's own source files only: painters name faces
// in gfx::Font.

#include <QString>

#include <string_view>

namespace gfx {

// The installed family that stands in for a face name the painters and well files ask for.
// Faces such as "Arial Bold" carry their weight in the name. A face the table does not know is
// used as is when it is installed, else it falls back to Liberation Sans.
struct FaceMapping {
    QString family;
    bool bold = false;
};

FaceMapping ResolveFace(std::string_view face);

} // namespace gfx
