/*
 * Checks how picture files move between folders: dropped files are taken into the well's picture
 * folder under its naming, copied to a new well's name, or copied out for a depth range. Each test
 * writes small pictures, runs one of the window's file operations and looks at which files exist
 * afterwards. The operations return 1 when they did their work and 0 when there was nothing to
 * work on. Files already in the destination keep their bytes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "paint/page/PictureFixture.h"

namespace {

class PictureFilesTest : public PictureTest {
protected:
    // Whole contents are compared, since existence alone cannot tell a kept file from an
    // overwritten one.
    static std::string Bytes(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    static bool Exists(const std::string& path) { return std::filesystem::exists(path); }
};

TEST_F(PictureFilesTest, DroppedPicturesMoveInUnderTheWellsNamesAndNothingIsOverwritten)
{
    OpenPictureWell(6000);
    const std::string dropped = data.Path();
    for (const char* name : {"5002.jpg", "xISO 5004.jpg", "well@5008.jpg", "other@5006.jpg",
                             "ISO 9000.jpg"})
        WritePicture(dropped + name, Qt::red, 8, 8);
    // Differs in colour and size from the dropped file of the same name, so overwriting it would
    // change the bytes.
    WritePicture(InPictures("well@5008.jpg"), Qt::blue, 16, 16);
    const std::string kept = Bytes(InPictures("well@5008.jpg"));

    EXPECT_EQ(window.ImportDroppedPictures("well"), 1);

    struct Case {
        const char* dropped;
        const char* taken; // "" when it stays where it was dropped
    };
    for (const Case& c : {Case{"5002.jpg", "well@5002.jpg"},
                          Case{"xISO 5004.jpg", "well-ISO@5004.JPG"},
                          Case{"well@5008.jpg", ""},   // the well has that picture already
                          Case{"other@5006.jpg", ""},  // another well's picture
                          Case{"ISO 9000.jpg", ""}}) { // below the current depth: no name yet
        // A taken picture must be gone from where it was dropped, which makes the import a move
        // and not a copy.
        if (*c.taken) {
            EXPECT_TRUE(Exists(InPictures(c.taken))) << c.dropped;
            EXPECT_FALSE(Exists(dropped + c.dropped)) << c.dropped;
        } else {
            EXPECT_TRUE(Exists(dropped + c.dropped)) << c.dropped;
        }
    }
    EXPECT_EQ(Bytes(InPictures("well@5008.jpg")), kept);
    EXPECT_FALSE(Exists(InPictures("other@5006.jpg")));
}

TEST_F(PictureFilesTest, ImportWithNothingDroppedSaysSo)
{
    OpenPictureWell(6000);
    EXPECT_EQ(window.ImportDroppedPictures("well"), 0);
}

TEST_F(PictureFilesTest, CopyToANewNameStopsAtTheDepthLimit)
{
    // The well reaches 8000, so only the limit of 6000 passed to the copy can hold back the
    // picture at 6002.
    OpenPictureWell(8000);
    for (const char* name : {"well@5000.jpg", "well@6002.jpg", "well-ISO@5500.jpg", "notes.jpg"})
        WritePicture(InPictures(name), Qt::red, 8, 8);
    const std::string copies = data.Path() + "bitmaps/copy/";

    EXPECT_EQ(window.CopyPicturesFromFolder(window.pictureFolder, "copy", 6000), 1);
    EXPECT_TRUE(Exists(copies + "copy@5000.jpg"));
    EXPECT_TRUE(Exists(copies + "copy-ISO@5500.jpg"));
    EXPECT_FALSE(Exists(copies + "copy@6002.jpg"));
    EXPECT_FALSE(Exists(copies + "notes.jpg")); // no depth: not a picture of the new well

    // Without a limit every picture goes; one already there is kept as it is.
    WritePicture(copies + "copy@5000.jpg", Qt::blue, 16, 16);
    const std::string kept = Bytes(copies + "copy@5000.jpg");
    EXPECT_EQ(window.CopyPicturesFromFolder(window.pictureFolder, "copy", 0), 1);
    EXPECT_TRUE(Exists(copies + "copy@6002.jpg"));
    EXPECT_EQ(Bytes(copies + "copy@5000.jpg"), kept);

    // The source folder was never created, and the copy reports 0 for it.
    EXPECT_EQ(window.CopyPicturesFromFolder(data.Path() + "empty/", "copy", 0), 0);
}

TEST_F(PictureFilesTest, CopyOutTakesTheListedPicturesOfTheRange)
{
    OpenPictureWell(6000);
    for (const char* name : {"well@1000.jpg", "well@3000.jpg", "well@5000.jpg", "other@3002.jpg"})
        WritePicture(InPictures(name), Qt::red, 8, 8);
    const std::string target = data.Path() + "package/";
    // Copying out works from the picture list, not from the folder, so it returns 0 until
    // ListPictures has run.
    EXPECT_EQ(window.CopyPicturesToFolder("well", target, 2000, 4000), 0); // not listed yet

    ASSERT_EQ(window.ListPictures(), 1);
    // Only 3000 lies within 2000 to 4000. The picture at 3002 is in range too but belongs to
    // another well.
    EXPECT_EQ(window.CopyPicturesToFolder("well", target, 2000, 4000), 1);
    EXPECT_TRUE(Exists(target + "well@3000.jpg"));
    EXPECT_FALSE(Exists(target + "well@1000.jpg"));
    EXPECT_FALSE(Exists(target + "well@5000.jpg"));
    EXPECT_FALSE(Exists(target + "other@3002.jpg"));
    // An end past the current depth reads as the current depth.
    EXPECT_EQ(window.CopyPicturesToFolder("well", target, 4000, 9000), 1);
    EXPECT_TRUE(Exists(target + "well@5000.jpg"));
}

} // namespace
