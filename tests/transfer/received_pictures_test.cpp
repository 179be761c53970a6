// Pictures that came with a package: numbered into "Jpegs/" or renamed by the user.
#include <string>

#include "PackageFixture.h"

namespace {

using ReceivedPicturesTest = PackageFixture;

// Checks how a picture that lies in the data folder under the well's name gets its final name.
// NumberReceivedPicture moves it into "Jpegs/" with the next number of that well, while
// RenameReceivedPicture asks the user through a save dialog.
TEST_F(ReceivedPicturesTest, AReceivedPictureTakesTheNextNumber)
{
    temp.WriteBytes("data/W.jpg", "third");
    (void)sys::CreateFolders(temp.File("data/Jpegs"));
    for (const char* taken : {"data/Jpegs/W.j01", "data/Jpegs/W.j02", "data/Jpegs/OTHER.j01"})
        temp.WriteBytes(taken, "x");

    transfer.NumberReceivedPicture("W");

    EXPECT_EQ(temp.ReadBytes("data/Jpegs/W.j03"), "third");
    EXPECT_FALSE(temp.Exists("data/W.jpg"));
}

TEST_F(ReceivedPicturesTest, TheUserRenamesAReceivedPictureOrKeepsIt)
{
    // With no picture waiting the result is 0 and the user is not bothered with a box.
    EXPECT_EQ(transfer.RenameReceivedPicture(), 0);
    EXPECT_TRUE(boxes.Boxes().empty());

    temp.WriteBytes("data/W.jpg", "picture");
    // An empty answer is a cancelled dialog: the picture keeps its name, yet the result is 1
    // because there was one to ask about.
    fileDialogs.AnswerFile(std::nullopt);
    EXPECT_EQ(transfer.RenameReceivedPicture(), 1);
    EXPECT_TRUE(temp.Exists("data/W.jpg"));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].caption, "W.jpg");
    ASSERT_EQ(fileDialogs.SaveProposals().size(), 1u);
    EXPECT_EQ(fileDialogs.SaveProposals()[0], "W.jpg");
    EXPECT_EQ(fileDialogs.SaveRequests()[0].filter, "Image Files (*.jpg)|*.JPG");

    fileDialogs.AnswerFile(temp.File("data/core sample.jpg"));
    EXPECT_EQ(transfer.RenameReceivedPicture(), 1);
    EXPECT_EQ(temp.ReadBytes("data/core sample.jpg"), "picture");
    EXPECT_FALSE(temp.Exists("data/W.jpg"));
}

} // namespace
