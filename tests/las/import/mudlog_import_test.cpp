// The mud-log import into the well's depth, extended and mass-spectrometer records, read back
// from the files it wrote.
#include <cstring>

#include "support/PackedValue.h"
#include "fixtures/MudlogFakesFixture.h"
#include "wellfile/records/ExtChannels.h"

namespace {

// Slots of the mud-log destination list.
constexpr int32_t kRopDestination = 1;
constexpr int32_t kTotalGasDestination = 2;
constexpr int32_t kC1Destination = 3;
// The tests below write other slots as bare numbers: 10 takes the CO2 column, 12 the azimuth, 13
// the inclination and 17 the SPP column.
constexpr int32_t kTvdDestination = 11;

// Reads a float at a byte offset, for fields the tests reach by position, such as +80. Copying the
// bytes needs no alignment and no matching type, but the offset plus 4 must stay within the
// record.
float FloatAt(const void* record, std::size_t offset)
{
    float value = 0;
    std::memcpy(&value, static_cast<const uint8_t*>(record) + offset, sizeof value);
    return value;
}

// A firstImported of 0 does two jobs: Import must then return 0, and the case ends after one look
// at the record of 1000. Otherwise it is the shallowest record that must hold the gas. Both bounds
// are depths of two-foot records, so they are even.
struct IntervalCase {
    const char* name;
    float step;
    int32_t strt;
    int32_t stop;
    const char* box;                      // "text / caption", or none
    int32_t firstImported;                // 0: nothing imported
    int32_t lastImported;
};

TEST_F(MudlogImportTest, TheIntervalFollowsTheStepTheWellAndTheLogDepth)
{
    // With start 0 and stop 3000 the import begins at 50 and ends at 2000, the depth the well is
    // opened with. An odd stop of 1001 ends at the record of 1000. The box texts are compared
    // whole, so their double blanks count.
    const IntervalCase cases[] = {
        {"step 0.25", 0.25f, 100, 1000, "Step value out of range / Import Error", 0, 0},
        {"strt 0, stop deeper than the log", 2, 0, 3000, nullptr, 50, 2000},
        {"odd stop", 2, 100, 1001, nullptr, 100, 1000},
        {"start after end", 2, 1500, 1000,
         "Value out of range start 1500  > end 1000  / Import Range Error", 0, 0},
    };
    for (const IntervalCase& c : cases) {
        OpenWell(2000);
        messages.Clear();
        // The same rows serve every case: a gas of 7 every two feet from 0 to 3000. The callback
        // replaces only the header's step and bounds, so a record left at 0 was left out by the
        // interval and not for want of a row.
        const std::string text = MudlogLas(0, 3000, 2, {"TOTGAS"},
                                           RowsEvery(0, 3000, 2, [](double) {
                                               return std::vector<double>{7};
                                           }));
        const int result = Import(text, MapOf({kTotalGasDestination}), [&c](LASHEADER& h) {
            h.depthStep = c.step;
            h.startDepth = c.strt;
            h.stopDepth = c.stop;
        });
        EXPECT_EQ(result, c.firstImported ? 1 : 0) << c.name;
        if (c.box)
            EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.box}) << c.name;
        else
            EXPECT_TRUE(BoxTexts().empty()) << c.name;
        // The text does hold a row at 1000, so a 0 there shows that the refusal came before that
        // record was written.
        if (c.firstImported == 0) {
            EXPECT_EQ(RecordAt(1000).totalGas, 0) << c.name;
            continue;
        }
        EXPECT_EQ(RecordAt(c.firstImported - 2).totalGas, 0) << c.name;
        EXPECT_EQ(RecordAt(c.firstImported).totalGas, 7) << c.name;
        EXPECT_EQ(RecordAt(c.lastImported).totalGas, 7) << c.name;
        // The case that runs to 2000 ends with the well, so the record after it is checked only
        // where the stop depth ended the import.
        if (c.lastImported < 2000)
            EXPECT_EQ(RecordAt(c.lastImported + 2).totalGas, 0) << c.name;
    }
}

TEST_F(MudlogImportTest, AnIntervalBeyond30000FeetIsCutAndImported)
{
    // The well is deeper than 50 + 30000 = 30050, so the end checked below comes from the maximum
    // interval and not from the well's depth.
    OpenWell(30200);
    const std::string text = MudlogLas(0, 30200, 2, {"TOTGAS"},
                                       RowsEvery(0, 30200, 2, [](double) {
                                           return std::vector<double>{5};
                                       }));
    EXPECT_EQ(Import(text, MapOf({kTotalGasDestination})), 1);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{
                              "Maximum interval for import is 30000 feet\n Importing from 50 to "
                              "30050 / Import Range Info"});
    EXPECT_EQ(RecordAt(30050).totalGas, 5);
    // The text has a 5 at 30052 too, so the 0 comes from the cut.
    EXPECT_EQ(RecordAt(30052).totalGas, 0);
}

// The step goes into the text's header, where 0 stands for rows at irregular depths. Each entry of
// records lists a depth followed by the values expected there after the import.
struct StepCase {
    const char* name;
    float step;
    std::vector<LasRow> rows;             // depth, ROP, total gas
    // depth, the rates of the odd foot above it (+4) and of its own foot (+8), and the total gas
    // of the records
    std::vector<std::array<float, 4>> records;
};

// Each row's rate goes to its own foot, where drilling mode keeps it: an even foot in its record's
// +8, an odd one in the +4 of the record below it. A foot the file leaves out, or one above the
// interval, keeps its 7 min/ft; rows two feet apart stand for both feet of their record; of rows
// finer than a foot the one at the foot's bottom counts.
TEST_F(MudlogImportTest, EveryRowsRateGoesToItsOwnFoot)
{
    // Step 0.5 shows the choices best. The 99s at 1000.5 and 1001.5 are dropped, because the rows
    // at 1001 and 1002 lie at the bottom of those feet. Record 1004 gets 13 from the row at 1003,
    // but keeps 7 for its own foot and 0 for the gas, as no row reaches 1004. With irregular rows
    // the one at 1003 does give its gas to 1004, while its rate still goes to the odd foot.
    const StepCase cases[] = {
        {"step 2", 2,
         {{1000, {10, 1}}, {1002, {12, 2}}, {1004, {14, 3}}},
         {{1000, 7, 10, 1}, {1002, 12, 12, 2}, {1004, 14, 14, 3}, {1006, 7, 7, 0}}},
        {"step 1", 1,
         {{1000, {10, 1}}, {1001, {11, 9}}, {1002, {12, 2}}, {1003, {13, 9}}, {1004, {14, 3}}},
         {{1000, 7, 10, 1}, {1002, 11, 12, 2}, {1004, 13, 14, 3}, {1006, 7, 7, 0}}},
        {"step 0.5", 0.5f,
         {{1000, {10, 1}}, {1000.5, {99, 9}}, {1001, {11, 9}}, {1001.5, {99, 9}},
          {1002, {12, 2}}, {1002.5, {99, 9}}, {1003, {13, 9}}},
         {{1000, 7, 10, 1}, {1002, 11, 12, 2}, {1004, 13, 7, 0}}},
        {"irregular", 0,
         {{1000, {10, 1}}, {1003, {13, 3}}, {1010, {20, 10}}},
         {{1000, 7, 10, 1}, {1002, 7, 7, 0}, {1004, 13, 7, 3}, {1010, 7, 20, 10}}},
    };
    for (const StepCase& c : cases) {
        // Every rate starts at 7, a value no row holds, so a foot that was skipped can be told
        // from one that was written.
        OpenWell(2000, [](RECORD& r) {
            r.drillRateShallowFoot = 7;
            r.drillRateDeepFoot = 7;
            r.drillRateTwoFoot = 7;
        });
        // The header's stop of 1010 lies below the last row of the regular cases, so a record such
        // as 1006 is inside the interval and still must stay as it was.
        const std::string text = MudlogLas(1000, 1010, c.step, {"ROP", "TOTGAS"}, c.rows);
        ASSERT_EQ(Import(text, MapOf({kRopDestination, kTotalGasDestination})), 1) << c.name;
        // The arrays hold floats throughout, so the depth is turned back into a whole number
        // before the record is looked up.
        for (const auto& [depth, odd, own, gas] : c.records) {
            const RECORD r = RecordAt(static_cast<int32_t>(depth));
            EXPECT_EQ(r.drillRateShallowFoot, odd) << c.name << " " << depth;
            EXPECT_EQ(r.drillRateDeepFoot, own) << c.name << " " << depth;
            // The two-foot rate is the mean of both feet, also when only one of them was imported:
            // 13 from the file and a kept 7 give 10 at 1004 in the half-foot case.
            EXPECT_EQ(r.drillRateTwoFoot, (odd + own) * 0.5f) << c.name << " " << depth;
            EXPECT_EQ(r.totalGas, gas) << c.name << " " << depth;
        }
    }
}

TEST_F(MudlogImportTest, IrregularRowsFindTheirRecordFromTheirLeadingDigits)
{
    // A step of 0 makes the depth written in each row decide its record, since the rows cannot be
    // placed by counting.
    const std::string text = MudlogLas(1000, 1020, 0, {"TOTGAS"},
                                       {{1000, {1}}, {1003, {3}}, {1010, {10}}});
    ASSERT_EQ(Import(text, MapOf({kTotalGasDestination})), 1);
    EXPECT_EQ(RecordAt(1000).totalGas, 1);
    // Gaps between irregular rows are not filled: 1002 and 1006 keep their 0 instead of taking a
    // neighbour's value.
    EXPECT_EQ(RecordAt(1002).totalGas, 0);
    EXPECT_EQ(RecordAt(1004).totalGas, 3); // 1003 is raised to the even 1004
    EXPECT_EQ(RecordAt(1006).totalGas, 0);
    EXPECT_EQ(RecordAt(1010).totalGas, 10);
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(MudlogImportTest, AnIrregularRowThatStaysAtTheFirstRecordIsStoredThere)
{
    // The second row's depth rounds to the first record: the pass stays there and goes on.
    const std::string text =
        MudlogLas(1000, 1020, 0, {"TOTGAS"}, {{1000, {1}}, {1000.5, {2}}, {1004, {4}}});
    ASSERT_EQ(Import(text, MapOf({kTotalGasDestination})), 1);
    // Both rows land in this record and the later one wins, so the 1 of the first row is replaced
    // by 2.
    EXPECT_EQ(RecordAt(1000).totalGas, 2);
    EXPECT_EQ(RecordAt(1004).totalGas, 4);
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(MudlogImportTest, RatesInFeetPerHourAndGasesInPercentOrPpmAreConverted)
{
    OpenWell(2000, [](RECORD& r) {
        r.gasTestFactors[0] = r.depth == 1002 ? 0 : 100; // C1's 1% test, untested at 1002
    });
    const std::string text = MudlogLas(1000, 1004, 2, {"ROP", "C1"},
                                       {{1000, {30, 10000}}, {1002, {60, 10000}}, {1004, {30, 1}}});
    // The units come from flags in the header and not from the text, so the callback must set them
    // before the cells are converted. A rate of 30 feet per hour becomes 60 / 30 = 2 minutes per
    // foot.
    ASSERT_EQ(Import(text, MapOf({kRopDestination, kC1Destination}), [](LASHEADER& h) {
        h.ropFeetPerHourFlag = 1;
        h.ppmFlag = 1;
    }), 1);
    // Rows two feet apart: each gives both feet of its record.
    EXPECT_FLOAT_EQ(RecordAt(1000).drillRateDeepFoot, 2);  // 30 ft/hr
    EXPECT_FLOAT_EQ(RecordAt(1002).drillRateDeepFoot, 1); // 60 ft/hr
    EXPECT_FLOAT_EQ(RecordAt(1002).drillRateShallowFoot, 1);
    // 10000 ppm is 1 percent, and 1 times the test factor of 100 gives 100. At 1002 the factor is
    // 0; multiplying by it would wipe out the gas, so 1 is used in its place.
    EXPECT_FLOAT_EQ(RecordAt(1000).c1, 100);
    EXPECT_FLOAT_EQ(RecordAt(1002).c1, 1); // an untested detector counts as 1

    // The well is opened anew so that the 100 stored above cannot be mistaken for a result. In
    // percent a cell of 0.5 comes out as 50.
    OpenWell(2000);
    ASSERT_EQ(Import(MudlogLas(1000, 1002, 2, {"C1"}, {{1000, {0.5}}}), MapOf({kC1Destination}),
                     [](LASHEADER& h) { h.percentFlag = 1; }),
              1);
    EXPECT_FLOAT_EQ(RecordAt(1000).c1, 50);
}

TEST_F(MudlogImportTest, NullOrOutOfRangeCellsLeaveTheirFieldsAndAreReported)
{
    // The starting values differ from 0 and from the cells, so a field that was kept can be told
    // from one that was cleared or overwritten.
    OpenWell(2000, [](RECORD& r) {
        r.drillRateShallowFoot = 3;
        r.drillRateDeepFoot = 3;
        r.drillRateTwoFoot = 3;
        r.totalGas = 44;
        r.co2 = 4;
    });
    // Row 1000: no rate and no gas; row 1002: a CO2 above its 100000 maximum.
    const std::string text = MudlogLas(1000, 1004, 2, {"ROP", "TOTGAS", "CO2"},
                                       {{1000, {-999.25, -999.25, 1}},
                                        {1002, {-999.25, 9, 200000}}});
    ASSERT_EQ(Import(text, MapOf({kRopDestination, kTotalGasDestination, 10})), 1);
    const RECORD r1000 = RecordAt(1000);
    EXPECT_EQ(r1000.drillRateDeepFoot, 3);
    EXPECT_EQ(r1000.drillRateShallowFoot, 3);
    // With no new rate for either foot, the two-foot rate stays as well.
    EXPECT_EQ(r1000.drillRateTwoFoot, 3);
    EXPECT_EQ(r1000.totalGas, 44);
    EXPECT_EQ(r1000.co2, 1);
    EXPECT_EQ(RecordAt(1002).totalGas, 9);
    EXPECT_EQ(RecordAt(1002).co2, 4);
    // The rejected cells are summed up in one box for the whole import. The interval reaches 1004,
    // but the text has no row there, and a missing row adds nothing to the count.
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_EQ(messages.Boxes()[0].caption, "Import");
    // Row 1000's rate and gas, row 1002's rate and its CO2: each cell counted once.
    EXPECT_EQ(messages.Boxes()[0].text.substr(0, 2), "4 ");
}

TEST_F(MudlogImportTest, SurveysAreTakenEvery26FeetWithTheirMeasuredDepth)
{
    // TVD, inclination, azimuth; the row at 1060 holds a TVD below its own depth.
    const std::string text = MudlogLas(
        1000, 1070, 10, {"TVD", "INCL", "AZM"},
        RowsEvery(1000, 1070, 10, [](double d) {
            return std::vector<double>{d == 1060 ? 1065 : d - 5, 3, 120};
        }));
    // The slots follow the order of the text's columns, not their own: the inclination column
    // comes before the azimuth, hence 13 before 12.
    ASSERT_EQ(Import(text, MapOf({kTvdDestination, 13, 12})), 1);
    // A survey is taken at the first row at least 26 feet below the last one taken. From 1000 the
    // rows at 1010 and 1020 are too near and 1030 is taken; from there 1060 is next, and 1070 is
    // too near again.
    for (const int32_t depth : {1010, 1020, 1040, 1050, 1070})
        EXPECT_EQ(RecordAt(depth).surveyTvd, 0) << depth;
    EXPECT_EQ(RecordAt(1000).surveyTvd, 995);
    EXPECT_EQ(Value(RecordAt(1000).surveyMd), 1000);
    EXPECT_EQ(RecordAt(1000).surveyInclination, 3);
    EXPECT_EQ(RecordAt(1000).surveyAzimuth, 120);
    EXPECT_EQ(RecordAt(1030).surveyTvd, 1025);
    EXPECT_EQ(RecordAt(1060).surveyTvd, 1065);
    // The true vertical depth of 1065 exceeds the row's depth of 1060, which no hole can have, so
    // the measured depth is stored as 1066, one foot more than the vertical one.
    EXPECT_EQ(Value(RecordAt(1060).surveyMd), 1066);
    EXPECT_FALSE(peers.importedSurveys.empty());
}

TEST_F(MudlogImportTest, WithoutTheMassSpectrometerCustomDataGoToTheExtendedRecords)
{
    // WOB, "MS THC", "CDATA_1" (no maximum here), "CDATA_23" (+8).
    const std::string text = MudlogLas(1000, 1004, 1, {"WOB", "THC", "CD1", "CD23"},
                                       RowsEvery(1000, 1004, 1, [](double d) {
                                           // The 2000000 lies above the 1000000 maximum that holds
                                           // with the mass spectrometer, so finding it stored
                                           // shows that the limit is not applied here.
                                           return std::vector<double>{d - 990, 5, 2000000, 8};
                                       }));
    ASSERT_EQ(Import(text, MapOf({19, 33, 34, 56})), 1);
    // Extended records go by single feet: the row at 1001 has a record of its own and is not
    // merged into 1002.
    for (const int32_t depth : {1000, 1001, 1004}) {
        const extRecord x = ExtAt(depth);
        EXPECT_EQ(x.depth, static_cast<float>(depth));
        EXPECT_EQ(x.wob, static_cast<float>(depth - 990)) << depth;
        EXPECT_EQ(FloatAt(&x, 80), 2000000) << depth;
        EXPECT_EQ(FloatAt(&x, 8), 8) << depth;
    }
    EXPECT_EQ(ExtAt(1005).wob, 0);
    EXPECT_FALSE(folder.Exists("M.fit"));
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(MudlogImportTest, WithTheMassSpectrometerTheChannelsGoToItsFile)
{
    // The option alone changes the target: slots 33 and 34 are the ones that went to the extended
    // records in the test above.
    installation.massSpectrometer = true;
    peers.fitPath = store.fitPath;
    const std::string text = MudlogLas(1000, 1002, 1, {"THC", "MSC1", "MSH2", "NORMC1"},
                                       RowsEvery(1000, 1002, 1, [](double d) {
                                           return std::vector<double>{d, 2000000, 6, 7};
                                       }));
    ASSERT_EQ(Import(text, MapOf({33, 34, 62, 71})), 1);
    const FITRECORD f = FitAt(1001);
    EXPECT_EQ(f.depth, 1001);
    EXPECT_EQ(Value(f.thc), 1001);
    EXPECT_EQ(Value(f.c1), 0);                   // above the 1000000 maximum of the option
    EXPECT_EQ(Value(f.hydrogen), 6);
    EXPECT_EQ(Value(f.normC1), 7);
    const extRecord x = ExtAt(1001);
    // The same slot filled +80 without the option. The rejected value must not end up there
    // instead.
    EXPECT_EQ(FloatAt(&x, 80), 0);
    EXPECT_EQ(messages.Boxes().size(), 1u); // the three C1 values left out
}

TEST_F(MudlogImportTest, ATextEndingInsideTheIntervalWritesWhatItRead)
{
    // The header promises data down to 1500, but the rows stop at 1010. That is no error: what was
    // read is written, and no box appears.
    const std::string text = MudlogLas(1000, 1500, 2, {"TOTGAS", "SPP"},
                                       RowsEvery(1000, 1010, 2, [](double) {
                                           return std::vector<double>{6, 300};
                                       }));
    ASSERT_EQ(Import(text, MapOf({kTotalGasDestination, 17})), 1);
    EXPECT_EQ(RecordAt(1010).totalGas, 6);
    EXPECT_EQ(RecordAt(1012).totalGas, 0);
    EXPECT_EQ(ExtChannel(ExtAt(1010), ext_channel::kPumpPressure), 300);
    EXPECT_EQ(ExtChannel(ExtAt(1011), ext_channel::kPumpPressure), 0);
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(MudlogImportTest, NoRowInTheIntervalLeavesTheRecordsAsTheyWere)
{
    const std::string before = folder.ReadBytes("M.dvw");
    const std::string text = MudlogLas(100, 200, 2, {"TOTGAS"},
                                       RowsEvery(100, 200, 2, [](double) {
                                           return std::vector<double>{6};
                                       }));
    // The rows end at 200 and the interval starts at 500, so nothing matches. Import still returns
    // 1, so callers cannot take that result as a sign that values were stored.
    EXPECT_EQ(Import(text, MapOf({kTotalGasDestination}),
                     [](LASHEADER& h) { h.startDepth = 500; h.stopDepth = 900; }),
              1);
    // The same message is expected twice. The extra parentheses keep the comma between the strings
    // from splitting the macro's arguments.
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"File Read  Error / File Error ",
                                                    "File Read  Error / File Error "}));
    // Comparing the whole file also catches a change in records or fields that are not read here.
    EXPECT_EQ(folder.ReadBytes("M.dvw"), before);
}

TEST_F(MudlogImportTest, ALineOfBlanksAndARowCutShortShiftNoValues)
{
    // One-foot rows: each record takes two lines, so a counted blank line would shift the rest.
    std::string text = MudlogLas(1060, 1072, 1, {"TOTGAS", "C1"},
                                 RowsEvery(1060, 1072, 1, [](double depth) {
                                     return std::vector<double>{depth - 1000, depth - 900};
                                 }));
    // This must match the row exactly as MudlogLas writes it, with two decimals for the depth and
    // four for the values, because it is searched for as text.
    const std::string row1065 = "1065.00 65.0000 165.0000\r\n";
    // The blanks fall between the rows of 1065 and 1066, the two lines that make up the record of
    // 1066.
    text.insert(text.find(row1065) + row1065.size(), "    \t  \r\n");
    // The file ends inside the row of 1072.
    text.resize(text.find("1072.00 72.0000") + std::string("1072.00 72.0000").size());

    EXPECT_EQ(Import(text, MapOf({kTotalGasDestination, kC1Destination})), 1);
    for (const int32_t depth : {1060, 1064, 1066, 1068, 1070}) {
        EXPECT_EQ(RecordAt(depth).totalGas, static_cast<float>(depth - 1000)) << depth;
        EXPECT_EQ(RecordAt(depth).c1, static_cast<float>(depth - 900)) << depth;
    }
    // The last row still has its full gas value of 72 and lacks only C1, yet neither is stored: a
    // row cut short is dropped as a whole.
    EXPECT_EQ(RecordAt(1072).totalGas, 0);
    EXPECT_EQ(RecordAt(1072).c1, 0);
}

} // namespace
