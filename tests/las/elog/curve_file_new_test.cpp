// A new curve file from a LAS file: its records and bytes, either listing order, the 2-ft copies,
// the percent porosities, the crossplot porosity, the refusals and the replace option.
#include <cstring>

#include "fixtures/ElogImportFixture.h"
#include "platform/sys/FileOps.h"
#include "platform/ui/StandardIds.h"

namespace {

// Gamma of a line: its depth less 900, so that the line a record took can be told.
double GammaOfDepth(int, double depth) { return depth - 900; }

ElogColumnMap GammaInColumn2()
{
    ElogColumnMap map{};
    map[curve_value::kGamma] = 2;
    return map;
}

// What a 1000 to 1100 ft file at any step below a foot gives: depth 0 to 999 filler, one record
// a foot from the first line of that foot, filler to 1120.
std::vector<CURVERECORD> ExpectedThousandToEleven()
{
    std::vector<CURVERECORD> records(1121);
    for (std::size_t d = 0; d < records.size(); ++d) {
        records[d].values[0] = static_cast<float>(d);
        if (d >= 1000 && d <= 1100)
            records[d].values[1] = static_cast<float>(d) - 900;
    }
    return records;
}

bool SameRecords(const std::vector<CURVERECORD>& a, const std::vector<CURVERECORD>& b)
{
    return a.size() == b.size() &&
           std::memcmp(a.data(), b.data(), a.size() * sizeof(CURVERECORD)) == 0;
}

TEST_F(ElogImportTest, HalfFootLinesMakeOneRecordAFootFromDepthZero)
{
    ASSERT_EQ(ImportNew(MakeLas(1000, 1100, 0.5, {"GR"}, GammaOfDepth), GammaInColumn2()), 1);
    EXPECT_EQ(sys::FileSize(CurvePath()), 107616u);
    EXPECT_TRUE(SameRecords(Curves(), ExpectedThousandToEleven()));
    EXPECT_TRUE(messages.Boxes().empty());

    // The same lines listed deepest-first give the same bytes.
    const std::string first = folder.ReadBytes("W.dvc");
    ASSERT_EQ(ImportNew(MakeLas(1100, 1000, -0.5, {"GR"}, GammaOfDepth), GammaInColumn2()), 1);
    EXPECT_EQ(folder.ReadBytes("W.dvc"), first);

    // So do they under a header that names its start and stop the other way round.
    std::string swapped = MakeLas(1100, 1000, -0.5, {"GR"}, GammaOfDepth);
    swapped.replace(swapped.find("STRT.F 1100.0"), 13, "STRT.F 1000.0");
    swapped.replace(swapped.find("STOP.F 1000.0"), 13, "STOP.F 1100.0");
    ASSERT_EQ(ImportNew(swapped, GammaInColumn2()), 1);
    EXPECT_EQ(folder.ReadBytes("W.dvc"), first);
}

TEST_F(ElogImportTest, TwoFootLinesFillRecordPairs)
{
    ASSERT_EQ(ImportNew(MakeLas(1000, 1100, 2, {"GR"}, GammaOfDepth), GammaInColumn2()), 1);
    const std::vector<CURVERECORD> records = Curves();
    ASSERT_EQ(records.size(), 1121u);
    for (std::size_t d = 1000; d < 1100; d += 2) {
        EXPECT_EQ(records[d].values[0], static_cast<float>(d));
        EXPECT_EQ(records[d].values[1], static_cast<float>(d) - 900);
        EXPECT_EQ(std::memcmp(&records[d], &records[d + 1], sizeof(CURVERECORD)), 0) << d;
    }
    EXPECT_EQ(records[1100].values[1], 200.0f);
    EXPECT_EQ(records[1120].values[0], 1120.0f);
}

// Column 2 density porosity, column 3 gamma: the density is 20 (percent) on `percentLines`
// lines and 0.2 on the others; the gamma is NULL on every line.
struct PercentDensityCase {
    int percentLines;
    float firstDensity;
};

class PercentPorosity : public ElogImportTest, public ::testing::WithParamInterface<PercentDensityCase> {};

TEST_P(PercentPorosity, MoreThanTenValuesAboveOneAreFractions)
{
    const PercentDensityCase c = GetParam();
    const auto value = [&c](int column, double depth) {
        if (column == 3)
            return -999.25;
        return depth < 1000 + c.percentLines ? 20.0 : 0.2;
    };
    ElogColumnMap map{};
    map[curve_value::kDensityPorosity] = 2;
    map[curve_value::kGamma] = 3;
    ASSERT_EQ(ImportNew(MakeLas(1000, 1050, 1, {"DPHI", "GR"}, value), map), 1);
    const std::vector<CURVERECORD> records = Curves();
    ASSERT_EQ(records.size(), 1071u);
    const auto& first = records[1000].values;
    EXPECT_FLOAT_EQ(first[curve_value::kDensityPorosity], c.firstDensity);
    EXPECT_EQ(first[curve_value::kGamma], 0.0f);
    // With only the density mapped the crossplot porosity is half of it.
    EXPECT_FLOAT_EQ(first[curve_value::kCrossplotPorosity], c.firstDensity / 2);
    EXPECT_EQ(first[curve_value::kNeutronPorosity], 0.0f);
}

INSTANTIATE_TEST_SUITE_P(CurveFileNew, PercentPorosity,
                         ::testing::Values(PercentDensityCase{11, 0.2f}, PercentDensityCase{10, 20.0f}));

TEST_F(ElogImportTest, ReplacingRebuildsTheFileFromZeroAndClearsTheSixCurveShifts)
{
    WriteExistingCurves(3000);
    las.importOptions.replaceCurveFile = true;
    ASSERT_EQ(ImportNew(MakeLas(1000, 1100, 0.5, {"GR"}, GammaOfDepth), GammaInColumn2()), 1);
    EXPECT_TRUE(SameRecords(Curves(), ExpectedThousandToEleven()));
    const std::string settings = folder.ReadBytes("W.cfg");
    for (int entry = 0; entry < 6; ++entry)
        EXPECT_EQ(ShiftAt(settings, entry), 0) << entry;
}

TEST_F(ElogImportTest, AReplaceThatFailsLeavesTheOldCurvesAndShifts)
{
    WriteExistingCurves(3000);
    const std::string before = folder.ReadBytes("W.dvc");
    las.importOptions.replaceCurveFile = true;
    // The data begin at 1010 ft where the header says 1000: the user cancels.
    messages.Answer(ui::IDCANCEL);
    const std::string las = MakeLas(1000, 1100, 1, {"GR"}, GammaOfDepth);
    const std::string shifted = MakeLas(1010, 1100, 1, {"GR"}, GammaOfDepth);
    const std::string header = las.substr(0, las.find("~A"));
    EXPECT_EQ(ImportNew(header + shifted.substr(shifted.find("~A")), GammaInColumn2()), 0);
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_EQ(messages.Boxes()[0].caption, "Start Error");
    EXPECT_EQ(folder.ReadBytes("W.dvc"), before);
    const std::string settings = folder.ReadBytes("W.cfg");
    EXPECT_EQ(ShiftAt(settings, 0), 5);
    EXPECT_EQ(ShiftAt(settings, 5), 7);
}

TEST_F(ElogImportTest, AStartMismatchAcceptedImportsFromTheFirstLine)
{
    messages.Answer(ui::IDOK);
    const std::string las = MakeLas(1000, 1100, 1, {"GR"}, GammaOfDepth);
    const std::string shifted = MakeLas(1010, 1100, 1, {"GR"}, GammaOfDepth);
    const std::string text = las.substr(0, las.find("~A")) + shifted.substr(shifted.find("~A"));
    ASSERT_EQ(ImportNew(text, GammaInColumn2()), 1);
    const std::vector<CURVERECORD> records = Curves();
    // Record 1000 keeps its depth and takes the first line (1010 ft).
    EXPECT_EQ(records[1000].values[0], 1000.0f);
    EXPECT_EQ(records[1000].values[1], 110.0f);
    EXPECT_EQ(records[1001].values[0], 1011.0f);
}

struct NewFileRefusal {
    const char* name;
    const char* wellSection;
    const char* text;
    const char* caption;
};

class ImportRefusal : public ElogImportTest, public ::testing::WithParamInterface<NewFileRefusal> {};

TEST_P(ImportRefusal, NothingIsWritten)
{
    const NewFileRefusal& c = GetParam();
    const std::string text = std::string("~Version\r\n WRAP. NO :\r\n~Well\r\n") + c.wellSection +
                             "~Curve\r\n DEPT.F :\r\n GR.GAPI :\r\n" +
                             (std::string_view(c.name) == "NoDataSection" ? "" : "~A\r\n1000 5\r\n");
    EXPECT_EQ(ImportNew(text, GammaInColumn2()), 0);
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_EQ(messages.Boxes()[0].text, c.text);
    EXPECT_EQ(messages.Boxes()[0].caption, c.caption);
    EXPECT_FALSE(sys::Exists(CurvePath()));
}

INSTANTIATE_TEST_SUITE_P(
    CurveFileNew, ImportRefusal,
    ::testing::Values(
        NewFileRefusal{"NegativeStart", " STRT.F -10 :\r\n STOP.F 1000 :\r\n STEP.F 1 :\r\n",
                    "Start Value ( -10 ) is out of range\nHave a new LAS file made to correct "
                    "the error",
                    "Import Error"},
        NewFileRefusal{"ZeroStop", " STRT.F 0 :\r\n STOP.F 0 :\r\n STEP.F 1 :\r\n",
                    "Stop Value ( 0 ) is out of range\nHave a new LAS file made to correct the "
                    "error",
                    "Import Error"},
        NewFileRefusal{"StopTooDeep", " STRT.F 1000 :\r\n STOP.F 60001 :\r\n STEP.F 1 :\r\n",
                    "Stop Value ( 60001 ) is out of range\nHave a new LAS file made to correct "
                    "the error",
                    "Import Error"},
        NewFileRefusal{"NoStep", " STRT.F 1000 :\r\n STOP.F 1001 :\r\n",
                    "Step Value (0.0 ) is out of range\nHave a new LAS file made to correct the "
                    "error",
                    "Import Error"},
        NewFileRefusal{"NoDataSection", " STRT.F 1000 :\r\n STOP.F 1001 :\r\n STEP.F 1 :\r\n",
                    "ERROR IN LAS HEADER, NO ~a DATA SECTION", "LAS FILE ERROR"}),
    [](const auto& info) { return info.param.name; });

TEST_F(ElogImportTest, ATvdImportSkipsTheLinesBeforeTheTvdCurveBegins)
{
    // Column 3 is the TVD: none above 1005 ft measured depth, then the measured depth less 5.
    const auto value = [](int column, double depth) {
        if (column == 3)
            return depth <= 1005 ? -999.25 : depth - 5;
        return depth - 900;
    };
    las.importOptions.tvdDepthColumn = 3;
    las.importOptions.replaceCurveFile = true;
    messages.Answer(ui::IDOK);
    ASSERT_EQ(ImportNew(MakeLas(1000, 1100, 1, {"GR", "TVD"}, value), GammaInColumn2()), 1);
    const std::vector<CURVERECORD> records = Curves();
    ASSERT_EQ(records.size(), 1121u);
    // Six lines without a TVD make filler records 1000 to 1005; line 1006 (TVD 1001) is next.
    EXPECT_EQ(records[1005].values[0], 1005.0f);
    EXPECT_EQ(records[1005].values[1], 0.0f);
    EXPECT_EQ(records[1006].values[0], 1006.0f);
    EXPECT_EQ(records[1006].values[1], 106.0f);
    // The next record takes the first line whose TVD passes the record above: 1007 at 1012 ft.
    EXPECT_EQ(records[1007].values[0], 1007.0f);
    EXPECT_EQ(records[1007].values[1], 112.0f);
}

} // namespace
