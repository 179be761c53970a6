// The setup dialog's gas and chart data listings on real files: the gas file of the data folder
// and today's chart day file of the well, listed newest first and saved in file order, with a
// monitor object lent only for the length of a button press; and the Browse button.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "GasSetupDialogFixture.h"
#include "charts/gas/CHARTSAMPLE.h"
#include "gasmon/GASSAMPLE.h"
#include "gasmon/setup/ChartListing.h"
#include "gasmon/setup/GasListings.h"
#include "platform/sys/FileOps.h"
#include "support/hosts/ui/ScriptedCommonDialogs.h"

namespace {

using namespace AutoGasId;

// Each test writes numbered records into the temporary folder, then runs the setup dialog with a
// step that presses its buttons, reads its controls and ends with Close. Saved files are read back
// once the dialog has ended. Gas lag depths count up from 5001 and chart lag depths from 7001, so
// the first number of a line tells which file it came from and its place there. The tests also
// look at acq.gasMonitor to see that a listing leaves no monitor behind and does not replace a
// running one.
class SetupListings : public GasSetupDialogFixture {
protected:
    void WriteGasFile(int records)
    {
        std::vector<GASSAMPLE> file(static_cast<std::size_t>(records));
        for (int i = 0; i < records; ++i) {
            file[static_cast<std::size_t>(i)].lagDepth = 5001 + i;
            // Bit depths run 100 above the lag depths, so a listing that put the wrong depth in
            // its first column would show 5101 instead of 5001.
            file[static_cast<std::size_t>(i)].bitDepth = 5101 + i;
        }
        // A failed ASSERT in a helper returns from the helper only; the calling test goes on.
        ASSERT_TRUE(sys::CreateFolders(temp.File("data/gas")));
        temp.WriteRecords("data/gas/test.gas", std::span<const GASSAMPLE>(file));
    }
    void WriteChartDay(int samples)
    {
        std::vector<CHARTSAMPLE> day(static_cast<std::size_t>(samples));
        for (int i = 0; i < samples; ++i) {
            // The chart depths are 16-bit, so the numbers used here have to stay below 32768.
            day[static_cast<std::size_t>(i)].lagDepth = static_cast<int16_t>(7001 + i);
            day[static_cast<std::size_t>(i)].depth = static_cast<int16_t>(7101 + i);
            day[static_cast<std::size_t>(i)].hotWire = 12.5f + static_cast<float>(i);
        }
        ASSERT_TRUE(sys::CreateFolders(temp.File("well/chart")));
        rig.peers.gasChart.dayFilePath = temp.File("well/chart/day.cht");
        // The path is asked back from the chart object instead of reusing the one assigned, so the
        // samples land where the object itself says its day file is.
        const std::string path = rig.peers.gasChart.ChartDayFilePath();
        // Finding the folder's path at position 0 means the file lies inside it, which the cut in
        // the next statement relies on: WriteRecords takes names relative to that folder.
        ASSERT_EQ(path.rfind(temp.Path(), 0), 0u);
        temp.WriteRecords(path.substr(temp.Path().size()), std::span<const CHARTSAMPLE>(day));
    }
    static std::vector<std::string> Listed(ui::Dialog& d)
    {
        std::vector<std::string> lines;
        for (int i = 0; i < d.GetCount(GasList); ++i)
            lines.push_back(d.GetString(GasList, i));
        return lines;
    }
    // The first column of each line of a listing or a saved file.
    static std::vector<int> FirstNumbers(const std::vector<std::string>& lines)
    {
        // stoi skips leading blanks and stops after the first number, so " 7001     7101" gives
        // 7001. It throws on a line without a number, which is why headings must be left out.
        std::vector<int> numbers;
        for (const std::string& line : lines)
            numbers.push_back(std::stoi(line));
        return numbers;
    }
    std::vector<std::string> SavedLines(std::string_view name) const
    {
        std::vector<std::string> lines;
        const std::string text = temp.ReadBytes(name);
        // Starts after the heading line. Without any line break, npos + 1 wraps to 0 and the loop
        // below finds nothing, so the result is empty.
        std::size_t start = text.find('\n') + 1;
        // Only lines closed by a line break are collected; an unfinished last line would be
        // dropped.
        for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            lines.push_back(text.substr(start, end - start));
        return lines;
    }
};

TEST_F(SetupListings, TheGasListingShowsEveryRecordNewestFirstAndTheFileHoldsThemInOrder)
{
    WriteGasFile(3);
    RunSetup([&](ui::Dialog& d) {
        d.Press(ViewGasData);
        // Checked while the dialog is still open: the listing stays on screen after the monitor
        // that read it is gone.
        EXPECT_EQ(acq.gasMonitor, nullptr);
        EXPECT_TRUE(d.IsVisible(GasList));
        EXPECT_TRUE(d.IsVisible(SaveToFile));
        EXPECT_EQ(d.GetText(ListingTitle), kGasListingHeading);
        EXPECT_EQ(FirstNumbers(Listed(d)), (std::vector<int>{5003, 5002, 5001}));
        d.Press(SaveToFile);
        d.Press(Close);
    });
    // The file runs opposite to the list: 5001 comes first here and last on screen.
    EXPECT_EQ(FirstNumbers(SavedLines("data/gasdata.txt")), (std::vector<int>{5001, 5002, 5003}));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].caption, "Gas Data Saved");
    EXPECT_EQ(acq.gasMonitor, nullptr);
}

TEST_F(SetupListings, TheChartListingShowsTheWholeDayNewestFirstAndTheFileHoldsItInOrder)
{
    WriteChartDay(3);
    RunSetup([&](ui::Dialog& d) {
        d.Press(ViewChartData);
        EXPECT_EQ(acq.gasMonitor, nullptr);
        EXPECT_EQ(d.GetText(ListingTitle), kChartListingHeading);
        const std::vector<std::string> lines = Listed(d);
        EXPECT_EQ(FirstNumbers(lines), (std::vector<int>{7003, 7002, 7001}));
        ASSERT_EQ(lines.size(), 3u);
        // Newest first puts the oldest sample at index 2. Its hot wire value of 12.5 is listed as
        // 12.
        EXPECT_EQ(lines[2], "7001     7101    12     0     0   0    0    0       0 ");
        d.Press(SaveToFile);
        d.Press(Close);
    });
    const std::string text = temp.ReadBytes("data/chartdata.txt");
    // The blank after the heading's line break stands before the first record only; the second
    // saved line begins directly with 7002.
    EXPECT_EQ(text.rfind(std::string(kChartListingHeading) + "\n 7001     7101    12 ", 0), 0u);
    std::vector<std::string> saved = SavedLines("data/chartdata.txt");
    EXPECT_EQ(FirstNumbers(saved), (std::vector<int>{7001, 7002, 7003}));
    // 13.5 is written as 13, so the value is cut and not rounded. The last column is two blanks
    // narrower than in the list, so the two texts can't share one expected string.
    EXPECT_EQ(saved[1], "7002     7102    13     0     0   0    0    0     0 ");
    EXPECT_EQ(acq.gasMonitor, nullptr);
}

TEST_F(SetupListings, EachButtonHidesItsOwnListingAndReplacesTheOther)
{
    // The two files differ in length so that the count tells them apart: 4 lines after the switch
    // mean the list was replaced, where appending would give 6.
    WriteGasFile(2);
    WriteChartDay(4);
    RunSetup([&](ui::Dialog& d) {
        d.Press(ViewGasData);
        EXPECT_EQ(d.GetCount(GasList), 2);
        d.Press(ViewChartData);
        EXPECT_TRUE(d.IsVisible(GasList));
        EXPECT_EQ(d.GetText(ListingTitle), kChartListingHeading);
        EXPECT_EQ(d.GetCount(GasList), 4);
        // A second press of the button whose listing is open hides the list, its title and the
        // save button together.
        d.Press(ViewChartData);
        EXPECT_FALSE(d.IsVisible(GasList));
        EXPECT_FALSE(d.IsVisible(ListingTitle));
        EXPECT_FALSE(d.IsVisible(SaveToFile));
        d.Press(Close);
    });
    EXPECT_EQ(acq.gasMonitor, nullptr);
}

TEST_F(SetupListings, ARunningMonitorLendsItsReadersAndStaysRunning)
{
    WriteGasFile(1);
    Run(0);
    // Kept to compare identity: afterwards the same object must still be there, not a new monitor
    // in its place.
    const AutoGas* running = acq.gasMonitor.get();
    RunSetup([&](ui::Dialog& d) {
        d.Press(ViewGasData);
        EXPECT_EQ(FirstNumbers(Listed(d)), std::vector<int>{5001});
        d.Press(Close);
    });
    EXPECT_EQ(acq.gasMonitor.get(), running);
}

TEST_F(SetupListings, BrowseOffersTheResultFilesAndShowsTheChosenPath)
{
    rig.SetGasSystem(3);
    ui::ScriptedCommonDialogs files;
    // The answers are used up in order: a chosen path for the first press, no file for the second.
    files.AnswerFile(std::string("/logs/run7.res"));
    files.AnswerFile(std::nullopt);
    RunSetup([](ui::Dialog& d) {
        d.Press(Browse);
        EXPECT_EQ(d.GetText(IntegratorFile), "/logs/run7.res");
        d.Press(Browse);
        // A choice without a file empties the box; the path from the first press is not kept.
        EXPECT_EQ(d.GetText(IntegratorFile), "");
        d.Press(Close);
    });
    ASSERT_EQ(files.FileRequests().size(), 2u);
    // The filter is a row of label and pattern pairs split by bars, with a closing bar. It is
    // compared exactly, including the spelling of the labels.
    EXPECT_EQ(files.FileRequests()[0].filter,
              "Intergrator Results Files (*.RES)|*.res|Intergrator Results Files (*.TXT)|*.txt|"
              "Intergrator Results Files (*.SOL)|*.sol|");
    // The default extension is TXT although the RES pattern comes first in the filter.
    EXPECT_EQ(files.FileRequests()[0].defaultExtension, "TXT");
}

} // namespace
