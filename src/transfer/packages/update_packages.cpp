// Update packages for the remote office: the last feet of the record file and the send folder's
// companion copies, zipped, verified and handed to the package copy thread.
#include <algorithm>
#include <array>

#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/FileWrite.h"
#include "platform/sys/NoCase.h"
#include "platform/sys/Paths.h"
#include "platform/sys/Process.h"
#include "platform/ui/MessageHost.h"
#include "services/Installation.h"
#include "transfer/DrillingRun.h"
#include "transfer/PackageCopies.h"
#include "transfer/packages/PackageArchive.h"
#include "transfer/TransferFolders.h"
#include "transfer/WellTransfer.h"
#include "wellfile/WellStore.h"
#include "wellfile/datafolder/REMOTEMONCFG.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"

namespace {

constexpr int32_t kDefaultFeetToSend = 100;
// A well shorter than this goes whole: the office may not hold its start yet.
constexpr int32_t kWholeWellSpanFt = 1000;
constexpr std::string_view kFileTransferCommand = "FILE TRANSFER";

// What an update package's partial file replaces in the send folder.
constexpr std::array<const char*, 10> kLastUpdateFiles = {
    "*.log", "*.5??", "*.dvw", "*.zip", "*.sl_", "*.dl_", "*.dv_", "*.cr_", "*.cl_", "*.jl_"};

constexpr const char* kZipFailedText =
    "Error No. %d\n Try closing your email \n program, and then recreate the sendfile";

bool StartsFileTransfer(int siteProfile)
{
    return siteProfile == 2 || siteProfile == 8 || siteProfile == 31;
}

// Feet of records each package carries. Never fewer than the feet between packages, so the
// office never has a gap to fill.
int32_t FeetToSend(const RunMode& mode, const DrillingRun& drilling)
{
    const std::optional<DrillingRun::PackagePace> pace = drilling.UpdatePackagePace();
    if (!mode.RunsDrillingMode() || !pace)
        return kDefaultFeetToSend;
    const int32_t asked = pace->feetToSend > 1 ? pace->feetToSend : kDefaultFeetToSend;
    return std::max(asked, pace->intervalFt);
}

// The destination folder of the transfer settings, as the copy thread takes it; empty when
// none was chosen.
std::string UpdateFolder(const WellStore& w)
{
    REMOTEMONCFG settings;
    if (!w.LoadTransferSettings(settings))
        return {};
    const std::string_view folder = FixedText(settings.destinationFolder);
    return transfer::NamesNoFolder(folder) ? std::string()
                                           : transfer::FolderInDataFolder(w.dataFolder, folder);
}

// "<destination folder><well>.DV_" (".dl_" under profile 2).
std::string UpdateDestination(const WellStore& w, uint16_t siteProfile, const std::string& folder)
{
    const std::string extension = siteProfile == 2 ? ".dl_" : ".DV_";
    return sys::JoinPath(folder, w.wellBaseName + extension);
}

// The automatic package fails at every interval while its cause lasts: a failure is told once,
// and again only when it changes or after a package went.
void TellOnce(std::string& told, const std::string& text, const std::string& caption)
{
    if (told == caption + "\n" + text)
        return;
    told = caption + "\n" + text;
    ui::MessageBox(text, caption);
}

} // namespace

sys::Result WellTransfer::WritePartialDataFile(std::span<const uint8_t> records,
                                               const std::string& path, bool clearFirst)
{
    const std::string send = transfer::SendFolder(Store().dataFolder);
    if (!sys::IsFolder(send))
        return sys::Result::Failure(send + " is not a folder");
    // One look at the folder for all the patterns: a package is built every few feet.
    for (const sys::FoundFile& found : sys::FindFiles(send + "*")) {
        const auto matches = [&](std::string_view pattern) {
            return sys::MatchesWildcard(found.name, pattern);
        };
        const bool lastUpdate =
            clearFirst && std::any_of(kLastUpdateFiles.begin(), kLastUpdateFiles.end(), matches);
        if (!found.isFolder && (lastUpdate || matches("*.zl9") || matches("*.DV_")))
            (void)DeleteFiles(send + found.name, {}, false);
    }
    sys::AtomicWriter file(path);
    (void)file.Write(records.data(), records.size());
    return file.Commit();
}

int WellTransfer::StartFileTransferProgram()
{
    const std::vector<std::string> command = sys::ConfiguredCommand(kFileTransferCommand);
    if (command.empty())
        return 0;
    return sys::StartProgram(command) ? 1 : 0;
}

int WellTransfer::BuildUpdatePackage(int automatic)
{
    WellStore& w = Store();
    const std::string dvw = sys::JoinPath(w.dataFolder, w.wellBaseName + ".dvw");
    if (!sys::FileSize(dvw)) {
        TellOnce(updateFailureTold, dvw, "File not Found  3");
        return 0;
    }
    // A package for a folder that is not there would never arrive: none is built. Drilling
    // tells it once while it lasts; Update Now each time it is pressed.
    const std::string folder = UpdateFolder(w);
    if (folder.empty() || !sys::IsFolder(folder)) {
        const std::string missing = transfer::FolderMissingText(
            "No Update Sent", "destination", folder.empty() ? "Not Selected" : folder);
        if (automatic)
            TellOnce(updateFailureTold, missing, "");
        else
            ui::MessageBox(missing, "");
        return 0;
    }
    int32_t start = w.currentDepth - FeetToSend(Installed(), Drilling());
    const bool wholeWell = start <= w.startDepth || w.currentDepth - w.startDepth < kWholeWellSpanFt;
    if (wholeWell)
        start = w.startDepth;
    const int32_t end = w.currentDepth - w.currentDepth % 2;
    const std::string send = transfer::SendFolder(w.dataFolder);
    const std::string partial = send + w.wellBaseName + (wholeWell ? ".dvw" : ".501");

    const int32_t count = std::max((end - start) / 2 + 1, 0);
    std::vector<RECORD> records(static_cast<std::size_t>(count) + 1);
    const int read = w.ReadDepthRecords(records, dvw, (start - w.startDepth) / 2, count);
    const auto* bytes = reinterpret_cast<const uint8_t*>(records.data());
    // A package without its records would tell the office nothing new: none is sent. A data
    // folder copied in without its working folders gets its send folder here.
    sys::Result written = read < 1 ? sys::Result::Failure("cannot read the records of " + dvw)
                                   : sys::CreateFolders(send);
    if (written)
        written = WritePartialDataFile({bytes, static_cast<std::size_t>(read) * sizeof(RECORD)},
                                       partial, true);
    if (!written) {
        (void)w.AppendTransferLog("Update file failed", partial + ": " + written.error,
                                  WellStore::kTransferLogBlank);
        TellOnce(updateFailureTold,
                 partial + "\ncould not be written: " + written.error +
                     "\nNo update package was sent.",
                 "Update file failed");
        return 0;
    }

    const std::string remote = send + "remote/";
    (void)sys::CreateFolders(remote);
    const std::string package = remote + w.wellBaseName + ".DV_";
    // The previous package's copy has had its time; one that did not arrive is told here and
    // goes again as this newer package.
    Copies().EndPackageCopy();
    const PackageCopies::Aim last = Copies().PackageCopyAim();
    if (updateCopyStarted && !Copies().PackageArrived() && sys::FileSize(last.stagingPath))
        (void)w.AppendTransferLog(last.stagingPath, last.targetPath, 0);
    updateCopyStarted = false;

    const sys::Result zipped =
        transfer::ZipPackage(package, {send + w.wellBaseName + ".*", send + "*.jpg", send + "*.wit"});
    (void)w.AppendTransferLog(zipped ? "Update file created" : "Update file failed", package,
                              WellStore::kTransferLogBlank);
    if (!zipped) {
        TellOnce(updateFailureTold,
                 FormatText(kZipFailedText, transfer::kZipFailedNumber) + "\n" + zipped.error,
                 "Zip failed");
        return 0;
    }
    updateFailureTold.clear();
    // Only a package that read back whole goes to the office.
    updateCopyStarted = Copies().StartPackageCopy(
        {package, UpdateDestination(w, Installed().InstalledSiteProfile(), folder)});

    if (StartsFileTransfer(Installed().InstalledSiteProfile()))
        (void)StartFileTransferProgram();
    (void)ClearSendFolder(false);
    return 1;
}
