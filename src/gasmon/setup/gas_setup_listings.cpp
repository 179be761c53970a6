// The gas and chart data listings of the setup dialog and "gasdata.txt" / "chartdata.txt".
// Without a running monitor a temporary, never started monitor object lends its readers for
// the length of one handler.
#include <QListWidget>
#include <QSignalBlocker>

#include <algorithm>

#include "acquisition/Acquisition.h"
#include "services/Installation.h"
#include "wellfile/WellStore.h"
#include "gasmon/AutoGas.h"
#include "gasmon/setup/AutoGasDlg.h"
#include "gasmon/setup/AutoGasDlgResource.h"
#include "gasmon/setup/ChartListing.h"
#include "gasmon/setup/GasListings.h"
#include "platform/sys/FileWrite.h"
#include "platform/ui/DisplayText.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/WaitCursor.h"
#include "wellfile/records/FormatText.h"

namespace {

using namespace AutoGasId;

constexpr const char* kListingSavedFormat = "File saved to %s\nand can be viewed in any text editor";

// Holds a temporary monitor as acquisition's while the handler runs, when none runs.
class BorrowedMonitor {
public:
    explicit BorrowedMonitor(Acquisition& acq) : acq_(acq)
    {
        if (acq_.gasMonitor)
            return;
        acq_.gasMonitor = std::make_unique<AutoGas>(acq_, acq_.installation.GasSystemInUse());
        temporary_ = true;
    }
    ~BorrowedMonitor()
    {
        if (temporary_)
            acq_.gasMonitor.reset();
    }
    BorrowedMonitor(const BorrowedMonitor&) = delete;
    BorrowedMonitor& operator=(const BorrowedMonitor&) = delete;
    AutoGas& operator*() const { return *acq_.gasMonitor; }

private:
    Acquisition& acq_;
    bool temporary_ = false;
};

// Every record of a file through one of the monitor's readers: the count first, then the
// records. The buffer keeps the counted length whatever the second read answers, so the last
// record is never lost to the reader's own return value.
template <class R, class Reader>
std::vector<R> ReadEveryRecord(Reader read)
{
    const int count = std::max(read(nullptr, 0, -1), 0);
    std::vector<R> records(static_cast<std::size_t>(count) + 1);
    if (count > 0)
        (void)read(records.data(), 0, count);
    records.resize(static_cast<std::size_t>(count));
    return records;
}

// A day's chart listing is 43,200 lines: they go into the list box in one insertion, not one
// insertion (and one relayout) per line.
void FillListingBox(ui::Dialog& dialog, int id, const std::vector<std::string>& lines)
{
    auto* list = qobject_cast<QListWidget*>(dialog.Control(id));
    if (!list)
        return;
    QStringList entries;
    entries.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& line : lines)
        entries.push_back(ui::DisplayText(line));
    const QSignalBlocker quiet(list);
    list->addItems(entries);
}

} // namespace

void AutoGasDlg::ReleaseListings()
{
    gasListing_.clear();
    chartListing_.clear();
}

void AutoGasDlg::CmViewGasData() { ToggleListing(Listing::kGas); }

void AutoGasDlg::CmViewChartData() { ToggleListing(Listing::kChart); }

void AutoGasDlg::ToggleListing(Listing kind)
{
    if (IsVisible(GasList)) {
        ClearList(GasList);
        Show(GasList, false);
        Show(ListingTitle, false);
        Show(SaveToFile, false);
        ReleaseListings();
        if (listingKind_ == kind)
            return;
    }
    listingKind_ = kind;
    ShowListing();
}

void AutoGasDlg::ShowListing()
{
    BorrowedMonitor monitor(acq_);
    const ui::WaitCursor busy;
    ClearList(GasList);
    if (listingKind_ == Listing::kChart) {
        chartListing_ = ReadEveryRecord<CHARTSAMPLE>([&](CHARTSAMPLE* buffer, int first, int count) {
            return (*monitor).ReadChartSamples(buffer, first, count);
        });
        SetText(ListingTitle, kChartListingHeading);
        FillListingBox(*this, GasList, ChartListingLines(chartListing_));
    } else {
        gasListing_ = ReadEveryRecord<GASSAMPLE>([&](GASSAMPLE* buffer, int first, int count) {
            return (*monitor).ReadGasRecords(buffer, first, count);
        });
        MendListedNc5(gasListing_);
        SetText(ListingTitle, kGasListingHeading);
        FillListingBox(*this, GasList, GasListingLines(gasListing_));
    }
    Show(GasList, true);
    Show(ListingTitle, true);
    Show(SaveToFile, true);
}

void AutoGasDlg::CmSaveToFile()
{
    BorrowedMonitor monitor(acq_);
    const bool chart = listingKind_ == Listing::kChart;
    const std::string path = acq_.Store().dataFolder + (chart ? "chartdata.txt" : "gasdata.txt");
    sys::Result written;
    {
        const ui::WaitCursor busy;
        written = sys::ReplaceFile(path, chart ? ChartDataText(chartListing_)
                                               : GasDataText(gasListing_));
    }
    if (!written) {
        // Only the chart data file says so; the gas data file fails without a word.
        if (chart)
            ui::MessageBox("Unable to open file", "File Error");
        return;
    }
    ui::MessageBox(FormatText(kListingSavedFormat, path.c_str()), "Gas Data Saved");
}
