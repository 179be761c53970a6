// Cuttings pictures taken in from where they are dropped, copied to a well's new name and
// copied out for a package: real files in a temporary data folder, none ever overwritten.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "WindowTransferFixture.h"

namespace {

// The well "well" of 2 ft to its end depth, its pictures in the data folder's "bitmaps/well/".
class PictureFilesTest : public WindowTransferFixture {
protected:
    void OpenPictureWell(int32_t endDepth)
    {
        window.wellBaseName = "well";
        window.startDepth = 2;
        window.currentDepth = endDepth;
        window.SetPictureFolder();
        std::filesystem::create_directories(window.pictureFolder);
    }

    // A picture file whose bytes tell it from another.
    static void WritePicture(const std::string& path, std::string_view content)
    {
        std::ofstream(path, std::ios::binary) << content;
    }

    std::string InPictures(const std::string& name) const { return window.pictureFolder + name; }

    static std::string Bytes(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    static bool Exists(const std::string& path) { return std::filesystem::exists(path); }

    const std::string data = temp.File("data/");
};

TEST_F(PictureFilesTest, DroppedPicturesMoveInUnderTheWellsNamesAndNothingIsOverwritten)
{
    OpenPictureWell(6000);
    const std::string dropped = data;
    for (const char* name : {"5002.jpg", "xISO 5004.jpg", "well@5008.jpg", "other@5006.jpg",
                             "ISO 9000.jpg"})
        WritePicture(dropped + name, "dropped");
    WritePicture(InPictures("well@5008.jpg"), "kept");
    const std::string kept = Bytes(InPictures("well@5008.jpg"));

    EXPECT_EQ(window.transfer.ImportDroppedPictures("well"), 1);

    struct Case {
        const char* dropped;
        const char* taken; // "" when it stays where it was dropped
    };
    for (const Case& c : {Case{"5002.jpg", "well@5002.jpg"},
                          Case{"xISO 5004.jpg", "well-ISO@5004.JPG"},
                          Case{"well@5008.jpg", ""},   // the well has that picture already
                          Case{"other@5006.jpg", ""},  // another well's picture
                          Case{"ISO 9000.jpg", ""}}) { // below the current depth: no name yet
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
    EXPECT_EQ(window.transfer.ImportDroppedPictures("well"), 0);
}

TEST_F(PictureFilesTest, CopyToANewNameStopsAtTheDepthLimit)
{
    OpenPictureWell(8000);
    for (const char* name : {"well@5000.jpg", "well@6002.jpg", "well-ISO@5500.jpg", "notes.jpg"})
        WritePicture(InPictures(name), "picture");
    const std::string copies = data + "bitmaps/copy/";

    EXPECT_EQ(window.transfer.CopyPicturesFromFolder(window.pictureFolder, "copy", 6000), 1);
    EXPECT_TRUE(Exists(copies + "copy@5000.jpg"));
    EXPECT_TRUE(Exists(copies + "copy-ISO@5500.jpg"));
    EXPECT_FALSE(Exists(copies + "copy@6002.jpg"));
    EXPECT_FALSE(Exists(copies + "notes.jpg")); // no depth: not a picture of the new well

    // Without a limit every picture goes; one already there is kept as it is.
    WritePicture(copies + "copy@5000.jpg", "kept");
    const std::string kept = Bytes(copies + "copy@5000.jpg");
    EXPECT_EQ(window.transfer.CopyPicturesFromFolder(window.pictureFolder, "copy", 0), 1);
    EXPECT_TRUE(Exists(copies + "copy@6002.jpg"));
    EXPECT_EQ(Bytes(copies + "copy@5000.jpg"), kept);

    EXPECT_EQ(window.transfer.CopyPicturesFromFolder(data + "empty/", "copy", 0), 0);
}

TEST_F(PictureFilesTest, CopyOutTakesTheListedPicturesOfTheRange)
{
    OpenPictureWell(6000);
    for (const char* name : {"well@1000.jpg", "well@3000.jpg", "well@5000.jpg", "other@3002.jpg"})
        WritePicture(InPictures(name), "picture");
    const std::string target = data + "package/";
    EXPECT_EQ(window.transfer.CopyPicturesToFolder("well", target, 2000, 4000),
              0); // not listed yet

    ASSERT_EQ(window.ListPictures(), 1);
    EXPECT_EQ(window.transfer.CopyPicturesToFolder("well", target, 2000, 4000), 1);
    EXPECT_TRUE(Exists(target + "well@3000.jpg"));
    EXPECT_FALSE(Exists(target + "well@1000.jpg"));
    EXPECT_FALSE(Exists(target + "well@5000.jpg"));
    EXPECT_FALSE(Exists(target + "other@3002.jpg"));
    // An end past the current depth reads as the current depth.
    EXPECT_EQ(window.transfer.CopyPicturesToFolder("well", target, 4000, 9000), 1);
    EXPECT_TRUE(Exists(target + "well@5000.jpg"));
}

TEST_F(PictureFilesTest, DepthTextsAndNamesForAWell)
{
    OpenPictureWell(6000);
    struct Case {
        const char* name;
        const char* depthText; // "" for none
    };
    for (const Case& c : {Case{"well@5002.jpg", "5002"}, Case{"well@5002123456.jpg", "500212345"},
                          Case{"well@40.jpg", ""}, Case{"xISO 5004.jpg", "5004.JPG"},
                          Case{"core des 3000b.jpg", "3000B.JPG"}, Case{"iso 9000.jpg", ""},
                          Case{"plain 5000.jpg", ""}}) {
        const std::optional<std::string> text = window.transfer.PictureDepthText(c.name);
        EXPECT_EQ(text.value_or(""), c.depthText) << c.name;
    }
    struct Rename {
        const char* name;
        bool iso;
        bool des;
        const char* renamed;
    };
    for (const Rename& c : {Rename{"old@5000.JPG", false, false, "well@5000.jpg"},
                            Rename{"old-ISO@5000.jpg", true, false, "well-ISO@5000.jpg"},
                            Rename{"old-DES@5000.x.jpg", false, true, "well-DES@5000.jpg"},
                            Rename{"no depth.jpg", true, false, "no depth.jpg"}}) {
        std::string name = c.name;
        WellTransfer::RenamePictureForWell(name, "well", c.iso, c.des);
        EXPECT_EQ(name, c.renamed);
    }
    std::string path = "/a,b/well@5,000.jpg";
    WellTransfer::RemoveCommas(path);
    EXPECT_EQ(path, "/ab/well@5000.jpg");
}

} // namespace
