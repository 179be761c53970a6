#pragma once

#include "platform/gfx/Color.h"

#include <cstdint>
#include <memory>

class QImage;

namespace gfx {

// A 32-bit memory bitmap: what a memory canvas draws on and what bit-block transfers copy from.
// Move-only, because a canvas may be painting into it; Clone() makes an independent copy.
class Bitmap {
public:
    Bitmap();
    Bitmap(int32_t width, int32_t height, Color fill = kWhite);
    explicit Bitmap(const QImage& image);
    ~Bitmap();

    // A bitmap moved from is a null bitmap.
    Bitmap(Bitmap&& other);
    Bitmap& operator=(Bitmap&& other);
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    Bitmap Clone() const;

    // True when the pixels could not be allocated (or the bitmap was never sized).
    bool IsNull() const;
    int32_t Width() const;
    int32_t Height() const;

    // Pixels outside the bitmap read as black and are not written.
    Color Pixel(int32_t x, int32_t y) const;
    void SetPixel(int32_t x, int32_t y, Color c);
    void Fill(Color c);

    const QImage& Image() const { return *image_; }
    QImage& Image() { return *image_; }

private:
    std::unique_ptr<QImage> image_; // never empty, so Image() always has an image to give
};

} // namespace gfx
