// A new show: its interval asked within the logged well, its header texts, and its ROP and gas
// texts from the depth records above, during and after the interval.
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/TypedNumbers.h"
#include "paint/LogPainter.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/dialogs/NumberBox.h"
#include "reports/ReportFrame.h"
#include "reports/ReportHost.h"
#include "reports/show/ShowResources.h"
#include "reports/show/newShowDlg.h"
#include "reports/show/showDlg.h"
#include "services/RunMode.h"
#include "wellfile/WellStore.h"
#include "wellfile/datafolder/COMPANYINFO.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/RECORD.h"
#include "wellfile/records/RecordFile.h"
#include "wellfile/records/StoredNumber.h"
#include "wellfile/settings/ProfileTraits.h"
#include "wellfile/settings/WELLHEADER.h"

namespace show_new {
namespace {

// The site whose shows take their header texts from the company information.
constexpr uint16_t kCompanyInfoShowProfile = 7;
// Above and after a show the rates and gases of the five records of ten feet are averaged.
constexpr int32_t kSideFeet = 10;
// One fifth, so scaling the sum of five records gives their mean: rates adding up to 15 become 3.
constexpr float kSideMean = 0.2f;

// Rate and the eight gases (total, C1 ... NC4, IC5, NC5) summed or taken from a record.
struct ShowReadings {
    double rate = 0;
    double gas[8] = {};

    void Add(const RECORD& r)
    {
        // A reading that is not finite counts as 0; one NaN would otherwise turn the whole sum
        // into NaN.
        rate += std::isfinite(r.drillRateTwoFoot) ? r.drillRateTwoFoot : 0;
        const float values[8] = {r.totalGas, r.c1, r.c2, r.c3, r.ic4, r.nc4, r.ic5, r.nc5};
        for (std::size_t k = 0; k < 8; ++k)
            gas[k] += std::isfinite(values[k]) ? values[k] : 0;
    }
    void Scale(double factor)
    {
        rate *= factor;
        for (double& g : gas)
            g *= factor;
    }
};

std::string RopText(double rate, bool feetPerHour)
{
    if (!std::isfinite(rate))
        rate = 0;
    if (!feetPerHour)
        return FormatText("%-4.1f min/ft", rate);
    return FormatText("%-4.1f ft/hr", 60.0 / (rate > 0 ? rate : 1.0));
}

} // namespace
} // namespace show_new

// The range brings in the well's limits and takes back the chosen interval, so the limits are kept
// apart in allowed_ for the test in CanClose.
newShowDlg::newShowDlg(ReportHost& host, Depths& range)
    : ui::Dialog(host.Frame().ReportParent(), show_resources::IntervalDialog()), range_(range),
      allowed_(range)
{
    SetTextLimit(kTopEdit, 6);
    SetTextLimit(kBottomEdit, 6);
}

bool newShowDlg::CanClose()
{
    // Text that is no whole depth is named with the well's range; a depth outside it, or a
    // bottom above the top, gets the interval's own message below.
    const NumberBox depths[] = {
        {kTopEdit, "Top of Interval", static_cast<double>(allowed_.top),
         static_cast<double>(allowed_.bottom), true},
        {kBottomEdit, "Bottom of Interval", static_cast<double>(allowed_.top),
         static_cast<double>(allowed_.bottom), true},
    };
    for (const NumberBox& box : depths) {
        if (!NumberBoxTyped(*this, box))
            return false;
    }
    const int32_t top = TypedInteger(GetText(kTopEdit));
    const int32_t bottom = TypedInteger(GetText(kBottomEdit));
    // A bottom above the well's start needs no test of its own, as it fails one of the others.
    // Equal depths pass: in a well from 1000 to 5000, 4990 to 4990 is accepted and 5000 to 4990 is
    // refused.
    if (top < allowed_.top || top > allowed_.bottom || bottom > allowed_.bottom || bottom < top) {
        ui::MessageBox("Depth out of range", "Show Report");
        return false;
    }
    range_ = {top, bottom};
    return true;
}

void showDlg::NewShow()
{
    using namespace show_new;
    WellStore& store = host_.Store();
    newShowDlg::Depths interval{store.startDepth, store.currentDepth};
    newShowDlg ask(host_, interval);
    // A cancel leaves the array as it was. With no shows at all it also sets newCancelled_, which
    // makes SetupWindow end the dialog.
    if (ask.Execute() != ui::IDOK) {
        if (count_ == 0)
            newCancelled_ = true;
        return;
    }
    // The new number follows the last show in the array, whatever the highest number is: after 7
    // comes 8, and the first show gets 1.
    const int32_t previousNumber =
        count_ > 0 ? shows_[static_cast<std::size_t>(count_ - 1)].showNumber : 0;
    ++count_;
    current_ = count_ - 1;
    // The old spare becomes the new show and a fresh one is added behind it. The reference from
    // Current() is taken after the resize, which may move the array.
    shows_.resize(static_cast<std::size_t>(count_) + 1);
    shows_.back() = SHOWREPORT{};
    Enable(kDeleteButton, true);
    SHOWREPORT& show = Current();
    show = SHOWREPORT{};
    if (host_.Mode().InstalledSiteProfile() == kCompanyInfoShowProfile) {
        COMPANYINFO info;
        if (store.LoadCompanyInfo(info) == 1) {
            CopyFixedText(show.company, info.company);
            CopyFixedText(show.well, info.wellName);
        }
    } else {
        WELLHEADER header;
        if (store.LoadWellHeader(header) == 1) {
            CopyFixedText(show.company, header.company);
            CopyFixedText(show.well, header.wellName);
        }
    }
    // PrintShow gets the top depth back from this text through ParseShowInterval, so a change of
    // its form affects the job title too.
    SetFixedText(show.interval, FormatText(" %5d to %5d", interval.top, interval.bottom));
    show.showNumber = static_cast<int16_t>(std::min<int32_t>(previousNumber + 1, INT16_MAX));
    FillFromDepthRecords(show, interval.top, interval.bottom);
    // For the first show in set-up, SetupWindow calls ShowCurrent itself once NewShow has
    // returned.
    if (count_ > 1)
        ShowCurrent();
}

// Reads the records from ten feet above top to ten feet below bottom in one go, sorts them into
// three groups and writes their texts. If the file does not open, the record is left unchanged.
void showDlg::FillFromDepthRecords(SHOWREPORT& record, int32_t top, int32_t bottom)
{
    using namespace show_new;
    WellStore& store = host_.Store();
    const RecordFile file = RecordFile::Open(store.dvwPath, RecordFile::Mode::Read);
    if (!file) {
        ui::MessageBox("Show File Open failed", "Error");
        return;
    }
    // Depths become record indices held within the file: with records two feet apart from 1000, a
    // top of 5000 gives (4990 - 1000) / 2 = 1995.
    const int64_t first =
        std::max<int64_t>(0, (int64_t{top} - kSideFeet - store.startDepth) / kRecordSpacing);
    const int64_t last =
        std::min<int64_t>(file.WholeRecords<RECORD>() - 1,
                          (int64_t{bottom} + kSideFeet - store.startDepth) / kRecordSpacing);
    const int32_t stopDepth = store.currentDepth - (store.currentDepth % kRecordSpacing);
    ShowReadings above;
    ShowReadings after;
    ShowReadings during;
    double duringRate = 0;
    int32_t duringRecords = 0;
    double peak = -1;
    std::vector<RECORD> records(static_cast<std::size_t>(std::max<int64_t>(last - first + 1, 0)));
    // Cuts the buffer to the records really read, so a short read adds no zeroed records to the
    // sums.
    records.resize(static_cast<std::size_t>(file.Read(std::span<RECORD>(records), first)));
    for (const RECORD& r : records) {
        if (r.depth < top) {
            above.Add(r);
        } else if (r.depth > bottom) {
            after.Add(r);
        } else if (r.depth > top) {
            duringRate += std::isfinite(r.drillRateTwoFoot) ? r.drillRateTwoFoot : 0;
            ++duringRecords;
            // The gases during the show come from the one record with the highest total, not from
            // each column's own peak. Starting at -1 lets a total of 0 qualify, and on equal
            // totals the earlier record stays.
            if (r.totalGas > peak) {
                peak = r.totalGas;
                during = ShowReadings{};
                during.Add(r);
            }
        }
        // Tested after the record has been counted, so the one at the limit still belongs to its
        // group.
        if (r.depth == stopDepth || r.depth >= bottom + kSideFeet)
            break;
    }
    above.Scale(kSideMean);
    after.Scale(kSideMean);
    // Replaces the peak record's own rate by the mean over the interval.
    during.rate = duringRecords > 0 ? duringRate / duringRecords : 0;

    const bool converted =
        ProfileHas(host_.Mode().InstalledSiteProfile(), ProfileTrait::ShowGasPercentRopFph);
    const bool percent = store.wellSettings.chromatographPercent != 0 || converted;
    const ShowReadings* rows[3] = {&above, &during, &after};
    for (std::size_t row = 0; row < 3; ++row) {
        const ShowReadings& readings = *rows[row];
        SetFixedText(record.gasRows[row][0], FormatText("%d", Whole(readings.gas[0])));
        // In percent mode C1 to NC4 are divided by their factors: 1.5 with a factor of 1.2 reads
        // 1.25. IC5 and NC5 are then left as they were, as gasFactors_ holds none for them.
        for (std::size_t k = 1; k < 6; ++k)
            SetFixedText(record.gasRows[row][k],
                         percent ? FormatText("%2.2f", readings.gas[k] / gasFactors_[k])
                                 : FormatText("%d", Whole(readings.gas[k])));
        if (!percent) {
            SetFixedText(record.ic5[row], FormatText("%d", Whole(readings.gas[6])));
            SetFixedText(record.nc5[row], FormatText("%d", Whole(readings.gas[7])));
        }
    }
    const bool feetPerHour = converted || host_.Renderer().Options().rateFeetPerHour;
    SetFixedText(record.ropAbove, RopText(above.rate, feetPerHour));
    SetFixedText(record.ropDuring, RopText(during.rate, feetPerHour));
    SetFixedText(record.ropAfter, RopText(after.rate, feetPerHour));
}
