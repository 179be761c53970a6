// Opening a cuttings picture from its marker: the picture goes to the configured opener, and an
// opener that cannot be started is reported with the picture's path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/LogWindow.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/Folders.h"
#include "platform/sys/Process.h"
#include "platform/sys/RegistryFile.h"
#include "support/programs/RecordingOpener.h"
#include "support/hosts/ui/ScriptedMessageHost.h"
#include "support/files/TempWellFolder.h"

namespace {

// Opens pictures by their index in the page's hit list and checks what the opener was given or
// what the message box said. The opener command is stored in the user's settings, so the
// constructor first points the user configuration folder at a temporary one. A test sets its
// opener before it calls OpenPictureInPaint, which returns 1 when the opener started and 0
// otherwise.
class PictureOpening : public ::testing::Test {
protected:
    PictureOpening()
    {
        sys::OverrideFolder(sys::Folder::UserConfig, config.Path());
        EXPECT_TRUE(sys::CreateFolders(folder.File("bitmaps")));
        folder.WriteBytes("bitmaps/well@1200.jpg", "jpeg");
        window.pictureFolder = folder.File("bitmaps/");
        // Indexes count from 0, so index 1 is the picture at 1200, the one whose file was written
        // above.
        window.pageHits.pictures = {{1100, "well@1100.jpg", 200}, {1200, "well@1200.jpg", 260}};
    }
    // The folder override is not part of this object, so it is lifted here or it would carry over
    // into later tests.
    ~PictureOpening() override { sys::OverrideFolder(sys::Folder::UserConfig, ""); }

    void UseOpener(const std::string& command)
    {
        ASSERT_TRUE(sys::RegistryFile::User().SetString(sys::kCommandsKey, sys::kOpenCommandValue,
                                                        command));
    }

    TempWellFolder config;
    TempWellFolder folder;
    ui::ScriptedMessageHost messages;
    LogWindow window;
};

TEST_F(PictureOpening, ThePictureGoesToTheConfiguredOpener)
{
    const RecordingOpener opener(folder);
    ASSERT_TRUE(opener.Configure());

    EXPECT_EQ(window.OpenPictureInPaint(1), 1);

    EXPECT_EQ(opener.Arguments(), std::vector<std::string>{folder.File("bitmaps/well@1200.jpg")});
    EXPECT_TRUE(messages.Boxes().empty());
}

TEST_F(PictureOpening, AnOpenerThatCannotStartIsReportedWithThePicturesPath)
{
    UseOpener(folder.File("no such opener"));

    EXPECT_EQ(window.OpenPictureInPaint(1), 0);
    // The list has two pictures, so index 2 is just past its end: the call returns 0 and adds no
    // message box.
    EXPECT_EQ(window.OpenPictureInPaint(2), 0) << "no such picture: nothing to open";

    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_EQ(messages.Boxes()[0].text, "2 ERROR_FILE_NOT_FOUND");
    EXPECT_EQ(messages.Boxes()[0].caption, folder.File("bitmaps/well@1200.jpg"));
}

} // namespace
