// The custom LAS export: the curves of the selection file, survey LAS mode, the operators'
// file names, the site profiles' C4, ECD and ratio curves, the group switches over real XRF and
// mass-spectrometer files, per-foot records by the row's own depth, unique mnemonics, the
// refusals, the closing box and viewer, and the copies. Every file is read back by las-js.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "fixtures/LasExportFixture.h"
#include "support/las/LasReadBack.h"
#include "las/catalogue/LASCFG.h"
#include "las/export/LasFileSink.h"
#include "wellfile/records/LithologyText.h"
#include "platform/sys/FileSearch.h"
#include "support/wells/PerFootRecords.h"
#include "support/programs/RecordingOpener.h"
#include "wellfile/records/FITRECORD.h"
#include "wellfile/records/XRFRECORD.h"
#include "wellfile/settings/OperatorKeywords.h"

namespace {

// Gives the tests a short path from a choice of curves to a checked file: Select writes the
// selection, Export writes and reads back the LAS file, and the two lookups pick out what a test
// compares.
class CustomLas : public LasExportFixture {
protected:
    void Select(std::initializer_list<int> switches)
    {
        // The record starts zeroed, so every switch not listed is off. The numbers index the array
        // unchecked.
        LASCFG selection{};
        for (const int s : switches)
            selection.on[static_cast<std::size_t>(s)] = 1;
        temp.WriteRecords<LASCFG>("data/lasCFG.cfg", std::span<const LASCFG>(&selection, 1));
    }

    // Exports in send-file mode (no box, no viewer) and answers the file's reading.
    LasFileParts Export(int32_t from, int32_t to, std::size_t columns,
                        const std::string& name = "w1.las")
    {
        // The name only says where the file is expected; the exporter picks its own. A failed
        // write is recorded and the read-back still runs, so one cause can show as several
        // failures.
        EXPECT_TRUE(las.WriteCustomLas(from, to, 1, 0));
        return CheckLasFile(temp.File("data/mudloglas/" + name), columns);
    }

    // The cells of the row of depth `depth`, column by column.
    static const std::vector<std::string>& Row(const LasFileParts& parts, int32_t depth)
    {
        // Depths are matched as text, so the export must write them as whole numbers, "1060" and
        // not "1060.0".
        for (const auto& row : parts.rows)
            if (row.front() == std::to_string(depth))
                return row;
        // Static, because the function returns a reference and a local vector would be gone by
        // then.
        static const std::vector<std::string> none;
        ADD_FAILURE() << "no row " << depth;
        return none;
    }

    // The line that comes before "~A".
    static std::string LineBeforeData(const LasFileParts& parts)
    {
        // Starts at 1 so that there is always a line before the one tested.
        for (std::size_t i = 1; i < parts.lines.size(); ++i)
            if (parts.lines[i] == "~A")
                return parts.lines[i - 1];
        return "";
    }
};

TEST_F(CustomLas, WithoutASelectionTheFileHoldsTheDepthAloneFromFiftyFeetBelowTheStart)
{
    // No Select here, so the export finds no selection file from this test. It is asked to start
    // at 1000 but begins at 1050, and 1050 to 1060 with both ends makes 11 rows.
    FillWell();
    const LasFileParts parts = Export(kStart, 1060, 1);
    EXPECT_EQ(parts.mnemonics, std::vector<std::string>{"DEPTH"});
    ASSERT_EQ(parts.rows.size(), 11u);
    EXPECT_EQ(parts.rows.front(), std::vector<std::string>{"1050"});
    EXPECT_EQ(parts.rows.back(), std::vector<std::string>{"1060"});
    EXPECT_EQ(LineBeforeData(parts), "# MD     ");
    EXPECT_EQ(parts.lines[0], "~Version");
    EXPECT_EQ(parts.Value("CTRY"), "USA");
    EXPECT_EQ(parts.Value("EKB"), "2510");
    EXPECT_EQ(temp.ReadBytes("data/sendfile/w1.las"), temp.ReadBytes("data/mudloglas/w1.las"));
    EXPECT_FALSE(edits.busyEditing);
}

TEST_F(CustomLas, FeetAreSpeltAsTheWellSectionSpellsThem)
{
    Select({0, 1, 2, 3, 4, 52});
    FillWell();
    const LasFileParts parts = Export(1060, 1062, 6);
    std::vector<std::string> feetUnits;
    for (const std::string& line : parts.lines) {
        const std::size_t dot = line.find('.');
        // Data rows have dots too but no colon, so this leaves only the header and curve lines.
        if (dot == std::string::npos || line.rfind('#', 0) == 0 || line.find(':') == std::string::npos)
            continue;
        const std::string unit = line.substr(dot + 1, line.find(' ', dot) - dot - 1);
        // Both spellings are collected, so a curve line that used the other one would show up in
        // the list and fail the comparison.
        if (unit == "FT" || unit == "ft")
            feetUnits.push_back(line.substr(0, dot) + "." + unit);
    }
    EXPECT_EQ(feetUnits, (std::vector<std::string>{"STRT.FT", "STOP.FT", "STEP.FT", "EKB.FT",
                                                   "DEPTH.FT", "TVD.FT", "VS.FT", "FLARE.FT"}));
}

TEST_F(CustomLas, AWellWithoutAnExtendedFileIsExportedWithoutMakingOne)
{
    Select({0, 5, 46, 65});
    FillWell();
    // Asserted, because with the file still there the checks below would show nothing about a well
    // that lacks one.
    ASSERT_TRUE(sys::DeleteFile(store.dvxPath));
    const LasFileParts parts = Export(1060, 1064, 4);
    EXPECT_EQ(parts.rows.size(), 5u);
    EXPECT_FALSE(temp.Exists("well/w1.dvx"));

    // The standard file reads the same well without making one either.
    las.CreateLasFile(true);
    EXPECT_TRUE(temp.Exists("data/mudloglas/w1.las"));
    EXPECT_FALSE(temp.Exists("well/w1.dvx"));
}

TEST_F(CustomLas, SurveyModeBacksUpTheSurveysWhateverTheSelectionSays)
{
    // Switches 5 and 6 each add an ROP curve in a normal export, as
    // RepeatedMnemonicsGetTheirOwnNames shows. Neither may appear in the survey file.
    Select({0, 5, 6, 39, 46});
    FillWell();
    At(1060).dogLegSeverity = 2.5f;
    WriteWell();
    las.surveyLasMode = true;
    edits.busyEditing = true; // the survey dialog holds the well itself

    // With busyEditing set a normal export beeps and refuses; survey mode must go on, and without
    // a message box.
    EXPECT_TRUE(las.WriteCustomLas(kStart, kCurrent, 0, 0));

    EXPECT_TRUE(boxes.Boxes().empty());
    // In this mode the copy goes to the data folder itself.
    EXPECT_EQ(temp.ReadBytes("data/w1.las"), temp.ReadBytes("data/mudloglas/w1.las"));
    const LasFileParts parts = CheckLasFile(temp.File("data/mudloglas/w1.las"), 6);
    EXPECT_EQ(parts.mnemonics,
              (std::vector<std::string>{"DEPTH", "TVD", "INCL", "AZM", "VS", "DLS"}));
    EXPECT_EQ(Row(parts, 1060),
              (std::vector<std::string>{"1060", "1059.50", "3.00", "120.00", "4.00", "2.50"}));
    // Values stand only on the survey rows. The feet between are NULL in every curve and are not
    // interpolated.
    EXPECT_EQ(Row(parts, 1061), (std::vector<std::string>{"1061", "-999.25", "-999.25",
                                                           "-999.25", "-999.25", "-999.25"}));
    // 1062 is even and so has a record of its own. It is still NULL because no survey was taken
    // there; the next one is at 1070.
    EXPECT_EQ(Row(parts, 1062)[1], "-999.25");
    EXPECT_EQ(Row(parts, 1070)[1], "1068.50");
}

TEST_F(CustomLas, OperatorsNameTheFileAndDropTheTitleLine)
{
    struct Case {
        const char* keyword;
        const char* file;
        const char* api;
        bool titleLine;
    };
    // The first keyword cuts the API number to the part before its first dash, 42, in both the
    // file name and the header. The second puts the bottom depth, 1080, in front of the name,
    // leaves the API number whole and drops the title line.
    const Case cases[] = {
        {"", "w1.las", "42-123-45678", true},
        {"DRILLRATE NAMES", "w1_42mudlog.las", "42", true},
        {"PREFIXED NAMES", "1080_w1_DV.las", "42-123-45678", false},
    };
    SetFixedText(header.apiNumber, "42-123-45678");
    FillWell();
    Select({0, 5});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        sys::RegistryFile registry = sys::RegistryFile::User();
        // Both keys are written on every pass, so a keyword set for the case before does not carry
        // over. "ACME" is only part of the operator text, and that is enough to match.
        for (const char* key : {"DRILLRATE NAMES", "PREFIXED NAMES"})
            (void)registry.SetString(kOperatorKeywordsKey, key, key == std::string(c.keyword) ? "ACME" : "");
        store.operatorText = "ACME OIL";
        const LasFileParts parts = Export(1060, kCurrent, 2, c.file);
        EXPECT_EQ(parts.Value("API"), c.api);
        EXPECT_EQ(LineBeforeData(parts).rfind("# MD", 0) == 0, c.titleLine);
        EXPECT_EQ(temp.ReadBytes(std::string("data/sendfile/") + c.file),
                  temp.ReadBytes(std::string("data/mudloglas/") + c.file));
    }
}

TEST_F(CustomLas, SiteProfilesChooseTheC4EcdAndRatioCurves)
{
    struct Case {
        uint16_t profile;
        std::vector<std::string> mnemonics;
        std::string index83At1050;
    };
    // The same nine switches are used throughout. Profile 110 writes a column for each, profile 2
    // leaves out C4, and profile 23 leaves out ECD and writes ratios in place of C5 and the custom
    // curves.
    const Case cases[] = {
        {23, {"DEPTH", "C4", "KRVR2", "PIX1", "PIX2", "PIX3", "PIX4", "KRVR1"}, "6.00"},
        {110, {"DEPTH", "ECD", "C4", "C5", "CUST", "CUST_2", "CUST_3", "CUST_4", "CUST_5"}, "1.50"},
        {2, {"DEPTH", "ECD", "C5", "CUST", "CUST_2", "CUST_3", "CUST_4", "CUST_5"}, "1.50"},
    };
    Select({0, 80, 81, 82, 83, 84, 85, 86, 87});
    FillWell();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile);
        SiteProfile(c.profile);
        const LasFileParts parts = Export(1050, 1060, c.mnemonics.size());
        EXPECT_EQ(parts.mnemonics, c.mnemonics);
        // C1 / C2 of the record (1500 / 250) under the ratios, else custom data 1.
        const std::size_t column83 = c.profile == 23 ? 3 : c.mnemonics.size() - 5;
        // Switch 83 lands on PIX1, index 3, under profile 23. Elsewhere it is the first of the
        // five CUST columns at the end: 9 - 5 = 4 for profile 110 and 8 - 5 = 3 for profile 2.
        EXPECT_EQ(Row(parts, 1050)[column83], c.index83At1050);
    }
}

TEST_F(CustomLas, GroupSwitchesWriteTheAnalysisCurvesThatHoldDataByTheirOwnFeet)
{
    // Shale and sandstone were logged; anhydrite, though selected, never was.
    Select({0, 10, 14, 17, 90, 91, 93});
    FillWell();
    store.depthFacts.lithologyKindsPresent.set(lithology_kind::kShale);
    store.depthFacts.lithologyKindsPresent.set(lithology_kind::kSandstone);
    // XRF from 1064 on: clays give the foot's number, calcite is never measured.
    installation.xrf = true;
    store.xrfPath = temp.File("well/w1.xrf");
    store.xrfStartDepth = 1064;
    store.xrfEndDepth = kCurrent;
    // Both ends count: 1080 - 1064 + 1 = 17 records. The first belongs to foot 1064 and not to the
    // well's start, so a reader that counted records from 1000 would give the wrong foot.
    std::vector<XRFRECORD> xrf = Feet<XRFRECORD>(1064, kCurrent - 1064 + 1);
    for (XRFRECORD& r : xrf)
        r.totalClays = r.depth - kStart;
    temp.WriteRecords<XRFRECORD>("well/w1.xrf", xrf);
    // Mass-spectrometer THC over the whole well, its C1 never.
    installation.massSpectrometer = true;
    store.fitPath = temp.File("well/w1.fit");
    store.fitStartDepth = kStart;
    store.fitEndDepth = kCurrent;
    std::vector<FITRECORD> fit = Feet<FITRECORD>(kStart, kCurrent - kStart + 1);
    // A tenth of the distance from the start, so that each foot has its own value: 1060 gives 6.00
    // and 1065 gives 6.50.
    for (FITRECORD& r : fit)
        r.thc = (r.depth - kStart) / 10;
    temp.WriteRecords<FITRECORD>("well/w1.fit", fit);
    // The custom tracks and the curves hold what the files hold.
    curveSources.xrf = xrf;
    curveSources.fit = fit;

    // An odd From starts on the foot above it.
    const LasFileParts parts = Export(1061, 1070, 5);
    // Seven switches give five columns, because a selected curve without data gets no column at
    // all.
    EXPECT_EQ(parts.mnemonics,
              (std::vector<std::string>{"DEPTH", "SS", "SHALE", "TCLAYS_XRF", "MS_THC"}));
    EXPECT_EQ(Row(parts, 1060), (std::vector<std::string>{"1060", "40", "60", "-999.25", "6.00"}));
    // The last foot before the XRF begins is NULL, and the next row already has the value of the
    // first XRF record.
    EXPECT_EQ(Row(parts, 1063)[3], "-999.25");
    EXPECT_EQ(Row(parts, 1064)[3], "64.00");
    // An odd foot has its own value here, not that of the two-foot record above it.
    EXPECT_EQ(Row(parts, 1065)[3], "65.00");
    EXPECT_EQ(Row(parts, 1065)[4], "6.50");
    EXPECT_EQ(parts.rows.back().front(), "1070");
}

TEST_F(CustomLas, RepeatedMnemonicsGetTheirOwnNames)
{
    Select({0, 5, 6, 83, 84});
    FillWell();
    const LasFileParts parts = Export(1050, 1060, 5);
    // The first of a repeated name keeps it and later ones are numbered from 2, separately for
    // each name.
    EXPECT_EQ(parts.mnemonics,
              (std::vector<std::string>{"DEPTH", "ROP", "ROP_2", "CUST", "CUST_2"}));
}

TEST_F(CustomLas, RatesOfTenAndFiveFeetFallOnTheirRows)
{
    Select({0, 5, 7, 8});
    FillWell();
    // Records are counted from the first exported one: from 1052, depth 1060 is only the fifth, so
    // its 10-ft rate is still NULL although 1060 is a multiple of 10.
    const LasFileParts parts = Export(1052, 1080, 4);
    // The 10-ft rate on the record rows at multiples of 10, the 5-ft one on the rows at
    // multiples of 5, NULL elsewhere; none before the sixth record.
    EXPECT_EQ(Row(parts, 1060)[2], "-999.25");
    EXPECT_EQ(Row(parts, 1070)[2], "4.15");
    EXPECT_EQ(Row(parts, 1070)[3], "4.31");
    // 1075 is a multiple of 5 but not of 10, and being odd it lies between two record rows; the
    // 5-ft rate must still appear there.
    EXPECT_NE(Row(parts, 1075)[3], "-999.25");
    EXPECT_EQ(Row(parts, 1075)[2], "-999.25");
    EXPECT_EQ(Row(parts, 1071)[3], "-999.25");
    // 1072 is a record row but not a multiple of 5, so having a record is not enough to get a
    // rate.
    EXPECT_EQ(Row(parts, 1072)[3], "-999.25");
}

TEST_F(CustomLas, AHeldWellBeepsAndWritesNothing)
{
    FillWell();
    edits.busyEditing = true;
    EXPECT_FALSE(las.WriteCustomLas(1050, 1060, 1, 0));
    // The first flag is cleared before the second is set, so each is shown to refuse by itself,
    // with one beep apiece.
    edits.busyEditing = false;
    edits.editorOpen = true;
    EXPECT_FALSE(las.WriteCustomLas(1050, 1060, 1, 0));
    EXPECT_EQ(boxes.Beeps(), 2);
    EXPECT_FALSE(sys::Exists(temp.File("data/mudloglas/w1.las")));
}

TEST_F(CustomLas, AFileThatCannotBeWrittenIsReportedAndAnswered)
{
    FillWell();
    // An ordinary file takes the place of the data folder, so no folder can be made beneath it and
    // the export fails when it creates its temporary file.
    temp.WriteBytes("data/blocked", "a file where the LAS folder should be");
    store.dataFolder = temp.File("data/blocked/");
    las.surveyLasMode = true;
    EXPECT_FALSE(las.WriteCustomLas(kStart, kCurrent, 0, 0));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    // Position 0 means that the box must begin with this text; the detail with the path follows on
    // a new line.
    EXPECT_EQ(boxes.Boxes()[0].text.find(las_export::kLasCreateFailed), 0u);
    EXPECT_NE(boxes.Boxes()[0].text.find("\ncannot create a temporary file for " +
                                         temp.File("data/blocked/mudloglas/")),
              std::string::npos)
        << boxes.Boxes()[0].text;
    EXPECT_EQ(boxes.Boxes()[0].caption, "ERROR");
    // A failure has to release the well too, or every later normal export would be refused as
    // busy.
    EXPECT_FALSE(edits.busyEditing);
    // The custom-track state the export held is given back.
    EXPECT_EQ(curveSources.holds, 0);
}

TEST_F(CustomLas, TheMenuExportShowsTheFileAndCopiesNothing)
{
    // Stands in for the text viewer and records what it was asked to open, so it has to be set up
    // before the export runs.
    const RecordingOpener opener(temp);
    ASSERT_TRUE(opener.Configure());
    FillWell();
    // This setting makes the menu command write the custom file and not the standard one.
    store.wellSettings.customLas = 1;
    (void)ExportMenu("1060", "1071");

    const std::string path = temp.File("data/mudloglas/w1.las");
    EXPECT_EQ(opener.Arguments(), std::vector<std::string>{path});
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].caption, "Create Las File");
    EXPECT_EQ(boxes.Boxes()[0].text,
              "Created " + path + "  from  1060 to  1071 \n  File may be viewed from any text editor");
    // No curves were selected, so depth is the only column. 1060 to 1071 with both ends is 12
    // rows, and the odd end depth is kept as typed.
    EXPECT_EQ(CheckLasFile(path, 1).rows.size(), 12u);
    EXPECT_FALSE(sys::Exists(temp.File("data/sendfile/w1.las")));
    EXPECT_FALSE(sys::Exists(temp.File("data/w1.las")));
}

} // namespace
