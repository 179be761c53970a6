#pragma once

#include <QColor>
#include <QImage>

#include <filesystem>
#include <string>

#include "paint/PaintFixture.h"
#include "platform/gfx/Color.h"

// A painted well whose data folder holds the cuttings picture folder "bitmaps/well/".
class PictureTest : public PaintTest {
protected:
    void OpenPictureWell(int32_t endDepth)
    {
        OpenWell(endDepth);
        window.SetPictureFolder();
        std::filesystem::create_directories(window.pictureFolder);
    }

    // A flat-coloured picture file of the given size.
    static void WritePicture(const std::string& path, QColor colour, int width = 64,
                             int height = 64, const char* format = "JPG")
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(QString::fromStdString(path), format)) << path;
    }

    std::string InPictures(const std::string& name) const { return window.pictureFolder + name; }

    // JPEG keeps a flat colour within a few steps of each channel.
    bool NearColour(int32_t x, int32_t y, gfx::Color want) const
    {
        const gfx::Color c = page.Pixel(x, y);
        const auto near = [](int a, int b) { return a - b < 12 && b - a < 12; };
        return near(gfx::RedOf(c), gfx::RedOf(want)) && near(gfx::GreenOf(c), gfx::GreenOf(want)) &&
               near(gfx::BlueOf(c), gfx::BlueOf(want));
    }
};
