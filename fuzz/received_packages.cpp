// What a rig sends that the office applies: a received package of well "FUZZ" unpacked into the
// data folder (staged, checked and compared by depth against the well there), a partial record
// file appended to the well, and a morning report part merged into its report file. The first
// byte chooses; the rest is the file. The well and its report file are made afresh each time,
// and what an earlier input left of the well, in the receive folder or in quarantine is removed.
#include "FuzzSupport.h"

#include <string>
#include <vector>

#include "app/LogWindow.h"
#include "platform/sys/FileOps.h"
#include "wellfile/companions/REPORT.h"
#include "wellfile/records/RecordFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    LogWindow& w = fuzz::Window();
    const std::string folder = fuzz::Folder();
    w.transfer.receiveFolder = folder + "receive/";
    (void)sys::CreateFolders(w.transfer.receiveFolder);
    for (const char* left : {"FUZZ.*", "receive/*", "quarantine/*"})
        fuzz::RemoveFiles(folder + left);
    w.BeginWellFileName(folder + "FUZZ.dvw");
    (void)w.CreateDepthFile(w.dvwPath, 200);
    (void)ReplaceRecordFile<REPORT>(folder + "FUZZ.rpt", std::vector<REPORT>(2));
    const int op = data[0] % 3;
    ++data;
    --size;

    switch (op) {
    case 0:
        (void)w.transfer.UnzipArchive(fuzz::WriteInput("receive/FUZZ.dv_", data, size));
        break;
    case 1:
        fuzz::WriteInput("FUZZ.501", data, size);
        (void)w.transfer.ApplyPartialUpdates(folder + "*.5??");
        break;
    default:
        fuzz::WriteInput("FUZZ.003", data, size);
        (void)w.transfer.MergeReceivedReportParts("FUZZ");
        break;
    }
    return 0;
}
