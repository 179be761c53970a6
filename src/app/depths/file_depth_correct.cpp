// Correct File Depth: only the current (bottom) depth of the log moves. Deeper appends blank
// records, shallower cuts the record file; the WITS links run it unattended.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "app/LogWindow.h"
#include "drilling/Driller.h"
#include "drilling/clock/LogTime.h"
#include "platform/sys/Clock.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/dialogs/NumberBox.h"
#include "services/LiveShareCopy.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/RecordFile.h"
#include "wellfile/settings/DefaultRecords.h"

namespace {

constexpr int32_t kShallowestCorrectedDepth = 50; // below file start + this, nothing is done
constexpr int kCorrectDepthCharacters = 6; // as many as a six-digit depth needs
constexpr int32_t kUnattendedStep = 10;
constexpr int32_t kJournalledCorrection = 5;

// Clears the re-entrancy flag however the correction ends.
class CorrectionGuard {
public:
    explicit CorrectionGuard(bool& flag) : flag_(flag) { flag_ = true; }
    ~CorrectionGuard() { flag_ = false; }
    CorrectionGuard(const CorrectionGuard&) = delete;
    CorrectionGuard& operator=(const CorrectionGuard&) = delete;

private:
    bool& flag_;
};

// The record appended for a made-up depth step: the last record's settings and rate, nothing
// that claims to have been logged there.
RECORD BlankCopyOf(const RECORD& last, uint32_t showColour)
{
    RECORD record = last;
    const float rate = last.drillRateTwoFoot;
    record.drillRateShallowFoot = rate;
    record.drillRateDeepFoot = rate;
    record.drillRateTwoFoot = rate;
    SetFixedText(record.description, "");
    SetFixedText(record.note, "");
    SetFixedText(record.description2, "");
    SetDefaultLithology(record);
    record.totalGas = record.c1 = record.c2 = record.c3 = 0;
    record.ic4 = record.nc4 = record.ic5 = record.co2 = record.nc5 = 0;
    record.fluorQuality = record.porosityCode = record.fluorPercent = record.cutCode = 0;
    record.outlineColumn1 = record.outlineColumn2 = 0;
    record.notePosition = 0;
    // A connection or other rig-event mark belongs to the foot where it happened.
    record.rigEvent = 0;
    record.surveyMd = record.surveyAzimuth = record.surveyInclination = record.surveyTvd = 0;
    record.fileFlagOrSandShale = 0;
    record.mudWeightOut = -1.0f;
    record.mudWeightIn = -1.0f;
    record.accessoryIndex = -1;
    record.cutColour = showColour;
    record.totalGasTestFactor = std::max(record.totalGasTestFactor, 1.0f);
    for (float& factor : record.gasTestFactors)
        factor = std::max(factor, 1.0f);
    return record;
}

// Only a depth above the last record loses records: the foot past it was never recorded.
bool CutLosesRecords(int32_t newDepth, int32_t startDepth, int32_t currentDepth)
{
    return newDepth < currentDepth - (currentDepth - startDepth) % kRecordSpacing;
}

} // namespace

void LogWindow::JournalCorrection(const char* format, int32_t depth)
{
    LogWindow& w = *this;
    const std::string time = TimeOfDayNow();
    const std::string date = LogWindow::JournalDateText();
    const std::string rigState =
        w.acquisition.driller ? w.acquisition.driller->RigStateText() : std::string();
    AppendJournal(FormatText(format, depth, time.c_str(), date.c_str(), rigState.c_str()), 0);
}

std::optional<int32_t> LogWindow::AskCorrectedDepth()
{
    LogWindow& w = *this;
    int32_t lowest = 0;
    if (w.drillingMode || derivedWell)
        lowest = -100;
    if (w.developerSwitch)
        lowest = -10000;
    const int32_t highest = w.developerSwitch ? 20000 : 1000;
    // Text that is no whole number is asked again, never taken as its leading digits; a depth
    // outside the limits gets the correction's own messages below.
    const NumberBox depthBox{0, "Correct Depth", static_cast<double>(w.currentDepth + lowest),
                             static_cast<double>(w.currentDepth + highest), true};
    for (;;) {
        char answer[kCorrectDepthCharacters + 1] = "";
        if (!w.InputText("Correct File Depth", "Enter correct depth", answer, sizeof answer))
            return std::nullopt;
        if (!NumberTextTyped(answer, depthBox))
            continue;
        const auto depth = static_cast<int32_t>(*TypedNumberOnly(answer));
        const int32_t correction = depth - w.currentDepth;
        if (correction < lowest) {
            ui::MessageBox(w.drillingMode ? "Maximum Negitive Correction is\n 100 feet"
                                          : "Correction must be deeper\n than current depth",
                           "Invalid Entry");
            continue;
        }
        if (correction > highest) {
            ui::MessageBox(FormatText("Maximum Correction is %d ft", highest), "Invalid Entry");
            continue;
        }
        if (depth < w.startDepth + kShallowestCorrectedDepth)
            continue;
        return depth;
    }
}

bool LogWindow::ConfirmDepthCorrection(int32_t newDepth)
{
    LogWindow& w = *this;
    const int32_t correction = newDepth - w.currentDepth;
    int answer = ui::MessageBox(FormatText("Changing depth from %d to %d\n Correction= %d feet",
                                           w.currentDepth, newDepth, correction),
                                "File depth change", ui::MB_OKCANCEL);
    if (answer != ui::IDOK) {
        JournalCorrection("Cancel Depth Correction at  %d  %s %s", w.currentDepth);
        return false;
    }
    if (!CutLosesRecords(newDepth, w.startDepth, w.currentDepth))
        return true;
    answer = ui::MessageBox(
        FormatText("You will permenantly lose the data below %d\nPress cancel to return "
                   "unchanged, ok to continue.\nThe lag depth may also be affected",
                   newDepth),
        "File depth adjustment", ui::MB_OKCANCEL);
    if (answer != ui::IDOK) {
        JournalCorrection("Cancel Depth Correction at  %d  %s ", w.currentDepth);
        return false;
    }
    return true;
}

int LogWindow::CorrectFileDepth(int32_t newDepth, bool unattended, bool confirmed)
{
    LogWindow& w = *this;
    if (depthCorrectionRunning)
        return 0;
    if (newDepth != 0 && newDepth < w.startDepth + kShallowestCorrectedDepth)
        return 0;
    // An editor or a drag holds the well: the user hears the refusal and the call answers 1;
    // only a correction refused for its depth, or one already running, answers 0.
    if (w.DepthEditsRefused()) {
        ui::Beep();
        return 1;
    }
    if (!unattended && w.drillingMode && w.acquisition.driller && w.acquisition.driller->rigClock &&
        w.acquisition.driller->rigClock->circulating &&
        w.acquisition.driller->rigClock->circulatingSeconds > 5) {
        const int answer = ui::MessageBox(
            "To ensure the most accurate gas lag, depth corrections should\nnot be made while off "
            "bottom circulating, IF CIRCULATING\nBOTTOMS UP. If possible, wait until you have "
            "Bottoms Up",
            "File depth change", ui::MB_OKCANCEL);
        if (answer != ui::IDOK)
            return 0;
    }
    const CorrectionGuard guard(depthCorrectionRunning);
    const bool asked = newDepth == 0;
    if (asked) {
        const std::optional<int32_t> answer = AskCorrectedDepth();
        if (!answer)
            return 0;
        newDepth = *answer;
    }
    if (newDepth == w.currentDepth)
        return 1;
    int32_t correction = newDepth - w.currentDepth;
    const bool journalled = w.drillingMode && std::abs(correction) > kJournalledCorrection;
    if (journalled)
        JournalCorrection(unattended ? "Unmanned Depth Correction at  %d  %s %s  %s"
                                     : "Open Depth Correction at  %d  %s %s  %s",
                          w.currentDepth);
    if (!unattended && !confirmed && !ConfirmDepthCorrection(newDepth))
        return 0;
    if (unattended) {
        correction = std::clamp(correction, -kUnattendedStep, kUnattendedStep);
        newDepth = w.currentDepth + correction;
    }
    if (newDepth < w.currentDepth - 10)
        w.transfer.AutoBackupWellFiles("Depth Correction", false);
    if (correction < 0)
        return CutFileDepth(newDepth, correction, unattended);
    if (correction == 1 && w.drillingMode && w.acquisition.driller) {
        // One foot deeper is a foot drilled, with its values.
        w.acquisition.driller->TakeDrilledFoot();
        return 1;
    }
    return AppendFileDepth(newDepth, correction, unattended);
}

void LogWindow::SendLiveRecordFile()
{
    CopyChangedFileToLiveShare(windowServices, windowServices, windowServices, ".dvw");
}

int LogWindow::CutFileDepth(int32_t newDepth, int32_t correction, bool unattended)
{
    LogWindow& w = *this;
    if (!CutLosesRecords(newDepth, w.startDepth, w.currentDepth)) {
        // The last record already holds the depth.
        w.currentDepth = newDepth;
        StoreCurrentDepth();
        w.InvalidateWindow(true);
        SendLiveRecordFile();
        return 1;
    }
    const int64_t kept = (newDepth - w.startDepth) / kRecordSpacing + 1;
    recordFileBusy = true;
    const sys::Result cut = KeepLeadingRecords<RECORD>(dvwPath, kept);
    recordFileBusy = false;
    if (!cut) {
        ReportWriteFailure(dvwPath, cut);
        return 0;
    }
    w.currentDepth = newDepth;
    StoreCurrentDepth();
    if (w.drillingMode && w.acquisition.driller) {
        const float lastRate = w.acquisition.lastFootMinutes;
        w.acquisition.driller->tenFootMeanMinutes = lastRate > 0 ? lastRate : 1;
        if (newDepth < w.acquisition.driller->lagDepth) {
            w.acquisition.driller->lagDepth = newDepth;
            maxGasDepth = newDepth;
            w.acquisition.driller->RebuildLagTables(0);
        } else {
            ScanGasAndDescribedDepths();
        }
    }
    w.renderPending = true;
    w.InvalidateWindow(true);
    ExtendExtFile(newDepth);
    if (fitFileInUse)
        ResizeFitFile(newDepth);
    if (std::abs(correction) > kJournalledCorrection)
        JournalCorrection(unattended ? "Close Unmanned Depth Correction at  %d  %s %s  %s"
                                     : "Close Depth Correction at  %d  %s ",
                          w.currentDepth);
    return 1;
}

int LogWindow::AppendFileDepth(int32_t newDepth, int32_t correction, bool unattended)
{
    LogWindow& w = *this;
    const RecordFile file = RecordFile::Open(dvwPath, RecordFile::Mode::Update);
    if (!file) {
        // Told as a cut's refused write is: a well this copy may not write says who holds it.
        ReportWriteFailure(dvwPath, file.WriteFailure());
        return 0;
    }
    const RECORD last = ReadLastRecord<RECORD>(file);
    // Records keep the spacing of the well's own depths; a foot between two of them is the
    // unrecorded foot past the last record.
    const int32_t count = std::max(newDepth - last.depth, 0) / kRecordSpacing;
    std::vector<RECORD> added(static_cast<std::size_t>(std::max(count, 0)),
                              BlankCopyOf(last, w.depthFacts.cutColour));
    int32_t depth = last.depth;
    for (RECORD& record : added) {
        depth += kRecordSpacing;
        record.depth = depth;
    }
    recordFileBusy = true;
    const int32_t written =
        file.Write(std::span<const RECORD>(added), file.WholeRecords<RECORD>());
    recordFileBusy = false;
    if (written < count) {
        ReportWriteFailure(dvwPath, file.WriteFailure());
        return 0;
    }
    w.currentDepth = newDepth;
    StoreCurrentDepth();
    if (w.drillingMode && w.acquisition.driller) {
        w.acquisition.driller->tenFootMeanMinutes = last.drillRateTwoFoot;
        ScanGasAndDescribedDepths();
        w.acquisition.driller->RebuildLagTables(0);
        // The painters read the grown per-foot files again.
        w.reloadWellData = true;
    }
    w.InvalidateWindow(true);
    ExtendExtFile(newDepth);
    if (fitFileInUse)
        ResizeFitFile(newDepth);
    SendLiveRecordFile();
    // The correction worked: it is journalled, and no box calls it a failure.
    if (w.drillingMode && std::abs(correction) > kJournalledCorrection) {
        JournalCorrection(unattended ? "Close Unmanned Depth Correction at  %d  %s %s"
                                     : "Close Depth Correction at  %d  %s %s",
                          w.currentDepth);
    }
    return 1;
}
