/*
 * Sets up a log window on a small well in a temporary folder, calls CanClose and then reads the
 * files back from disk to see what the close did. An accepted close writes the exit marker and the
 * settings, releases the running-copies lock, removes unpacked archives and joins worker threads.
 * A refused one must leave all of that as it was. The expected results rest on the values the
 * fixture's constructor puts in the window and its files, so a change there has to be carried into
 * the tests.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "support/window/ShellFixture.h"
#include "charts/gas/ChartDlg.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/FileWrite.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/dialogs/DialogResource.h"
#include "wellfile/records/RECORD.h"
#include "wellfile/settings/WELLSETTINGS.h"
#include "support/painting/DisplayOptionsChange.h"

namespace {

// A window with a well open: its settings record and its main record file in their own folder.
class WindowClose : public ShellFixture {
protected:
    WindowClose() : window_(SetUpWindow())
    {
        (void)sys::CreateFolders(temp_.File("well"));
        window_->wellFolder = temp_.File("well/");
        window_->wellBaseName = "WELL";
        window_->dvwPath = temp_.File("well/WELL.dvw");
        // One zero-filled record of full size, so a non-zero value read back later was written by
        // the close. ExpectNothingChanged relies on this when it takes a stored depth of 0 as
        // proof that nothing was saved.
        temp_.WriteBytes("well/WELL.cfg", std::string(sizeof(WELLSETTINGS), '\0'));
        std::vector<RECORD> records(2);
        // Differs from the version the close stamps in drilling mode, so the stamp shows as a
        // changed text.
        std::strcpy(records[0].description2, "Drevano Ver 24.0.1");
        temp_.WriteRecords<RECORD>("well/WELL.dvw", records);
        window_->startDepth = 1000;
        window_->currentDepth = 5000;
        window_->windowTopDepth = 4200;
        window_->scaleMode = 3;
        ChangeDisplayOptions(*window_, [&](paint::DisplayOptions& o) { o.customTracksOn = true; });
        window_->currentScheme = 4;
        window_->windowLeft = 30;
        window_->windowTop = 40;
        // Not the value that is stored: the close replaces the 99 with the screen width less 10,
        // both in the window and in the file.
        window_->windowWidth = 99;
        window_->windowHeight = 300;
    }

    WELLSETTINGS StoredSettings() const
    {
        const auto records = temp_.ReadRecords<WELLSETTINGS>("well/WELL.cfg");
        return records.empty() ? WELLSETTINGS{} : records[0];
    }

    // Throws through at(0) when the file holds no record, which fails the test. The length is
    // bounded at 30 because the text in the field may fill it without a terminator.
    std::string StoredVersion() const
    {
        const RECORD first = temp_.ReadRecords<RECORD>("well/WELL.dvw").at(0);
        return std::string(first.description2, strnlen(first.description2, 30));
    }

    // What a refused close must leave untouched.
    void ExpectNothingChanged()
    {
        EXPECT_FALSE(sys::Exists(ConfigFile("DV_Exit.txt")));
        EXPECT_TRUE(window_->runningCopies.Held());
        // This file and the gas chart below exist only because RefusedClose makes them, so the
        // check holds only in tests of that fixture.
        EXPECT_TRUE(sys::Exists(StartFile("UNPACKED.dv_")));
        EXPECT_NE(window_->charts.gasChart, nullptr);
        EXPECT_EQ(StoredSettings().currentDepth, 0);
        EXPECT_FALSE(window_->closing);
    }

    std::unique_ptr<LogWindow> window_;
};

// Copies the bytes rather than casting the pointer, since an offset such as 3342 is no multiple of
// 4. The caller must keep offset + 4 within the record.
int32_t Int32At(const WELLSETTINGS& settings, std::size_t offset)
{
    int32_t value;
    std::memcpy(&value, reinterpret_cast<const char*>(&settings) + offset, sizeof value);
    return value;
}

TEST_F(WindowClose, WritesTheExitMarkerAndTheWindowSettings)
{
    ASSERT_TRUE(window_->CanClose());

    EXPECT_TRUE(sys::Exists(ConfigFile("DV_Exit.txt")));
    const WELLSETTINGS stored = StoredSettings();
    // Checking by byte offset pins the layout of the file: a field that moved within the record
    // would fail here even though code using its name still compiled. Each pair matches a value
    // from the constructor, for example the current depth 5000 at offset 4560 and the custom
    // tracks switch stored as 1 at 4548.
    const struct {
        std::size_t offset;
        int32_t value;
    } expected[] = {
        {4702, 1000}, {4560, 5000}, {52, 4200}, {0, 3}, {4548, 1}, {3342, 4},
        {4520, 30},   {4524, 40},   {4528, window_->screenWidth - 10}, {4532, 300},
    };
    for (const auto& e : expected)
        EXPECT_EQ(Int32At(stored, e.offset), e.value) << "offset " << e.offset;
    EXPECT_EQ(stored.drillingModeOn, 0); // offset 61
    EXPECT_EQ(window_->windowWidth, window_->screenWidth - 10);
    EXPECT_TRUE(window_->closing);
    EXPECT_FALSE(window_->runningCopies.Held());
    EXPECT_EQ(StoredVersion(), "Drevano Ver 24.0.1") << "outside drilling mode record 0 stays";
}

// The derived well outweighs drilling mode: both flags are on and 0 is stored, whereas drilling
// mode alone stores 1 in the next test.
TEST_F(WindowClose, ADerivedWellIsNeverStoredInDrillingMode)
{
    window_->drillingMode = true;
    window_->derivedWell = true;
    ASSERT_TRUE(window_->CanClose());
    EXPECT_EQ(StoredSettings().drillingModeOn, 0);
}

TEST_F(WindowClose, InDrillingModeStampsTheVersionIntoTheFirstRecord)
{
    window_->drillingMode = true;
    ASSERT_TRUE(window_->CanClose());
    EXPECT_EQ(StoredVersion(), "Drevano Ver 25.1.20b");
    EXPECT_EQ(StoredSettings().drillingModeOn, 1);
}

// The comparison with the stored text ignores case. Had the close written its own stamp, the text
// would read back in mixed case with a small b at its end.
TEST_F(WindowClose, TheVersionStampLeavesTheSameVersionInAnyCaseAlone)
{
    std::vector<RECORD> records(2);
    std::strcpy(records[0].description2, "DREVANO VER 25.1.20B");
    temp_.WriteRecords<RECORD>("well/WELL.dvw", records);
    window_->drillingMode = true;
    ASSERT_TRUE(window_->CanClose());
    EXPECT_EQ(StoredVersion(), "DREVANO VER 25.1.20B");
}

TEST_F(WindowClose, DeletesOnlyTheArchivesThisRunUnpacked)
{
    ASSERT_TRUE(sys::AppendToFile(StartFile("UNPACKED.dv_"), "zip"));
    ASSERT_TRUE(sys::AppendToFile(StartFile("USERS.dv_"), "zip"));
    // Both archives lie in the same folder with the same extension, so only this list can tell the
    // close which one to delete.
    window_->unpackedArchives.push_back(StartFile("UNPACKED.dv_"));
    ASSERT_TRUE(window_->CanClose());
    EXPECT_FALSE(sys::Exists(StartFile("UNPACKED.dv_")));
    EXPECT_TRUE(sys::Exists(StartFile("USERS.dv_")));
}

TEST_F(WindowClose, StopsAndJoinsTheWorkerThreads)
{
    // The worker leaves its loop only on a stop request, so a close that joined without asking
    // first would hang here.
    window_->acquisition.fileCopyThreads[1] = std::jthread([](std::stop_token stop) {
        while (!stop.stop_requested())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    ASSERT_TRUE(window_->CanClose());
    EXPECT_FALSE(window_->acquisition.fileCopyThreads[1].joinable());
}

class RefusedClose : public WindowClose {
protected:
    RefusedClose()
    {
        // EXPECT rather than ASSERT, because a failing ASSERT returns from the function and a
        // constructor cannot use that form.
        EXPECT_TRUE(sys::AppendToFile(StartFile("UNPACKED.dv_"), "zip"));
        window_->unpackedArchives.push_back(StartFile("UNPACKED.dv_"));
        window_->charts.gasChart = std::make_unique<ChartDlg>(window_->charts, 49);
    }
};

TEST_F(RefusedClose, AVisibleNoteDialogRefusesTheCloseBeforeAnythingChanges)
{
    static constexpr ui::DialogResource kNote{"Note", "Arial", 8, 100, 40, {}};
    ui::Dialog note(nullptr, kNote);
    note.Create();
    window_->noteDialog = &note;

    EXPECT_FALSE(window_->CanClose());
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].text, " Close note dialog before closing program");
    EXPECT_EQ(boxes_.Boxes()[0].caption, "ERROR");
    ExpectNothingChanged();
    // The dialog is a local and is destroyed before the fixture's window, so the window must not
    // keep a pointer to it.
    window_->noteDialog = nullptr;
}

TEST_F(RefusedClose, CancelAtTheProfile23ConfirmationRefusesTheClose)
{
    window_->siteProfile = 23;
    // In drilling mode an accepted close would stamp the version, so the unchanged version at the
    // end shows that the question comes before the stamp.
    window_->drillingMode = true;
    boxes_.Answer(ui::IDCANCEL);
    EXPECT_FALSE(window_->CanClose());
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].text, "Are you sure you want to exit Drevano");
    EXPECT_EQ(boxes_.Boxes()[0].caption, "Exit Drevano");
    ExpectNothingChanged();
    EXPECT_EQ(StoredVersion(), "Drevano Ver 24.0.1");
}

TEST_F(RefusedClose, OkAtTheProfile23ConfirmationCloses)
{
    window_->siteProfile = 23;
    window_->drillingMode = true;
    boxes_.Answer(ui::IDOK);
    EXPECT_TRUE(window_->CanClose());
    EXPECT_TRUE(sys::Exists(ConfigFile("DV_Exit.txt")));
}

} // namespace
