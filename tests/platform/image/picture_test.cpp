/*
 * Checks picture sizing, decoding, stretching and caching, mostly against real JPEG files that Qt
 * writes into a temporary folder. The fixture makes that folder for each test and removes it
 * afterwards; its helpers write a flat-coloured picture or plain text under a given name and
 * return the path. The cache tests tell a hit from a fresh read by loadedNow, so the order of
 * their Get calls is part of what they expect.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/image/Picture.h"
#include "platform/image/PictureCache.h"

namespace {

class PictureFiles : public ::testing::Test {
protected:
    PictureFiles()
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "drevano-image-XXXXXX").string();
        // mkdtemp writes the real name over the X's in pattern, so line order matters: folder_ is
        // taken from pattern only afterwards.
        if (!::mkdtemp(pattern.data()))
            std::abort();
        folder_ = pattern + "/";
    }
    ~PictureFiles() override { std::filesystem::remove_all(folder_); }

    std::string Jpeg(const std::string& name, int width, int height, QColor colour) const
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(colour);
        const std::string path = folder_ + name;
        EXPECT_TRUE(image.save(QString::fromStdString(path), "JPG"));
        return path;
    }

    std::string Garbage(const std::string& name) const
    {
        // The unnamed stream closes at the end of this statement, so the text is in the file
        // before the path is returned.
        std::ofstream(folder_ + name) << "not a picture at all";
        return folder_ + name;
    }

    std::string folder_;
};

// JPEG keeps a flat colour within a few steps of each channel.
bool NearColour(gfx::Color c, int r, int g, int b)
{
    // The casts to int let a difference go below zero before abs; a channel 11 steps off passes
    // and one 12 off fails.
    return std::abs(int(gfx::RedOf(c)) - r) < 12 && std::abs(int(gfx::GreenOf(c)) - g) < 12 &&
           std::abs(int(gfx::BlueOf(c)) - b) < 12;
}

TEST_F(PictureFiles, SizeComesFromTheHeaderAndUnreadableFilesHaveNone)
{
    const std::string photo = Jpeg("Photo.JPG", 200, 100, Qt::red);
    EXPECT_EQ(image::PictureSize(photo), (gfx::Size{200, 100}));
    // Names from Windows wells arrive in any letter case.
    EXPECT_EQ(image::PictureSize(folder_ + "photo.jpg"), (gfx::Size{200, 100}));
    EXPECT_FALSE(image::PictureSize(Garbage("bad.jpg")));
    EXPECT_FALSE(image::PictureSize(folder_ + "missing.jpg"));
}

TEST_F(PictureFiles, LoadDecodesAtTheAskedSizeOrItsOwn)
{
    const std::string photo = Jpeg("photo.jpg", 400, 300, QColor(0, 200, 0));
    // The file is 4:3 and the asked size 2:1, so matching both sides shows a stretch that does not
    // keep the proportions.
    const image::LoadedPicture scaled = image::LoadPicture(photo, {40, 20});
    ASSERT_EQ(scaled.failure, image::LoadFailure::None);
    EXPECT_EQ(scaled.bitmap.Width(), 40);
    EXPECT_EQ(scaled.bitmap.Height(), 20);
    EXPECT_EQ(scaled.fileSize, (gfx::Size{400, 300}));
    EXPECT_TRUE(NearColour(scaled.bitmap.Pixel(20, 10), 0, 200, 0));

    const image::LoadedPicture whole = image::LoadPicture(photo);
    EXPECT_EQ(whole.bitmap.Width(), 400);
    EXPECT_EQ(whole.bitmap.Height(), 300);

    const image::LoadedPicture bad = image::LoadPicture(Garbage("bad.jpg"), {40, 20});
    EXPECT_EQ(bad.failure, image::LoadFailure::Unreadable);
    EXPECT_TRUE(bad.bitmap.IsNull());
}

TEST_F(PictureFiles, ScaledBitmapStretchesToTheSize)
{
    gfx::Bitmap source(10, 10, gfx::Rgb(0, 0, 255));
    const gfx::Bitmap scaled = image::ScaledBitmap(source, {30, 5});
    EXPECT_EQ(scaled.Width(), 30);
    EXPECT_EQ(scaled.Height(), 5);
    // Pixel (29, 4) is the last corner of 30 by 5. No JPEG is involved, so the colour is compared
    // exactly.
    EXPECT_EQ(scaled.Pixel(29, 4), gfx::Rgb(0, 0, 255));
    EXPECT_TRUE(image::ScaledBitmap(source, {0, 5}).IsNull());
}

TEST_F(PictureFiles, CacheReadsAFileAgainOnlyWhenItChanged)
{
    const std::string photo = Jpeg("photo.jpg", 64, 64, Qt::red);
    image::PictureCache cache;
    EXPECT_TRUE(cache.Get(photo, {16, 16}).loadedNow);
    EXPECT_FALSE(cache.Get(photo, {16, 16}).loadedNow);
    // Another drawn size is another picture.
    EXPECT_TRUE(cache.Get(photo, {32, 16}).loadedNow);

    // The same path gets new contents, 80 wide instead of 64, so the 16 by 16 entry cached above
    // no longer counts.
    Jpeg("photo.jpg", 80, 64, Qt::blue);
    const image::PictureCache::Lookup changed = cache.Get(photo, {16, 16});
    EXPECT_TRUE(changed.loadedNow);
    EXPECT_TRUE(NearColour(changed.picture.bitmap.Pixel(8, 8), 0, 0, 255));

    // A bad file is read once per version, so its report comes once.
    const std::string bad = Garbage("bad.jpg");
    EXPECT_TRUE(cache.Get(bad, {16, 16}).loadedNow);
    const image::PictureCache::Lookup again = cache.Get(bad, {16, 16});
    EXPECT_FALSE(again.loadedNow);
    EXPECT_EQ(again.picture.failure, image::LoadFailure::Unreadable);
}

TEST_F(PictureFiles, CacheKeepsTheMostRecentlyUsedPictures)
{
    const std::string a = Jpeg("a.jpg", 8, 8, Qt::red);
    const std::string b = Jpeg("b.jpg", 8, 8, Qt::green);
    const std::string c = Jpeg("c.jpg", 8, 8, Qt::blue);
    image::PictureCache cache(2);
    (void)cache.Get(a, {4, 4});
    (void)cache.Get(b, {4, 4});
    (void)cache.Get(a, {4, 4});
    (void)cache.Get(c, {4, 4}); // b was used longest ago
    EXPECT_EQ(cache.Count(), 2u);
    // The cache now holds a and c, with a the older. Asking for b first would load it and push a
    // out, so a is checked before b.
    EXPECT_FALSE(cache.Get(a, {4, 4}).loadedNow);
    EXPECT_TRUE(cache.Get(b, {4, 4}).loadedNow);
}

} // namespace
