#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "las/LasHost.h"
#include "platform/sys/FileOps.h"
#include "platform/ui/StandardIds.h"
#include "platform/ui/dialogs/Dialog.h"
#include "support/files/TempWellFolder.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "wellfile/records/ExtChannels.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/RECORD.h"
#include "wellfile/records/extRecord.h"
#include "wellfile/WellStore.h"
#include "wellfile/settings/WELLHEADER.h"

// The well "w1" of 1000 to 1080 ft that the LAS export tests write out: its depth and extended
// records (empty but for their depths until filled) and its header.
struct LasExportWell {
    static constexpr int32_t kStart = 1000;
    static constexpr int32_t kCurrent = 1080;

    LasExportWell()
    {
        for (int32_t d = kStart; d <= kCurrent; d += 2) {
            RECORD r{};
            r.depth = d;
            records.push_back(r);
        }
        for (int32_t d = kStart; d < kCurrent; ++d) {
            extRecord x{};
            x.depth = static_cast<float>(d);
            ext.push_back(x);
        }
        SetFixedText(header.company, "Acme Oil");
        SetFixedText(header.wellName, "Test #1");
        SetFixedText(header.field, "Wildcat");
        SetFixedText(header.county, "Kern");
        SetFixedText(header.state, "Texas");
        SetFixedText(header.location, "Sec 1");
        SetFixedText(header.location2, "T2N R3W");
        SetFixedText(header.startDate, "3-4-25");
        SetFixedText(header.kellyBushing, "2510'");
        SetFixedText(header.apiNumber, "42-001-00001");
    }

    RECORD& At(int32_t depth) { return records[static_cast<std::size_t>((depth - kStart) / 2)]; }
    extRecord& Foot(int32_t depth) { return ext[static_cast<std::size_t>(depth - kStart)]; }

    // The store opens the well in "well/" of the folder, its data folder "data/" with
    // "mudloglas/" and "sendfile/".
    static void Open(WellStore& store, const TempWellFolder& temp)
    {
        for (const char* folder : {"well", "data/mudloglas", "data/sendfile"})
            (void)sys::CreateFolders(temp.File(folder));
        store.wellFolder = temp.File("well/");
        store.dataFolder = temp.File("data/");
        store.wellBaseName = "w1";
        store.dvwPath = temp.File("well/w1.dvw");
        store.dvxPath = temp.File("well/w1.dvx");
        store.startDepth = kStart;
        store.currentDepth = kCurrent;
        store.extStartDepth = kStart;
        store.extEndDepth = kCurrent;
        store.wellFileOpen = true;
    }

    // Writes the well's files as they stand into "well/" of the folder.
    void Write(TempWellFolder& temp, bool withHeader = true) const
    {
        temp.WriteRecords<RECORD>("well/w1.dvw", records);
        temp.WriteRecords<extRecord>("well/w1.dvx", ext);
        if (withHeader)
            temp.WriteRecords<WELLHEADER>("well/w1.hdr", std::span<const WELLHEADER>(&header, 1));
    }

    // Gas, rates, lithology, shows, mud and drilling values on every record; surveys at 1060
    // and 1070; events at 1056 (connection) and 1070 (trip).
    void Fill()
    {
        for (RECORD& r : records) {
            const float d = static_cast<float>(r.depth - kStart);
            r.drillRateShallowFoot = 2 + d / 40;
            r.drillRateDeepFoot = 3 + d / 40;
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
    }

    std::vector<RECORD> records;
    std::vector<extRecord> ext;
    WELLHEADER header{};
};

// Runs the menu export with the interval typed into the range dialog and answers the file the
// export wrote into the data folder's "mudloglas/".
inline std::string ExportLasFromMenu(ui::ScriptedDialogHost& dialogs, LasHost& las,
                                     const TempWellFolder& temp, const std::string& from,
                                     const std::string& to, bool ppm = false)
{
    dialogs.Script([=](ui::Dialog& d) {
        d.SetText(101, from);
        d.SetText(102, to);
        d.Check(110, ppm);
        d.Press(ui::IDOK);
    });
    las.CreateLasFile(false);
    return temp.ReadBytes("data/mudloglas/w1.las");
}
