// The readers of the live wells bar and the live user setup: a shared well's record file read
// for its summary line, and a user's profile whose followed wells fill the bar. The first byte
// chooses the file; the rest is its content.
#include "FuzzSupport.h"

#include <memory>
#include <string>

#include "app/LogWindow.h"
#include "transfer/live/DV_LIVEDLG.h"

namespace {

DV_LIVEDLG& FuzzLiveBar()
{
    static const std::unique_ptr<DV_LIVEDLG> bar =
        std::make_unique<DV_LIVEDLG>(fuzz::Window().transfer, DV_LIVEDLG::kResourceId);
    return *bar;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    LogWindow& w = fuzz::Window();
    DV_LIVEDLG& bar = FuzzLiveBar();
    const int op = data[0] % 3;
    ++data;
    --size;

    switch (op) {
    case 0: {
        const std::string path = fuzz::WriteInput("shared.dvw", data, size);
        (void)bar.ReadWellSummary(path);
        (void)bar.BarLine("shared");
        break;
    }
    case 1:
        w.userName = "fuzz";
        w.documentsFolder = fuzz::Folder();
        fuzz::WriteInput("fuzz.usr", data, size);
        (void)w.transfer.LoadUserProfile(w.userName, w.transfer.userProfile);
        bar.FillWellList();
        break;
    default:
        (void)bar.FormatModTime(std::string(reinterpret_cast<const char*>(data), size));
        break;
    }
    return 0;
}
