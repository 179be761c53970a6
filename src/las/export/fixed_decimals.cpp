// A well's values are small numbers with one to three decimals: scaled to whole units of the
// last decimal they round as the exact decimal value would, unless they lie within a hair of a
// half, where only the exact conversion can tell.
#include "las/export/FixedDecimals.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace las_export {
namespace {

constexpr int64_t kDecimalScales[] = {1, 10, 100, 1000};
constexpr int kMostQuickDecimals = 3;
// Below this the scaled value is within 1.2e-7 of the exact product.
constexpr double kMostQuickScaled = 1e9;
// How far from a half the scaled value must be for its rounding to be certain.
constexpr double kHalfMargin = 1e-6;

} // namespace

char* WriteFixedDecimals(char* at, char* end, double value, int decimals)
{
    if (std::isfinite(value) && decimals >= 0 && decimals <= kMostQuickDecimals) {
        const int64_t scale = kDecimalScales[decimals];
        const double scaled = std::fabs(value) * static_cast<double>(scale);
        const double whole = std::floor(scaled);
        const double fraction = scaled - whole;
        // Sign, ten digits, the point and three decimals.
        if (scaled < kMostQuickScaled && std::fabs(fraction - 0.5) > kHalfMargin && end - at >= 16) {
            const int64_t units = static_cast<int64_t>(whole) + (fraction > 0.5 ? 1 : 0);
            if (std::signbit(value))
                *at++ = '-';
            at = std::to_chars(at, end, units / scale).ptr;
            if (decimals > 0) {
                *at++ = '.';
                int64_t rest = units % scale;
                for (int d = decimals - 1; d >= 0; --d) {
                    at[d] = static_cast<char>('0' + rest % 10);
                    rest /= 10;
                }
                at += decimals;
            }
            return at;
        }
    }
    const std::to_chars_result made =
        std::to_chars(at, end, value, std::chars_format::fixed, decimals);
    return made.ec == std::errc{} ? made.ptr : nullptr;
}

} // namespace las_export
