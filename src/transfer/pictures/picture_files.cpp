// Pictures moved and copied between folders: dropped pictures taken in, and the pictures of a
// well copied to a new name or out to an archive. No copy ever replaces an existing file.
#include "paint/page/PictureNames.h"
#include "platform/sys/AsciiCase.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/NoCase.h"
#include "platform/sys/Paths.h"
#include "services/Installation.h"
#include "services/Notices.h"
#include "transfer/LogPictures.h"
#include "transfer/WellTransfer.h"
#include "transfer/TransferFolders.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/settings/HeaderText.h"

namespace {

// The JPEG files of a folder, folders left out.
std::vector<std::string> JpegFilesOf(std::string_view folder)
{
    // Bare file names, without the folder: callers join the folder themselves. The list is
    // complete before any caller moves a file, so a move cannot disturb the search.
    std::vector<std::string> names;
    for (sys::FoundFile& file : sys::FindFiles(sys::JoinPath(folder, kPicturePattern)))
        if (!file.isFolder)
            names.push_back(std::move(file.name));
    return names;
}

// Copies without replacing; a failure leaves the picture where it was, nothing else to do.
void CopyKeepingExisting(const std::string& from, const std::string& to)
{
    (void)sys::CopyFile(from, to, false);
}

} // namespace

// An office installation takes dropped pictures from the well folder, any other from the data
// folder. PicturesDropped and ImportDroppedPictures both ask here, so the check and the import
// look in the same place.
std::string WellTransfer::DroppedPicturesFolder() const
{
    const WellStore& w = Store();
    return Installed().IsOfficeInstallation() ? w.wellFolder : w.dataFolder;
}

bool WellTransfer::PicturesDropped() const
{
    return sys::Exists(sys::JoinPath(DroppedPicturesFolder(), kPicturePattern));
}

// Gives each dropped picture a name that holds the base name, copies it out while drilling, then
// moves it into the picture folder. Answers 0 without a data folder or without pictures; 1 means
// the pictures were gone through, even when none could be moved.
int WellTransfer::ImportDroppedPictures(std::string_view baseName)
{
    WellStore& w = Store();
    if (w.dataFolder.empty())
        return 0;
    // The target name is added to this path by plain concatenation, so the path has to end in a
    // slash.
    const std::string madeFolder =
        Installed().IsOfficeInstallation()
            ? sys::JoinPath(w.wellFolder, kPictureFolderName)
            : sys::JoinPath(sys::JoinPath(w.dataFolder, kPictureFolderName), baseName) + "/";
    (void)sys::CreateFolders(madeFolder);
    const std::string source = DroppedPicturesFolder();
    const std::vector<std::string> dropped = JpegFilesOf(source);
    if (dropped.empty()) {
        if (Installed().RunsDrillingMode())
            Told().JournalCommand("Copy Pics Failed at  %d  %s  ");
        return 0;
    }
    // The folder made above is only the fallback: a picture folder already known to Pictures()
    // goes first.
    const std::string pictureFolder = Pictures().PictureFolder();
    const std::string destination = pictureFolder.empty() ? madeFolder : pictureFolder;
    int moved = 0;
    for (const std::string& name : dropped) {
        const std::string upper = sys::UpperAscii(name);
        // ISO goes before DES: a name holding both is treated as ISO, so at most one of the two
        // flags is set.
        const bool iso = upper.find("ISO") != std::string::npos;
        const bool des = !iso && upper.find("DES") != std::string::npos;
        std::string target = name;
        if (name.find('@') == std::string::npos) {
            if (iso || des) {
                // A tagged picture without a depth in range has no name yet: it stays put.
                const std::optional<std::string> depth = PictureDepthText(name);
                if (!depth)
                    continue;
                target = std::string(baseName) + (iso ? "-ISO@" : "-DES@") + *depth;
            } else {
                target = std::string(baseName) + "@" + name;
            }
        } else if (sys::ContainsNoCase(name, baseName)) {
            // Only a name that already holds the base name is rebuilt. Another well's "@" name
            // stays as it is, so that the test before the move can still tell it apart.
            RenamePictureForWell(target, baseName, iso, des);
        }
        RemoveCommas(target);
        // Built from the old name, not the target: the file on disk still has its commas and its
        // first name.
        const std::string from = sys::JoinPath(source, name);
        // The copies come before the move, because the move takes the source file away.
        if (Installed().RunsDrillingMode()) {
            CopyKeepingExisting(from, transfer::SendFolder(w.dataFolder) + target);
            if (Installed().SharesLiveWell() && Installed().CopiesLiveUpdates()) {
                const std::string live =
                    sys::JoinPath(sys::NativePath(secondCopyFolder), "Bitmaps/");
                (void)sys::CreateFolders(live);
                CopyKeepingExisting(from, live + target);
            }
        }
        // The picture folder's path holds the base name anyway: the name must hold it itself,
        // or another well's picture would be taken in.
        if (!sys::ContainsNoCase(target, baseName))
            continue;
        // A picture that cannot be moved, as when its name is already taken, stays in the source
        // folder and is not counted.
        if (sys::MoveFile(from, destination + target, false))
            ++moved;
    }
    // Only the count is formatted here. The "%d  %s  " is added afterwards so that it reaches
    // JournalCommand unfilled: three pictures give "Copy 3 Pics  at  %d  %s  ".
    if (Installed().RunsDrillingMode())
        Told().JournalCommand((FormatText("Copy %d Pics  at  ", moved) + "%d  %s  ").c_str());
    return 1;
}

// Copies a folder's pictures into the data folder's picture folder for targetName, leaving the
// sources in place. A depthLimit of zero or less sets no limit. Answers 1 as soon as the folder
// held a picture, whether or not one was copied.
int WellTransfer::CopyPicturesFromFolder(std::string_view folder, std::string_view targetName,
                                       int32_t depthLimit)
{
    const std::vector<std::string> pictures = JpegFilesOf(folder);
    if (pictures.empty())
        return 0;
    const std::string targetFolder =
        sys::JoinPath(sys::JoinPath(Store().dataFolder, kPictureFolderName), targetName) + "/";
    (void)sys::CreateFolders(targetFolder);
    for (const std::string& name : pictures) {
        const std::string upper = sys::UpperAscii(name);
        // Both flags may be set here; RenamePictureForWell then writes the ISO tag.
        const bool iso = upper.find("-ISO") != std::string::npos;
        const bool des = upper.find("DES") != std::string::npos;
        if (depthLimit > 0) {
            // Only a depth that can be read is held against the limit. A picture whose name gives
            // none is copied whatever the limit.
            const std::optional<std::string> depth = PictureDepthText(name);
            if (depth && WholeNumberValue(*depth) > depthLimit)
                continue;
        }
        // A name without "@" comes back unchanged, so it is copied only when it already holds the
        // target name.
        std::string renamed = name;
        RenamePictureForWell(renamed, targetName, iso, des);
        if (sys::ContainsNoCase(renamed, targetName))
            CopyKeepingExisting(sys::JoinPath(folder, name), targetFolder + renamed);
    }
    return 1;
}

// Full paths of the well's listed pictures whose names give a depth within the range, both ends
// included. A picture without a readable depth is left out.
std::vector<std::string> WellTransfer::PicturesInRange(std::string_view baseName,
                                                       int32_t fromDepth, int32_t toDepth) const
{
    std::vector<std::string> found;
    const WellStore& w = Store();
    if (!Pictures().PicturesListed())
        return found;
    // The range is held inside the well. With a start of 5000 and a current depth of 9000, an
    // unset range of 0 to 0 becomes 5050 to 9000: the end lies before the raised start, so it
    // falls back to the current depth.
    fromDepth = std::max(fromDepth, w.startDepth + 50);
    if (toDepth < fromDepth || toDepth > w.currentDepth)
        toDepth = w.currentDepth;
    const std::string pictureFolder = Pictures().PictureFolder();
    if (pictureFolder.empty() || !sys::IsFolder(pictureFolder))
        return found;
    for (const std::string& name : JpegFilesOf(pictureFolder)) {
        if (!sys::ContainsNoCase(name, baseName))
            continue;
        const std::optional<std::string> depthText = PictureDepthText(name);
        if (!depthText)
            continue;
        const int32_t depth = WholeNumberValue(*depthText);
        if (depth >= fromDepth && depth <= toDepth)
            found.push_back(pictureFolder + name);
    }
    return found;
}

// Answers 0, without making the target folder, when no picture is in range. A single failed copy
// does not change the answer of 1, so the caller cannot tell from it that every picture arrived.
int WellTransfer::CopyPicturesToFolder(std::string_view baseName, std::string_view targetFolder,
                                     int32_t fromDepth, int32_t toDepth)
{
    const std::vector<std::string> pictures = PicturesInRange(baseName, fromDepth, toDepth);
    if (pictures.empty())
        return 0;
    (void)sys::CreateFolders(targetFolder);
    for (const std::string& path : pictures) {
        // Commas are taken out of the file name alone; the folder part must keep its own or the
        // path would lead elsewhere.
        std::string target = sys::NameOf(path);
        RemoveCommas(target);
        CopyKeepingExisting(path, sys::JoinPath(targetFolder, target));
    }
    return 1;
}
