// Sending the lithology of an interval again, after the logger has described or corrected it:
// at most 1,000 ft of depth records after the last depth the custom WITS link has sent.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "acquisition/Acquisition.h"
#include "acquisition/AcquisitionFrame.h"
#include "wits/readouts/LogFocus.h"
#include "common/DialogParent.h"
#include "dialogs/RangeDlg.h"
#include "common/TypedNumbers.h"
#include "drilling/Driller.h"
#include "platform/sys/NoCase.h"
#include "platform/ui/MessageHost.h"
#include "services/Installation.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"
#include "wits/custom/CUSTWITS.h"
#include "wits/custom/CustomWitsDepths.h"
#include "wits/outgoing/LithologyBlock.h"

namespace {

constexpr int32_t kLongestResendFeet = 1000;
constexpr int32_t kDefaultResendFeet = 200;
constexpr int32_t kMostResendRecords = 500;
constexpr int32_t kFirstResendIndex = 5;
constexpr int32_t kRecordsReadBeyond = 10;
constexpr int32_t kBelowLagDepthFeet = 2;
constexpr std::string_view kNoSampleText = "100bl";

// The depth records of a resend interval: from the record after from, up to (not including)
// the first without a sample or at the interval's end.
struct ResendRecords {
    std::vector<RECORD> buffer;
    int32_t read = 0;                     // records read, at most kMostResendRecords
    int32_t taken = 0;                    // records taken of them
};

std::optional<ResendRecords> AskResendRecords(Acquisition& acq, int32_t from, bool ask)
{
    const int32_t start = acq.Store().startDepth;
    const int32_t current = acq.Store().currentDepth;
    const int32_t lowest = start + kUnsentLeadFeet;
    int32_t end = current;
    if (from < lowest) {
        from = current - kDefaultResendFeet;
        if (from < lowest) {
            from = lowest;
            ask = true;
        }
    }
    if (ask) {
        from += 2;
        std::string fromText = FormatText("%d", from);
        std::string toText = FormatText("%d", current);
        int32_t noLas3 = -1;
        int32_t noTab = 0;
        int32_t noPpm = -1;
        RangeDlg interval(DialogParent(acq.frame.Surface()), acq.Store(),
                          acq.installation.GasSystemInUse(), fromText, toText, "From", "", "To",
                          "Custom Update Interval", lowest, current, &noLas3, &noTab, &noPpm);
        if (interval.Execute() != ui::IDOK) {
            GiveFocusToLog(acq.frame);
            return std::nullopt;
        }
        from = TypedInteger(fromText);
        end = std::min(TypedInteger(toText) + 2, current);
    }
    if (end - from > kLongestResendFeet) {
        end = from + kLongestResendFeet;
        const int answer = ui::MessageBox(FormatText("Exporting from %d to %d", from, end),
                                          "Updating 1000 ft, Maximum allowed", ui::MB_OKCANCEL);
        if (answer != ui::IDOK)
            return std::nullopt;
    }

    const int32_t count = (end - from) / 2;
    if (count <= 0)
        return std::nullopt;
    const int32_t first = std::max((from - start) / 2, kFirstResendIndex);
    ResendRecords records;
    records.buffer.assign(static_cast<std::size_t>(count + kRecordsReadBeyond), RECORD{});
    records.read =
        std::min(acq.Store().ReadDepthRecords(records.buffer, acq.Store().dvwPath, first, count),
                 kMostResendRecords);
    while (records.taken < records.read) {
        const RECORD& record = records.buffer[static_cast<std::size_t>(records.taken)];
        const int32_t depth = record.depth;
        if (depth >= end || sys::EqualsNoCase(FixedText(record.lithology), kNoSampleText))
            break;
        ++records.taken;
    }
    return records;
}

} // namespace

int WitsLinks::BuildLithologyResendTable(std::span<const RECORD> records)
{
    Acquisition& acq = this->acq();
    CUSTWITS* link = acq.customWits.get();
    const int32_t lagLimit = acq.driller ? acq.driller->lagDepth + kBelowLagDepthFeet : 0;
    int counted = 0;
    for (std::size_t i = 0; i < records.size() && counted < kMostResendRecords; ++i) {
        const int32_t depth = records[i].depth;
        if (depth == acq.Store().currentDepth || depth == 0)
            break;
        if (link) {
            // The queue carries the record's own block, so the link never sends an empty line.
            if (!link->sendQueue.Add(LithologyBlockOf(acq, records[i]), depth))
                break;
            link->lastDepthSent = std::max(link->lastDepthSent, depth);
        }
        ++counted;
        // Lithology is resent only down to the lag depth: deeper samples are not up yet.
        if (acq.installation.RunsDrillingMode() && i + 1 < records.size() &&
            records[i + 1].depth > lagLimit)
            break;
    }
    return counted;
}

int WitsLinks::PrepareLithologyResend(int32_t fromDepth, int ask)
{
    Acquisition& acq = this->acq();
    const std::optional<ResendRecords> records = AskResendRecords(acq, fromDepth, ask != 0);
    if (!records)
        return 0;
    (void)BuildLithologyResendTable(
        std::span<const RECORD>(records->buffer).first(static_cast<std::size_t>(records->taken)));
    lithologyResendPending = true;
    return 1;
}

int WitsLinks::QueueLithologyResend(int32_t fromDepth, int ask)
{
    Acquisition& acq = this->acq();
    const std::optional<ResendRecords> records = AskResendRecords(acq, fromDepth, ask != 0);
    if (!records)
        return 0;
    // A scan that took nothing, or stopped at an empty record, sends what was read.
    const bool stoppedAtEmpty =
        records->taken < records->read &&
        records->buffer[static_cast<std::size_t>(records->taken)].depth == 0;
    const int32_t count = records->taken == 0 || stoppedAtEmpty ? records->read : records->taken;
    (void)QueueWitsLithologyRecords(
        std::span<const RECORD>(records->buffer).first(static_cast<std::size_t>(count)));
    if (acq.customWits)
        acq.customWits->sendQueue.ready = true;
    return 1;
}
