#pragma once

#include <memory>
#include <string>
#include <vector>

#include "drilling/DrillingWellFiles.h"
#include "support/window/WellOpeningFixture.h"
#include "drilling/Driller.h"
#include "app/acquisition/WindowDrillingServices.h"
#include "wellfile/WellStore.h"
#include "drilling/clock/LogTime.h"
#include "gasmon/AutoGas.h"
#include "platform/sys/Clock.h"
#include "platform/sys/FileWrite.h"
#include "support/files/WellSettingsFile.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/extRecord.h"
#include "wits/custom/CUSTWITS.h"
#include "wits/Wits.h"

// Records what drilling mode asks of the links and the transfer functions; the links it starts
// are made as empty objects, so the mode's stop has something to close. What it asks of the
// live-update and package set-ups the window answers.
class WindowRecordingServices : public WindowDrillingServices {
public:
    explicit WindowRecordingServices(LogWindow& window)
        : WindowDrillingServices(window), window_(window)
    {
    }

    std::vector<std::string> calls;

    void StartGasMonitor(Acquisition& acq) override
    {
        calls.push_back("gas monitor");
        acq.gasMonitor = std::make_unique<AutoGas>(acq, window_.gasSystem);
    }
    void StartWitsLink(Acquisition& acq) override
    {
        calls.push_back("wits");
        acq.witsLink = std::make_unique<Wits>(window_);
    }
    void StartCustomWits(Acquisition& acq) override
    {
        calls.push_back("custom");
        acq.customWits = std::make_unique<CUSTWITS>(window_);
    }
    int AutoBackup(Acquisition& acq, std::string_view reason) override
    {
        calls.push_back(
            FormatText("backup %s %d", std::string(reason).c_str(), acq.Store().currentDepth));
        return 1;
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

protected:
    LogWindow& window_;
};

// A window on a machine whose data folder holds a well drilled from kStart to kEnd, with its
// per-foot file and settings; drilling mode is off until a test switches it on.
class DrillingFixture : public WellOpeningFixture {
protected:
    static constexpr int32_t kStart = 1000;
    static constexpr int32_t kEnd = 5000;

    DrillingFixture() : clock_(Noon())
    {
        window_ = OpenWindow();
        window_->firstCopy = true;
        auto services = std::make_unique<WindowRecordingServices>(*window_);
        services_ = services.get();
        window_->acquisition.services = std::move(services);
    }

    static sys::SystemTime Noon() { return sys::SystemTime{2026, 3, 0, 5, 12, 30, 15, 0}; }

    // Writes name.dvw (its last record with a lag time of 12.5 min and scale codes 2 and 3),
    // name.dvx and name.cfg into folder (the data folder when empty); the path of the .dvw.
    std::string MakeWell(const std::string& name, const WELLSETTINGS& settings,
                         int32_t end = kEnd, const std::string& folder = {})
    {
        const std::string base = (folder.empty() ? DataFile("") : folder) + name;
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

    void Open(const std::string& path)
    {
        ASSERT_EQ(window_->OpenWell(path), 1);
        window_->firstPaintPending = false;
    }

    Driller& Drilling() { return *window_->acquisition.driller; }

    // A new start of the program on the well, drilling again: the opening takes drilling mode
    // up when it was on at the exit, else the Drilling command does.
    void StartAgain(const std::string& path)
    {
        window_.reset();
        window_ = OpenWindow();
        window_->firstCopy = true;
        auto services = std::make_unique<WindowRecordingServices>(*window_);
        services_ = services.get();
        window_->acquisition.services = std::move(services);
        Open(path);
        if (!window_->drillingMode)
            window_->CmDrilling();
        ASSERT_TRUE(window_->drillingMode);
        ASSERT_TRUE(window_->acquisition.driller && window_->acquisition.driller->rigClock);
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

    sys::FakeClock clock_;
    std::unique_ptr<LogWindow> window_;
    WindowRecordingServices* services_ = nullptr;
};
