// The gas data listing of the setup dialog and "gasdata.txt". Without a running monitor a
// temporary, never started monitor object lends its reader for the length of one handler.
#include <algorithm>

#include "app/LogWindow.h"
#include "gasmon/AutoGas.h"
#include "gasmon/setup/AutoGasDlg.h"
#include "gasmon/setup/AutoGasDlgResource.h"
#include "gasmon/setup/GasListings.h"
#include "platform/sys/FileWrite.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/records/FormatText.h"

namespace {

using namespace AutoGasId;

// Holds a temporary monitor as the window's while the handler runs, when none runs.
class BorrowedMonitor {
public:
    explicit BorrowedMonitor(LogWindow& window) : window_(window)
    {
        if (window_.gasMonitor)
            return;
        window_.gasMonitor = std::make_unique<AutoGas>(window_, window_.gasSystem);
        temporary_ = true;
    }
    ~BorrowedMonitor()
    {
        if (temporary_)
            window_.gasMonitor.reset();
    }
    BorrowedMonitor(const BorrowedMonitor&) = delete;
    BorrowedMonitor& operator=(const BorrowedMonitor&) = delete;
    AutoGas& operator*() const { return *window_.gasMonitor; }

private:
    LogWindow& window_;
    bool temporary_ = false;
};

} // namespace

void AutoGasDlg::ReleaseListings() { gasListing_.clear(); }

void AutoGasDlg::CmViewGasData()
{
    if (IsVisible(GasList)) {
        ClearList(GasList);
        Show(GasList, false);
        Show(ListingTitle, false);
        Show(SaveToFile, false);
        ReleaseListings();
        return;
    }
    ShowListing();
}

void AutoGasDlg::ShowListing()
{
    BorrowedMonitor monitor(owner_);
    const int count = std::max((*monitor).ReadGasRecords(nullptr, 0, -1), 0);
    gasListing_.assign(static_cast<std::size_t>(count) + 1, GASSAMPLE{});
    const int read = std::clamp((*monitor).ReadGasRecords(gasListing_.data(), 0, count), 0, count);
    gasListing_.resize(static_cast<std::size_t>(read));
    MendListedNc5(gasListing_);
    ClearList(GasList);
    SetText(ListingTitle, kGasListingHeading);
    for (const std::string& line : GasListingLines(gasListing_))
        AddString(GasList, line);
    Show(GasList, true);
    Show(ListingTitle, true);
    Show(SaveToFile, true);
}

void AutoGasDlg::CmSaveToFile()
{
    BorrowedMonitor monitor(owner_);
    const std::string path = owner_.dataFolder + "gasdata.txt";
    if (!sys::ReplaceFile(path, GasDataText(gasListing_)))
        return;
    ui::MessageBox(FormatText("File saved to %s\nand can be viewed in any text editor", path.c_str()),
                   "Gas Data Saved");
}
