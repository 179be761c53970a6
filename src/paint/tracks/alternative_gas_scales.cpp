// The total-gas and component scales of the alternative gas layout.
#include "paint/tracks/AlternativeGasScales.h"

#include <array>

namespace {

// A piecewise scale fills ten units up to its knee, five more up to twice the knee and runs on
// at a quarter of the first slope; a linear scale has one slope in units per unit of gas.
struct TotalGasScale {
    bool piecewise;
    double kneeOrSlope;
};

constexpr std::array<TotalGasScale, 8> kTotalGasScales = {{
    {true, 100},
    {false, 0.05},
    {true, 200},
    {false, 0.02},
    {false, 0.01},
    {true, 50},
    {false, 0.005},
    {false, 0.0025},
}};

constexpr std::array<double, 5> kComponentUnitsPerPercent = {2, 1, 0.5, 10, 0.25};
constexpr std::array<double, 6> kRawComponentFactors = {0.005,  0.0025,  0.00125,
                                                        0.0005, 0.00025, 0.000125};

} // namespace

std::optional<double> TotalGasOffset(int32_t type, double totalGas, int32_t gasUnit, bool tenfold)
{
    if (type < 1 || type > static_cast<int32_t>(kTotalGasScales.size()))
        return std::nullopt;
    const TotalGasScale& scale = kTotalGasScales[static_cast<std::size_t>(type - 1)];
    const double g = gasUnit;
    const double spread = tenfold ? 10 : 1;
    if (!scale.piecewise)
        return scale.kneeOrSlope / spread * g * totalGas;
    const double knee = scale.kneeOrSlope * spread;
    if (totalGas <= knee)
        return 10 * g * totalGas / knee;
    if (totalGas <= 2 * knee)
        return 10 * g + 5 * g * (totalGas - knee) / knee;
    return 15 * g + 2.5 * g * (totalGas - 2 * knee) / knee;
}

std::optional<double> ComponentOffset(int32_t type, double percent, int32_t secondUnit)
{
    if (type < 1 || type > static_cast<int32_t>(kComponentUnitsPerPercent.size()))
        return std::nullopt;
    return kComponentUnitsPerPercent[static_cast<std::size_t>(type - 1)] * secondUnit * percent;
}

std::optional<double> RawComponentOffset(int32_t type, double value, int32_t trackWidth)
{
    if (type < 1 || type > static_cast<int32_t>(kRawComponentFactors.size()))
        return std::nullopt;
    return value * trackWidth * kRawComponentFactors[static_cast<std::size_t>(type - 1)];
}
