// The steps of the transfer tick: PDF files an older version left handed on, and an open well that
// other computers write (a shared well, or one watched in another folder) kept in step with its
// files.
// Files are only looked at with stat calls: a watch of the folder would miss writes that other
// computers make on a network mount.
#include <algorithm>

#include "paint/page/PictureNames.h"
#include "platform/sys/Clock.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/NoCase.h"
#include "platform/sys/Paths.h"
#include "services/Installation.h"
#include "services/RedrawRequests.h"
#include "services/WellSession.h"
#include "transfer/CtimeText.h"
#include "transfer/FollowedLog.h"
#include "transfer/LogPictures.h"
#include "transfer/TransferFolders.h"
#include "transfer/WellCurves.h"
#include "transfer/WellTransfer.h"
#include "transfer/remote/ShiftedTime.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/extRecord.h"
#include "wellfile/records/FormatText.h"

namespace {

// The extended-record buffer holds the well to this far below the current depth.
constexpr int32_t kExtBufferReserveFt = 1200;
constexpr int32_t kExtBufferSpareRecords = 10;
constexpr int32_t kExtBufferGrowthFt = 1000;
constexpr int32_t kExtRecordsBeyondDepth = 100;

} // namespace

void WellTransfer::HandOffPrintedPdfs()
{
    WellStore& w = Store();
    const std::string printedLog = w.dataFolder + "Drevano.pdf";
    if (sys::Exists(printedLog))
        (void)DeleteFiles(printedLog, {}, false);
    if (w.wellBaseName.empty())
        return;
    const std::string tops = w.wellBaseName + "-tops.pdf";
    if (sys::Exists(w.dataFolder + tops))
        (void)sys::MoveFile(w.dataFolder + tops, transfer::SendFolder(w.dataFolder) + tops, true);
}

void WellTransfer::LoadAppearedCurveFile()
{
    WellStore& w = Store();
    WellCurves& curves = Curves();
    const std::string ownCurveFile = w.wellBaseName + ".dvc";
    if (!curves.CurvesLoaded() && Installed().LogsInSharedFolder())
        curves.SetCurveFilePath(w.wellFolder + ownCurveFile);
    if (curves.CurveFilePath().empty() || !w.FileExists(curves.CurveFilePath()))
        curves.SetCurveFilePath(
            (Installed().IsOfficeInstallation() ? w.dataFolder : w.wellFolder) + ownCurveFile);
    const std::string path = curves.CurveFilePath();
    if (curves.CurvesLoaded() || !w.FileExists(path))
        return;
    if (curves.LoadCurveFile(path) != 1 || !curves.CurvesLoaded())
        return;
    (void)w.SetCurveFileName(WellStore::FileNameOfPath(path, false));
    curves.SwitchOnGammaRay();
    Redraws().Redraw(true);
}

void WellTransfer::RefreshSharedWell(int32_t depthBefore)
{
    WellStore& w = Store();
    const std::string curvePath = Curves().CurveFilePath();
    if (w.FileExists(curvePath) && HasCurveFileChanged(curvePath))
        (void)Curves().LoadCurveFile(curvePath);
    // A view at the end of the well follows the newest depth; one scrolled away stays.
    const bool followEnd = !Log().Painting() && Log().ShowsWellEnd();
    const bool changed = HasWellFileChanged(w.dvwPath) == 1;
    // The first look of all shows the caption at once; after it the file's writes and every
    // tenth tick do.
    if (!changed && !fileTimeText.empty() && (transferTickCount % 10 != 0 || Log().Painting()))
        return;
    ShowSharedWellUpdate();
    int32_t start = 0;
    int32_t end = 0;
    (void)w.ReadFileDepthRange(start, end, false);
    (void)w.ReadExtDepthRange(start, end);
    if (followEnd)
        Log().ScrollToWellEnd();
    ReloadSharedExtRecords();
    if (w.FileExists(w.wellFolder + w.wellBaseName + ".mem"))
        Log().ReloadMemos();
    if (w.currentDepth % 2 == 0 && w.currentDepth != depthBefore)
        ReloadDepthIndexes();
    (void)TakeInArrivedPictures();
    // The rows read are drawn again at once, not when the user next scrolls past them.
    Log().RedrawReadRows();
}

void WellTransfer::ShowSharedWellUpdate()
{
    WellStore& w = Store();
    if (const std::optional<sys::FileStamp> stamp = sys::StampOf(w.dvwPath))
        FormatFileTimeText(transfer::CtimeText(stamp->modifiedNs / 1'000'000'000));
    const sys::SystemTime now =
        transfer::ShiftedByHours(sys::LocalTime(), Session().WellTimeZone());
    std::string clock;
    (void)w.FormatTimeOfDay(clock, now.hour, now.minute, 0);
    Log().SetLastUpdateText(
        FormatText("%s,  %2d/%d/%2d  ", clock.c_str(), int{now.month}, int{now.day}, int{now.year}) +
        transfer::WellTimeLabel(Session().WellTimeZone()));
    Log().ShowCaption("Drevano    " + w.dvwPath + "  Last Updated  " + fileTimeText);
}

void WellTransfer::ReloadSharedExtRecords()
{
    WellStore& w = Store();
    const int32_t depth = w.currentDepth;
    const int32_t grownAtDepth = Log().ExtRecordsGrownAtDepth();
    const bool thousand = depth % kExtBufferGrowthFt == 0 && depth != grownAtDepth;
    if (thousand || depth >= grownAtDepth + kExtBufferGrowthFt) {
        const int32_t size = depth - w.startDepth + kExtBufferReserveFt;
        // Memory that ran out leaves the buffer as it was; the next look tries again.
        const std::size_t records =
            static_cast<std::size_t>(std::max(size, 0)) + kExtBufferSpareRecords;
        if (Log().GrowExtRecords(records, depth)) {
            const sys::SystemTime now = sys::LocalTime();
            w.AppendJournal(FormatText("Realloc at %d %d %ld %02d-%02d-%02d ", depth, size,
                                       static_cast<long>(size) * static_cast<long>(sizeof(extRecord)),
                                       int{now.month}, int{now.day}, int{now.year} - 2000),
                            0);
        }
    }
    // A well without extended records keeps it that way: the read would make the file in the
    // shared folder, and every computer of the share would get it.
    const int32_t count = depth - w.startDepth + kExtRecordsBeyondDepth;
    if (count > 0 && w.FileExists(w.dvxPath))
        Log().ReadExtRecordsAgain(count);
}

bool WellTransfer::TakeInArrivedPictures()
{
    WellStore& w = Store();
    // A shared well's pictures arrive in its own picture folder; elsewhere they are dropped
    // where the import looks for them.
    const bool arrived = Installed().LogsInSharedFolder()
                             ? sys::Exists(sys::JoinPath(w.wellFolder, kPictureFolderName) +
                                           std::string(kPicturePattern))
                             : PicturesDropped();
    if (!arrived)
        return false;
    (void)ImportDroppedPictures(w.wellBaseName);
    Pictures().ListPictures();
    return true;
}

void WellTransfer::ReloadDepthIndexes()
{
    WellStore& w = Store();
    w.LoadShowDepths();
    w.LoadDstDepths();
    w.LoadReportDepths();
}

int WellTransfer::FollowWatchedWell(int32_t depthBefore)
{
    WellStore& w = Store();
    int32_t start = 0;
    int32_t end = 0;
    (void)w.ReadFileDepthRange(start, end, false);
    (void)TakeInArrivedPictures();
    if (w.currentDepth == depthBefore || w.currentDepth % 2 != 0)
        return 1;
    (void)ShowLastUpdated(w.wellBaseName);
    ReloadDepthIndexes();
    Redraws().Redraw(true);
    return 1;
}
