// Whether a record already holds what a LAS cell says, and the store that keeps it when it does.
#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

#include "las/import/MudlogImport.h"

namespace stored_cell_value {

// Beyond this many decimals a cell is finer than any float: the float itself is compared.
constexpr int kMostDecimals = 9;
constexpr std::array<double, kMostDecimals + 1> kPowersOfTen = {
    1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
// Counts of the cell's last digit a double still tells apart from a half-way point; larger ones,
// and values within this of half a digit, are settled by writing the digits.
constexpr double kExactUnits = 1e12;
constexpr double kHalfWayMargin = 1e-6;
constexpr double kMinutesPerHour = 60;

// The two numbers written with `decimals` decimals, as the export writes them, give the same
// digits. Room for any double in fixed form.
bool SameDigits(double a, double b, int decimals)
{
    std::array<char, 400> first{};
    std::array<char, 400> second{};
    const auto one = std::to_chars(first.data(), first.data() + first.size(), a,
                                   std::chars_format::fixed, decimals);
    const auto two = std::to_chars(second.data(), second.data() + second.size(), b,
                                   std::chars_format::fixed, decimals);
    if (one.ec != std::errc() || two.ec != std::errc())
        return false;
    std::string_view x(first.data(), static_cast<std::size_t>(one.ptr - first.data()));
    std::string_view y(second.data(), static_cast<std::size_t>(two.ptr - second.data()));
    // A value that rounds to zero from below is written "-0.00": the same zero.
    if (x.starts_with('-') && x.find_first_not_of("-0.") == std::string_view::npos)
        x.remove_prefix(1);
    if (y.starts_with('-') && y.find_first_not_of("-0.") == std::string_view::npos)
        y.remove_prefix(1);
    return x == y;
}

double InFileUnit(float held, const FieldInFileUnit& unit)
{
    double value = held;
    if (unit.magnitude)
        value = std::fabs(value);
    if (unit.scale != 1)
        value /= unit.scale;
    if (unit.perHour)
        value = value > 0 ? kMinutesPerHour / value : std::nan("");
    return value;
}

} // namespace stored_cell_value

bool RepeatsStoredValue(double field, double cell, int decimals)
{
    using namespace stored_cell_value;
    if (decimals < 0 || !std::isfinite(field) || !std::isfinite(cell))
        return false;
    if (std::fabs(field - cell) > 1)
        return false;
    if (decimals > kMostDecimals)
        return std::fabs(field) <= FLT_MAX && std::fabs(cell) <= FLT_MAX &&
               static_cast<float>(field) == static_cast<float>(cell);
    if (decimals == 0 && std::trunc(field) == std::trunc(cell))
        return true;
    const double scale = kPowersOfTen[static_cast<std::size_t>(decimals)];
    const double cellUnits = std::nearbyint(cell * scale);
    const double fieldUnits = field * scale;
    if (std::fabs(fieldUnits) < kExactUnits && std::fabs(cellUnits) < kExactUnits) {
        const double off = std::fabs(fieldUnits - cellUnits);
        if (off < 0.5 - kHalfWayMargin)
            return true;
        if (off > 0.5 + kHalfWayMargin)
            return false;
    }
    return SameDigits(field, cell, decimals);
}

bool StoreCellValue(void* record, std::size_t offset, float value, const LasCellReading& cell,
                    const FieldInFileUnit& unit)
{
    auto* field = static_cast<unsigned char*>(record) + offset;
    float held = 0;
    std::memcpy(&held, field, sizeof held);
    // What the field already holds to the bit needs no judging.
    if (std::memcmp(&held, &value, sizeof held) == 0)
        return false;
    const double inFileUnit = stored_cell_value::InFileUnit(held, unit);
    // A cell far from what the field holds is stored without its decimals ever being read.
    if (!(std::fabs(inFileUnit - cell.number) > 1) &&
        RepeatsStoredValue(inFileUnit, cell.number, cell.Decimals()))
        return false;
    std::memcpy(field, &value, sizeof value);
    return true;
}
