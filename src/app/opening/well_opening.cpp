// Making a well the open well: validation, the per-well reset, the layout, menu, caption, scroll
// bar, recent list, depth indexes and the journal line.
#include <algorithm>

#include "common/MainMenuIds.h"
#include "app/shell/InstallationSettings.h"
#include "app/LogWindow.h"
#include "app/opening/UnreadableText.h"
#include "app/dialogs/QBTNDLG.h"
#include "common/WindowSurface.h"
#include "curves/custom/CUSTOMDATA.h"
#include "paint/page/GuardScope.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/FileWrite.h"
#include "platform/sys/Folders.h"
#include "platform/sys/Paths.h"
#include "platform/sys/RegistryFile.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/ScrollBar.h"
#include "transfer/WellToWrite.h"
#include "platform/sys/AsciiCase.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/settings/ProfileTraits.h"

namespace {

// A well of the synchronised folder that this office follows under the live wells profile.
bool FollowsSharedWell(const LogWindow& w, const std::string& path, uint16_t previousProfile)
{
    return w.officeInstallation && w.transfer.InSyncedFolder(sys::FolderOf(path)) &&
           FeatureSwitchesAtOpening(w.siteProfile, w.developerSwitch, previousProfile)
               .liveWellSharing;
}

// The font memos are written in unless they carry their own.
const gfx::Font kDefaultMemoFont{"Verdana", -12, 0, 0, 400};

constexpr int32_t kNarrowScreen = 1024;
// The analyser's channel files 3 to 5 are read and shown under this profile only.
constexpr uint16_t kExtraChannelsProfile = 23;

std::string DateText(const sys::SystemTime& t)
{
    return FormatText("%02d-%02d-%02d ", t.month, t.day, t.year - 2000);
}

// The system's words for why a refused well's file cannot be read.
std::string UnreadableReason(const std::string& path)
{
    return sys::WhyUnreadable(path).value_or("it cannot be opened");
}

} // namespace

int LogWindow::ScrollPositionForTop(int32_t top, int32_t start, int32_t current)
{
    const double span = std::max<int32_t>(1, current - start);
    return static_cast<int>(static_cast<double>(top - start) / span * 100.0 + 1.0);
}

void LogWindow::ReportRefusedWell(const std::string& requested)
{
    switch (validationRefusal) {
    case WellRefusal::Missing:
        ui::MessageBox(requested + "\ndoes not exist.", "File Not Found");
        return;
    case WellRefusal::Unreadable:
        ui::MessageBox(CannotBeReadText(requested, UnreadableReason(requested)) +
                           "\nThe sample well will be opened.",
                       kUnreadableFileCaption);
        return;
    case WellRefusal::RepairNotSaved: // the repair has said why
        return;
    case WellRefusal::None:
    case WellRefusal::NotAWell:
    case WellRefusal::DepthRange:
        ui::MessageBox("This file is not a Drevano file or is corrupted.\nThe sample well "
                       "will be opened.",
                       requested);
        return;
    }
}

std::string LogWindow::FallBackToSampleWell(const std::string& requested)
{
    siteProfile = kSampleWellProfile;
    // A first run has no sample well yet: the fallback always has a well to show.
    const std::string path = MadeSampleWell();
    TakeWellLock(path);
    BeginWellFileName(path);
    ReadFileDepthRange(startDepth, currentDepth, true);
    wellFileOpen = sys::Exists(path) && repairSaveError.empty() && startDepth >= 0 &&
                   currentDepth >= startDepth && currentDepth <= kDeepestRecordDepth;
    std::string time;
    FormatTimeOfDay(time, localTime.hour, localTime.minute, localTime.second);
    const std::string refusal = validationRefusal == WellRefusal::Unreadable
                                    ? "File unreadable (" + UnreadableReason(requested) + ")"
                                    : std::string("File corrupted");
    AppendJournal(FormatText("%s, will not open %s  %d  %s  ", refusal.c_str(), requested.c_str(),
                             currentDepth, time.c_str()) +
                      DateText(localTime),
                  1);
    return path;
}

int LogWindow::OpenWell(const std::string& requested)
{
    std::string path = requested;
    startDepth = 0;
    currentDepth = 0;
    extStartDepth = 0;
    extEndDepth = 0;
    // The installation names the profile; the sample-well fallback may have set one already.
    if (siteProfile == 0)
        siteProfile = ReadInstallationSettings(sys::RegistryFile::User()).siteProfile;
    const uint16_t previousProfile = siteProfile;
    (void)sys::ChangeCurrentFolder(dataFolder);

    const GuardScope opening(openingWell);
    wellFileOpen = false;
    ClearSurveySummary();
    // The checks and repairs of the opening read the rig's shared well, followed from an office,
    // as they find it: what they would write back would travel to the rig with the next sync.
    // The office writes nothing of it and takes no lock, so the rig's updates into the share are
    // never refused because an office looks.
    sharedLiveWellView = FollowsSharedWell(*this, path, previousProfile);
    if (sharedLiveWellView)
        wellLock.View(path);
    else
        TakeWellLock(path);
    // Saves killed mid-way (a crash, a power cut) leave their hidden temporary files beside
    // the well; this well's own are cleared before its files are read, unless another copy
    // holds the well and may be saving it now.
    if (sys::Exists(path) && !wellLock.HeldElsewhere())
        (void)sys::RemoveAbandonedTemporaries(sys::FolderOf(path), FileNameOfPath(path, true) + ".");
    if (!ValidateWellFile(path)) {
        sharedLiveWellView = false;
        ReportRefusedWell(requested);
        path = FallBackToSampleWell(requested);
        if (!wellFileOpen) {
            // Nothing can be shown: the window stays empty rather than open a well half-way.
            dvwPath.clear();
            return 1;
        }
    }

    curves.reset();
    curvePath.clear();
    tops.clear();
    offsetWellPath.clear();
    offsetWellShift = 0;
    // A drilling well keeps its custom-track buffer: the records it holds are this well's.
    if (!drillingMode) {
        screenCustomData.reset();
        extRecordBuffer.clear();
    }
    // The mail helpers "dvmail.exe" and "rarizaz.exe" do not exist on this platform, so none of
    // them waits in the data folder to be deleted.

    localTime = sys::LocalTime();
    features = FeatureSwitchesAtOpening(siteProfile, developerSwitch, previousProfile);
    acquisition.extraChannels = siteProfile == kExtraChannelsProfile;
    liveWellSharing = features.liveWellSharing;
    profileChanged = features.profileChanged;
    derivedWellAsOffice = false;

    const bool narrowProfile = ProfileHas(siteProfile, ProfileTrait::Narrow);
    reducedLayout = narrowProfile || screenWidth < kNarrowScreen;
    if (reducedLayout) {
        features.surveysAndHorizontal = false;
        features.extendedRecordFile = false;
        features.horizontalView = false;
        paint::DisplayOptions options = Options();
        options.customTracksOn = false;
        if (narrowProfile)
            options.trackSwitches[kSwitchMemoDescriptions] = 0;
        TakeOptions(options);
    }
    const bool inSyncedFolder = transfer.InSyncedFolder(wellFolder);
    sharedLiveWellView = inSyncedFolder && liveWellSharing && officeInstallation;
    // The rig's well followed from an office is the rig's to change: every write there would
    // reach every computer of the share.
    transfer.remoteWellView = sharedLiveWellView;
    sharedFolderMode = inSyncedFolder && siteProfile == 23 && !officeInstallation;
    derivedWell = !wellBaseName.empty() && wellBaseName.front() == '~';

    localTime = sys::LocalTime();
    ParseVersionText(versionText, versionNumbers[0], versionNumbers[1], versionNumbers[2]);

    InitLog();

    if (depthFacts.descriptionsPresent && officeInstallation)
        TakeOptions(
            Options().WithSwitch(kSwitchDescriptions, 1).WithSwitch(kSwitchMemoDescriptions, 0));
    else if (siteProfile >= 138)
        TakeOptions(
            Options().WithSwitch(kSwitchDescriptions, 0).WithSwitch(kSwitchMemoDescriptions, 1));
    memoFont = kDefaultMemoFont;
    LoadMemos();
    LoadCustomTrackLayout(1);
    ApplyLogLayout(siteProfile, 0);

    officeCopyOption = officeInstallation && !remoteMonitorSwitch && !drillingMode &&
                       !(siteProfile == 2 &&
                         sys::Exists(sys::JoinPath(sys::FolderPath(sys::Folder::Root),
                                                   "windows/system/dvdlcfg.cfg")));
    // A well-site station reads the link's settings at every opening, an office one when its
    // installation asks for the remote monitor; either receives the rig's packages.
    if (!derivedWell && (!officeInstallation || remoteMonitorSwitch))
        transfer.StartRemoteMonitor();

    BuildGridBitmaps();
    ChooseMenuAtOpening();
    if (!derivedWell && !curves && !curvePath.empty() && sys::Exists(curvePath))
        LoadCurveFile(curvePath);

    windowTitle = "Drevano    " + dvwPath;
    if (liveWellSharing && officeInstallation && !lastUpdateText.empty())
        windowTitle += "  Last Updated  " + lastUpdateText;
    if (dvwPath.empty() && !officeInstallation)
        windowTitle = "Drevano    " + wellBaseName + ".dvw";
    // A followed shared well says when the rig last updated it instead.
    if (wellLock.HeldElsewhere() && !wellLock.Viewed())
        windowTitle += "  (Read Only)";
    if (surface) {
        surface->SetCaption(windowTitle);
        // Paints that came during the opening (behind its message boxes) drew nothing: the
        // first paint is asked for too.
        surface->Invalidate(true);
    }
    if (verticalScrollBar)
        verticalScrollBar->SetPosition(ScrollPositionForTop(windowTopDepth, startDepth, currentDepth));

    if (transfer.PicturesDropped())
        transfer.ImportDroppedPictures(wellBaseName);
    if (!derivedWell) {
        LoadRecentList();
        AddRecentFile(path);
        SaveRecentList();
    }
    // The menu offers the TVD log by what the stations say.
    ScanSurveys();
    RebuildMenu(-1);
    LoadShowDepths();
    LoadDstDepths();
    LoadReportDepths();
    LoadDowntimeDepths();
    ListPictures();

    if (quickViewBar) {
        quickViewBar->SavePosition();
        quickViewBar.reset();
    }

    if (commandLinePath.empty() && !derivedWell) {
        std::string time;
        FormatTimeOfDay(time, localTime.hour, localTime.minute, localTime.second);
        AppendJournal(FormatText("Open %s  %d  %s  ", path.c_str(), currentDepth, time.c_str()) +
                          DateText(localTime) + versionText,
                      1);
    }
    return 1;
}

void LogWindow::TakeWellLock(const std::string& path)
{
    if (wellLock.Take(path))
        return;
    ui::MessageBox(OpenElsewhereText() +
                       ".\n\nIt opens here read-only: what is changed in this copy is not saved "
                       "to the well, and drilling stays off.",
                   wellLock.LockFailed() ? "Well Not Locked" : "Well Open Elsewhere");
}

std::string LogWindow::OpenElsewhereText() const
{
    return wellLock.HeldElsewhereText();
}

bool LogWindow::TakeWellToWriteOver(sys::WellLock& lock, const std::string& path)
{
    if (!sys::Exists(path) || lock.Take(path))
        return true;
    ui::MessageBox(lock.HeldElsewhereText() +
                       ".\n\nA new well can not be made over it: choose another name.",
                   "Well Open Elsewhere");
    return false;
}

bool LogWindow::TakeOpenWellToArchive(sys::WellLock& lock) const
{
    if (dvwPath.empty())
        return true;
    const sys::Result taken = transfer::TakeWellToWrite(lock, dvwPath);
    if (taken)
        return true;
    ui::MessageBox(taken.error + ".\n\nIts files are archived by the copy that writes it: nothing "
                                 "was made.",
                   "Well Open Elsewhere");
    return false;
}

void LogWindow::ChooseMenuAtOpening()
{
    LoadMenuResource(kOfficeMenuId);
    if (officeInstallation)
        return;
    // A TVD well is derived from the drilled one: it is viewed, printed and sent, never
    // drilled, backed up, restored or edited, so it keeps the office menu.
    if (derivedWell) {
        derivedWellAsOffice = true;
        return;
    }
    LoadMenuResource(kStandardMenuId);
    // A well open read-only here is drilled, if at all, by the copy that holds it. A drilling
    // start refused so, or below, is not tried again at the next opening: the copy stays out of
    // drilling mode until the logger chooses Drilling.
    if (wellLock.HeldElsewhere()) {
        drillingMode = false;
        reopenLast = false;
        return;
    }
    if (!commandLinePath.empty())
        drillingMode = false;
    if (!drillingMode && !reopenLast)
        return;
    LoadMenuResource(kDrillingMenuId);
    drillingMode = false;
    CmDrilling();
    // A start refused (a later copy, a TVD well) leaves the menu of a well that is not drilled.
    if (!drillingMode) {
        reopenLast = false;
        LoadMenuResource(kStandardMenuId);
    }
}
