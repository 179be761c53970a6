#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/TimerIds.h"
#include "DrillingWellFiles.h"
#include "acquisition/Acquisition.h"
#include "common/OneOf.h"
#include "drilling/Driller.h"
#include "drilling/clock/LogTime.h"
#include "drilling/lag/STROKES.h"
#include "drilling/mode/DrillingServices.h"
#include "gasmon/AutoGas.h"
#include "platform/sys/Clock.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileWrite.h"
#include "support/files/WellSettingsFile.h"
#include "platform/sys/Folders.h"
#include "support/acquisition/AcquisitionRig.h"
#include "support/files/TempWellFolder.h"
#include "support/hosts/ui/ScriptedMessageHost.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/RECORD.h"
#include "wellfile/records/extRecord.h"
#include "wellfile/settings/WELLSETTINGS.h"
#include "wits/Wits.h"
#include "wits/custom/CUSTWITS.h"

// Records what drilling mode asks of the links and the transfer functions; the links it starts
// are made as empty objects on acquisition, so the mode's stop has something to close.
class RigDrillingServices : public DrillingServices {
public:
    std::vector<std::string> calls;
    bool backupSucceeds = true;
    int32_t liveUpdateStepFt = 0;
    bool sendsPackages = false;

    void StartGasMonitor(Acquisition& acq) override
    {
        calls.push_back("gas monitor");
        acq.gasMonitor = std::make_unique<AutoGas>(acq, acq.installation.GasSystemInUse());
    }
    void StartWitsLink(Acquisition& acq) override
    {
        calls.push_back("wits");
        acq.witsLink = std::make_unique<Wits>(acq);
    }
    void StartCustomWits(Acquisition& acq) override
    {
        calls.push_back("custom");
        acq.customWits = std::make_unique<CUSTWITS>(acq);
    }
    int AutoBackup(Acquisition& acq, std::string_view reason) override
    {
        calls.push_back(
            FormatText("backup %s %d", std::string(reason).c_str(), acq.Store().currentDepth));
        return backupSucceeds ? 1 : 0;
    }
    void BuildUpdatePackage(Acquisition& acq) override
    {
        calls.push_back(FormatText("package %d", acq.Store().currentDepth));
    }
    void CopyToLiveUpdateFolder(Acquisition& acq, std::string_view extension) override
    {
        calls.push_back(FormatText("mirror %s %d", std::string(extension).c_str(),
                                   acq.Store().currentDepth));
    }
    int32_t LiveUpdateStepFt() const override { return liveUpdateStepFt; }
    bool SendsPackagesWhileDrilling() const override { return sendsPackages; }
    void HandToMail(std::string_view text) override
    {
        calls.push_back("mail " + std::string(text));
    }
};

// The machine's folders in a temporary folder while a test lives: the registry file ("config")
// and the program folder ("program"), which is the data folder, as no other is registered.
struct RigMachineFolders {
    explicit RigMachineFolders(const TempWellFolder& temp)
    {
        for (const char* folder : {"config", "program"})
            (void)sys::CreateFolders(temp.File(folder));
        sys::OverrideFolder(sys::Folder::UserConfig, temp.File("config"));
        sys::OverrideFolder(sys::Folder::Program, temp.File("program"));
    }
    ~RigMachineFolders()
    {
        sys::OverrideFolder(sys::Folder::UserConfig, "");
        sys::OverrideFolder(sys::Folder::Program, "");
    }
    RigMachineFolders(const RigMachineFolders&) = delete;
    RigMachineFolders& operator=(const RigMachineFolders&) = delete;
};

// Acquisition on the rig over a data folder that holds a well drilled from kStart to kEnd, with
// its per-foot file and settings; drilling mode is off until a test switches it on as the
// window's Drilling command does.
class DrillingRigFixture : public ::testing::Test {
protected:
    static constexpr int32_t kStart = 1000;
    static constexpr int32_t kEnd = 5000;

    DrillingRigFixture() : clock_(Noon())
    {
        rig_.store.dataFolder = DataFile("");
        rig_.store.firstPaintPending = false;
        rig_.peers.beforeFirstPaint = false;
        auto services = std::make_unique<RigDrillingServices>();
        services_ = services.get();
        rig_.acquisition.services = std::move(services);
    }

    static sys::SystemTime Noon() { return sys::SystemTime{2026, 3, 0, 5, 12, 30, 15, 0}; }

    std::string DataFile(const std::string& name) const { return temp_.File("program/" + name); }

    // Writes name.dvw (its last record with a lag time of 12.5 min and scale codes 2 and 3),
    // name.dvx and name.cfg into the data folder; the path of the .dvw.
    std::string MakeWell(const std::string& name, const WELLSETTINGS& settings,
                         int32_t end = kEnd)
    {
        const std::string base = DataFile(name);
        DrillingWellFiles well(kStart, end);
        RECORD& last = well.records.back();
        last.carriedDrillValue = 12.5f;
        last.carriedCode = 40;
        last.rateScaleCode = 2;
        last.gasScaleCode = 3;
        EXPECT_TRUE(well.Write(base, settings));
        return base + ".dvw";
    }

    template <class R>
    static void WriteFile(const std::string& path, const std::vector<R>& records)
    {
        ASSERT_TRUE(sys::ReplaceFile(path, records.data(), records.size() * sizeof(R)));
    }

    // The store takes the well up as an opening leaves it: its paths, its checked record files
    // with their spans, and its last record's carried value.
    void Open(const std::string& path)
    {
        WellStore& store = rig_.store;
        store.SetWellFolderAndName(path);
        const std::string base = path.substr(0, path.size() - 4);
        store.dvwPath = path;
        store.dvxPath = base + ".dvx";
        store.fitPath = base + ".fit";
        ASSERT_NE(store.LoadAndRepairDepthFile(), 0);
        (void)store.LoadAndRepairExtFile();
        const std::optional<RECORD> lastRecord = store.ReadLastDepthRecord(path);
        ASSERT_TRUE(lastRecord.has_value());
        store.lastCarriedDrillValue = lastRecord->carriedDrillValue;
        store.wellFileOpen = true;
        (void)store.LoadWellSettings(store.wellSettings);
    }

    // Drilling mode on and off as the window's Drilling command switches it: the gas system the
    // well's settings name, the game port unless the gas system or profile do without it,
    // acquisition's start and run or its stop around the mode's flag, and the settings saved.
    void SwitchDrillingOn()
    {
        FollowMachineClock();
        WELLSETTINGS settings;
        const bool gamePortUsed = TakeCommandSettings(settings);
        rig_.acquisition.BeginDrilling(settings, gamePortUsed);
        rig_.SetDrillingMode(true);
        rig_.acquisition.RunDrilling(settings);
        SaveCommandSettings(settings);
    }
    void SwitchDrillingOff()
    {
        WELLSETTINGS settings;
        (void)TakeCommandSettings(settings);
        rig_.acquisition.EndDrilling(settings);
        rig_.SetDrillingMode(false);
        SaveCommandSettings(settings);
    }
    bool DrillingOn() const { return rig_.store.drillingMode; }

    Driller& Drilling() { return *rig_.acquisition.driller; }

    // One 200 ms tick of the drilling timer after the clock moved on, as the window's timer hands
    // it to acquisition.
    void DrillingTick()
    {
        clock_.Advance(200);
        FollowMachineClock();
        (void)rig_.acquisition.Tick(kDrillingTimer);
    }

    // One foot drilled that took `seconds` on the rig clock.
    void DrillFoot(int32_t seconds = 120)
    {
        Driller& drilling = Drilling();
        drilling.rigClock->footSeconds = seconds;
        drilling.TakeDrilledFoot();
    }

    WELLSETTINGS ReadSettings(const std::string& name = "well") const
    {
        return ReadWellSettingsFile(DataFile(name + ".cfg"));
    }

    template <class R>
    std::vector<R> ReadRecords(const std::string& file) const
    {
        return temp_.ReadRecords<R>("program/" + file);
    }

    // The local clock service shows the machine's time, as the window's does.
    void FollowMachineClock() { rig_.clock.now = sys::LocalTime(); }

    // The command's settings record and gas system; true when the game port is used.
    bool TakeCommandSettings(WELLSETTINGS& settings)
    {
        (void)rig_.store.LoadWellSettings(settings);
        if (settings.gasSystem >= 0)
            rig_.SetGasSystem(settings.gasSystem);
        const bool gamePortUsed = !OneOf(rig_.installation.gasSystem, {6, 10, 11, 14}) &&
                                  rig_.installation.siteProfile != 141;
        rig_.acquisition.gamePortAbsent = !gamePortUsed;
        return gamePortUsed;
    }
    void SaveCommandSettings(WELLSETTINGS& settings)
    {
        rig_.acquisition.KeepBackupSettings(settings);
        (void)rig_.store.SaveWellSettings(settings);
    }

    TempWellFolder temp_;
    RigMachineFolders folders_{temp_};
    ui::ScriptedMessageHost boxes_;
    sys::FakeClock clock_;
    AcquisitionRig rig_{Noon()};
    RigDrillingServices* services_ = nullptr;
};
