// The standard LAS export command: golden files of three small wells, every file read back by
// an independent reader, the rows an interval gives, the refused interval, the missing header,
// the PPM box and its setting, the send file's copies, the closing box and the viewer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "fixtures/LasExportFixture.h"
#include "support/las/LasReadBack.h"
#include "las/export/LasFileSink.h"
#include "support/files/RefusedWrites.h"
#include "dialogs/RangeDlg.h"
#include "platform/sys/FileWrite.h"
#include "support/programs/RecordingOpener.h"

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

using StandardLas = LasExportFixture;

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
        store.prefixedNamesPreset = c.prefixed;
        store.wellSettings.interpolateTvdInLas = c.interpolate ? 1 : 0;
        store.depthFacts.lastMudWeightOut = 0;
        store.wellSettings.lasGasPpmInSendFile = 0;
        las.CreateLasFile(true);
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
    EXPECT_FALSE(edits.busyEditing);
}

TEST_F(StandardLas, WithoutAHeaderOnlyTheFixedWellValuesAreFilled)
{
    FillWell();
    (void)sys::DeleteFile(temp.File("well/w1.hdr"));
    las.CreateLasFile(true);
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

TEST_F(StandardLas, ThePpmBoxStartsCheckedForTheOperatorsNamesOrPercentGasAndIsKept)
{
    struct Case {
        bool prefixed;
        bool percent;
        bool checked;
    };
    const Case cases[] = {
        {false, false, false},
        {true, false, true},
        {false, true, true},
    };
    FillWell();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.prefixed ? "prefixed " : "") + (c.percent ? "percent" : ""));
        store.prefixedNamesPreset = c.prefixed;
        store.wellSettings.chromatographPercent = c.percent ? 1 : 0;
        store.wellSettings.lasGasPpmInSendFile = 0;
        bool checked = !c.checked;
        dialogs.Script([&](ui::Dialog& d) {
            checked = d.IsChecked(RangeDlg::kPpmCheck);
            d.Press(ui::IDOK);
        });
        las.CreateLasFile(false);
        EXPECT_EQ(checked, c.checked);
        EXPECT_EQ(store.wellSettings.lasGasPpmInSendFile, c.checked ? 1 : 0);
    }

    // The box as the user left it is what the next send file uses.
    store.prefixedNamesPreset = false;
    store.wellSettings.chromatographPercent = 0;
    (void)ExportMenu("1050", "1080", true);
    las.CreateLasFile(true);
    EXPECT_NE(temp.ReadBytes("data/sendfile/w1.las").find("C1.PPM"), std::string::npos);
}

TEST_F(StandardLas, TheViewerGetsThePathAsOneArgumentAndTheUserTheClosingBox)
{
    // A data folder with a blank in its name, and an opener that tells what it was given.
    store.dataFolder = temp.File("mud logs/");
    ASSERT_TRUE(sys::CreateFolders(temp.File("mud logs/mudloglas")));
    const RecordingOpener opener(temp);
    ASSERT_TRUE(opener.Configure());
    FillWell();

    (void)ExportMenu("1060", "1071");

    const std::string path = temp.File("mud logs/mudloglas/w1.las");
    EXPECT_EQ(opener.Arguments(), std::vector<std::string>{path});
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].caption, "Create Las File");
    EXPECT_EQ(boxes.Boxes()[0].text,
              "Created " + path + "  from  1060 to  1071 \n  File may be viewed from any text editor");
    EXPECT_EQ(CheckLasFile(path).rows.size(), 12u);
    EXPECT_FALSE(edits.busyEditing);
}

// The closing box tells the depths of the file's first and last rows, whatever depth was typed:
// an odd From starts with the foot above it, the first of its record.
TEST_F(StandardLas, TheClosingBoxNamesTheRowsTheFileHolds)
{
    struct Case {
        const char* from;
        const char* to;
        const char* rows;
    };
    const Case cases[] = {
        {"1061", "1071", "from  1060 to  1071"},
        {"1060", "1070", "from  1060 to  1070"},
        {"1051", "1051", "from  1050 to  1051"},
    };
    FillWell();
    for (const bool custom : {false, true}) {
        store.wellSettings.customLas = custom ? 1 : 0;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(custom ? "custom " : "standard ") + c.from + ".." + c.to);
            boxes.Clear();
            (void)ExportMenu(c.from, c.to);
            const std::string path = temp.File("data/mudloglas/w1.las");
            ASSERT_EQ(boxes.Boxes().size(), 1u);
            EXPECT_EQ(boxes.Boxes()[0].text, "Created " + path + "  " + c.rows +
                                                 " \n  File may be viewed from any text editor");
            const LasFileParts parts = CheckLasFile(path, custom ? 1 : 81);
            EXPECT_EQ("from  " + parts.rows.front()[0] + " to  " + parts.rows.back()[0], c.rows);
        }
    }
}

// The folder made immutable: the specified words, then which file and why on a line of their own.
TEST_F(StandardLas, AFileThatCannotBeWrittenIsNamedWithTheReason)
{
    FillWell();
    const std::optional<std::string> outcome =
        RunWithWritesRefused(temp.File("data/mudloglas"), 100, [&] {
            (void)ExportMenu("1060", "1071");
            return boxes.Boxes().empty() ? std::string() : boxes.Boxes().back().text;
        });
    ASSERT_TRUE(outcome);
    EXPECT_EQ(*outcome, std::string(las_export::kLasCreateFailed) + "cannot write " +
                            temp.File("data/mudloglas/w1.las") + ": File too large");
    EXPECT_FALSE(temp.Exists("data/mudloglas/w1.las"));
    // The custom-track state the export held is given back.
    EXPECT_EQ(curveSources.holds, 0);
}
