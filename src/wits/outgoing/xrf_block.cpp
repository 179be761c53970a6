// The block of one queued XRF sample: lag depth, total gas, chromatograph gas, the sample's depth
// and the elements that the import found.
#include "app/LogWindow.h"
#include "wellfile/settings/WELLSETTINGS.h"
#include "wellfile/records/FormatText.h"
#include "wits/Wits.h"
#include "wits/outgoing/OutgoingItems.h"
#include "wits/outgoing/OutgoingTotalGas.h"

namespace {

using namespace outgoing_items;

// The element items in the order they are sent, with the place of their value in the sample.
struct ElementItem {
    int code;
    int valueIndex;                       // values[i] lies at byte 4 + 4i
    const char* format;
};

constexpr ElementItem kElementItems[] = {
    {9090, 0, "%.2f"},  {9091, 1, "%.2f"},  {9092, 2, "%.2f"},  {9093, 3, "%.2f"},
    {9094, 4, "%.2f"},  {9095, 5, "%.2f"},  {9096, 7, "%.2f"},  {9097, 8, "%.2f"},
    {9098, 9, "%.2f"},  {9099, 10, "%.2f"}, {9100, 17, "%.2f"}, {9101, 18, "%.1f"},
    {9102, 19, "%.2f"}, {9103, 20, "%.2f"}, {9104, 21, "%.2f"}, {9105, 22, "%.2f"},
    {9106, 23, "%.2f"}, {9107, 11, "%.2f"},
};

} // namespace

const std::string& Wits::BuildXrfBlock(LogWindow& w)
{
    XrfQueue& queue = w.xrfQueue;
    queue.blockText.clear();
    if (!queue.HasUnsent())
        return queue.blockText;
    const XRFSAMPLE& sample = queue.samples[static_cast<std::size_t>(queue.next)];

    WITSBLOCK block;
    block.Item("0139", FormatText("%d", LagDepth(w)));
    block.Item("0140", TotalGasText(TotalGasSourcesOf(w, false)));
    if (w.wellSettings.sendChromatographToEdr != 0)
        AddComponents(block, 1212, WitsOutValues(w));
    const int32_t depth = sample.depth;
    if (depth > 0)
        w.deepestXrfDepthSent = depth;
    block.Item("6352", FormatText("%d", depth));
    for (const ElementItem& element : kElementItems) {
        const auto flag = static_cast<std::size_t>(element.code - XrfQueue::kFirstElementItem);
        if (!queue.present[flag])
            continue;
        const float value = sample.values[element.valueIndex];
        block.Item(FormatText("%d", element.code),
                   FormatText(element.format, static_cast<double>(value)));
    }
    queue.blockText = std::move(block).Close();
    return queue.blockText;
}

std::string Wits::SendNextXrfBlock(LogWindow& w)
{
    std::string text = BuildXrfBlock(w);
    XrfQueue& queue = w.xrfQueue;
    ++queue.next;
    if (static_cast<std::size_t>(queue.next) < queue.samples.size())
        return text;
    queue.Clear();
    const int32_t deepest = w.deepestXrfDepthSent;
    WELLSETTINGS settings;
    if (w.LoadWellSettings(settings) != 1 || deepest <= settings.lastImportStartDepth)
        return text;
    settings.lastImportStartDepth = deepest;
    w.wellSettings.lastImportStartDepth = deepest;
    (void)w.SaveWellSettings(settings);
    return text;
}
