// What work killed mid-way (a crash, a power cut, a kill) leaves in the program's own folders,
// cleared at the next start: a restore, a package or a new well stopped part-way, temporaries of
// the one pattern every writer uses, the backup set that was being placed, and the archive
// run's unfinished steps. What copies still running on the data folder have under way is theirs.
#include <array>
#include <map>

#include "platform/sys/FileSearch.h"
#include "platform/sys/FileWrite.h"
#include "platform/sys/Paths.h"
#include "platform/sys/RunningCopiesLock.h"
#include "platform/ui/MessageHost.h"
#include "transfer/FilePlacing.h"
#include "transfer/TransferFolders.h"
#include "transfer/WellTransfer.h"
#include "transfer/backup/BackupSets.h"
#include "wellfile/WellStore.h"
#include "wellfile/datafolder/DataFolders.h"

namespace {

// The folders beneath the data folder that the program writes into besides those the start-up
// makes ("" the data folder itself); "archives/" also has a folder per well. Folders shared with other computers are not among
// them: a temporary there may be another computer's write under way.
constexpr std::array<std::string_view, 5> kFurtherProgramFolders = {
    "", "quarantine", "Jpegs", "remote", "tmpArchive"};
// Within the send folder, the staging folder of the remote files.
constexpr std::string_view kSendRemoteFolderName = "remote";

} // namespace

int WellTransfer::SweepInterruptedWork()
{
    WellStore& w = Store();
    // A restore, a package or a new well stopped part-way is finished or rolled back before any
    // well opens; the logger is told which, in one box for each kind.
    std::map<std::string_view, std::string> told;
    for (const transfer::InterruptedPlacing& placing :
         transfer::FinishInterruptedPlacings(w.dataFolder)) {
        const std::string_view caption = transfer::PlacingCaption(placing.kind);
        if (placing.waits)
            w.AppendTransferLog(std::string(caption) + " put off for " + placing.journal,
                                placing.told, WellStore::kTransferLogBlank);
        std::string& text = told[caption];
        text += (text.empty() ? "" : "\n") + placing.told;
    }
    for (const auto& [caption, text] : told)
        ui::MessageBox(text, caption);
    int removed = sys::RemoveMarksOfEndedCopies(w.dataFolder);
    for (const std::string_view folder : kWorkingFolderNames)
        removed += sys::RemoveAbandonedTemporaries(DataSubfolder(w.dataFolder, folder), "");
    for (const std::string_view folder : kFurtherProgramFolders)
        removed += sys::RemoveAbandonedTemporaries(sys::JoinPath(w.dataFolder, folder), "");
    removed += sys::RemoveAbandonedTemporaries(
        sys::JoinPath(transfer::SendFolder(w.dataFolder), kSendRemoteFolderName), "");
    const std::string archives = DataSubfolder(w.dataFolder, kArchivesFolderName);
    for (const sys::FoundFile& found : sys::FindFiles(archives + "*"))
        if (found.isFolder)
            removed += sys::RemoveAbandonedTemporaries(archives + found.name, "");
    if (const sys::Result placed =
            transfer::FinishPlacingBackupSets(DataSubfolder(w.dataFolder, kBackupFolderName));
        !placed) {
        w.AppendTransferLog("Backup set not put in place", placed.error,
                            WellStore::kTransferLogBlank);
        ui::MessageBox("A backup set could not be put in place:\n" + placed.error, "Backup");
    }
    return removed + FinishInterruptedArchiving();
}
