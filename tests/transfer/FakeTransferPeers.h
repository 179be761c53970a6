/*
 * Stands in for the ten interfaces through which transfer reaches the rest of the program, so a
 * suite can run transfer without a window. Queries mostly return a public field that the test sets
 * beforehand. Setters write the field that the matching query reads, so transfer sees its own
 * changes, while actions add to a counter or append to a list that the test checks afterwards.
 * Counters and lists are separate, so the order of calls of different kinds is not recorded.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "transfer/DayFiles.h"
#include "transfer/DrillingRun.h"
#include "transfer/FollowedLog.h"
#include "transfer/LiveUpdateSwitch.h"
#include "transfer/LogPictures.h"
#include "transfer/PackageCopies.h"
#include "transfer/RemoteMonitorSwitch.h"
#include "transfer/SendFileParts.h"
#include "transfer/WellCurves.h"
#include "transfer/WellReopening.h"
#include "support/services/FakeInstallation.h"

// What transfer asks of the parts still in the window, answered from fields a test sets and
// recorded where transfer acts: the day files, drilling, the reopening, the switches, the
// package copy, the log, the curves, the pictures and Send File's parts. No thread starts and
// no well opens.
class FakeTransferPeers final : public DayFiles,
                                public DrillingRun,
                                public WellReopening,
                                public RemoteMonitorSwitch,
                                public LiveUpdateSwitch,
                                public PackageCopies,
                                public FollowedLog,
                                public WellCurves,
                                public LogPictures,
                                public SendFileParts {
public:
    // Keeps a reference, so the installation must outlive this object.
    explicit FakeTransferPeers(FakeInstallation& installation) : installation_(installation) {}

    // DayFiles
    std::string WitsDayFilePath() override { return witsDayFile; }
    std::string ChartDayFilePath() override { return chartDayFile; }
    std::vector<WITSSAMPLE> ReadWitsDayFile(const std::string&, int32_t& count) override
    {
        // Sets the count to zero to match the empty list, whatever the caller had in it.
        count = 0;
        return {};
    }
    // Reports zero and keeps nothing of the samples, so a test cannot see from here that a save
    // was asked for.
    int SaveWitsSamples(std::span<const WITSSAMPLE>, std::string_view, bool) override { return 0; }
    std::string GasChartWatchedFile() override { return gasChartWatched; }
    std::string WitsChartWatchedFile() override { return witsChartWatched; }
    std::string ChartFolder() const override { return chartFolder; }
    void DeleteOldWitsTextFiles() override { ++oldWitsTextDeletions; }
    void StopDayFileWriters() override { ++dayFileWriterStops; }
    bool GasWithoutOwnCharts() const override { return gasWithoutOwnCharts; }
    bool GasMonitorSettingsBackedUp() override { return gasMonitorSettingsBackedUp; }
    bool WitsChartOpen() override { return witsChartOpen; }
    void ShowInWitsChart(const std::vector<WITSSAMPLE>& samples, int32_t count) override
    {
        // Keeps only the first count samples: with five passed and a count of 2, two are kept. The
        // count must lie between 0 and the number of samples, as the iterator range is not
        // checked. Each call replaces what was shown before.
        witsChartShown.assign(samples.begin(), samples.begin() + count);
    }
    // DrillingRun
    std::optional<PackagePace> UpdatePackagePace() const override { return pace; }
    void SetUpdatePackagePace(const PackagePace& set) override
    {
        // A pace is replaced only where the test has put one; while the field is empty the call
        // changes nothing and the query still answers nullopt.
        if (pace)
            pace = set;
    }
    std::optional<std::string> RigActivity() const override { return rigActivity; }
    int32_t LastBackupDepth() const override { return lastBackupDepth; }
    void SetLastBackupDepth(int32_t depth) override { lastBackupDepth = depth; }
    // WellReopening
    void ReopenWell(const std::string& path) override { reopened.push_back(path); }
    bool NoteOrTextWindowOpen() const override { return noteOrTextWindowOpen; }
    // Leaving, opening and entering a well are recorded apart, and none of them changes what the
    // other queries answer.
    void LeaveOpenWell() override { ++wellsLeft; }
    void OpenWell(const std::string& path) override { opened.push_back(path); }
    void EnterOpenedWell() override { ++wellsEntered; }
    // RemoteMonitorSwitch
    bool FirstRunningCopy() const override { return firstCopy; }
    bool BeforeFirstPaint() const override { return beforeFirstPaint; }
    void SwitchRemoteMonitor(bool on) override { remoteMonitorSwitchedOn = on; }
    void SetRemoteMonitorPeriod(int periodMs) override { remoteMonitorPeriodMs = periodMs; }
    // LiveUpdateSwitch: the installation answers what the switch set.
    void SwitchLiveUpdates(bool on) override { installation_.copiesLiveUpdates = on; }
    void SetLiveUpdateStepFt(int32_t feet) override { liveUpdateStepFt = feet; }
    // PackageCopies
    void AimPackageCopies(const std::string& stagingFolder,
                          const std::string& targetFolder) override
    {
        aim = {stagingFolder, targetFolder};
    }
    Aim PackageCopyAim() const override { return aim; }
    bool StartPackageCopy(const Aim& started) override
    {
        // The aim is stored and the start counted before the answer is given, so a refused start
        // (packageCopyStarts false) also leaves both traces.
        aim = started;
        ++packageCopiesStarted;
        return packageCopyStarts;
    }
    void EndPackageCopy() override {}
    // Starting or ending a copy does not change this answer; the test sets the flag itself to play
    // a package's arrival.
    bool PackageArrived() const override { return packageArrived; }
    // FollowedLog
    QWidget* DialogParent() const override { return nullptr; }
    LogMetrics Metrics() const override { return metrics; }
    bool MouseDragOnLog() const override { return dragging; }
    bool LasImportRunning() const override { return lasImportRunning; }
    void RescanLiveWells() override { ++liveWellRescans; }
    bool DrawingImage() const override { return drawingImage; }
    bool Painting() const override { return painting; }
    bool ShowsWellEnd() const override { return showsWellEnd; }
    void ScrollToWellEnd() override { ++scrolledToWellEnd; }
    void SetLastUpdateText(const std::string& text) override { lastUpdateText = text; }
    void ShowCaption(const std::string& text) override { caption = text; }
    int32_t ExtRecordsGrownAtDepth() const override { return extBufferGrownAtDepth; }
    bool GrowExtRecords(std::size_t records, int32_t depth) override
    {
        // Resizing keeps the records already there up to the new size and value-initializes added
        // ones. Growing to 500 records at depth 9000 leaves 500 entries, and
        // ExtRecordsGrownAtDepth then answers 9000.
        extRecords.resize(records);
        extBufferGrownAtDepth = depth;
        return true;
    }
    // The suite's log draws nothing from them: the window's read is tested through the window.
    void ReadExtRecordsAgain(int32_t) override {}
    void ReloadMemos() override { ++memoReloads; }
    void RedrawReadRows() override { ++readRowRedraws; }
    // WellCurves
    std::string CurveFilePath() const override { return curvePath; }
    // Changes the path alone: nothing is loaded and curvesLoaded stays as it was.
    void SetCurveFilePath(const std::string& path) override { curvePath = path; }
    bool CurvesLoaded() const override { return curvesLoaded; }
    int LoadCurveFile(const std::string& path) override
    {
        // The path goes into the list of loads and not into curvePath, so a test can tell a load
        // from a change of path. From then on CurvesLoaded answers true.
        curveLoads.push_back(path);
        curvesLoaded = true;
        return 1;
    }
    void SwitchOnGammaRay() override { gammaRayOn = true; }
    // LogPictures
    std::string PictureFolder() const override { return pictureFolder; }
    void SetPictureFolder(const std::string& folder) override { pictureFolder = folder; }
    bool PicturesListed() const override { return picturesListed; }
    // Counts the request but leaves picturesListed alone, so PicturesListed goes on answering
    // false until the test sets it.
    void ListPictures() override { ++pictureListings; }
    // SendFileParts
    void WriteLasFile() override { ++lasFilesWritten; }
    void KeepHeaderStampOption(uint8_t option) override { headerStampOption = option; }
    void StampHeaderDepthAndDate() override { ++headerStamps; }

    std::string witsDayFile;
    std::string chartDayFile;
    std::string gasChartWatched;
    std::string witsChartWatched;
    std::string chartFolder;
    int oldWitsTextDeletions = 0;
    int dayFileWriterStops = 0;
    bool gasWithoutOwnCharts = false;
    bool gasMonitorSettingsBackedUp = false;
    bool witsChartOpen = false;
    std::vector<WITSSAMPLE> witsChartShown;
    // Empty until a test sets it, and SetUpdatePackagePace relies on that difference.
    std::optional<PackagePace> pace;
    std::optional<std::string> rigActivity;
    int32_t lastBackupDepth = 0;
    std::vector<std::string> reopened;
    bool noteOrTextWindowOpen = false;
    int wellsLeft = 0;
    std::vector<std::string> opened;
    int wellsEntered = 0;
    // By default transfer finds itself in the first running copy, with the first paint already
    // done.
    bool firstCopy = true;
    bool beforeFirstPaint = false;
    // Three states: empty means the switch was not touched, which a plain false could not be told
    // from switched off.
    std::optional<bool> remoteMonitorSwitchedOn;
    int remoteMonitorPeriodMs = 0;
    int32_t liveUpdateStepFt = 0;
    Aim aim;
    int packageCopiesStarted = 0;
    // Set to false to have StartPackageCopy report failure.
    bool packageCopyStarts = true;
    bool packageArrived = false;
    LogMetrics metrics;
    bool dragging = false;
    bool lasImportRunning = false;
    int liveWellRescans = 0;
    bool drawingImage = false;
    bool painting = false;
    // Starts true, so a log standing at the end of the well is the default case; scrolling there
    // only counts and does not set this.
    bool showsWellEnd = true;
    int scrolledToWellEnd = 0;
    std::string lastUpdateText;
    std::string caption;
    std::vector<extRecord> extRecords;
    // Written together with the size of extRecords in GrowExtRecords; a test that sets one by hand
    // should keep the other in step.
    int32_t extBufferGrownAtDepth = 0;
    int memoReloads = 0;
    int readRowRedraws = 0;
    std::string curvePath;
    bool curvesLoaded = false;
    std::vector<std::string> curveLoads;
    bool gammaRayOn = false;
    std::string pictureFolder;
    bool picturesListed = false;
    int pictureListings = 0;
    int lasFilesWritten = 0;
    uint8_t headerStampOption = 0;
    int headerStamps = 0;

private:
    // Not owned; SwitchLiveUpdates writes its copiesLiveUpdates, so the state is kept there and
    // has no field here.
    FakeInstallation& installation_;
};
