// The horizontal view's state file as the disk holds it: the defaults read back by a reader of
// its own, files of the wrong size, the legacy section table, the section store, where the file
// lives and what a refused write leaves.
#include <algorithm>
#include <cstring>
#include <optional>

#include "horizontal/HorizontalViewFixture.h"
#include "horizontal/HorzSetupDlg.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/Process.h"
#include "support/PackedValue.h"
#include "support/files/RefusedWrites.h"
#include "wellfile/records/FormatText.h"

namespace {

class HorizontalStateFile : public HorizontalViewTest {
protected:
    // What the independent reader found wrong with the file: "" when it holds the defaults.
    std::string CheckedDefaults(const std::string& path, const char* kind, int argument) const
    {
        // The checker gets the state file, the kind of defaults, one argument and the path for its
        // report. An empty report with exit code 0 means agreement; differences come as text with
        // exit code 1. Being a separate program, it does not share HORZSTATE, so a wrong layout
        // cannot cancel out between writing and reading.
        const std::string report = temp_.File("report.txt");
        // Neither of the codes accepted below, so a program that did not run cannot pass for one
        // that found nothing.
        int code = -1;
        const sys::Result ran = sys::RunProgram(
            {"python3", HORIZONTAL_STATE_CHECKER, path, kind, std::to_string(argument), report},
            code);
        // EXPECT, not ASSERT: the fatal macros return without a value and do not compile in a
        // function that returns a string.
        EXPECT_TRUE(ran) << ran.error;
        // A missing report becomes a non-empty text, which the callers' comparison with "" then
        // rejects.
        const std::string found = sys::ReadWholeFile(report).value_or("no report");
        EXPECT_EQ(code, found.empty() ? 0 : 1);
        return found;
    }

    // The file the view wrote when it opened: its build stores the section it drew, the first
    // stations' 6000 ft on, into the table; a copy without it holds the defaults alone.
    std::string OpenedDefaults() const
    {
        HORZSTATE opened = ReadStateFile();
        EXPECT_EQ(Value(opened.sections[0].startMd), 6000.0f) << "the built section is stored";
        EXPECT_EQ(Value(opened.sections[1].startMd), 0.0f);
        // Clears the copy in memory; the view's own file stays as it is. The legacy table is left
        // alone, so the checker still sees what the view wrote there.
        std::fill(std::begin(opened.sections), std::end(opened.sections), HORZSECTION{});
        temp_.WriteRecords<HORZSTATE>("opened.hor", std::span<const HORZSTATE>(&opened, 1));
        return temp_.File("opened.hor");
    }

    // A section 500 ft long that gains 100 ft of TVD: Section(6000, 5900) ends at 6500 and 6000.
    // The tests tell sections apart by startMd, while startTvd decides whether a legacy one is
    // moved.
    static HORZSECTION Section(float startMd, float startTvd)
    {
        HORZSECTION section;
        section.startMd = startMd;
        section.endMd = startMd + 500;
        section.startTvd = startTvd;
        section.endTvd = startTvd + 100;
        section.dip = 1.5f;
        return section;
    }

    // A view object on the open well, its window not made.
    HorzDlg& View()
    {
        // Made on first use and then kept, so later calls in a test meet the same object and its
        // settings.
        if (!view_)
            view_ =
                std::make_unique<HorzDlg>(*window, window->PageGeometry(), HorzDlg::kResourceId, 0);
        return *view_;
    }

    // A member of the derived class, so it is destroyed before the base fixture's own members.
    std::unique_ptr<HorzDlg> view_;
};

TEST_F(HorizontalStateFile, DefaultFilesHoldExactlyTheirDefaultsAsAnIndependentReaderSeesThem)
{
    // Each pass deletes the state file first, so the view has to write the defaults for this scale
    // mode instead of reading those of the pass before.
    for (int scaleMode : {3, 4, 2, 0}) {
        SCOPED_TRACE(scaleMode);
        (void)sys::DeleteFile(StatePath());
        ASSERT_NE(OpenView(scaleMode), nullptr);
        EXPECT_EQ(CheckedDefaults(OpenedDefaults(), "view", scaleMode), "");
        // The command closes the open view, so the next pass opens a new one.
        window->CmViewHorizontal();
    }

    HorzSetupDlg dialog(*window, nullptr, HorzSetupDlg::kResourceId);
    ASSERT_EQ(dialog.SetDefaults(), 1);
    // The file is checked as it stands, without OpenedDefaults: no view is open to store a drawn
    // section in it.
    EXPECT_EQ(CheckedDefaults(StatePath(), "setup", 1), "");
    // Changed after the dialog was built: SetDefaults has to take the profile at the time of the
    // call.
    window->siteProfile = 12;
    ASSERT_EQ(dialog.SetDefaults(), 1);
    EXPECT_EQ(CheckedDefaults(StatePath(), "setup", 12), "") << "logarithmic gas under profile 12";
}

TEST_F(HorizontalStateFile, AFileOfTheWrongSizeIsMovedAsideByTheViewAndLeftByTheSetupDialog)
{
    // One byte short and one byte over: a longer file is refused too, although it could fill a
    // whole record.
    for (std::size_t size : {sizeof(HORZSTATE) - 1, sizeof(HORZSTATE) + 1}) {
        SCOPED_TRACE(size);
        const std::string wrong(size, '\x5a');
        temp_.WriteBytes("wells/well.hor", wrong);

        // The dialog has to come before the view, which moves the file away.
        HorzSetupDlg dialog(*window, nullptr, HorzSetupDlg::kResourceId);
        HORZSTATE record;
        EXPECT_EQ(dialog.ReadState(record), 0);
        EXPECT_EQ(temp_.ReadBytes("wells/well.hor"), wrong) << "the dialog leaves it in place";

        ASSERT_NE(OpenView(3), nullptr);
        // The bytes are kept under the new name, and a fresh default file takes the old one. The
        // copy is deleted at the end of the pass so that the next size finds the same name free.
        EXPECT_EQ(temp_.ReadBytes("wells/well.ho_"), wrong);
        EXPECT_EQ(CheckedDefaults(OpenedDefaults(), "view", 3), "");
        window->CmViewHorizontal();
        (void)sys::DeleteFile(WellPath("well.ho_"));
    }

    // A name taken already is never written over: the next number is.
    temp_.WriteBytes("wells/well.ho_", "older");
    // With .ho_ and .ho_1 taken, the file must go to .ho_2. ReadState alone writes no defaults
    // afterwards, so well.hor is gone at the end, unlike after OpenView.
    temp_.WriteBytes("wells/well.ho_1", "old");
    temp_.WriteBytes("wells/well.hor", "short");
    HORZSTATE record;
    EXPECT_EQ(View().ReadState(record), 0);
    EXPECT_EQ(temp_.ReadBytes("wells/well.ho_"), "older");
    EXPECT_EQ(temp_.ReadBytes("wells/well.ho_1"), "old");
    EXPECT_EQ(temp_.ReadBytes("wells/well.ho_2"), "short");
    EXPECT_FALSE(temp_.Exists("wells/well.hor"));
}

TEST_F(HorizontalStateFile, AFileThatCannotBeMovedAsideIsNeverWrittenOver)
{
    temp_.WriteBytes("wells/well.ho_", "taken");
    // Together with .ho_ this takes a hundred names, up to .ho_99, and leaves the view none to
    // move the file to.
    for (int n = 1; n < 100; ++n)
        temp_.WriteBytes(FormatText("wells/well.ho_%d", n), "taken");
    temp_.WriteBytes("wells/well.hor", "short");

    HorzDlg* view = OpenView(3);

    ASSERT_NE(view, nullptr);
    EXPECT_EQ(temp_.ReadBytes("wells/well.hor"), "short");
    // One message for the whole opening, although the view goes on to draw with its defaults.
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_NE(boxes_.Boxes()[0].text.find("could not be moved aside"), std::string::npos);
    EXPECT_EQ(Value(view->settings.numberOfGases), 7) << "the view works on its defaults";
    window->CmViewHorizontal();
    EXPECT_EQ(temp_.ReadBytes("wells/well.hor"), "short") << "nor by the close";
}

TEST_F(HorizontalStateFile, LegacySectionsMoveIntoTheTableAndTheFileIsRewrittenAtOnce)
{
    HORZSTATE file{};
    file.legacySections[0] = Section(6000, 5900);
    file.legacySections[1] = Section(7000, 5950);
    WriteStateFile(file);

    HORZSTATE record;
    ASSERT_EQ(View().ReadState(record), 1);

    // The same checks on the record handed back and on the file, since the move has to reach both.
    for (const HORZSTATE& read : {record, ReadStateFile()}) {
        EXPECT_EQ(Value(read.sections[0].startMd), 6000.0f);
        EXPECT_EQ(Value(read.sections[1].startMd), 7000.0f);
        EXPECT_EQ(Value(read.sections[1].dip), 1.5f);
        EXPECT_EQ(Value(read.sections[2].startMd), 0.0f);
        for (const HORZSECTION& legacy : read.legacySections)
            EXPECT_EQ(Value(legacy.startMd), 0.0f) << "the legacy table is empty";
    }
}

TEST_F(HorizontalStateFile, LegacySectionsStayWhereTheFirstStartTvdIsNotAboveZeroOrTheSlotIsTaken)
{
    // The first legacy entry decides for the table: with its startTvd at 0 the second one stays
    // too, though it is valid and its slot is free.
    HORZSTATE ignored{};
    ignored.legacySections[0].startTvd = 0;
    ignored.legacySections[0].startMd = 6000;
    ignored.legacySections[1] = Section(7000, 5950);
    WriteStateFile(ignored);
    const std::string before = temp_.ReadBytes("wells/well.hor");
    HORZSTATE record;
    ASSERT_EQ(View().ReadState(record), 1);
    EXPECT_EQ(Value(record.sections[1].startMd), 0.0f);
    EXPECT_EQ(Value(record.legacySections[1].startTvd), 5950.0f);
    EXPECT_EQ(temp_.ReadBytes("wells/well.hor"), before) << "nothing to write back";

    // Here the first entry moves and the second finds its slot taken. That one loses its startTvd,
    // which marks it as done with, but keeps its startMd of 7000.
    HORZSTATE taken{};
    taken.legacySections[0] = Section(6000, 5900);
    taken.legacySections[1] = Section(7000, 5950);
    taken.sections[1] = Section(8000, 6100);
    WriteStateFile(taken);
    ASSERT_EQ(View().ReadState(record), 1);
    EXPECT_EQ(Value(record.sections[0].startMd), 6000.0f);
    EXPECT_EQ(Value(record.sections[1].startMd), 8000.0f) << "the taken slot keeps its section";
    EXPECT_EQ(Value(record.legacySections[1].startTvd), 0.0f);
    EXPECT_EQ(Value(record.legacySections[1].startMd), 7000.0f) << "not copied, only cleared";
    EXPECT_EQ(Value(ReadStateFile().legacySections[1].startTvd), 0.0f);
}

TEST_F(HorizontalStateFile, TheSetupDialogsReaderMovesLegacySectionsThroughItsOwnWriter)
{
    window->sharedFolderMode = true;
    HORZSTATE file{};
    file.legacySections[0] = Section(6000, 5900);
    temp_.WriteRecords<HORZSTATE>("program/well.hor", std::span<const HORZSTATE>(&file, 1));
    // Entry 2 is the state file's flag; with shared-folder mode on, it sends the dialog to the
    // program folder.
    window->filesInDataFolder[2] = 1;

    HorzSetupDlg dialog(*window, nullptr, HorzSetupDlg::kResourceId);
    HORZSTATE record;
    ASSERT_EQ(dialog.ReadState(record), 1);

    EXPECT_EQ(Value(record.sections[0].startMd), 6000.0f);
    HORZSTATE written{};
    const std::string bytes = temp_.ReadBytes("program/well.hor");
    // Must hold before the memcpy, which reads a whole record from the string.
    ASSERT_EQ(bytes.size(), sizeof written);
    std::memcpy(&written, bytes.data(), sizeof written);
    EXPECT_EQ(Value(written.sections[0].startMd), 6000.0f);
}

TEST_F(HorizontalStateFile, StoreSectionsPacksTheValidSectionsAndLeavesTheCount)
{
    HORZSTATE file{};
    file.sectionCount = 5;
    file.sections[3] = Section(9000, 6200);
    file.gasScale = 4;
    WriteStateFile(file);
    HorzDlg& view = View();
    // Slots 0 and 2 are filled and 1 is empty, so packing has to bring 7000 down to slot 1. The
    // gas scale is not set in the view: the 4 found afterwards can come only from the file.
    view.settings.sections[0] = Section(6000, 5900);
    view.settings.sections[2] = Section(7000, 5950);

    ASSERT_EQ(view.StoreSections(), 1);

    const HORZSTATE stored = ReadStateFile();
    EXPECT_EQ(Value(stored.sections[0].startMd), 6000.0f);
    EXPECT_EQ(Value(stored.sections[1].startMd), 7000.0f);
    EXPECT_EQ(Value(stored.sections[2].startMd), 0.0f);
    EXPECT_EQ(Value(stored.sections[3].startMd), 0.0f) << "the whole table is replaced";
    // Two sections are stored now, yet the count keeps the file's 5.
    EXPECT_EQ(Value(stored.sectionCount), 5);
    EXPECT_EQ(Value(stored.gasScale), 4) << "the other settings as the file had them";
}

TEST_F(HorizontalStateFile, TheSetupDialogsWriteMovesARigsSharedWellIntoTheDataFolder)
{
    struct Case {
        // written is where the file must appear, and flag is what entry 2 of filesInDataFolder
        // must hold after the write.
        const char* name;
        bool sharedFolderMode;
        bool office;
        const char* written;
        int flag;
    };
    // The office row has shared-folder mode on as well and still writes beside the well, so the
    // office setting wins.
    const Case cases[] = {
        {"shared-folder well", true, false, "program/well.hor", 1},
        {"ordinary well", false, false, "wells/well.hor", 0},
        {"office", true, true, "wells/well.hor", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (void)sys::DeleteFile(StatePath());
        (void)sys::DeleteFile(DataFile("well.hor"));
        window->sharedFolderMode = c.sharedFolderMode;
        window->officeInstallation = c.office;
        // Starts at the opposite value, so the write has to set the flag in one direction and
        // clear it in the other.
        window->filesInDataFolder[2] = 1 - c.flag;

        HorzSetupDlg dialog(*window, nullptr, HorzSetupDlg::kResourceId);
        ASSERT_EQ(dialog.SetDefaults(), 1);

        EXPECT_TRUE(temp_.Exists(c.written));
        EXPECT_EQ(window->filesInDataFolder[2], c.flag);
        HORZSTATE record;
        EXPECT_EQ(View().ReadState(record), 1) << "the view reads where the dialog wrote";
        EXPECT_EQ(Value(record.rateScale), 2);
    }
}

TEST_F(HorizontalStateFile, ARefusedWriteIsReportedAndKeepsTheOldFile)
{
    HORZSTATE file{};
    file.gasScale = 3;
    WriteStateFile(file);
    const std::string before = temp_.ReadBytes("wells/well.hor");

    const std::optional<std::string> outcome =
        RunWithWritesRefused(temp_.File("wells"), 4096, [&] {
            // Differs from the file in one setting, so a write that got through would show in the
            // byte comparison.
            HORZSTATE changed = file;
            changed.gasScale = 5;
            const int viewWrote = View().WriteState(changed);
            HorzSetupDlg dialog(*window, nullptr, HorzSetupDlg::kResourceId);
            const int dialogWrote = dialog.WriteState(changed);
            const auto& shown = boxes_.Boxes();
            // The outcome is carried as one text: both return values, the number of boxes and the
            // first headline. The expected "0 0 2" means that both writers failed and two boxes
            // were shown. The empty test guards shown[0].
            return FormatText("%d %d %zu %s", viewWrote, dialogWrote, shown.size(),
                              shown.empty() ? "" : shown[0].Headline().c_str());
        });

    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(*outcome, "0 0 2 save error");
    EXPECT_EQ(temp_.ReadBytes("wells/well.hor"), before);
}

} // namespace
