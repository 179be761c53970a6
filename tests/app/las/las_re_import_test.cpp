// A well's own standard LAS file imported back into it, every column that a mud-log destination
// takes paired with that destination, leaves every field of every depth and extended record as
// the well held it: each value the file gives at its precision is the well's own.
#include <gtest/gtest.h>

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

// Runs the export command over from..to and answers the file it wrote.
std::string ExportStandardLas(ui::ScriptedDialogHost& dialogs, LasHost& las, int32_t from,
                              int32_t to)
{
    dialogs.Script([=](ui::Dialog& d) {
        d.SetText(101, FormatText("%d", from));
        d.SetText(102, FormatText("%d", to));
        d.Check(110, false);
        d.Press(ui::IDOK);
    });
    las.CreateLasFile(false);
    const WellStore& well = las.Store();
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

// The fields of two versions of a record file that differ, one line each: the record's first
// four bytes (its depth), the field's offset and both values as floats.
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
            float was = 0, now = 0, depth = 0;
            int32_t wholeDepth = 0;
            std::memcpy(&was, before.data() + at + field, 4);
            std::memcpy(&now, after.data() + at + field, 4);
            std::memcpy(&depth, before.data() + at, 4);
            std::memcpy(&wholeDepth, before.data() + at, 4);
            changed.push_back(FormatText("record at %d/%.1f +%zu: %.9g became %.9g", wholeDepth,
                                         depth, offset, was, now));
            offset = field + 3;
        }
    }
    return changed;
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
    const std::string path =
        ExportStandardLas(dialogs, window->las, window->startDepth, window->currentDepth);
    const std::optional<std::string> depthBefore = sys::ReadWholeFile(window->dvwPath);
    const std::optional<std::string> extBefore = sys::ReadWholeFile(window->dvxPath);
    ASSERT_TRUE(depthBefore && extBefore);

    ImportEveryColumn(window->las, path);

    const std::vector<std::string> depth =
        ChangedFields<RECORD>(*depthBefore, sys::ReadWholeFile(window->dvwPath).value_or(""));
    EXPECT_TRUE(depth.empty()) << depth.size() << " fields changed:\n" << Listed(depth);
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
    const std::string path = ExportStandardLas(dialogs, window.las, kStart, kCurrent);
    const std::string depthBefore = temp.ReadBytes("well/w1.dvw");
    const std::string extBefore = temp.ReadBytes("well/w1.dvx");

    ImportEveryColumn(window.las, path);

    const std::vector<std::string> depth =
        ChangedFields<RECORD>(depthBefore, temp.ReadBytes("well/w1.dvw"));
    EXPECT_TRUE(depth.empty()) << depth.size() << " fields changed:\n" << Listed(depth);
    const std::vector<std::string> ext =
        ChangedFields<extRecord>(extBefore, temp.ReadBytes("well/w1.dvx"));
    EXPECT_TRUE(ext.empty()) << ext.size() << " fields changed:\n" << Listed(ext);
}

} // namespace
