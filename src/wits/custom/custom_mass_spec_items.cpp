// The mass-spectrometer items of the custom WITS link: each into its value of the link, which
// the custom-data store writes into the record at the lag depth.
#include <algorithm>

#include "wits/custom/CUSTWITS.h"
#include "wits/custom/MassSpecFields.h"

namespace {

constexpr double kLargestMassSpecValue = 1000000;
constexpr double kLargestMassSpecTotalGas = 100000;

// The value as the link keeps it for the item: out-of-range values become 0.
double KeptMassSpecValue(int32_t item, double value)
{
    switch (item) {
    case kMassSpecTotalGasItem:
        return value < 0 || value >= kLargestMassSpecTotalGas ? 0 : value;
    case kMassSpecC1Item:
        return value < 0 || value >= kLargestMassSpecValue ? 0 : value;
    case kMassSpecSignedItem:
        return value < 0 ? 0 : value;
    default:
        return value < 0 || value > kLargestMassSpecValue ? 0 : value;
    }
}

} // namespace

void CUSTWITS::TakeMassSpecItem(int32_t code, double value)
{
    const auto* field = std::find_if(kMassSpecFields.begin(), kMassSpecFields.end(),
                                     [code](const MassSpecField& f) { return f.item == code; });
    if (code == 0 || field == kMassSpecFields.end())
        return;
    massSpecValues[static_cast<std::size_t>(field->index)] =
        static_cast<float>(KeptMassSpecValue(code, value));
    if (code == kMassSpecC1Item) {
        CountGoodReply();
    } else if (code == kMassSpecTotalGasItem) {
        ShowReplyPercent();
    }
}
