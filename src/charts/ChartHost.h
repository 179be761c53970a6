#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "charts/ChartDays.h"
#include "charts/GasChartSink.h"
#include "platform/sys/Result.h"
#include "platform/ui/dialogs/DialogOwner.h"

struct CHARTSAMPLE;
struct WITSSAMPLE;
class ChartAcquisition;
class ChartDayWatch;
class ChartDlg;
class ChartFrame;
class LocalClock;
class Notices;
class OpenWellStore;
class RedrawRequests;
class RunMode;
class SharedFolderModes;
class WellClockZone;
class WellStore;
class WellWitsFolder;
class WitsChartDlg;

// The gas chart and WITS chart windows of the open well, and the day files they show. The main
// window holds it and hands it the services and the interfaces it asks of the rest of the
// program; nothing of it reaches into the window.
class ChartHost final : public GasChartSink {
public:
    // The charts read and keep their files beside the open well, find the WITS day files in its
    // WITS folder and chart on its clock's zone, which drilling sets to the rig's; they ask the
    // site profile, drilling mode and whether an office views a shared live well.
    ChartHost(OpenWellStore& well, const WellWitsFolder& witsFolder, WellClockZone& wellClock,
              const RunMode& mode, const SharedFolderModes& sharedFolders, Notices& told,
              RedrawRequests& redraws, const LocalClock& clock, ChartFrame& frame,
              ChartAcquisition& instruments, ChartDayWatch& dayWatch);
    ~ChartHost();
    ChartHost(const ChartHost&) = delete;
    ChartHost& operator=(const ChartHost&) = delete;

    // ---- What the charts ask of the running program.
    WellStore& Store();
    std::string WitsFolder() const;
    WellClockZone& WellClock() { return wellClock_; }
    const RunMode& Mode() const { return mode_; }
    const SharedFolderModes& SharedFolders() const { return sharedFolders_; }
    Notices& Told() { return told_; }
    RedrawRequests& Redraws() { return redraws_; }
    ChartFrame& Frame() { return frame_; }
    ChartAcquisition& Instruments() { return instruments_; }
    ChartDayWatch& DayWatch() { return dayWatch_; }

    ui::DialogOwner<ChartDlg> gasChart;
    ui::DialogOwner<WitsChartDlg> witsChart;
    // The day file the gas chart shows, watched for changes outside drilling mode.
    std::string gasChartWatchedFile;
    // The day file the WITS chart shows, watched for the WITS links' writes.
    std::string witsChartWatchedFile;

    // Opens the WITS chart window, or closes it when it is open.
    void CmWitsChart();
    // Closes the chart window when one is open, saving its place and settings.
    void CloseGasChart();
    void CloseWitsChart();

    // ---- What the gas monitor hands the gas chart (GasChartSink).
    void ShowArrivingSamples(const CHARTSAMPLE* samples, int count) override;
    void ShowRetentionTimes(const std::array<float, 8>& peakTimes) override;

    // ---- The WITS day file, as the WITS chart reads it.
    // The whole day file at path (today's in the WITS folder when empty) with one spare record,
    // count set to the records read; empty when the file is missing, unreadable or not exactly
    // one day long. A file of the wrong size is left on disk as it is.
    std::vector<WITSSAMPLE> ReadWitsDayFile(const std::string& path, int32_t& count);

    // ---- The gas chart day file: one 56-byte sample per two seconds of a day, 43,200 in all.
    static constexpr int32_t kChartDaySamples = 43200;
    // The open well's file of today: well folder + "chart/" + base name + date tag + ".cht".
    std::string ChartDayFilePath() override;
    // Makes (or empties) the day file at path (today's when empty) with every slot's time filled
    // in; 1 when written, 0 after "Chart File Open Failed" with the file and the reason.
    int CreateChartDayFile(const std::string& path);
    // Opens the gas chart day file at path (with none, the file of each sample's own day), made
    // with every slot's time filled in (and its folder) when missing, and writes count samples at
    // the first one's slot (none when that slot lies outside the day); with no samples it only
    // makes sure the file exists. A file that is not one day long is kept aside as damaged first
    // (told once) and a new day takes its place. 1 when written, 0 after "Chart File Open Failed"
    // or "Chart File Write Failed" with the file and the reason.
    int WriteChartSamples(const CHARTSAMPLE* samples, const std::string& path, int count) override;
    // The same write into today's file after one that failed: the gas monitor tries again with
    // every sample, and says nothing more than the first failure said.
    int RetryChartSamples(const CHARTSAMPLE* samples, int count) override;
    // The write behind both: with no path each run of samples goes into the file of the day it
    // was stamped on, at its slots; a failure says "Chart File Open Failed" when tellFailure is
    // set.
    int WriteChartDay(const CHARTSAMPLE* samples, const std::string& path, int count,
                      bool tellFailure);
    // Writes count consecutive samples into the day file at file from the first one's slot,
    // making the file when missing.
    int WriteChartRun(const CHARTSAMPLE* samples, const std::string& file, int count,
                      bool tellFailure);
    // The open well's chart day file of that day.
    std::string ChartDayFilePathOf(const chart_days::Date& day);
    // Reads up to count samples from slot first of the day file at path into buffer (which holds
    // count); answers the whole samples read, or with count -1 the samples the file holds. A
    // missing file is made first; a file that is not whole samples is kept aside as damaged (told
    // once), a blank day takes its place and the read answers 0. A file that can be neither made
    // nor read is reported by its path.
    int ReadChartSamples(CHARTSAMPLE* buffer, int first, int count, const std::string& path);
    // Makes the day file at path (today's when empty) with every slot's time; the failure, when
    // it cannot be written, is not said.
    sys::Result WriteBlankChartDay(const std::string& path);
    // True when the file is missing or whole: one day (wholeBytes) or, with wholeBytes 0, whole
    // samples. Another is kept aside as damaged (told once) and a blank day takes its place.
    bool KeepChartDayWhole(const std::string& file, int64_t wholeBytes);

private:
    OpenWellStore& well_;
    const WellWitsFolder& witsFolder_;
    WellClockZone& wellClock_;
    const RunMode& mode_;
    const SharedFolderModes& sharedFolders_;
    Notices& told_;
    RedrawRequests& redraws_;
    const LocalClock& clock_;
    ChartFrame& frame_;
    ChartAcquisition& instruments_;
    ChartDayWatch& dayWatch_;
};
