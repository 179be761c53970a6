#pragma once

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
