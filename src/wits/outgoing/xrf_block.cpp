// The block of one queued XRF sample: lag depth, total gas, chromatograph gas, the sample's depth
// and the elements that the import found.
#include "acquisition/Acquisition.h"
#include "wellfile/settings/WELLSETTINGS.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/WellStore.h"
#include "wits/Wits.h"
#include "wits/outgoing/OutgoingItems.h"
#include "wits/outgoing/OutgoingTotalGas.h"

namespace {

using namespace outgoing_items;

// Every element item is sent with two decimals but item 9101, with one.
constexpr int kOneDecimalItem = 9101;

} // namespace

// A new import replaces the whole queue, including samples not yet sent, and starts again at the
// first sample. An empty import leaves the queue marked as not filled.
void WitsLinks::QueueXrfSamples(std::vector<XRFSAMPLE> samples,
                                const std::array<bool, XrfQueue::kElementItems>& present)
{
    xrfQueue.samples = std::move(samples);
    xrfQueue.present = present;
    xrfQueue.next = 0;
    xrfQueue.filled = !xrfQueue.samples.empty();
}

// Builds the block of the sample at next without moving on, so a second call builds the same
// sample again. The returned reference is to the queue's own text, which the next call overwrites;
// it is empty when nothing is unsent.
const std::string& Wits::BuildXrfBlock(Acquisition& acq)
{
    XrfQueue& queue = acq.xrfQueue;
    queue.blockText.clear();
    if (!queue.HasUnsent())
        return queue.blockText;
    const XRFSAMPLE& sample = queue.samples[static_cast<std::size_t>(queue.next)];

    WITSBLOCK block;
    block.Item("0139", FormatText("%d", LagDepth(acq)));
    block.Item("0140", TotalGasText(TotalGasSourcesOf(acq, false)));
    if (acq.Store().wellSettings.sendChromatographToEdr != 0)
        AddComponents(block, 1212, WitsOutValues(acq));
    const int32_t depth = sample.depth;
    // A sample with a depth of zero or less is still sent but leaves the remembered depth alone.
    if (depth > 0)
        acq.deepestXrfDepthSent = depth;
    block.Item("6352", FormatText("%d", depth));
    for (std::size_t flag = 0; flag < XrfQueue::kElementItems; ++flag) {
        // An element that the import did not find is left out, not sent as zero.
        if (!queue.present[flag])
            continue;
        const int code = XrfQueue::kFirstElementItem + static_cast<int>(flag);
        // The cells are numbered from 1, so cell 3 reads values[2].
        const auto cell = static_cast<std::size_t>(XrfQueue::kElementCells[flag]);
        const float value = sample.values[cell - 1];
        block.Item(FormatText("%d", code),
                   FormatText(code == kOneDecimalItem ? "%.1f" : "%.2f", static_cast<double>(value)));
    }
    queue.blockText = std::move(block).Close();
    return queue.blockText;
}

// The caller checks HasUnsent first, since next moves on even when the built block is empty.
std::string Wits::SendNextXrfBlock(Acquisition& acq)
{
    std::string text = BuildXrfBlock(acq);
    XrfQueue& queue = acq.xrfQueue;
    ++queue.next;
    // With three samples the first two sends return here; the third clears the queue and goes on
    // to store the depth.
    if (static_cast<std::size_t>(queue.next) < queue.samples.size())
        return text;
    queue.Clear();
    const int32_t deepest = acq.deepestXrfDepthSent;
    WELLSETTINGS settings;
    // The settings are loaded afresh so that saving them changes this one field only. The stored
    // depth moves forward only, so an import of shallower samples leaves it as it was.
    if (acq.Store().LoadWellSettings(settings) != 1 || deepest <= settings.lastImportStartDepth)
        return text;
    settings.lastImportStartDepth = deepest;
    acq.Store().wellSettings.lastImportStartDepth = deepest;
    (void)acq.Store().SaveWellSettings(settings);
    return text;
}
