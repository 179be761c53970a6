/*
 * Sets up a small well in a temporary folder, with a window pointed at it, for tests that export
 * LAS files. The constructor makes the folders and fills the records and the header in memory
 * only. A test changes them through At, Foot or the header, then calls WriteWell to put them on
 * disk, and only then exports. ExportMenu goes through the range dialog as a user would and hands
 * back the bytes of the file in "mudloglas/".
 */
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/LogWindow.h"
#include "platform/sys/Folders.h"
#include "platform/sys/FileOps.h"
#include "platform/ui/dialogs/Dialog.h"
#include "support/TempWellFolder.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "support/hosts/ui/ScriptedMessageHost.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/RECORD.h"
#include "wellfile/records/extRecord.h"
#include "wellfile/settings/WELLHEADER.h"

// A window alone on the well "w1" of 1000 to 1080 ft in "well/", its data folder "data/" with
// "mudloglas/" and "sendfile/", and a header; dialogs and message boxes are scripted.
class LasExportFixture : public ::testing::Test {
protected:
    static constexpr int32_t kStart = 1000;
    static constexpr int32_t kCurrent = 1080;

    LasExportFixture() : window(ui::MessageQueue::Delivery::Manual)
    {
        // User settings go to this fixture's own temporary folder, so a test neither reads nor
        // changes those of the account it runs under.
        sys::OverrideFolder(sys::Folder::UserConfig, config.Path());
        (void)sys::CreateFolders(temp.File("well"));
        (void)sys::CreateFolders(temp.File("data/mudloglas"));
        (void)sys::CreateFolders(temp.File("data/sendfile"));
        // Both folder paths end in a slash, since file and subfolder names are appended to them
        // directly.
        window.wellFolder = temp.File("well/");
        window.dataFolder = temp.File("data/");
        window.wellBaseName = "w1";
        window.dvwPath = temp.File("well/w1.dvw");
        window.dvxPath = temp.File("well/w1.dvx");
        window.startDepth = kStart;
        window.currentDepth = kCurrent;
        window.extStartDepth = kStart;
        window.extEndDepth = kCurrent;
        window.wellFileOpen = true;
        window.siteProfile = 1;
        window.installationCompanyName = "Drevano Logging";
        // One record for every second foot, both ends included: 1000, 1002 and so on to 1080 make
        // 41 records.
        for (int32_t d = kStart; d <= kCurrent; d += 2) {
            RECORD r{};
            r.depth = d;
            records.push_back(r);
        }
        // One extended record a foot, but the last foot is left out: 1000 to 1079 make 80 records.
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
    // A destructor's body runs before the members are destroyed, so the setting stops naming the
    // path of config while config still exists.
    ~LasExportFixture() override { sys::OverrideFolder(sys::Folder::UserConfig, ""); }

    // An odd depth gives the record of the foot above it: 1061 gives index 30, the record of 1060.
    // The depth is not checked and must lie from 1000 to 1080.
    RECORD& At(int32_t depth) { return records[static_cast<std::size_t>((depth - kStart) / 2)]; }
    // Valid from 1000 to 1079 only; there is no extended record for 1080.
    extRecord& Foot(int32_t depth) { return ext[static_cast<std::size_t>(depth - kStart)]; }

    // Writes the well's files as they stand.
    void WriteWell(bool withHeader = true)
    {
        // The files are a snapshot, so a record changed after this call needs another call.
        // Without the header, w1.hdr is just not written; one from an earlier call is not removed.
        temp.WriteRecords<RECORD>("well/w1.dvw", records);
        temp.WriteRecords<extRecord>("well/w1.dvx", ext);
        if (withHeader)
            temp.WriteRecords<WELLHEADER>("well/w1.hdr", std::span<const WELLHEADER>(&header, 1));
    }

    // Runs the menu command with the interval typed into the range dialog.
    std::string ExportMenu(const std::string& from, const std::string& to, bool ppm = false)
    {
        // The script must be queued before the command runs, because the dialog opens inside
        // CreateLasFile. It holds copies of the texts, so it does not depend on the caller's
        // strings.
        dialogs.Script([=](ui::Dialog& d) {
            d.SetText(101, from);
            d.SetText(102, to);
            d.Check(110, ppm);
            d.Press(ui::IDOK);
        });
        window.CreateLasFile(false);
        return temp.ReadBytes("data/mudloglas/w1.las");
    }

    // Members are built in this order and destroyed in reverse, so the folders and both scripted
    // hosts exist before the window and outlive it.
    TempWellFolder temp;
    TempWellFolder config;
    ui::ScriptedMessageHost boxes;
    ui::ScriptedDialogHost dialogs;
    LogWindow window;
    std::vector<RECORD> records;
    std::vector<extRecord> ext;
    WELLHEADER header{};
};
