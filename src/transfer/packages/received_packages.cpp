// Received packages: archives of a well that arrive in the receive folder or are opened, checked
// whole in a private staging folder before any file of them reaches the data folder.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/archive/Staging.h"
#include "platform/sys/AsciiCase.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/NoCase.h"
#include "platform/sys/Paths.h"
#include "platform/sys/WellLock.h"
#include "platform/ui/dialogs/CommonDialogs.h"
#include "platform/ui/MessageHost.h"
#include "services/Installation.h"
#include "services/Notices.h"
#include "services/RedrawRequests.h"
#include "transfer/packages/PackagePlacing.h"
#include "transfer/packages/PackageRule.h"
#include "transfer/packages/ReceivingWell.h"
#include "transfer/TransferFolders.h"
#include "transfer/WellTransfer.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/datafolder/DataFolders.h"

namespace received_packages {

constexpr uint16_t kProfileNumberedPictures = 2;
constexpr uint16_t kProfileKeepingPackages = 25;
constexpr std::array<const char*, 3> kPackagePatterns = {"*.zl9", "*.dl_", "*.dv_"};

// The extractor's exit codes, which the texts of UnzipErrorText are written for.
constexpr int kCodeCrc = 1;
constexpr int kCodeBadZip = 2;
constexpr int kCodeNotFound = 9;
constexpr int kCodeNoFiles = 11;
constexpr int kCodeAccessDenied = 50;
constexpr int kCodeUnexpectedEnd = 51;

int UnzipCode(archive::ExtractFailure failure)
{
    switch (failure) {
    case archive::ExtractFailure::None:
        return 0;
    case archive::ExtractFailure::Missing:
        return kCodeNotFound;
    case archive::ExtractFailure::Unreadable:
        return kCodeUnexpectedEnd;
    case archive::ExtractFailure::Refused:
        return kCodeBadZip;
    case archive::ExtractFailure::Corrupt:
        return kCodeCrc;
    case archive::ExtractFailure::Write:
        return kCodeAccessDenied;
    }
    return kCodeBadZip;
}

// The base name of the well a package carries: its name up to the first ".".
std::string PackageWell(std::string_view archivePath)
{
    const std::string name = sys::NameOf(archivePath);
    return name.substr(0, name.find('.'));
}

// The staged archive after the package rule: why it is refused, or "" when every entry may go.
sys::Result CheckPackage(const archive::StagedArchive& staged, std::string_view base,
                         int& code)
{
    if (!staged) {
        code = UnzipCode(staged.extracted.failure);
        return staged.result;
    }
    if (staged.extracted.names.empty()) {
        code = kCodeNoFiles;
        return sys::Result::Failure("the archive holds no file");
    }
    sys::Result entries = transfer::CheckPackageEntries(staged.extracted.names, base);
    code = entries ? 0 : kCodeBadZip;
    return entries;
}

std::string Joined(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : " ") + name;
    return text;
}

// Moves the staged files into the folder, all of them or none: the well's own replace what is
// there (unless replacing is off), other data only goes where no such file is. The transfer
// log names the files placed, or why none was; a failure is told as a refusal is.
bool PlaceStagedFiles(WellStore& w, Notices& notices, bool unattended,
                      const archive::StagedArchive& staged, const std::string& base,
                      const std::string& folder, bool replace, const std::string& archivePath)
{
    const std::vector<std::string> names =
        transfer::PackageFilesToPlace(staged.extracted.names, base, folder, replace);
    const sys::Result placed =
        transfer::PlacePackageFiles(w.dataFolder, staged.FileOf(""), names, base, folder);
    w.AppendTransferLog(sys::NameOf(archivePath),
                        base + ": " + (placed ? Joined(names) : placed.error),
                        WellStore::kTransferLogBlank);
    if (placed)
        return true;
    if (unattended)
        notices.ShowMessage(archivePath + "\n" + placed.error);
    else
        ui::MessageBox(placed.error, archivePath);
    return false;
}

// A refused package is kept in "quarantine/" (the office may need to see what came), logged,
// and told in a box; with no one at the station to answer one (the remote monitor's poll) the
// message window shows it instead, so the poll goes on.
void RefusePackage(WellStore& w, Notices& notices, bool unattended,
                   const std::string& archivePath, const sys::Result& refusal,
                   const std::string& text, const std::string& caption)
{
    (void)transfer::MoveToQuarantine(w.dataFolder, archivePath);
    w.AppendTransferLog("Unzip failed on open file " + archivePath, refusal.error,
                        WellStore::kTransferLogBlank);
    if (!unattended) {
        ui::MessageBox(text + "\n" + refusal.error, caption);
        return;
    }
    notices.ShowMessage(text + "\n" + refusal.error + "\n" + archivePath +
                        " was moved to the quarantine folder");
}

// The name of the well's record file in the staged package; none in a package of partial
// updates or report parts.
std::optional<std::string> RecordFileOf(const archive::StagedArchive& staged, std::string_view base)
{
    const auto& names = staged.extracted.names;
    const auto dvw = std::find_if(names.begin(), names.end(), [&](const std::string& name) {
        return sys::EqualsNoCase(name, std::string(base) + ".dvw");
    });
    return dvw == names.end() ? std::nullopt : std::optional<std::string>(*dvw);
}

// The staged well takes the place of the data folder's only when it reaches at least as deep;
// the outcome is journalled, and a refusal shown in the message window.
// An office replaces no file. False when the files could not be put in place: the package is
// kept for a later pass.
bool TakeIfDeeper(WellStore& w, bool office, Notices& notices, bool unattended,
                  const archive::StagedArchive& staged, const std::string& base,
                  const std::string& recordFile, const std::string& archivePath)
{
    const std::string existing = w.dataFolder + recordFile;
    int32_t start = 0;
    const int32_t extractedEnd = w.ReadWellDepthRange(staged.FileOf(recordFile), start, start);
    const int32_t existingEnd = w.ReadWellDepthRange(existing, start, start);
    const std::string time = w.TimeOfDayNow();
    if (extractedEnd >= existingEnd) {
        if (!PlaceStagedFiles(w, notices, unattended, staged, base, w.dataFolder, !office,
                              archivePath))
            return false;
        w.AppendJournal(FormatText("Open DV_ file success, DV_ file %s is deeper or the same  "
                                   "%d ft vs %d ft %s  ",
                                   archivePath.c_str(), extractedEnd, existingEnd, time.c_str()),
                        0);
        return true;
    }
    w.AppendJournal(FormatText("Open DV_ File Failed, current file %s is deeper %d ft vs %d ft "
                               "%s  ",
                               existing.c_str(), existingEnd, extractedEnd, time.c_str()),
                    0);
    notices.ShowMessage(transfer::DeeperWellText(existing, existingEnd, archivePath, extractedEnd));
    return true;
}

} // namespace received_packages


void WellTransfer::UnzipErrorText(int code, std::string& text)
{
    switch (code) {
    case 1: text = "Error CRC check failed"; return;
    case 2:
    case 3: text = "Error in .ZIP file"; return;
    case 4:
    case 5:
    case 6:
    case 7:
    case 8: text = "Error Insufficient Memory"; return;
    case 9: text = "Zip Error File not found"; return;
    case 10: text = "Error Bad or illegal parameters specified"; return;
    case 11: text = "Error No files found to extract"; return;
    case 50: text = "ACCESS DENIED, POSSIBLE USER ACCOUNT CONTROL ISSUE"; return;
    case 51: text = "Error Unexpected EOF in .ZIP file."; return;
    case 255: text = "Error User pressed control-c or control-break"; return;
    default: text = "Error Unknown error"; return;
    }
}

int WellTransfer::UnzipArchive(const std::string& archivePath, std::string_view targetFolder)
{
    WellStore& w = Store();
    const std::string base = received_packages::PackageWell(archivePath);
    const archive::StagedArchive staged = archive::StagedArchive::Unpack(archivePath, w.dataFolder);
    int code = 0;
    if (const sys::Result checked = received_packages::CheckPackage(staged, base, code); !checked) {
        std::string text;
        UnzipErrorText(code, text);
        received_packages::RefusePackage(w, Told(), unattendedReceive, archivePath, checked, text,
                                         archivePath);
        return 0;
    }
    // The deeper-well rule judges a package that carries the well's record file. One of partial
    // updates (the rig's update package) or report parts goes in: each part is checked as it
    // is appended.
    const std::optional<std::string> recordFile = received_packages::RecordFileOf(staged, base);
    const bool compared = recordFile && sys::Exists(w.dataFolder + base + ".dvw");
    const std::string folder =
        compared || targetFolder.empty() ? w.dataFolder : std::string(targetFolder);
    sys::WellLock lock;
    if (!transfer::TakeReceivingWell(w, Told(), unattendedReceive,
                                     sys::JoinPath(folder, base + ".dvw"), "Unzip", {archivePath},
                                     lock))
        return 0;
    // A package whose files could not be put in place stays for a later pass.
    if (compared)
        return received_packages::TakeIfDeeper(w, Installed().IsOfficeInstallation(), Told(),
                                               unattendedReceive, staged, base, *recordFile,
                                               archivePath)
                   ? 1
                   : 0;
    return received_packages::PlaceStagedFiles(w, Told(), unattendedReceive, staged, base, folder,
                                               !Installed().IsOfficeInstallation(), archivePath)
               ? 1
               : 0;
}

int WellTransfer::UnzipIfDeeper(const std::string& archivePath, std::string_view)
{
    WellStore& w = Store();
    const std::string base = received_packages::PackageWell(archivePath);
    const archive::StagedArchive staged = archive::StagedArchive::Unpack(archivePath, w.dataFolder);
    int code = 0;
    sys::Result checked = received_packages::CheckPackage(staged, base, code);
    const std::optional<std::string> recordFile = received_packages::RecordFileOf(staged, base);
    if (checked && !recordFile) {
        code = received_packages::kCodeNoFiles;
        checked = sys::Result::Failure("the archive holds no " + base + ".dvw");
    }
    if (!checked) {
        received_packages::RefusePackage(w, Told(), unattendedReceive, archivePath, checked,
                                         FormatText("Error %d on %s", code, archivePath.c_str()),
                                         "Unzip failed ");
        return -1;
    }
    sys::WellLock lock;
    if (!transfer::TakeReceivingWell(w, Told(), unattendedReceive, w.dataFolder + base + ".dvw",
                                     "Unzip", {archivePath}, lock))
        return -1;
    (void)received_packages::TakeIfDeeper(w, Installed().IsOfficeInstallation(), Told(),
                                           unattendedReceive, staged, base, *recordFile,
                                           archivePath);
    return -1;
}

int WellTransfer::CheckReceivedPackages(std::string_view folder)
{
    WellStore& w = Store();
    if (!transfer::SameFolder(w.wellFolder, w.dataFolder) && !Installed().IsOfficeInstallation()) {
        if (applyingPackages)
            return 0;
        const int32_t before = w.currentDepth;
        int32_t start = 0;
        int32_t end = 0;
        w.ReadFileDepthRange(start, end, false);
        if (w.currentDepth != before && w.currentDepth % 2 == 0) {
            Redraws().Redraw(false);
            (void)ShowLastUpdated(w.wellBaseName);
        }
        return 1;
    }
    return TakeReceivedPackages(folder);
}

int WellTransfer::TakeReceivedPackages(std::string_view folder)
{
    WellStore& w = Store();
    if (Installed().RunsDrillingMode() || applyingPackages)
        return 1;
    const std::string receive = transfer::FolderInDataFolder(w.dataFolder, folder);
    if (sys::Exists(receive + "*.zl9") || sys::Exists(receive + "*.dv_")) {
        (void)ApplyReceivedPackages();
        if (Installed().InstalledSiteProfile() != received_packages::kProfileNumberedPictures)
            return 1;
    }
    if (Installed().InstalledSiteProfile() == received_packages::kProfileNumberedPictures &&
        sys::Exists(receive + "*.dl_")) {
        (void)ApplyReceivedPackages();
        return 1;
    }
    return 0;
}

int WellTransfer::ApplyReceivedPackages()
{
    WellStore& w = Store();
    REMOTEMONCFG settings;
    const bool sending = w.LoadTransferSettings(settings) == 1 && settings.sendInDrillingMode != 0;
    if (sending)
        return 0;
    applyingPackages = true;
    unattendedReceive = remoteMonitorOn;
    const std::string receive = transfer::FolderInDataFolder(w.dataFolder, receiveFolder);
    const std::string copyTo = TransferCopyFolder();
    for (const char* pattern : received_packages::kPackagePatterns) {
        for (const std::string& name : sys::ListMatchingNames(receive + pattern)) {
            const std::string package = receive + name;
            if (UnzipArchive(package) != 1)
                continue;
            if (Installed().InstalledSiteProfile() == received_packages::kProfileKeepingPackages) {
                const std::string archives = DataSubfolder(w.dataFolder, kArchivesFolderName);
                (void)sys::CreateFolders(archives);
                (void)sys::CopyFile(package, archives + name, true);
            }
            (void)sys::DeleteFile(package);
            const std::string base = received_packages::PackageWell(name);
            (void)MergeReceivedReportParts(base);
            if (!sys::Exists(w.dataFolder + base + ".5??") && !copyTo.empty())
                (void)w.CopyWellFiles(w.dataFolder + base, copyTo, false);
            if (Installed().InstalledSiteProfile() == received_packages::kProfileNumberedPictures) {
                if (sys::Exists(w.dataFolder + base + ".jpg"))
                    NumberReceivedPicture(base);
            } else if (sys::Exists(w.dataFolder + "*.jpg")) {
                (void)ImportDroppedPictures(base);
            }
            const std::string tvd = w.TvdBaseOf(w.dataFolder, base);
            if (!sys::Exists(tvd + ".5??") && !sys::Exists(w.dataFolder + "*.wit") &&
                !copyTo.empty())
                (void)w.CopyWellFiles(tvd, copyTo, false);
        }
    }
    if (sys::Exists(w.dataFolder + "*.wit"))
        (void)CopyWitsFilesToWitsFolder();
    if (sys::Exists(w.dataFolder + "*.5??"))
        (void)ApplyPartialUpdates(w.dataFolder + "*.5??");
    unattendedReceive = false;
    applyingPackages = false;
    return 0;
}

int WellTransfer::RenameReceivedPicture()
{
    WellStore& w = Store();
    const std::string name = w.wellBaseName + ".jpg";
    const std::string picture = w.dataFolder + name;
    if (w.wellBaseName.empty() || !sys::Exists(picture))
        return 0;
    ui::MessageBox("You have recieved an image ( jpg ) file in the mail package.\nThis file must be "
                   "renamed to prevent being over written by\nanother jpg file in your next mail. A "
                   "dialog box will open when\nyou close this dialog to facilitate this process. "
                   "Type the new\nname in the file name edit box, the jpg extension will be added\n"
                   "automaticlly, click OK to continue",
                   name);
    const std::optional<std::string> chosen =
        ui::GetSaveFileName({"Image Files (*.jpg)|*.JPG", "JPG", w.dataFolder}, name);
    if (chosen && !sys::MoveFile(picture, *chosen, true))
        ui::MessageBox("Rename Failed", name);
    return 1;
}
