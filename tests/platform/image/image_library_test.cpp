/*
 * Saves drawn images in the BMP, JPEG, TIFF, PNG and GIF formats and checks what reaches the disk.
 * Each test gets a temporary folder of its own, which is deleted with the fixture. Images are
 * allocated at a given depth, drawn pixel by pixel, reduced to a palette where a test needs it,
 * and then saved. The files are examined from outside the library, by an identify helper or by
 * QImage, so an error shared by its writing and reading could not hide.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "../../support/readback/ImageIdentify.h"
#include "platform/image/ImageLibrary.h"

namespace {

class ImageLibrary : public ::testing::Test {
protected:
    ImageLibrary()
    {
        // mkdtemp overwrites the six X's in place with a unique ending, so the path must be a
        // writable string and is read back from it afterwards.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "drevano-imagelib-XXXXXX").string();
        // A constructor cannot use ASSERT macros, which return from the function, so a missing
        // folder ends the run here.
        if (!::mkdtemp(pattern.data()))
            std::abort();
        // The slash at the end lets the tests append a bare file name.
        folder_ = pattern + "/";
    }
    ~ImageLibrary() override { std::filesystem::remove_all(folder_); }

    // A drawn log-like image: white, a black frame, a red and a grey band.
    static void DrawSample(image::ImageDescriptor& img)
    {
        // Right and bottom are exclusive: the red box from 10,10 to 60,40 is 50 by 30 pixels.
        const auto box = [&img](int left, int top, int right, int bottom, gfx::Color c) {
            for (int y = top; y < bottom; ++y)
                for (int x = left; x < right; ++x)
                    img.bitmap.SetPixel(x, y, c);
        };
        box(10, 10, 60, 40, gfx::Rgb(200, 30, 30));
        box(10, 50, 60, 80, gfx::kBlack);
        box(70, 10, 90, 80, gfx::Rgb(128, 128, 128));
    }

    // The bottom rows in more colours than a palette holds, so a true-colour file is one.
    static void DrawGradient(image::ImageDescriptor& img)
    {
        // Eight rows of 100 pixels, each with its own pair of red and green, make 800 colours. The
        // largest values, 2 * 99 = 198 and 30 * 7 = 210, still fit in a byte.
        for (int y = 82; y < 90; ++y)
            for (int x = 0; x < 100; ++x)
                img.bitmap.SetPixel(x, y, gfx::Rgb(static_cast<uint8_t>(2 * x),
                                                   static_cast<uint8_t>(30 * (y - 82)), 90));
    }

    std::string folder_;
};

using Saver = std::function<int(const std::string&, const image::ImageDescriptor&)>;

// One file to save and what should be found in it. With paletteCopy the image is drawn at the
// given depth but saved from an 8 bit reduction of it, which is how a 24 bit case comes to expect
// a palette.
struct SaveCase {
    const char* name;
    Saver save;
    int bits;
    bool paletteCopy;
    const char* expected;         // identify's "%m %[type] %C"
};

TEST_F(ImageLibrary, EachFormatSavesTheDepthAndCompressionAsked)
{
    const auto bmp = [](const std::string& p, const image::ImageDescriptor& i) {
        return image::SaveBmp(p, i, 0);
    };
    const auto jpg = [](const std::string& p, const image::ImageDescriptor& i) {
        return image::SaveJpg(p, i, 80);
    };
    // Makes a saver for one compression value. The value is captured by copy because the saver
    // outlives this call.
    const auto tif = [](int c) {
        return [c](const std::string& p, const image::ImageDescriptor& i) {
            return image::SaveTif(p, i, c);
        };
    };
    const auto png = [](const std::string& p, const image::ImageDescriptor& i) {
        return image::SavePng(p, i, 0);
    };
    const auto gif = [](const std::string& p, const image::ImageDescriptor& i) {
        return image::SaveGif(p, i);
    };
    const SaveCase cases[] = {
        {"a.bmp", bmp, 1, false, "BMP3 Bilevel None"},
        {"b.bmp", bmp, 8, false, "BMP3 Grayscale None"},
        {"c.bmp", bmp, 24, true, "BMP3 Palette None"},
        {"d.bmp", bmp, 24, false, "BMP3 TrueColor None"},
        {"e.jpg", jpg, 8, false, "JPEG Grayscale JPEG"},
        {"f.jpg", jpg, 24, false, "JPEG TrueColor JPEG"},
        {"g.tif", tif(0), 1, false, "TIFF Bilevel None"},
        {"h.tif", tif(4), 1, false, "TIFF Bilevel Group4"},
        {"i.tif", tif(1), 8, false, "TIFF Grayscale LZW"},
        {"j.tif", tif(1), 24, true, "TIFF Palette LZW"},
        {"k.tif", tif(1), 24, false, "TIFF TrueColor LZW"},
        {"l.tif", tif(0), 24, false, "TIFF TrueColor None"},
        {"m.png", png, 1, false, "PNG Bilevel Zip"},
        {"n.png", png, 8, false, "PNG Grayscale Zip"},
        {"o.png", png, 24, true, "PNG Palette Zip"},
        {"p.gif", gif, 24, true, "GIF Palette LZW"},
        {"q.gif", gif, 1, false, "GIF Bilevel LZW"},
    };
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        image::ImageDescriptor drawn;
        ASSERT_EQ(image::AllocImage(drawn, 100, 90, c.bits), 0);
        DrawSample(drawn);
        DrawGradient(drawn);
        // Declared outside the branch because the saved pointer may refer to it until the file is
        // written.
        image::ImageDescriptor copy;
        const image::ImageDescriptor* saved = &drawn;
        if (c.paletteCopy) {
            ASSERT_EQ(image::AllocImage(copy, 100, 90, 8), 0);
            ASSERT_EQ(image::ConvertRgbToPalette(256, drawn, copy), 0);
            saved = &copy;
        }
        const std::string path = folder_ + c.name;
        ASSERT_EQ(c.save(path, *saved), 0);
        // The size is checked along with the format, so a.bmp must give "BMP3 Bilevel None 100
        // 90".
        EXPECT_EQ(IdentifyImage(path, "%m %[type] %C %w %h"), std::string(c.expected) + " 100 90");
    }
}

TEST_F(ImageLibrary, PixelsSurviveTheLosslessFormats)
{
    for (const char* name : {"px.bmp", "px.tif", "px.png", "px.gif"}) {
        SCOPED_TRACE(name);
        image::ImageDescriptor drawn;
        ASSERT_EQ(image::AllocImage(drawn, 100, 90, 24), 0);
        // Only the sample is drawn, without the gradient: its four colours fit a palette, so the
        // reduction need not change any and exact values can be expected.
        DrawSample(drawn);
        image::ImageDescriptor copy;
        ASSERT_EQ(image::AllocImage(copy, 100, 90, 8), 0);
        ASSERT_EQ(image::ConvertRgbToPalette(256, drawn, copy), 0);
        const std::string path = folder_ + name;
        const std::string ext = std::filesystem::path(name).extension().string();
        const int rc = ext == ".bmp"   ? image::SaveBmp(path, copy, 0)
                       : ext == ".tif" ? image::SaveTif(path, copy, 1)
                       : ext == ".png" ? image::SavePng(path, copy, 0)
                                       : image::SaveGif(path, copy);
        ASSERT_EQ(rc, 0);
        const QImage back(QString::fromStdString(path));
        ASSERT_FALSE(back.isNull());
        // One point from each region: the red box, the black box, the grey box, and the untouched
        // ground, which must be white.
        EXPECT_EQ(back.pixel(20, 20), qRgb(200, 30, 30));
        EXPECT_EQ(back.pixel(20, 60), qRgb(0, 0, 0));
        EXPECT_EQ(back.pixel(80, 60), qRgb(128, 128, 128));
        EXPECT_EQ(back.pixel(95, 85), qRgb(255, 255, 255));
    }
}

TEST_F(ImageLibrary, RefusesWhatItCannotDoAndLeavesNoFile)
{
    image::ImageDescriptor img;
    EXPECT_EQ(image::AllocImage(img, 0, 10, 24), image::kImageBadArgument);
    EXPECT_EQ(image::AllocImage(img, 10, 10, 16), image::kImageBadArgument);
    // At three bytes a pixel this would take 10.8 billion bytes. The request has to come back as
    // an error code, not as an exception or a crash.
    EXPECT_EQ(image::AllocImage(img, 60000, 60000, 24), image::kImageNoMemory);
    image::FreeImage(img); // a failed descriptor may be freed

    image::ImageDescriptor tall;
    // One row over the limit. Allocating it succeeds, so the refusal comes from the JPEG format
    // and not from the image.
    ASSERT_EQ(image::AllocImage(tall, 4, image::kJpegMaxHeight + 1, 24), 0);
    EXPECT_EQ(image::SaveJpg(folder_ + "tall.jpg", tall, 80), image::kImageTooTall);
    image::ImageDescriptor gray;
    ASSERT_EQ(image::AllocImage(gray, 4, 4, 8), 0);
    // Group 4 compression is for bilevel images, so an 8 bit one is refused.
    EXPECT_EQ(image::SaveTif(folder_ + "g4.tif", gray, 4), image::kImageBadArgument);
    EXPECT_EQ(image::SavePng(folder_ + "no/such/folder/x.png", gray, 0), image::kImageWriteFailed);
    // The refused saves must not leave even an empty file behind.
    EXPECT_FALSE(std::filesystem::exists(folder_ + "tall.jpg"));
    EXPECT_FALSE(std::filesystem::exists(folder_ + "g4.tif"));
}

TEST_F(ImageLibrary, PaletteReductionOfManyColoursKeepsAtMost256)
{
    image::ImageDescriptor drawn;
    ASSERT_EQ(image::AllocImage(drawn, 300, 300, 24), 0);
    // Red and green each take 256 values and blue follows from them, so the image holds 256 * 256
    // = 65536 colours, far more than a palette can keep.
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x)
            drawn.bitmap.SetPixel(x, y, gfx::Rgb(x % 256, y % 256, (x + y) % 256));
    image::ImageDescriptor copy;
    ASSERT_EQ(image::AllocImage(copy, 300, 300, 8), 0);
    ASSERT_EQ(image::ConvertRgbToPalette(256, drawn, copy), 0);
    const std::string path = folder_ + "many.png";
    ASSERT_EQ(image::SavePng(path, copy, 0), 0);
    // Here identify prints the number of distinct colours in the file. The test sets an upper
    // bound alone, since how many the reduction keeps is left open.
    EXPECT_LE(std::stoi(IdentifyImage(path, "%k")), 256);
}

} // namespace
