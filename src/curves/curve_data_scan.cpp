// Which curves of the loaded file carry data, from which depth, and in which units.
#include <algorithm>

#include "curves/Curves.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/records/StoredNumber.h"

namespace {

constexpr int kGammaCurve = 1;
constexpr int kDensityPorosityCurve = 2;
constexpr int kNeutronPorosityCurve = 3;
constexpr int kSonicCurve = 5;
constexpr int kLastFlaggedCurve = 17;
// A gamma log is sampled every foot; a step of more than this means records went missing.
constexpr int32_t kLongestGammaStep = 2;

int32_t WholeDepth(const CURVERECORD& record)
{
    return StoredWholeOr(record.values[curve_value::kDepth], 0);
}

} // namespace

// Walks each curve from the first depth until its first positive value, which settles its data
// flag, start depth and units. Returns the shallowest start depth found; 0 means either that no
// curve has data or that a bad depth step ended the scan early.
int32_t Curves::ScanCurveData()
{
    // Record index = depth; the scan never reads past the file's own records.
    const int32_t end = std::min<int64_t>(lastDepth, static_cast<int64_t>(records.size()));
    int32_t smallest = 0;
    bool anyData = false;
    for (int c = 1; c <= kLastFlaggedCurve; ++c) {
        CURVEPEN& pen = descriptors[static_cast<std::size_t>(c)];
        pen.hasData = 0;
        // A curve that turns out to have no data keeps the last depth here, so read this field
        // together with hasData.
        pen.firstDataDepth = lastDepth;
        for (int32_t j = std::max(firstDepth, 0); j < end; ++j) {
            const CURVERECORD& record = records[static_cast<std::size_t>(j)];
            if (j > 0) {
                const int32_t step = WholeDepth(record) -
                                     WholeDepth(records[static_cast<std::size_t>(j - 1)]);
                // A falling depth stops the scan during any curve's pass, but a gap counts only in
                // the gamma pass: a step from 100 to 103 fails there and passes for the others.
                if (step < 0 || (c == kGammaCurve && step > kLongestGammaStep)) {
                    const std::optional<std::string> badName = SetFileAside();
                    ui::MessageBox(badName ? "Gamma Data Corrupted\nGamma File has been set "
                                             "aside as " + *badName + ".\nGamma Will not be "
                                             "displayed"
                                           : std::string("Gamma Data Corrupted\nGamma File "
                                                         "could not be set aside.\nGamma Will "
                                                         "not be displayed"),
                                   "DATA ERROR");
                    return 0;
                }
            }
            const float value = record.values[static_cast<std::size_t>(c)];
            // Written as a negation so that NaN is skipped along with zero and negative values.
            // Row 0 never counts as data.
            if (!(value > 0) || j == 0)
                continue;
            pen.hasData = 1;
            pen.firstDataDepth = WholeDepth(record);
            // The first curve found seeds the minimum, since the initial 0 would otherwise always
            // win: starts of 500 and then 320 give 320.
            smallest = anyData ? std::min(smallest, pen.firstDataDepth) : pen.firstDataDepth;
            anyData = true;
            // Only the curve's first positive value is tested: 12 switches to percent, 0.12 leaves
            // the flag as it was.
            if (!porosityPercent &&
                (c == kDensityPorosityCurve || c == kNeutronPorosityCurve) && value > 1)
                porosityPercent = true;
            if (c == kSonicCurve)
                sonicFraction = value > 0 && value < 1;
            break;
        }
    }
    return anyData ? smallest : 0;
}
