// The standard LAS export: golden files of three small wells, every file read back by an
// independent reader, the rows an interval gives, the NULL cells, the gas units and the
// command's files, messages and viewer.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/types.h>

#include <cstdlib>
#include <string>

#include "LasExportFixture.h"
#include "LasReadBack.h"
#include "curves/custom/CUSTCHARTCFGEX.h"
#include "drilling/ExtChannels.h"
#include "platform/sys/FileWrite.h"
#include "platform/sys/RegistryFile.h"

namespace {

std::string Golden(const std::string& name)
{
    const std::string path = std::string(LAS_EXPORT_GOLDEN_DIR) + name;
    // DREVANO_WRITE_GOLDEN=1 writes the golden files afresh, to be read and committed by hand.
    return sys::ReadWholeFile(path).value_or("");
}

void KeepGolden(const std::string& name, const std::string& bytes)
{
    if (std::getenv("DREVANO_WRITE_GOLDEN"))
        (void)sys::ReplaceFile(std::string(LAS_EXPORT_GOLDEN_DIR) + name, bytes);
}

class StandardLas : public LasExportFixture {
protected:
    // Gas, rates, lithology, shows, mud and drilling values on every record; surveys at 1060
    // and 1070; events at 1056 (connection) and 1070 (trip).
    void FillWell()
    {
        for (RECORD& r : records) {
            const float d = static_cast<float>(r.depth - kStart);
            r.drillRateEvenFoot = 2 + d / 40;
            r.drillRateOddFoot = 3 + d / 40;
            r.drillRateTwoFoot = 2.5f + d / 40;
            r.totalGas = 40 + d;
            r.c1 = 1000 + 10 * d;
            r.c2 = 200 + d;
            r.c3 = 100;
            r.ic4 = 20;
            r.nc4 = -30;
            r.ic5 = 5;
            r.nc5 = 2;
            for (float& t : r.gasTestFactors)
                t = 50;
            r.nc5TestFactor = 0;
            r.co2 = 0.5f;
            r.mudWeightOut = r.depth < 1066 ? 9.5f : 30;
            r.mudWeightIn = 9.6f;
            r.temperature = 120;
            SetFixedText(r.lithology, "60SH 40SS");
            r.porosityCode = 'f';
            r.cutCode = 'g';
            r.fluorQuality = 'p';
            r.fluorPercent = 20;
            r.flareLength = 3;
            r.hdcaPercent = 12;
            r.carriedDrillValue = 22.5f;
            r.slideFlag = r.depth % 4 == 0 ? 1 : 0;
            r.customData1 = 1.5f;
            r.customData5 = 5.5f;
        }
        At(1056).rigEvent = 2;
        At(1070).rigEvent = 4;
        At(1060).surveyTvd = 1059.5f;
        At(1060).surveyInclination = 3;
        At(1060).surveyAzimuth = 120;
        At(1060).verticalSection = 4;
        At(1070).surveyTvd = 1068.5f;
        At(1070).surveyInclination = 4;
        for (extRecord& x : ext) {
            x.wob = 20;
            x.bitSize = 8.5f;
            x.pumpStrokesPerMinute = 80;
            x.pumpOutput = 0.1f;
            SetExtChannel(x, ext_channel::kRotarySpeed, 60);
            SetExtChannel(x, ext_channel::kFlow, 55.7f);
            SetExtChannel(x, ext_channel::kCasingPressure, 150.9f);
        }
        WriteWell();
    }
};

TEST_F(StandardLas, GoldenFilesOfThreeWellsReadBackByAnIndependentReader)
{
    struct Case {
        const char* name;
        bool prefixed;
        bool ppm;
        bool interpolate;
    };
    const Case cases[] = {
        {"plain.las", false, false, false},
        {"prefixed_ppm.las", true, true, false},
        {"interpolated_tvd.las", false, false, true},
    };
    FillWell();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.prefixedNamesPreset = c.prefixed;
        window.wellSettings.interpolateTvdInLas = c.interpolate ? 1 : 0;
        window.depthFacts.lastMudWeightOut = 0;
        window.wellSettings.lasGasPpmInSendFile = 0;
        window.CreateLasFile(true);
        const std::string name =
            c.prefixed ? "data/mudloglas/1080_w1_DV.las" : "data/mudloglas/w1.las";
        EXPECT_EQ(temp.ReadBytes(name).find(c.ppm ? "C1.PPM" : "C1.UNITS") != std::string::npos,
                  true);
        const std::string bytes = temp.ReadBytes(name);
        KeepGolden(c.name, bytes);
        EXPECT_EQ(bytes, Golden(c.name));
        const LasFileParts parts = CheckLasFile(temp.File(name));
        EXPECT_EQ(parts.rows.front()[0], "1050");
    }
}

TEST_F(StandardLas, TheIntervalGivesTwoRowsPerRecordEndingAtTo)
{
    struct Case {
        const char* from;
        const char* to;
        std::vector<std::string> firstAndLast;
        std::size_t rows;
    };
    const Case cases[] = {
        {"1060", "1060", {"1060", "1060"}, 1},
        {"1060", "1065", {"1060", "1065"}, 6},
        {"1060", "1066", {"1060", "1066"}, 7},
        {"1061", "1066", {"1060", "1066"}, 7},
    };
    FillWell();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + ".." + c.to);
        (void)ExportMenu(c.from, c.to);
        const LasFileParts parts = CheckLasFile(temp.File("data/mudloglas/w1.las"));
        ASSERT_EQ(parts.rows.size(), c.rows);
        EXPECT_EQ(parts.rows.front()[0], c.firstAndLast[0]);
        EXPECT_EQ(parts.rows.back()[0], c.firstAndLast[1]);
    }
}

TEST_F(StandardLas, AnIntervalUpsideDownIsRefusedBeforeAnythingIsWritten)
{
    FillWell();
    (void)ExportMenu("1070", "1060");
    EXPECT_FALSE(temp.Exists("data/mudloglas/w1.las"));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].caption, "Create Las File");
    EXPECT_FALSE(window.busyEditing);
}

TEST_F(StandardLas, WithoutAHeaderOnlyTheFixedWellValuesAreFilled)
{
    FillWell();
    (void)sys::DeleteFile(temp.File("well/w1.hdr"));
    window.CreateLasFile(true);
    ASSERT_FALSE(boxes.Boxes().empty());
    EXPECT_EQ(boxes.Boxes()[0].text, "NO HEADER FILE");
    const LasFileParts parts = CheckLasFile(temp.File("data/mudloglas/w1.las"));
    for (const char* empty : {"COMP", "WELL", "FLD", "LOC", "LOC2", "EKB", "CNTY", "STAT", "DATE",
                              "API"})
        EXPECT_EQ(parts.Value(empty), "") << empty;
    EXPECT_EQ(parts.Value("CTRY"), "USA");
    // The send file's copies.
    EXPECT_EQ(temp.ReadBytes("data/sendfile/w1.las"), temp.ReadBytes("data/mudloglas/w1.las"));
    EXPECT_EQ(temp.ReadBytes("data/w1.las"), temp.ReadBytes("data/mudloglas/w1.las"));
}

} // namespace
