#pragma once

#include <cstdint>
#include <string>

// What a store operation needs to know of the running program, which the store cannot know of
// itself: the window answers. Every fact the store asks for is listed here.
class RunningFacts {
public:
    // Drilling mode runs: finished feet are being appended.
    virtual bool RunsDrillingMode() const = 0;
    // The installation's site profile.
    virtual uint16_t InstalledSiteProfile() const = 0;
    virtual bool IsOfficeInstallation() const = 0;
    // The developer switch raises limits and adds diagnostics.
    virtual bool DeveloperLimits() const = 0;
    // The well's settings share it live, copy changed files to the live-update folder, and how
    // many feet apart the record file is copied.
    virtual bool SharesLiveWell() const = 0;
    virtual bool CopiesLiveUpdates() const = 0;
    virtual int32_t LiveUpdateStepFt() const = 0;
    // An office views the well from a shared folder.
    virtual bool ViewsSharedLiveWell() const = 0;
    // The installation records the extended channels (.dvx).
    virtual bool RecordsExtendedChannels() const = 0;
    // Morning reports use the 1600-byte record.
    virtual bool UsesExtendedMorningReports() const = 0;
    // The opening has not yet finished its first paint of the log.
    virtual bool BeforeFirstPaint() const = 0;
    // A well that another copy holds is being opened read-only: what the opening would write
    // back (a refreshed layout, a repaired setting) is that copy's to write, and is not missed.
    virtual bool OpensWellHeldElsewhere() const = 0;
    // E-log curves are loaded.
    virtual bool HasLoadedCurves() const = 0;
    // The scale mode (1..4, 0 before a well sets it) and gas system the window works in.
    virtual int ScaleModeInUse() const = 0;
    virtual int GasSystemInUse() const = 0;
    // Drilling's figures that a journal line carries: feet per hour and hours counted.
    struct DrillingFigures {
        int feetPerHour = 0;
        double hours = 0;
    };
    virtual DrillingFigures CurrentDrillingFigures() const = 0;
    // Where this user's profile is kept.
    virtual std::string OwnUserProfilePath() const = 0;
    // The gas monitor's settings file of the open well.
    virtual std::string GasMonitorSettingsFile() const = 0;

protected:
    ~RunningFacts() = default;
};
