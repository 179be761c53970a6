// A well's own standard LAS file imported back into it, every column that a mud-log destination
// takes paired with that destination, leaves every field of every depth and extended record as
// the well held it: each value the file gives at its precision is the well's own. The one value
// changed after the export is the one the import takes back.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/LogWindow.h"
#include "app/las/LasExportWindowFixture.h"
#include "las/import/IMPORTCFG.h"
#include "las/import/MudlogImport.h"
#include "las/reading/LASHEADER.h"
#include "las/reading/LasReading.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileWrite.h"
#include "platform/ui/StandardIds.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "support/window/WellOpeningFixture.h"
#include "wellfile/records/ExtChannels.h"
#include "wellfile/records/FormatText.h"

namespace {

struct ColumnSlot {
    int32_t column;
    int32_t slot;
};

// Every column of the standard file with the mud-log destination it was written from.
constexpr ColumnSlot kStandardColumnSlots[] = {
    {6, kRopSlot}, {47, 2}, {40, 3}, {41, 4}, {42, 5}, {43, 6}, {44, 7}, {45, 8}, {46, 9},
    {48, 10}, {2, kTvdSlot}, {4, 12}, {3, 13}, {5, 14}, {77, 15}, {78, 16}, {69, 19},
    {68, 21}, {73, 23}, {57, 24}, {79, 26}, {80, 27}, {81, 28}, {74, 29},
};

// The export starts this far below the well's start.
constexpr int32_t kFirstExportedFeet = 50;

// Runs the export command over the whole well it can export and answers the file it wrote.
std::string ExportStandardLas(ui::ScriptedDialogHost& dialogs, LasHost& las)
{
    const int32_t from = las.Store().startDepth + kFirstExportedFeet;
    const int32_t to = las.Store().currentDepth;
    dialogs.Script([=](ui::Dialog& d) {
        d.SetText(101, FormatText("%d", from));
        d.SetText(102, FormatText("%d", to));
        d.Check(110, false);
        d.Press(ui::IDOK);
    });
    las.CreateLasFile(false);
    const WellStore& well = las.Store();
    EXPECT_EQ(dialogs.StepsLeft(), 0u);
    return well.dataFolder + "mudloglas/" + well.wellBaseName + ".las";
}

void ImportEveryColumn(LasHost& las, const std::string& path)
{
    LASHEADER header;
    float bitSize = 0;
    ASSERT_EQ(ReadLasHeader(header, path, bitSize), 1);
    IMPORTMAP map;
    for (const ColumnSlot& pair : kStandardColumnSlots)
        map.columns[static_cast<std::size_t>(pair.slot)] = pair.column;
    ASSERT_EQ(las.ImportLasToDepthRecords(path, header, map), 1);
}

// The fields of two versions of a record file that differ, one line each: the record's index,
// the offset of the four bytes (on the record's grid of four) where it first differs, and those
// bytes as a float before and after.
template <class Record>
std::vector<std::string> ChangedFields(const std::string& before, const std::string& after)
{
    std::vector<std::string> changed;
    if (before.size() != after.size()) {
        changed.push_back(FormatText("%zu bytes became %zu", before.size(), after.size()));
        return changed;
    }
    for (std::size_t at = 0; at + sizeof(Record) <= before.size(); at += sizeof(Record)) {
        for (std::size_t offset = 0; offset < sizeof(Record); ++offset) {
            if (before[at + offset] == after[at + offset])
                continue;
            // The field is the float the first differing byte falls in, on the record's grid.
            const std::size_t field = offset - offset % 4 + 4 <= sizeof(Record)
                                          ? offset - offset % 4
                                          : sizeof(Record) - 4;
            float was = 0, now = 0;
            std::memcpy(&was, before.data() + at + field, 4);
            std::memcpy(&now, after.data() + at + field, 4);
            changed.push_back(FormatText("record %zu +%zu: %.9g became %.9g", at / sizeof(Record),
                                         field, was, now));
            offset = field + 3;
        }
    }
    return changed;
}

// The well's C1 at the record of `depth` made different from what the file gives there, so that
// the import has one value to take. Answers the change it must make back, as ChangedFields
// lists it against the file before.
std::string ChangeC1(const std::string& path, const std::string& before, int32_t depth)
{
    std::string bytes = before;
    for (std::size_t at = 0; at + sizeof(RECORD) <= bytes.size(); at += sizeof(RECORD)) {
        RECORD record;
        std::memcpy(&record, bytes.data() + at, sizeof record);
        if (record.depth != depth)
            continue;
        const float was = record.c1;
        record.c1 = was + 1000;
        std::memcpy(bytes.data() + at, &record, sizeof record);
        EXPECT_TRUE(sys::ReplaceFile(path, bytes));
        const float back = std::stof(FormatText("%.2f", static_cast<double>(was)));
        return FormatText("record %zu +%zu: %.9g became %.9g", at / sizeof(RECORD),
                          offsetof(RECORD, c1), was, back);
    }
    ADD_FAILURE() << "no record at " << depth;
    return {};
}

std::string Listed(const std::vector<std::string>& lines)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size() && i < 20; ++i)
        text += lines[i] + "\n";
    return text;
}

class DemoWellReImport : public WellOpeningFixture {
protected:
    void SetUp() override
    {
        for (const sys::FoundFile& file : sys::FindFiles(DREVANO_DEMO_WELL "/DEMO.*"))
            ASSERT_TRUE(
                sys::CopyFile(DREVANO_DEMO_WELL "/" + file.name, WellPath(file.name), true));
        window = OpenWindow();
        window->OpenWell(WellPath("DEMO.dvw"));
        ASSERT_TRUE(window->wellFileOpen);
    }

    ui::ScriptedDialogHost dialogs;
    std::unique_ptr<LogWindow> window;
};

TEST_F(DemoWellReImport, KeepsEveryFieldOfEveryRecord)
{
    const std::string path = ExportStandardLas(dialogs, window->las);
    const std::optional<std::string> depthBefore = sys::ReadWholeFile(window->dvwPath);
    const std::optional<std::string> extBefore = sys::ReadWholeFile(window->dvxPath);
    ASSERT_TRUE(depthBefore && extBefore);

    const std::string changed = ChangeC1(window->dvwPath, *depthBefore, 1202);

    ImportEveryColumn(window->las, path);

    const std::vector<std::string> depth =
        ChangedFields<RECORD>(*depthBefore, sys::ReadWholeFile(window->dvwPath).value_or(""));
    EXPECT_EQ(depth, std::vector<std::string>{changed}) << Listed(depth);
    const std::vector<std::string> ext =
        ChangedFields<extRecord>(*extBefore, sys::ReadWholeFile(window->dvxPath).value_or(""));
    EXPECT_TRUE(ext.empty()) << ext.size() << " fields changed:\n" << Listed(ext);
}

// A well whose values the file writes only to its precision: rates whose two feet and two-foot
// mean all differ, gases and surveys in finer fractions, labelled (negative) gases, drilling
// values with fractions that the file's whole-number columns cut off.
class DistinctWellReImport : public LasExportWindowFixture {
protected:
    DistinctWellReImport()
    {
        // The total gas column is the measured total, as the demo well logs it.
        window.hotWireTotal = true;
        well.Fill();
        for (RECORD& r : records) {
            const float d = static_cast<float>(r.depth - kStart);
            r.drillRateShallowFoot = 2 + d / 7;
            r.drillRateDeepFoot = 3 + d / 9;
            r.drillRateTwoFoot = 2.4f + d / 8;
            r.totalGas = 40.8f + d * 1.37f;
            r.c1 = 7281.8804f + d * 3.3333f;
            r.c2 = -(200.125f + d);         // labelled, and a half-way case at two decimals
            r.c3 = 100.0049f;
            r.ic4 = 20.375f;
            r.ic5 = 5.0051f;
            r.nc5 = 0.994f;
            r.co2 = 0.555f;
            r.customData1 = 1.55f + d / 3;
            r.customData2 = 2.25f;
            r.customData3 = -3.45f;
            r.customData4 = 4.05f;
            r.customData5 = 5.95f;
        }
        for (const int32_t depth : {1060, 1070}) {
            At(depth).surveyTvd = static_cast<float>(depth) - 0.6789f;
            At(depth).surveyMd = static_cast<float>(depth);
            At(depth).surveyAzimuth = 120.1234f;
            At(depth).surveyInclination = 3.0051f;
            At(depth).verticalSection = -4.4444f;
        }
        for (extRecord& x : ext) {
            x.wob = 20.7f;
            SetExtChannel(x, ext_channel::kRotarySpeed, 60.9f);
            SetExtChannel(x, ext_channel::kCasingPressure, 150.9f);
            SetExtChannel(x, ext_channel::kSpecificEnergy, 12.3456f);
            // The file writes the flow as a whole number: the well's is one.
            SetExtChannel(x, ext_channel::kFlow, 55);
        }
        WriteWell();
    }
};

TEST_F(DistinctWellReImport, KeepsEveryFieldOfEveryRecord)
{
    const std::string path = ExportStandardLas(dialogs, window.las);
    const std::string depthBefore = temp.ReadBytes("well/w1.dvw");
    const std::string extBefore = temp.ReadBytes("well/w1.dvx");

    const std::string changed = ChangeC1(temp.File("well/w1.dvw"), depthBefore, 1064);

    ImportEveryColumn(window.las, path);

    const std::vector<std::string> depth =
        ChangedFields<RECORD>(depthBefore, temp.ReadBytes("well/w1.dvw"));
    EXPECT_EQ(depth, std::vector<std::string>{changed}) << Listed(depth);
    const std::vector<std::string> ext =
        ChangedFields<extRecord>(extBefore, temp.ReadBytes("well/w1.dvx"));
    EXPECT_TRUE(ext.empty()) << ext.size() << " fields changed:\n" << Listed(ext);
}

} // namespace
