#pragma once

#include <QColor>
#include <cstdint>

namespace gfx {

// Colours stay 0x00BBGGRR because the well files store them that way; QColor appears only at
// the drawing boundary.
using Color = uint32_t;

constexpr Color Rgb(uint8_t r, uint8_t g, uint8_t b)
{
    return Color(r) | (Color(g) << 8) | (Color(b) << 16);
}

constexpr uint8_t RedOf(Color c) { return uint8_t(c & 0xFF); }
constexpr uint8_t GreenOf(Color c) { return uint8_t((c >> 8) & 0xFF); }
constexpr uint8_t BlueOf(Color c) { return uint8_t((c >> 16) & 0xFF); }

constexpr Color kBlack = Rgb(0, 0, 0);
constexpr Color kWhite = Rgb(255, 255, 255);

inline QColor ToQColor(Color c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

inline Color FromQColor(const QColor& c) { return Rgb(uint8_t(c.red()), uint8_t(c.green()), uint8_t(c.blue())); }

// Opaque 0xAARRGGBB pixel value of an RGB32 image.
inline QRgb ToQRgb(Color c) { return qRgb(RedOf(c), GreenOf(c), BlueOf(c)); }

inline Color FromQRgb(QRgb p) { return Rgb(uint8_t(qRed(p)), uint8_t(qGreen(p)), uint8_t(qBlue(p))); }

} // namespace gfx
