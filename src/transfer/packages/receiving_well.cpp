/*
 * Claims a well for writing before received files touch it. When the claim fails, every waiting
 * file is logged as put off, the user is told, and false tells the caller to leave the files
 * alone.
 */
#include "transfer/packages/ReceivingWell.h"

#include "platform/ui/MessageHost.h"
#include "services/Notices.h"
#include "transfer/WellToWrite.h"
#include "wellfile/WellStore.h"

namespace transfer {

bool TakeReceivingWell(WellStore& w, Notices& notices, bool unattended,
                       const std::string& wellPath, std::string_view action,
                       const std::vector<std::string>& kept, sys::WellLock& lock)
{
    const sys::Result taken = TakeWellToWrite(lock, wellPath);
    if (taken)
        return true;
    // Starts empty and gains a line break before each name, so the list fits straight into the
    // message below.
    std::string files;
    for (const std::string& file : kept) {
        w.AppendTransferLog(std::string(action) + " put off for " + file, taken.error,
                            WellStore::kTransferLogBlank);
        files += "\n" + file;
    }
    const std::string text = taken.error + ".\n" + files + (kept.size() == 1 ? "\nis" : "\nare") +
                             " kept, to be taken once the well is closed there.";
    if (unattended)
        notices.ShowMessage(text);
    else
        ui::MessageBox(text, "Well Open Elsewhere");
    return false;
}

} // namespace transfer
