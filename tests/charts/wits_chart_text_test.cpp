// Save To File: the day as a text table beside its day file, reported only once written, and
// opened with the configured viewer from an argument vector.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "WitsChartFixture.h"
#include "platform/sys/Process.h"
#include "platform/sys/RegistryFile.h"

namespace {

// Checks the text table that Save To File makes from a day of 14400 records. The start of the
// table is compared byte for byte with the golden file read here, the rest only by its number of
// line ends. The fixture names a script of its own as the command that opens files; the script
// leaves its arguments in a file beside itself, which shows whether a viewer was started and with
// what.
std::string GoldenText()
{
    std::ifstream in(WITS_TEXT_GOLDEN, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class WitsChartText : public WitsChartFixture {
protected:
    WitsChartText()
    {
        // The viewer is a script of the test's own that writes down its arguments.
        sys::OverrideFolder(sys::Folder::UserConfig, config.Path());
        // Each argument goes on a line of its own into a file named after the script with .args
        // added. A path split at a space would therefore show as several lines.
        config.WriteBytes("viewer.sh", "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\n");
        (void)chmod(config.File("viewer.sh").c_str(), 0755);
        (void)sys::RegistryFile::User().SetString(sys::kCommandsKey, sys::kOpenCommandValue,
                                                  "\"" + config.File("viewer.sh") + "\"");
    }
    // Done in the destructor, so it also happens after a failed ASSERT, and while the folder
    // behind config still exists.
    ~WitsChartText() override { sys::OverrideFolder(sys::Folder::UserConfig, ""); }

    // What the viewer was started with; waits for the script to have run.
    std::string ViewerArguments() const
    {
        for (int tries = 0; tries < 200 && !config.Exists("viewer.sh.args"); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // The shell creates the file for the redirection before printf fills it, so its existence
        // alone does not mean the arguments are in it.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return config.ReadBytes("viewer.sh.args");
    }

    TempWellFolder config;
};

TEST_F(WitsChartText, TheDayIsWrittenBesideItsFileAndOpenedInTheViewer)
{
    std::vector<WITSSAMPLE> records = StampedDay(kToday);
    WITSSAMPLE& s = records[0];
    s.holeDepth = 1234.5f;
    s.bitDepth = 1230.25f;
    s.ropFeetPerHour = 55.5f;
    s.weightOnBit = 22;
    s.rotarySpeed = 120;
    s.standpipePressure = 2500;
    s.pumpSpm[0] = 60;
    s.pumpSpm[1] = 61;
    s.pumpSpm[2] = 62;
    s.torque = 8000;
    s.flowOut = 45;
    s.pitVolume = 880.7f;
    s.pitVolumeChange = -3.6f;
    s.item0141 = 12.25f;
    s.totalGas = 312.9f;
    WriteDay(kToday, records);
    // The program's current folder plays no part in where the table goes.
    (void)sys::ChangeCurrentFolder(config.Path());
    auto chart = OpenChart();
    boxes.Clear();

    chart->CmSaveToFile();
    const std::string text = temp.ReadBytes("data/wits/test@3-01-16.txt");
    const std::string golden = GoldenText();
    // An empty golden text would make the comparison below match any table.
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(text.substr(0, golden.size()), golden);
    std::size_t lines = 0;
    for (std::size_t at = text.find("\r\n\r"); at != std::string::npos; at = text.find("\r\n\r", at + 3))
        ++lines;
    EXPECT_EQ(lines, 1u + 14399u) << "the heading and every record but the last";
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text,
              "Created test@3-01-16.txt \n  File may be viewed from any text editor");
    EXPECT_EQ(boxes.Boxes()[0].caption, "Create Las File");
    EXPECT_EQ(ViewerArguments(), temp.File("data/wits/test@3-01-16.txt") + "\n")
        << "the path as one argument";
    chart->CloseChart();
}

TEST_F(WitsChartText, ATableThatCannotBeWrittenIsReportedAndNothingIsOpened)
{
    WriteDay(kToday, StampedDay(kToday));
    auto chart = OpenChart();
    boxes.Clear();
    // The table goes beside the day file, so a day path in a folder that does not exist makes the
    // write fail.
    chart->dayFilePath = temp.File("data/gone/test@3-01-16.wit");

    chart->CmSaveToFile();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "FILE NOT FOUND");
    EXPECT_EQ(boxes.Boxes()[0].caption, "ERROR");
    // Gives a viewer started by mistake time to leave its file before the check.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(config.Exists("viewer.sh.args"));
    chart->CloseChart();
}

} // namespace
