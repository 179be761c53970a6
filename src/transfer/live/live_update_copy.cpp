// Update Now of the live update configuration: the well's files into the live-update folder.
#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "services/Installation.h"
#include "services/WellSession.h"
#include "transfer/TransferFolders.h"
#include "transfer/WellTransfer.h"
#include "wellfile/WellStore.h"

namespace {

// In the order the office should find them: the header and records first.
constexpr const char* kLiveUpdateFiles[] = {".hdr", ".dvw", ".dvx", ".cfg", ".dvc",
                                            ".grdx", ".sch", ".rpt", ".qpt", ".hor",
                                            ".hxt", ".top", ".mem"};

} // namespace

void WellTransfer::UpdateLiveFolderNow(bool withWits)
{
    const WellStore& w = Store();
    const std::string shareSendFolder = Installed().ShareSendFolder();
    // Without the folder nothing reaches the office: saying the files were updated would mislead.
    if (shareSendFolder.empty() || !sys::IsFolder(shareSendFolder)) {
        ui::MessageBox(transfer::FolderMissingText("Files Not Updated", "live update",
                                                   shareSendFolder),
                       "");
        return;
    }
    std::string failed;
    for (const char* extension : kLiveUpdateFiles)
        if (!CopyWellFileToFolder(extension, {}))
            failed += "\n" + w.wellBaseName + extension;
    if (withWits) {
        std::string tag;
        MakeDateTag(tag, false);
        const std::string name = w.wellBaseName + tag + ".wit";
        const std::string source = sys::JoinPath(Session().WitsFolder(), name);
        const std::string target = sys::JoinPath(shareSendFolder, name);
        (void)sys::ClearReadOnly(target);
        if (sys::Exists(source)) {
            if (const sys::Result copied = sys::CopyFile(source, target, true); !copied)
                failed += "\n" + name;
        }
    }
    // A full or read-only share folder keeps the office's copy old: that is said, by file.
    if (!failed.empty()) {
        ui::MessageBox("Files Not Updated: these could not be written to\n" + shareSendFolder +
                           failed,
                       "");
        return;
    }
    ui::MessageBox("Files Updated", "");
}
