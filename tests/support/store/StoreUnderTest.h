#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "wellfile/WellStore.h"
#include "wellfile/companions/LAGTABLE.h"

// The well store on its own, as its suite runs it: the running program's facts are fields a test
// sets, named as the window names them; of the events the store raises only the operator presets,
// the intake's notices, the damaged and unreadable files and the lag tables saved are kept, the
// rest go nowhere.
class StoreUnderTest final : public RunningFacts,
                             public UnwatchedStoreListener,
                             public WellStore {
public:
    StoreUnderTest() : WellStore(*this, *this) {}

    bool drillingMode = false;
    uint16_t siteProfile = 0;
    bool officeInstallation = false;
    bool developerSwitch = false;
    bool liveWellSharing = false;
    bool liveUpdateOn = false;
    int32_t liveUpdateIntervalFt = 2;
    bool sharedLiveWellView = false;
    bool extendedMorningReports = false;
    bool firstPaintPending = true;
    bool curvesLoaded = false;
    int scaleMode = 0;
    int gasSystem = 0;
    std::string userProfilePath;

    bool RunsDrillingMode() const override { return drillingMode; }
    uint16_t InstalledSiteProfile() const override { return siteProfile; }
    bool IsOfficeInstallation() const override { return officeInstallation; }
    bool DeveloperLimits() const override { return developerSwitch; }
    bool SharesLiveWell() const override { return liveWellSharing; }
    bool CopiesLiveUpdates() const override { return liveUpdateOn; }
    int32_t LiveUpdateStepFt() const override { return liveUpdateIntervalFt; }
    bool ViewsSharedLiveWell() const override { return sharedLiveWellView; }
    bool UsesExtendedMorningReports() const override { return extendedMorningReports; }
    bool BeforeFirstPaint() const override { return firstPaintPending; }
    bool OpensWellHeldElsewhere() const override { return false; }
    bool HasLoadedCurves() const override { return curvesLoaded; }
    int ScaleModeInUse() const override { return scaleMode; }
    int GasSystemInUse() const override { return gasSystem; }
    DrillingFigures CurrentDrillingFigures() const override { return {}; }
    std::string OwnUserProfilePath() const override { return userProfilePath; }
    std::string GasMonitorSettingsFile() const override { return {}; }

    void OperatorPresetsMatched(const std::array<bool, 3>& presets) override
    {
        matchedPresets = presets;
    }
    std::array<bool, 3> matchedPresets{}; // the shared line-and-fill file, colour file, option

    void IntakeNotice(std::string text, std::string caption) override
    {
        intakeNotices.push_back(caption + ": " + text);
    }
    std::vector<std::string> intakeNotices; // "caption: text", in the order queued

    void DamagedFileSetAside(const DamagedFile& file) override { damagedFiles.push_back(file); }
    std::vector<DamagedFile> damagedFiles; // the files set aside, in the order told

    void UnreadableFileFound(const UnreadableFile& file) override
    {
        unreadableFiles.push_back(file.path + ": " + file.reason);
    }
    std::vector<std::string> unreadableFiles; // "path: reason", in the order told

    // The lag tables saved, in order: what the window's lag then follows.
    void LagTableSaved(const LAGTABLE& table) override { savedLagTables.push_back(table); }
    std::vector<LAGTABLE> savedLagTables;
};
