// The transfer tick on opened wells: nothing while drilling, printed PDF files handed on, a
// curve file that appears, a shared well that the rig computer rewrites, and a well watched in
// another folder; and the caption's file time.
#include <fcntl.h>
#include <sys/stat.h>

#include <cstring>
#include <ctime>

#include "common/WindowSurface.h"
#include "wellfile/records/CURVERECORD.h"
#include "platform/sys/Clock.h"
#include "settings/SCHEME.h"
#include "support/PackedValue.h"
#include "support/window/WellOpeningFixture.h"
#include "wellfile/records/extRecord.h"

namespace {

// Counts the repaints and keeps the caption the tick sets.
class TickSurface final : public WindowSurface {
public:
    void Invalidate(bool) override { ++invalidations; }
    // Assigning to the string copies the text, so the caption can be checked after the caller's
    // buffer is gone.
    void SetCaption(std::string_view text) override { caption = text; }
    void RequestClose() override {}
    gfx::Size ClientSize() const override { return {800, 600}; }
    QWidget& Widget() override { return widget; }

    QWidget widget;
    int invalidations = 0;
    std::string caption;
};

// The third number is the day of the week and the fourth the day of the month: Wednesday, 4 March
// 2026, 12:00.
constexpr sys::SystemTime kTickNoon = {2026, 3, 3, 4, 12, 0, 0, 0};

// Each test opens a well, changes the files beneath the open window, calls TransferTimerTick by
// hand and looks at the window's fields, the files and what the surface recorded. No timer runs
// here, so a change shows only after the next explicit tick.
class TransferTick : public WellOpeningFixture {
protected:
    // Opens the well name (records from start to end) of "wells/", in a shared folder when the
    // name says so ("DROPBOX/w") under site profile 23.
    LogWindow& Open(const std::string& name, int32_t start, int32_t end)
    {
        // The profile and the folder have to be in place before the window opens and the well is
        // written into it.
        if (name.starts_with("DROPBOX/")) {
            SetInstallation("SITE PROFILE", 23);
            (void)sys::CreateFolders(temp_.File("wells/DROPBOX"));
        }
        // This destroys the window of an earlier call, so a reference returned before is no longer
        // valid. Tests that open in a loop take a new one on each pass.
        window_ = OpenWindow();
        EXPECT_EQ(window_->OpenWell(MakeWell(name, start, end)), 1);
        window_->surface = &surface_;
        window_->firstPaintPending = false;
        // The surface outlives the windows, so the count starts afresh here. The caption is not
        // reset; a test that needs it empty clears it itself.
        surface_.invalidations = 0;
        return *window_;
    }

    // Rewrites the record file of the well to end at end, written at the given time (local).
    void Rewrite(const std::string& name, int32_t start, int32_t end,
                 const sys::SystemTime& written = kTickNoon) const
    {
        (void)MakeWell(name, start, end - end % 2);
        // MakeWell gets an even end, and an odd one is made by changing the last record. For 3001
        // the file is written to 3000 and its last depth then becomes 3001, with the number of
        // records unchanged.
        if (end % 2 != 0) {
            auto records = temp_.ReadRecords<RECORD>("wells/" + name + ".dvw");
            records.back().depth = end;
            temp_.WriteRecords<RECORD>("wells/" + name + ".dvw", records);
        }
        std::tm local{};
        // std::tm counts years from 1900 and months from 0, so March 2026 becomes 126 and 2. The
        // weekday and the seconds of the given time are not used.
        local.tm_year = written.year - 1900;
        local.tm_mon = written.month - 1;
        local.tm_mday = written.day;
        local.tm_hour = written.hour;
        local.tm_min = written.minute;
        // A negative value lets mktime work out whether daylight saving time applies on that date.
        local.tm_isdst = -1;
        const timespec at{std::mktime(&local), 0};
        const timespec times[2] = {at, at};
        // This has to be the last step, because any later write would set the file's time back to
        // the present.
        ASSERT_EQ(::utimensat(AT_FDCWD, WellPath(name + ".dvw").c_str(), times, 0), 0);
    }

    std::string DataJournal() const
    {
        // A journal that does not exist reads as empty text, so a search in it simply finds
        // nothing.
        return sys::ReadWholeFile(DataFile("dvdata.txt")).value_or("");
    }

    std::unique_ptr<LogWindow> window_;
    TickSurface surface_;
};

TEST_F(TransferTick, DrillingModeTouchesNothingAndTheNextTickAfterItTidies)
{
    LogWindow& w = Open("w", 1000, 2000);
    temp_.WriteBytes("program/w.dv_", "package");
    temp_.WriteBytes("program/Drevano.pdf", "%PDF");
    w.drillingMode = true;
    // The result 0 goes with a tick that left everything alone; the ticks outside drilling mode
    // return 1.
    EXPECT_EQ(w.transfer.TransferTimerTick(), 0);
    EXPECT_TRUE(temp_.Exists("program/w.dv_"));
    EXPECT_TRUE(temp_.Exists("program/Drevano.pdf"));

    w.drillingMode = false;
    w.transfer.remoteMonitorOn = true;
    EXPECT_EQ(w.transfer.TransferTimerTick(), 1);
    EXPECT_TRUE(temp_.Exists("program/w.dv_")) << "the running monitor's package to apply";

    w.transfer.remoteMonitorOn = false;
    EXPECT_EQ(w.transfer.TransferTimerTick(), 1);
    EXPECT_FALSE(temp_.Exists("program/w.dv_"));
    EXPECT_FALSE(temp_.Exists("program/Drevano.pdf")) << "no print asked for it";
}

// Printouts are written into the send folder; what an older version left in the data folder
// goes: its log PDF is deleted, its tops list is moved to the send folder.
TEST_F(TransferTick, PdfFilesOfAnOlderVersionAreHandedOn)
{
    LogWindow& w = Open("w", 1000, 2000);
    temp_.WriteBytes("program/Drevano.pdf", "%PDF log");
    temp_.WriteBytes("program/w-tops.pdf", "%PDF tops");
    (void)sys::CreateFolders(DataFile("sendfile"));
    // This report is already in the send folder, and the tick must leave it there unchanged.
    temp_.WriteBytes("program/sendfile/w-RPT_No1@1500.pdf", "%PDF report");
    EXPECT_EQ(w.transfer.TransferTimerTick(), 1);
    EXPECT_EQ(temp_.ReadBytes("program/sendfile/w-tops.pdf"), "%PDF tops");
    EXPECT_EQ(temp_.ReadBytes("program/sendfile/w-RPT_No1@1500.pdf"), "%PDF report");
    EXPECT_FALSE(temp_.Exists("program/Drevano.pdf"));
}

TEST_F(TransferTick, ACurveFileThatAppearsIsLoadedWithTheGammaRayOn)
{
    LogWindow& w = Open("w", 100, 400);
    std::unique_ptr<SchemeSet> schemes = w.ReadSchemes();
    ASSERT_TRUE(schemes);
    (*schemes)[0].switches[kSchemeGammaRaySwitch] = 0;
    // The gamma ray switch is stored as 0 before the curve file exists, so the 1 found later can
    // only have been written after this point.
    ASSERT_EQ(w.WriteSchemes(*schemes), 1);
    EXPECT_EQ(w.transfer.TransferTimerTick(), 1);
    EXPECT_FALSE(w.curves);

    std::vector<CURVERECORD> records(451);
    // The index serves as the depth: 451 records run from 0 to 450 and so reach past the well's
    // end at 400.
    for (std::size_t d = 0; d < records.size(); ++d) {
        records[d].values[0] = static_cast<float>(d);
        records[d].values[1] = 50;
    }
    temp_.WriteRecords<CURVERECORD>("wells/w.dvc", records);
    EXPECT_EQ(w.transfer.TransferTimerTick(), 1);
    EXPECT_TRUE(w.curves);
    EXPECT_EQ(w.curvePath, WellPath("w.dvc"));
    const std::string sch = temp_.ReadBytes("wells/w.sch");
    ASSERT_EQ(sch.size(), sizeof(SchemeSet));
    int32_t gammaRay = 0;
    // Reads the switch straight from the file as a 4-byte number, counting from the start of the
    // first scheme. The size check above keeps the read inside the data.
    std::memcpy(&gammaRay, sch.data() + 4 * kSchemeGammaRaySwitch, sizeof gammaRay);
    EXPECT_EQ(gammaRay, 1);
    EXPECT_GE(surface_.invalidations, 1);
}

TEST_F(TransferTick, ASharedWellRewrittenShowsItsFileTimeAndNewDepthsWithinOneTick)
{
    // The clock stands at noon while this object lives, which makes the update text at the end of
    // the test predictable.
    const sys::FakeClock clock(kTickNoon);
    LogWindow& w = Open("DROPBOX/w", 1000, 2000);
    ASSERT_TRUE(w.sharedFolderMode);
    w.sharedWellTimeZone = 0;
    EXPECT_EQ(w.transfer.TransferTimerTick(), 1);
    EXPECT_NE(surface_.caption.find("  Last Updated  "), std::string::npos) << "at once";

    // 13:07 on 2 March appears as " 1:07 PM". The hour takes two places, hence the two spaces
    // after the date, where 11:58 further down has one.
    Rewrite("DROPBOX/w", 1000, 2100, {2026, 3, 3, 2, 13, 7, 0, 0});
    EXPECT_EQ(w.transfer.TransferTimerTick(), 1);
    EXPECT_EQ(surface_.caption,
              "Drevano    " + WellPath("DROPBOX/w.dvw") + "  Last Updated  3-2-26  1:07 PM");
    EXPECT_EQ(w.currentDepth, 2100);

    // Written again without new depths: the look's own time is the last update.
    Rewrite("DROPBOX/w", 1000, 2100, {2026, 3, 3, 4, 11, 58, 0, 0});
    EXPECT_EQ(w.transfer.TransferTimerTick(), 1);
    EXPECT_EQ(surface_.caption,
              "Drevano    " + WellPath("DROPBOX/w.dvw") + "  Last Updated  3-4-26 11:58 AM");
    // Noon comes from the fixed clock, while the caption shows the file's own 11:58.
    EXPECT_EQ(w.lastUpdateText, "12:00 PM,   3/4/2026  ");
}

// The rig's shared well, logged from the synchronised folder or followed on an office's live
// wells bar: a write from outside is drawn again at the tick, with the file's time in the
// caption.
TEST_F(TransferTick, ASharedWellRewrittenIsRedrawnInBothModes)
{
    const sys::FakeClock clock(kTickNoon);
    for (const bool office : {false, true}) {
        SCOPED_TRACE(office ? "office live wells" : "shared folder");
        // The setting is stored before Open because the window takes up its mode while opening.
        SetInstallation("OFFICE INSTALLATION", office ? 1 : 0);
        LogWindow& w = Open("DROPBOX/w", 1000, 2000);
        ASSERT_TRUE(office ? w.sharedLiveWellView : w.sharedFolderMode);
        w.sharedWellTimeZone = 0;
        EXPECT_EQ(w.transfer.TransferTimerTick(), 1);
        surface_.invalidations = 0;

        // The end stays at 2000 and only the file's time changes, so the redraw cannot come from
        // new depths.
        Rewrite("DROPBOX/w", 1000, 2000, {2026, 3, 3, 2, 13, 7, 0, 0});
        EXPECT_EQ(w.transfer.TransferTimerTick(), 1);

        EXPECT_EQ(surface_.caption,
                  "Drevano    " + WellPath("DROPBOX/w.dvw") + "  Last Updated  3-2-26  1:07 PM");
        EXPECT_GE(surface_.invalidations, 1) << "the rows read are drawn again";
        EXPECT_TRUE(w.reloadWellData);
    }
}

TEST_F(TransferTick, TheExtendedBufferGrowsAtWholeThousandsOfFeet)
{
    LogWindow& w = Open("DROPBOX/w", 1000, 3998);
    EXPECT_EQ(w.transfer.TransferTimerTick(), 1);
    ASSERT_EQ(w.acquisition.extBufferGrownAtDepth, 3998) << "the first look sizes the buffer";
    const std::size_t sized = w.extRecordBuffer.size();

    Rewrite("DROPBOX/w", 1000, 4000);
    EXPECT_EQ(w.transfer.TransferTimerTick(), 1);
    // The span of 3000 feet plus 1210 gives 4210 entries. The 4200 in the journal line below is a
    // separate figure, and both are fixed by this test.
    EXPECT_EQ(w.extRecordBuffer.size(), static_cast<std::size_t>(4000 - 1000 + 1210));
    EXPECT_GT(w.extRecordBuffer.size(), sized);
    EXPECT_NE(DataJournal().find("Realloc at 4000 4200 932400 "), std::string::npos);

    // The well has grown again, but 4002 is no whole thousand, so the size stays at 4210.
    Rewrite("DROPBOX/w", 1000, 4002, {2026, 3, 4, 3, 12, 30, 0, 0});
    EXPECT_EQ(w.transfer.TransferTimerTick(), 1);
    EXPECT_EQ(w.extRecordBuffer.size(), static_cast<std::size_t>(4000 - 1000 + 1210))
        << "not at every change";
}

TEST_F(TransferTick, TheExtendedRecordsTheRigWroteAreReadIntoTheLog)
{
    LogWindow& w = Open("DROPBOX/w", 1000, 2000);
    std::vector<extRecord> feet(1001);
    for (std::size_t i = 0; i < feet.size(); ++i) {
        feet[i].depth = static_cast<float>(1000 + i);
        // The values run from 1 to 50 and are never 0, so a 0 in the buffer means that foot was
        // not read.
        feet[i].wob = static_cast<float>(1 + i % 50);
    }
    // Written after the opening, so these records can reach the buffer only through the tick.
    temp_.WriteRecords<extRecord>("wells/DROPBOX/w.dvx", feet);

    EXPECT_EQ(w.transfer.TransferTimerTick(), 1);

    ASSERT_GT(w.extRecordBuffer.size(), feet.size());
    // The first foot, one in the middle and the last one that is read. Index 1000 is depth 2000,
    // the well's end, and is checked separately.
    for (const std::size_t i : {std::size_t{0}, std::size_t{517}, std::size_t{999}})
        EXPECT_EQ(Value(w.extRecordBuffer[i].wob), Value(feet[i].wob)) << i;
    EXPECT_EQ(Value(w.extRecordBuffer[1000].wob), 0)
        << "the foot of the well's last record is not read";
}

TEST_F(TransferTick, AWatchedWellShowsAnUpdateOnlyAtANewEvenDepth)
{
    struct Case {
        int32_t newEnd;
        bool shown;
    };
    for (const Case& c : {Case{3002, true}, Case{3001, false}, Case{3000, false}}) {
        SCOPED_TRACE(c.newEnd);
        LogWindow& w = Open("w", 1000, 3000);
        EXPECT_EQ(w.transfer.TransferTimerTick(), 1);
        // The first tick may have set a caption or asked for a repaint; both are cleared so that
        // only the second tick counts.
        surface_.caption.clear();
        surface_.invalidations = 0;
        Rewrite("w", 1000, c.newEnd);
        EXPECT_EQ(w.transfer.TransferTimerTick(), 1);
        // The depth follows the file in every case, also at 3001. Only the caption and the repaint
        // wait for a new even depth.
        EXPECT_EQ(w.currentDepth, c.newEnd);
        EXPECT_EQ(surface_.caption.find("Last Updated") != std::string::npos, c.shown);
        EXPECT_EQ(surface_.invalidations > 0, c.shown);
    }
}

TEST_F(TransferTick, TheFileTimeShowsOnATwelveHourClockInTheWellsTimeZoneSaidAsSuch)
{
    struct Case {
        const char* ctime;
        int32_t zone;
        const char* shown;
    };
    auto window = OpenWindow();
    // The rows cover midnight as 12 AM, noon as 12 PM, dropped seconds and names in other letter
    // case. In the last, one hour back from 00:05 on 1 January 2026 gives 11:05 PM on 31 December
    // 2025, so day, month and year all change.
    for (const Case& c : {Case{"Thu Jan  1 00:05:09 2026\n", 0, "1-1-26 12:05 AM"},
                          Case{"Thu Jan  1 12:30:00 2026\n", 0, "1-1-26 12:30 PM"},
                          Case{"Sat Dec 19 13:00:59 2026\n", 0, "12-19-26  1:00 PM"},
                          Case{"wed MAR  4 09:41:00 2026\n", -2, "3-4-26  7:41 AM (well time, -2 h)"},
                          Case{"Thu Jan  1 00:05:09 2026\n", -1, "12-31-25 11:05 PM (well time, -1 h)"}}) {
        window->sharedWellTimeZone = c.zone;
        window->transfer.FormatFileTimeText(c.ctime);
        EXPECT_EQ(window->transfer.fileTimeText, c.shown) << c.ctime;
    }
}

} // namespace
