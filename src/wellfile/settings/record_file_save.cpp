// The one way the store replaces a whole settings, header, profile or state file, and the one
// way it tells of a write that failed.
#include "wellfile/WellStore.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileWrite.h"
#include "platform/sys/WellLock.h"
#include "platform/ui/MessageHost.h"

bool WellStore::SaveRecordFile(const std::string& path, const void* data, std::size_t size)
{
    // A missing file has no attribute to clear; the replace below reports real failures.
    (void)sys::ClearReadOnly(path);
    const sys::Result written = sys::ReplaceFile(path, data, size);
    if (written)
        return true;
    ReportWriteFailure(path, written);
    return false;
}

void WellStore::ReportWriteFailure(const std::string& path, const sys::Result& failure)
{
    // Refused because another copy holds the well (or this one only reads it): not a fault of
    // the disk, and told as the other refusals of such a well are.
    if (const sys::Result refused = sys::RefuseWriteToHeldWell(path); !refused) {
        AppendJournal("not saved: " + refused.error, 0);
        if (!running_.OpensWellHeldElsewhere())
            ui::MessageBox(refused.error, "Well Open Elsewhere", ui::MB_OK | ui::MB_ICONWARNING);
        return;
    }
    AppendJournal("save error " + failure.error, 0);
    if (running_.OpensWellHeldElsewhere())
        return;
    // The failure names the file and the system's own reason ("No space left on device").
    ui::MessageBox("save error\n" + failure.error, path, ui::MB_OK | ui::MB_ICONERROR);
}
