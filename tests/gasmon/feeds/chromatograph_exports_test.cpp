// The chromatograph's result and export files in a temporary data folder, written the way the
// integrator writes them (a temporary name, then a rename), and the number parsers.
#include <gtest/gtest.h>

#include "gasmon/AutoGas.h"
#include "gasmon/feeds/ResultNumbers.h"
#include "gasmon/GasInstruments.h"
#include "platform/sys/Clock.h"
#include "platform/sys/FileOps.h"
#include "support/acquisition/AcquisitionFoldersFixture.h"
#include "TestDay.h"

namespace {

// The clock is declared before the monitor, so the fixed time exists before the monitor is built
// and outlasts it.
class ChromatographExportTest : public AcquisitionFoldersFixture {
protected:
    ChromatographExportTest() { monitor.integratorFile = temp.File("export/RESULT_20261201.txt"); }

    // The ASSERT leaves only this helper, so after a failed rename the calling test still runs on.
    void WriteExport(const std::string& text)
    {
        (void)sys::CreateFolders(temp.File("export"));
        temp.WriteBytes("export/writing.tmp", text);
        ASSERT_TRUE(sys::MoveFile(temp.File("export/writing.tmp"), monitor.integratorFile, true));
    }
    // FileSize gives no value for a file that is gone, which makes it the test for "still
    // waiting".
    bool ExportWaits() const { return sys::FileSize(monitor.integratorFile).has_value(); }
    std::string DataFile(const std::string& name) const
    {
        return sys::ReadWholeFile(temp.File("data/" + name)).value_or("");
    }

    sys::FakeClock clock{At(10, 0, 0)};
    AutoGas monitor{acq, gasinstrument::kDvControl};
};

} // namespace

TEST_F(ChromatographExportTest, SriResultsTakeField5PerComponentAfterTheRunLine)
{
    monitor.sriIntegrator = true;
    // The run line names C1 to C3 too, yet results count only from the lines below it. The NC4
    // line also holds the word C2 and its 500 is expected under C2, leaving component 5 at zero.
    WriteExport("Report\r\nrun 7 C1 C2 C3 99999\r\nC1 peak 0 x 12345\r\nNC4 C2 - - 500\r\n"
                "unknown 1 2 3 777\r\n");
    monitor.ReadResultFile();
    // Results come in hundredths: 12345 / 100 = 123.45, and 500 / 100 = 5.
    EXPECT_FLOAT_EQ(monitor.components[1], 123.45f);
    EXPECT_FLOAT_EQ(monitor.components[2], 5.0f);
    EXPECT_FLOAT_EQ(monitor.components[5], 0.0f);
    EXPECT_FALSE(ExportWaits());
    const std::string log = DataFile("test-sri.txt");
    EXPECT_EQ(log.rfind("C1 =123", 0), 0u) << log;
    // The first "\n\r" must be the last two characters, so the log holds exactly one such ending.
    // A missing log reads as empty and fails here too, since npos is not size() - 2.
    EXPECT_EQ(log.find("\n\r"), log.size() - 2);
}

TEST_F(ChromatographExportTest, BaselineExportGivesC1ToNc5AndMovesToBackup)
{
    monitor.baselineExport = true;
    WriteExport("100 200 300 400 500 600 700\r\nfooter\r\n");
    monitor.ReadResultFile();
    // Component k is the k-th field over 100, so 100 gives 1 and 700 gives 7; numbering starts at
    // 1.
    for (int k = 1; k <= 7; ++k)
        EXPECT_FLOAT_EQ(monitor.components[static_cast<std::size_t>(k)], static_cast<float>(k)) << k;
    EXPECT_FALSE(ExportWaits());
    EXPECT_TRUE(sys::FileSize(temp.File("data/backup/RESULT_20261201.txt")).has_value());
    EXPECT_EQ(monitor.resultFilesRead, 1);
    EXPECT_EQ(DataFile("test-BL.txt").rfind("100 200", 0), 0u);
}

TEST_F(ChromatographExportTest, AnExportOfTheWrongSizeIsDeletedUnread)
{
    monitor.baselineExport = true;
    // The 9 stands for an earlier result: if any of the 201 digits were parsed, it would change.
    monitor.components[1] = 9;
    WriteExport(std::string(201, '1'));
    monitor.ReadResultFile();
    EXPECT_FALSE(ExportWaits());
    EXPECT_FLOAT_EQ(monitor.components[1], 9.0f);
    EXPECT_FALSE(sys::FileSize(temp.File("data/backup/RESULT_20261201.txt")).has_value());
}

TEST_F(ChromatographExportTest, TheChmFormTakesDigitsBeforeEachPercentSign)
{
    rig.SetSiteProfile(88);
    monitor.baselineExport = true;
    WriteExport("CHM 12% 34%\n");
    monitor.ReadResultFile();
    // Digits before a percent sign are divided by 10000: 12 gives 0.0012. Component 3 has no
    // percent sign left to read and is zero.
    EXPECT_FLOAT_EQ(monitor.components[1], 0.0012f);
    EXPECT_FLOAT_EQ(monitor.components[2], 0.0034f);
    EXPECT_FLOAT_EQ(monitor.components[3], 0.0f);
    EXPECT_FALSE(ExportWaits());
}

TEST_F(ChromatographExportTest, TheExportNameFollowsTheDayInItsFolder)
{
    // The third number is the weekday and the fourth the day, so this is Tuesday, 5 March, and the
    // name must end in 05.
    clock.Set({2024, 3, 2, 5, 8, 0, 0, 0});
    monitor.integratorFile = temp.File("export/RESULT_20240304.txt");
    monitor.MakeExportFileName();
    EXPECT_EQ(monitor.integratorFile, temp.File("export/RESULT_20240305.txt"));
    EXPECT_EQ(monitor.exportCheckDay, 5);

    // With no earlier name there is no folder to keep, so the data folder and a different name
    // stem are expected.
    monitor.integratorFile.clear();
    monitor.MakeExportFileName();
    EXPECT_EQ(monitor.integratorFile, temp.File("data/ZEDUDOZADIRORI_20240305.txt"));
}

TEST(ResultNumbers, FieldsAreSplitAtBlanksTabsAndCommas)
{
    struct Case {
        const char* text;
        int n;
        float max;
        float expected;
    };
    // Runs of separators count as one and leading ones make no field, so field 3 of ",1, 2,,3" is
    // 3. A value above the maximum, a negative one or a missing field gives 0 instead of being
    // clamped.
    const Case cases[] = {
        {",1, 2,,3", 3, 10, 3},  {",1, 2,,3", 3, 2, 0},   {"\t 4.5\tx", 1, 10, 4.5f},
        {"a b", 5, 10, 0},       {"1 -3", 2, 10, 0},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(GetNthNumber(c.text, c.n, c.max, 0), c.expected) << c.text << " " << c.n;
    // GetNthValue counts the empty place before a leading comma, so here field 2 is 1, where
    // GetNthNumber would find 2.
    EXPECT_FLOAT_EQ(GetNthValue(",1, 2", 2, 0, 0), 1.0f);
    EXPECT_FLOAT_EQ(GetNthValue("50 7", 1, 0, 0), 50.0f);
    EXPECT_FLOAT_EQ(GetDigitsValue(" ab1234%"), 0.1234f);
    EXPECT_FLOAT_EQ(GetDigitsValue("none"), 0.0f);
}

TEST(ResultNumbers, FieldsThatNoValueFieldCanHoldReadZero)
{
    // The C number parsers accept these spellings. 0x1p200 is finite as a double but too large for
    // a float, so a check for infinity made before narrowing would miss it.
    for (const char* field : {"nan", "-nan", "inf", "-inf", "infinity", "1e999", "0x1p200"}) {
        const std::string line = std::string("C1 x ") + field;
        EXPECT_EQ(GetNthNumber(line, 3, kLargestResultValue, 0), 0) << field;
        EXPECT_EQ(GetNthValue(line, 3, 0, 0), 0) << field;
    }
    EXPECT_EQ(GetDigitsValue(std::string(120, '9') + "%"), 0) << "beyond a float";
    EXPECT_EQ(GetDigitsValue(std::string(30, '9') + "%"), 0) << "beyond the largest result";
    // 10000000000 / 10000 = 1000000 is the largest result itself, and it is still accepted.
    EXPECT_FLOAT_EQ(GetDigitsValue("CHM 10000000000%"), kLargestResultValue);
}

TEST_F(ChromatographExportTest, ExportFieldsThatNoValueFieldCanHoldGiveNoGas)
{
    monitor.baselineExport = true;
    WriteExport("nan inf -inf 1e999 0x1p200 5 6\r\n");
    monitor.ReadResultFile();
    for (std::size_t k = 1; k <= 5; ++k)
        EXPECT_EQ(monitor.components[k], 0) << k;
    // The refused fields keep their places, so 5 and 6 still land in components 6 and 7 as 0.05
    // and 0.06.
    EXPECT_FLOAT_EQ(monitor.components[6], 0.05f);
    EXPECT_FLOAT_EQ(monitor.components[7], 0.06f);
}
