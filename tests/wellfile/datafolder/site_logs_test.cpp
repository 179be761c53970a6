// The activity journal, the exit marker, the transfer log and the time-of-day text.
#include "support/PackedValue.h"
#include "wellfile/StoreFixtures.h"
#include "platform/sys/Clock.h"
#include "support/files/FolderRegistry.h"

namespace {

// The third and fourth values differ, so text built from the wrong one would show 12/1 instead of
// 12/3.
constexpr sys::SystemTime kMorning = {2026, 12, 1, 3, 9, 5, 7, 0};

class SiteLogsTest : public WellFileTest {
protected:
    // AppendJournal writes nothing while this flag is false, so the journal tests would find no
    // file without it.
    SiteLogsTest() { window.wellFileOpen = true; }
};

TEST_F(SiteLogsTest, JournalLineEndsWithTheScaleLabelAndLineEnd)
{
    window.scaleMode = 3;
    std::string text = "Open Report";
    window.AppendJournal(text, 0);

    EXPECT_EQ(folder.ReadBytes("dvdata.txt"), "Open Report 10 Ft\n\r");
    // The text is taken by reference and comes back empty, so a caller must not count on it after
    // the call.
    EXPECT_TRUE(text.empty());
    EXPECT_FALSE(folder.Exists("startup.txt"));

    // Indexed by scaleMode. The sizes do not rise with the mode, 3 being 10 Ft and 4 being 5 Ft,
    // and the label of mode 0 has a trailing space that reaches the file.
    const char* labels[] = {" 0 Ft ", " 1 Ft", " 2 Ft", " 10 Ft", " 5 Ft"};
    for (int mode = 0; mode <= 4; ++mode) {
        window.scaleMode = mode;
        window.AppendJournal("x", 1);
    }
    EXPECT_EQ(folder.ReadBytes("startup.txt"), std::string("x") + labels[0] + "\n\rx" + labels[1]
                                                   + "\n\rx" + labels[2] + "\n\rx" + labels[3]
                                                   + "\n\rx" + labels[4] + "\n\r");
}

TEST_F(SiteLogsTest, TextsOverEighteenHundredCharactersAreReplaced)
{
    window.scaleMode = 1;
    // A text of 1800 characters is still kept whole. At 1801 a fixed message takes its place, but
    // the scale label and line end still follow.
    std::string longest(1800, 'a');
    window.AppendJournal(longest, 0);
    std::string tooLong(1801, 'b');
    window.AppendJournal(tooLong, 0);

    EXPECT_EQ(folder.ReadBytes("dvdata.txt"), std::string(1800, 'a') + " 1 Ft\n\r"
                                                  + "Invalid data. text string to long 1 Ft\n\r");
    EXPECT_TRUE(tooLong.empty());
}

TEST_F(SiteLogsTest, NothingIsJournaledForDerivedWellsUnopenedWellsOrEmptyTexts)
{
    window.AppendJournal("", 0);
    // An empty text is dropped silently unless developerSwitch is on, which brings up the message
    // box.
    EXPECT_TRUE(messages.Boxes().empty());
    window.developerSwitch = true;
    window.AppendJournal("", 0);
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_EQ(messages.Boxes()[0].text, "No text in save data");

    window.BeginWellFileName(folder.File("~tvd.dvw"));
    window.AppendJournal("derived", 0);
    window.BeginWellFileName(folder.File("well.dvw"));
    window.wellFileOpen = false;
    window.AppendJournal("not open", 0);

    EXPECT_FALSE(folder.Exists("dvdata.txt"));
}

// The marker is the copy's own, in the user's configuration folder; one an earlier version left
// in the data folder is consumed with it.
TEST_F(SiteLogsTest, ExitMarkerIsTheUsersOwnAndIsConsumedOnce)
{
    const FolderRegistry ownConfiguration(folder);
    EXPECT_FALSE(window.ConsumeExitMarker());
    window.WriteExitMarker();
    EXPECT_EQ(folder.ReadBytes("config/DV_Exit.txt"), "Drevano Exit\n\r");
    EXPECT_FALSE(folder.Exists("DV_Exit.txt")) << "nothing another user's copy would consume";

    EXPECT_TRUE(window.ConsumeExitMarker());
    EXPECT_FALSE(window.ConsumeExitMarker());
    EXPECT_FALSE(folder.Exists("config/DV_Exit.txt"));

    // With a marker in both folders, one consuming call has to delete both. A leftover would make
    // the next call answer true for an exit already counted.
    folder.WriteBytes("DV_Exit.txt", "Drevano Exit\n\r");
    window.WriteExitMarker();
    EXPECT_TRUE(window.ConsumeExitMarker());
    EXPECT_FALSE(folder.Exists("DV_Exit.txt"));
    EXPECT_FALSE(window.ConsumeExitMarker()) << "both markers went at once";
}

TEST_F(SiteLogsTest, TransferLogLinesCarryTheLabelAndTheLocalTime)
{
    const sys::FakeClock clock(kMorning);
    EXPECT_EQ(window.AppendTransferLog("well.dvw", "/backup", 1), 1);
    EXPECT_EQ(window.AppendTransferLog("well.dvw", "/share", 0), 1);
    // With -1 the second text is itself the phrase; 1 and 0 put "files copied to" or "copy failed
    // to" before it.
    EXPECT_EQ(window.AppendTransferLog("pkg.td_", "received", -1), 1);

    EXPECT_EQ(folder.ReadBytes("download.txt"),
              " well.dvw files copied to  /backup  at  9:05 , 12/3/2026\n"
              " well.dvw copy failed to  /share  at  9:05 , 12/3/2026\n"
              " pkg.td_ received  at  9:05 , 12/3/2026\n");

    window.dataFolder = folder.File("missing/");
    EXPECT_EQ(window.AppendTransferLog("well.dvw", "/backup", 1), 0);
}

TEST_F(SiteLogsTest, TimeOfDayInTheTwelveHourForm)
{
    struct Case {
        int hour;
        int minute;
        int second;
        const char* text;
    };
    // Hour 0 prints as 12 AM, 12 as 12 PM and 23 as 23 - 12 = 11 PM. One-digit hours get a leading
    // space, and seconds of 0 or -1 are left out.
    const Case cases[] = {
        {0, 5, 0, "12:05 AM"},   {12, 0, 30, "12:00:30 PM"}, {23, 15, 0, "11:15 PM"},
        {9, 7, 59, " 9:07:59 AM"}, {13, 0, -1, " 1:00 PM"},
    };
    for (const Case& c : cases) {
        std::string text;
        EXPECT_EQ(window.FormatTimeOfDay(text, c.hour, c.minute, c.second), 1);
        EXPECT_EQ(text, c.text);
    }

    const sys::FakeClock clock(kMorning);
    std::string now;
    // Hour -1 asks for the clock's time, which also lands in window.localTime. The clock's 7
    // seconds are not printed.
    window.FormatTimeOfDay(now, -1, 0, 0);
    EXPECT_EQ(now, " 9:05 AM");
    EXPECT_EQ(Value(window.localTime.day), 3);
}

} // namespace
