// The send package: the whole well, zipped into the send folder for the logger to mail, or for
// the archive and backup commands to carry.
#include <algorithm>
#include <array>

#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/NoCase.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/Sound.h"
#include "services/EditState.h"
#include "services/Installation.h"
#include "services/Notices.h"
#include "transfer/DrillingRun.h"
#include "transfer/FollowedLog.h"
#include "transfer/SendFileParts.h"
#include "transfer/TransferFolders.h"
#include "transfer/WellCurves.h"
#include "transfer/WellTransfer.h"
#include "transfer/packages/PackageArchive.h"
#include "wellfile/WellStore.h"
#include "wellfile/companions/HORZSTATE.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"

namespace {

constexpr uint16_t kProfileSendingLayout = 110;
constexpr int32_t kPictureRangeBelowStart = 50;
constexpr const char* kSendZipFailedText =
    "Error No. %d\n Try closing your email \n program, and then recreate the sendfile";

// The files of the send package, each named once, in the order the package lists them.
struct SendMembers {
    std::string wellSet;
    std::string tvdSet;
    std::string pictures;
    std::string notes;
    std::string witsCopy;
    std::string journal;
    std::string trafficLog;
    std::string firstHorizontalFile;
    std::string secondHorizontalFile;
    std::string curveFile;
    std::string chart;
    std::string printouts;
};

// Which optional members a package run takes: the horizontal view's two files and the notes
// go with the horizontal condition, the curve file with the curve condition.
std::vector<std::string> FirstMemberList(const SendMembers& m, bool horizontal, bool curve)
{
    std::vector<std::string> list = {m.wellSet, m.tvdSet, m.pictures};
    if (horizontal)
        list.push_back(m.notes);
    list.insert(list.end(), {m.witsCopy, m.journal, m.trafficLog});
    if (horizontal)
        list.insert(list.end(), {m.firstHorizontalFile, m.secondHorizontalFile});
    if (curve)
        list.push_back(m.curveFile);
    list.insert(list.end(), {m.chart, m.printouts});
    return list;
}

// The list of the second try, when the first was refused.
std::vector<std::string> ShorterMemberList(const SendMembers& m)
{
    return {m.wellSet,    m.pictures,  m.witsCopy, m.journal,
            m.trafficLog, m.curveFile, m.chart,    m.printouts};
}

// The well files the send switches keep out of the package; the ".wfg" never goes.
std::vector<std::string> FilesLeftOut(const WellStore& w)
{
    const WELLSETTINGS& s = w.wellSettings;
    std::vector<std::string> out = {w.wellBaseName + ".wfg"};
    if (!s.sendConfigFile)
        out.push_back(w.wellBaseName + ".cfg");
    if (!s.sendHorizontalConfigFile)
        out.push_back(w.wellBaseName + ".hor");
    if (!s.sendTopsFile)
        out.push_back(w.wellBaseName + ".topx");
    if (!s.sendColourFile)
        out.push_back(w.wellBaseName + ".clr");
    return out;
}

std::string ExistingOrEmpty(const std::string& path)
{
    return sys::FileSize(path) ? path : std::string();
}

// The horizontal view's two files that go along: the first only when it exists, the second
// when it is another file; neither without the first.
void AddHorizontalFiles(WellTransfer& transfer, SendMembers& m)
{
    auto state = std::make_unique<HORZSTATE>();
    auto* bytes = reinterpret_cast<uint8_t*>(state.get());
    if (!transfer.LoadHorizontalStateFile(std::span<uint8_t, WellTransfer::kHorizontalStateBytes>(
            bytes, WellTransfer::kHorizontalStateBytes)))
        return;
    const std::string first(FixedText(state->anchorGammaFile));
    const std::string second(FixedText(state->targetGammaFile));
    if (first.empty() || !sys::FileSize(sys::NativePath(first)))
        return;
    m.firstHorizontalFile = sys::NativePath(first);
    if (!sys::EqualsNoCase(first, second) && !second.empty())
        m.secondHorizontalFile = sys::NativePath(second);
}

// The printouts the package carries, named for the Mail message: Send File clears the send
// folder of them once they are packed.
std::string PrintoutsLine(const std::string& package, const std::string& printouts)
{
    const std::vector<std::string> names = transfer::PackageFiles({printouts});
    if (names.empty())
        return {};
    std::string line = "\nPrintouts in " + sys::NameOf(package) + ":";
    for (const std::string& name : names)
        line += " " + sys::NameOf(name);
    return line;
}

void ClearOldPackages(WellTransfer& transfer, const std::string& send)
{
    for (const char* pattern : {"*.zl9", "*.dv_", "*.TD_", "*.zip"})
        (void)transfer.DeleteFiles({}, send + pattern, false);
    for (const char* pattern : {"*.zl9", "*.dv_", "*.TD_"})
        (void)transfer.DeleteFiles({}, transfer.Store().dataFolder + pattern, false);
}

} // namespace

static_assert(sizeof(HORZSTATE) == WellTransfer::kHorizontalStateBytes);

int WellTransfer::BuildSendPackage()
{
    WellStore& w = Store();
    if (Edits().EditorHoldsWindow(true) || Log().MouseDragOnLog()) {
        ui::Beep();
        return 0;
    }
    // Only a drilling run with its state journals the package, naming the rig's activity.
    const std::optional<std::string> activity =
        Installed().RunsDrillingMode() ? Drilling().RigActivity() : std::nullopt;
    if (activity)
        Told().JournalCommand("Open Sendfile at  %d  %s  %s", *activity);

    const std::string send = transfer::SendFolder(w.dataFolder);
    WELLSETTINGS& settings = w.wellSettings;
    // Boxes ticked in the set-up since the opening are in the file, not in the opening's copy.
    if (WELLSETTINGS saved; w.LoadWellSettings(saved)) {
        settings.headerStampOption = saved.headerStampOption;
        SendParts().KeepHeaderStampOption(saved.headerStampOption);
    }
    // Every send carries the well's LAS file: its data-folder copy joins the well's set.
    (void)DeleteFiles({}, w.dataFolder + "*.las", false);
    SendParts().WriteLasFile();
    if (settings.sendPictures) {
        (void)CopyPicturesToFolder(w.wellBaseName, send, pictureRangeFrom, pictureRangeTo);
        pictureRangeFrom = w.startDepth + kPictureRangeBelowStart;
        pictureRangeTo = w.currentDepth;
    }
    std::string tag;
    MakeDateTag(tag, false);
    SendMembers m;
    m.trafficLog = w.dataFolder + "witsData--IN" + tag + ".txt";
    if (sendSupportFiles) {
        (void)CopyChartDayFileToSendFolder();
        (void)CopyWitsDayFileToSendFolder();
        (void)CopyWitsLogToSendFolder();
        m.journal = w.dataFolder + "dvdata.txt";
        sendSupportFiles = false;
    }
    if (Installed().RunsDrillingMode() && settings.headerStampOption)
        SendParts().StampHeaderDepthAndDate();
    const std::string curvePath = Curves().CurveFilePath();
    const bool curve = !curvePath.empty() &&
                       !sys::EqualsNoCase(w.BaseNameOfPath(curvePath), w.wellBaseName);

    if (!sys::IsFolder(send)) {
        ui::MessageBox("Sendfile Folder Not Found", "");
        return 0;
    }
    ClearOldPackages(*this, send);
    if (Installed().InstalledSiteProfile() == kProfileSendingLayout) {
        settings.sendConfigFile = 1;
        settings.sendHorizontalConfigFile = 1;
        settings.sendColourFile = 1;
    }
    const std::string package = send + w.wellBaseName + (archiveMode ? ".TD_" : ".DV_");
    (void)sys::DeleteFile(package);

    m.wellSet = w.wellFolder + w.wellBaseName + ".*";
    m.tvdSet = w.TvdBaseOf(w.wellFolder, w.wellBaseName) + ".*";
    m.pictures = send + "*.jpg";
    (void)CopyDowntimeNotes(send);
    m.notes = send + "*.txt";
    m.witsCopy = ExistingOrEmpty(send + w.wellBaseName + tag + ".wit");
    if (settings.sendHorizontalConfigFile)
        AddHorizontalFiles(*this, m);
    m.curveFile = curve ? curvePath : std::string();
    m.chart = ExistingOrEmpty(send + w.wellBaseName + tag + ".cht");
    if (m.chart.empty())
        m.chart = w.dataFolder + w.wellBaseName + ".cht";
    // Printouts put into the send folder are sent with the well, never dropped unsent.
    m.printouts = send + "*.pdf";
    const bool horizontal = settings.sendHorizontalConfigFile &&
                            !sys::EqualsNoCase(curvePath, m.firstHorizontalFile);

    const std::vector<std::string> leftOut = FilesLeftOut(w);
    sys::Result zipped = transfer::ZipPackage(package, FirstMemberList(m, horizontal, curve), leftOut);
    if (!zipped)
        zipped = transfer::ZipPackage(package, ShorterMemberList(m), leftOut);
    settings.sendPictures = 0;
    if (!zipped) {
        ui::MessageBox(FormatText(kSendZipFailedText, transfer::kZipFailedNumber) + "\n" +
                           zipped.error,
                       "Zip failed");
        return 0;
    }
    if (!archiveMode && !buildingBackupPackage)
        ui::MessageBox(FormatText("%s from %d to %d ready for mail", package.c_str(), w.startDepth,
                                  w.currentDepth) +
                           PrintoutsLine(package, m.printouts),
                       "Mail");
    if (activity)
        Told().JournalCommand("CLOSE SENDFILE at  %d  %s %s",
                              Drilling().RigActivity().value_or(*activity));
    // Only Send File's own package, whose message names the printouts, takes them out of the
    // folder; a backup's package carries copies of them.
    if (!archiveMode)
        (void)ClearSendFolder(!buildingBackupPackage);
    return 1;
}

void WellTransfer::CmSendFile()
{
    (void)BuildSendPackage();
}
