// Writes that the disk refuses, on a read-only well folder: each is shown and journaled, and the
// well's files stay as they were.
#include <algorithm>

#include "support/files/RefusedWrites.h"
#include "support/wells/PerFootRecords.h"
#include "wellfile/StoreFixtures.h"
#include "wellfile/records/FITRECORD.h"
#include "wellfile/records/extRecord.h"

namespace {

// Big enough for a journal line, too small for any well file these wells have.
constexpr std::int64_t kJournalRoom = 4096;
// The close-time stamp rewrites record 0 in place: a limit below the version field lets the
// bytes before it (unchanged) through and refuses the field itself.
constexpr std::int64_t kBeforeVersionField = 284;

class RefusedWritesTest : public RepairTest {
protected:
    RefusedWritesTest()
    {
        window.dataFolder = data.Path();
        window.wellFileOpen = true; // the journal takes lines of an open well
    }

    // The operation's answer and every box it showed, as the child reports them.
    std::string Outcome(int answer) const
    {
        std::string text = std::to_string(answer);
        for (const ui::ScriptedMessageHost::Shown& box : messages.Boxes())
            text += "\n" + box.Headline() + "|" + box.caption;
        return text;
    }

    std::string Journal() const { return data.ReadBytes("dvdata.txt"); }

    TempWellFolder data;
};

TEST_F(RefusedWritesTest, ExtendedFileRepairIsShownAndLeavesTheFiles)
{
    WriteWell(CleanRecords(1000, 1400));
    // Depths that need renumbering, so the repair has something to write.
    folder.WriteRecords<extRecord>("well.dvx", Feet<extRecord>(900, 401));
    folder.WriteRecords<FITRECORD>("well.fit", Feet<FITRECORD>(900, 450));
    const std::string dvx = folder.ReadBytes("well.dvx");
    const std::string fit = folder.ReadBytes("well.fit");

    const std::optional<std::string> outcome = RunWithWritesRefused(
        folder.Path(), kJournalRoom, [&] { return Outcome(window.LoadAndRepairExtFile()); });

    ASSERT_TRUE(outcome);
    EXPECT_EQ(*outcome, "0\nsave error|" + window.dvxPath);
    EXPECT_EQ(folder.ReadBytes("well.dvx"), dvx);
    EXPECT_EQ(folder.ReadBytes("well.fit"), fit) << "the other per-foot files wait for it";
    EXPECT_NE(Journal().find("save error"), std::string::npos) << Journal();
}

TEST_F(RefusedWritesTest, PerFootSyncIsShownAndLeavesTheFile)
{
    WriteWell(CleanRecords(1000, 1100));
    folder.WriteRecords<FITRECORD>("well.fit", Feet<FITRECORD>(990, 200));
    const std::string fit = folder.ReadBytes("well.fit");

    const std::optional<std::string> outcome = RunWithWritesRefused(
        folder.Path(), kJournalRoom, [&] { return Outcome(window.SyncFitFile()); });

    ASSERT_TRUE(outcome);
    EXPECT_EQ(*outcome, "0\nsave error|" + window.fitPath);
    EXPECT_EQ(folder.ReadBytes("well.fit"), fit);
    EXPECT_NE(Journal().find("save error"), std::string::npos) << Journal();
}

TEST_F(RefusedWritesTest, CloseTimeVersionStampIsShownAndLeavesTheFile)
{
    WriteWell(CleanRecords(1000, 1100));
    const std::string dvw = folder.ReadBytes("well.dvw");

    const std::optional<std::string> outcome =
        RunWithWritesRefused(folder.Path(), kBeforeVersionField, [&] {
            window.StampVersionIntoFirstRecord();
            return Outcome(0);
        });

    ASSERT_TRUE(outcome);
    EXPECT_EQ(*outcome, "0\nsave error|" + window.dvwPath);
    EXPECT_EQ(folder.ReadBytes("well.dvw"), dvw);
    EXPECT_NE(Journal().find("save error"), std::string::npos) << Journal();
}

// The same writes where the folder takes them: the stamp lands, so the refusal above is real.
TEST_F(RefusedWritesTest, CloseTimeVersionStampLandsInAWritableFolder)
{
    WriteWell(CleanRecords(1000, 1100));
    window.StampVersionIntoFirstRecord();
    EXPECT_EQ(FixedText(WellRecords().front().description2), window.versionText);
    EXPECT_TRUE(messages.Boxes().empty());
}

} // namespace
