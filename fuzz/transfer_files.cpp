// The readers of files that come from elsewhere to the transfer side: the remote-monitor settings
// ("dvdlcfg.cfg"), a WITS day received from a rig (".zl8", merged into today's day file), the
// well headers of the header export, and a day file read for its latest samples. The first byte
// chooses the file; the rest is its content. A received day shorter than a whole day is repeated
// to a day's length when the second byte is odd, so the merge itself is reached; when its second
// bit is set, the day is received twice, so the second merges into the day file the first made.
// What an earlier input left is removed first: each input starts from the same folders.
#include "FuzzSupport.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "app/LogWindow.h"
#include "platform/sys/FileOps.h"
#include "wellfile/dayfiles/WitsDayFile.h"

namespace {

std::string WholeDayFrom(const uint8_t* data, std::size_t size)
{
    const auto length = static_cast<std::size_t>(wits_day::kFileBytes);
    std::string day(reinterpret_cast<const char*>(data), std::min(size, length));
    day.reserve(length);
    while (day.size() < length)
        day.append(day, 0, std::min(day.size(), length - day.size()));
    return day;
}

void ReceiveWitsDay(LogWindow& w, std::string_view day)
{
    fuzz::WriteInput("receive/F.zl8", reinterpret_cast<const uint8_t*>(day.data()), day.size());
    (void)w.transfer.MergeReceivedWitsFiles();
    (void)sys::DeleteFile(fuzz::Folder() + "receive/F.zl8");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    LogWindow& w = fuzz::Window();
    for (const char* left : {"*", "wits/*", "receive/*", "archives/*"})
        fuzz::RemoveFiles(fuzz::Folder() + left);
    w.BeginWellFileName(fuzz::Folder() + "FUZZ.dvw");
    w.witsFolder = fuzz::Folder() + "wits/";
    w.transfer.receiveFolder = fuzz::Folder() + "receive/";
    (void)sys::CreateFolders(w.witsFolder);
    (void)sys::CreateFolders(w.transfer.receiveFolder);
    (void)sys::CreateFolders(fuzz::Folder() + "archives");
    const int op = data[0] % 4;
    const bool wholeDay = data[1] % 2 == 1;
    const bool receivedTwice = (data[1] >> 1) % 2 == 1;
    data += 2;
    size -= 2;

    switch (op) {
    case 0: {
        fuzz::WriteInput("dvdlcfg.cfg", data, size);
        REMOTEMONCFG settings;
        (void)w.LoadTransferSettings(settings);
        (void)w.transfer.TransferCopyFolder();
        break;
    }
    case 1: {
        const std::string day = wholeDay && size > 0
                                    ? WholeDayFrom(data, size)
                                    : std::string(reinterpret_cast<const char*>(data), size);
        ReceiveWitsDay(w, day);
        if (receivedTwice)
            ReceiveWitsDay(w, day);
        break;
    }
    case 2:
        fuzz::WriteInput("FUZZ.hdr", data, size);
        (void)w.transfer.ExportHeadersToText();
        break;
    default: {
        const std::string path = fuzz::WriteInput("recent.wit", data, size);
        int64_t bytes = 0;
        (void)w.transfer.ReadRecentWitsSamples(path, bytes);
        break;
    }
    }
    return 0;
}
