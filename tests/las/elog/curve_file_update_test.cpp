// An update of the existing curve file: the records it leaves, the channels it changes, where it
// stops, the percent porosities of its own records and the files it refuses.
#include <cstring>

#include "fixtures/ElogImportFixture.h"
#include "platform/sys/FileOps.h"

namespace {

// Gamma (column 2) the depth less 1900 and PE (column 3) 100, which only an update accepts.
double GammaAndPe(int column, double depth) { return column == 2 ? depth - 1900 : 100; }

ElogColumnMap GammaAndPeColumns()
{
    ElogColumnMap map{};
    map[curve_value::kGamma] = 2;
    map[curve_value::kPhotoElectric] = 3;
    return map;
}

bool SameRecord(const CURVERECORD& a, const CURVERECORD& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST_F(ElogImportTest, AnUpdateChangesOnlyTheMappedChannelsDownToTheStopMadeEvenLessTwo)
{
    const std::vector<CURVERECORD> before = WriteExistingCurves(4000);
    ASSERT_EQ(Update(MakeLas(2000, 3001, 0.5, {"GR", "PE"}, GammaAndPe), GammaAndPeColumns()), 1);
    EXPECT_TRUE(messages.Boxes().empty());
    const std::vector<CURVERECORD> after = Curves();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t d = 0; d < after.size(); ++d) {
        if (d < 2000 || d > 2998) {
            EXPECT_TRUE(SameRecord(after[d], before[d])) << d;
            continue;
        }
        CURVERECORD expected = before[d];
        expected.values[curve_value::kGamma] = static_cast<float>(d) - 1900;
        expected.values[curve_value::kPhotoElectric] = 100;
        EXPECT_TRUE(SameRecord(after[d], expected)) << d;
    }
}

TEST_F(ElogImportTest, AnUpdateGrowsAShortFileAndScalesOnlyItsOwnPercentPorosities)
{
    // The old records hold the density porosity in percent; the LAS file gives fractions.
    WriteExistingCurves(1500);
    ElogColumnMap map{};
    map[curve_value::kDensityPorosity] = 2;
    const auto density = [](int, double) { return 0.2; };
    ASSERT_EQ(Update(MakeLas(2000, 2100, 1, {"DPHI"}, density), map), 1);
    const std::vector<CURVERECORD> after = Curves();
    // The update writes its limit (2098) + 20 records.
    ASSERT_EQ(after.size(), 2118u);
    EXPECT_FLOAT_EQ(after[1000].values[curve_value::kDensityPorosity], 102.0f);
    EXPECT_EQ(after[1700].values[0], 1700.0f);
    EXPECT_EQ(after[1700].values[curve_value::kDensityPorosity], 0.0f);
    EXPECT_FLOAT_EQ(after[2050].values[curve_value::kDensityPorosity], 0.2f);
    EXPECT_FLOAT_EQ(after[2050].values[curve_value::kCrossplotPorosity], 0.1f);
    EXPECT_EQ(after[2117].values[0], 2117.0f);
}

TEST_F(ElogImportTest, ACurveFileOfPartRecordsIsLeftAsItWas)
{
    WriteExistingCurves(4000);
    const std::string damaged = folder.ReadBytes("W.dvc") + "12345";
    folder.WriteBytes("W.dvc", damaged);
    EXPECT_EQ(Update(MakeLas(2000, 3001, 0.5, {"GR", "PE"}, GammaAndPe), GammaAndPeColumns()), 0);
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_EQ(messages.Boxes()[0].text, "LAS file appears to be corrupted\nImport failed");
    EXPECT_EQ(messages.Boxes()[0].caption, "In Append");
    EXPECT_EQ(folder.ReadBytes("W.dvc"), damaged);
}

TEST_F(ElogImportTest, AnUpdateFromAFileWithoutDataLinesIsRefused)
{
    WriteExistingCurves(4000);
    const std::string before = folder.ReadBytes("W.dvc");
    const std::string las = MakeLas(2000, 2010, 1, {"GR", "PE"}, GammaAndPe);
    EXPECT_EQ(Update(las.substr(0, las.find("~A")), GammaAndPeColumns()), 0);
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_EQ(messages.Boxes()[0].text, "Ascii data section missing");
    EXPECT_EQ(messages.Boxes()[0].caption, "Import Error");
    EXPECT_EQ(folder.ReadBytes("W.dvc"), before);
}

} // namespace
