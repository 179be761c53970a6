#pragma once

#include <QColor>
#include <QImage>

#include <filesystem>
#include <string>

#include "paint/RendererFixture.h"
#include "platform/gfx/Color.h"

// A painted well whose data folder holds the cuttings picture folder "bitmaps/well/".
class PictureTest : public RendererTest {
protected:
    void OpenPictureWell(int32_t endDepth)
    {
        OpenWell(endDepth);
        renderer.SetPictureFolder();
        std::filesystem::create_directories(renderer.pictureFolder);
    }

    // A flat-coloured picture file of the given size.
    static void WritePicture(const std::string& path, QColor colour, int width = 64,
                             int height = 64, const char* format = "JPG")
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(QString::fromStdString(path), format)) << path;
    }

    std::string InPictures(const std::string& name) const { return renderer.pictureFolder + name; }

    // JPEG keeps a flat colour within a few steps of each channel.
    bool NearColour(int32_t x, int32_t y, gfx::Color want) const
    {
        const gfx::Color c = page.Pixel(x, y);
        const auto near = [](int a, int b) { return a - b < 12 && b - a < 12; };
        return near(gfx::RedOf(c), gfx::RedOf(want)) && near(gfx::GreenOf(c), gfx::GreenOf(want)) &&
               near(gfx::BlueOf(c), gfx::BlueOf(want));
    }
};
