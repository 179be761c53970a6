// Which curves of the loaded file carry data, from which depth, and in which units.
#include <algorithm>
#include <bit>
#include <cstdint>

#include "curves/elog/Curves.h"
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

int32_t Curves::ScanCurveData()
{
    // Each curve is scanned from the first depth (record index = depth) up to its first value
    // above 0; the records a curve is scanned through must not go back in depth, and while the
    // gamma is scanned they must not step more than 2 ft. All curves go in one pass.
    uint32_t scanning = 0;
    for (int c = 1; c <= kLastFlaggedCurve; ++c) {
        descriptors[static_cast<std::size_t>(c)].hasData = 0;
        descriptors[static_cast<std::size_t>(c)].firstDataDepth = lastDepth;
        scanning |= 1u << c;
    }
    const int32_t end = static_cast<int32_t>(std::min<int64_t>(lastDepth, records.size()));
    int32_t smallest = 0;
    const int32_t first = std::max(firstDepth, 1);
    int32_t previousDepth =
        first < end ? WholeDepth(records[static_cast<std::size_t>(first - 1)]) : 0;
    for (int32_t j = first; j < end && scanning != 0; ++j) {
        const CURVERECORD& record = records[static_cast<std::size_t>(j)];
        const int32_t depth = WholeDepth(record);
        const int64_t step = int64_t{depth} - previousDepth;
        previousDepth = depth;
        const bool gammaScanned = (scanning & (1u << kGammaCurve)) != 0;
        if (step < 0 || (gammaScanned && step > kLongestGammaStep)) {
            const std::optional<std::string> badName = SetFileAside();
            ui::MessageBox(badName ? "Gamma Data Corrupted\nGamma File has been set aside as " +
                                         *badName + ".\nGamma Will not be displayed"
                                   : std::string("Gamma Data Corrupted\nGamma File could not "
                                                 "be set aside.\nGamma Will not be displayed"),
                           "DATA ERROR");
            return 0;
        }
        uint32_t found = 0;
        for (int c = 1; c <= kLastFlaggedCurve; ++c)
            found |= static_cast<uint32_t>(record.values[static_cast<std::size_t>(c)] > 0) << c;
        for (found &= scanning; found != 0; found &= found - 1) {
            const int c = std::countr_zero(found);
            const float value = record.values[static_cast<std::size_t>(c)];
            CURVEPEN& pen = descriptors[static_cast<std::size_t>(c)];
            pen.hasData = 1;
            pen.firstDataDepth = depth;
            smallest = smallest == 0 ? pen.firstDataDepth : std::min(smallest, pen.firstDataDepth);
            if ((c == kDensityPorosityCurve || c == kNeutronPorosityCurve) && value > 1)
                porosityPercent = true;
            if (c == kSonicCurve)
                sonicFraction = value < 1;
            scanning &= ~(1u << c);
        }
    }
    return smallest;
}
