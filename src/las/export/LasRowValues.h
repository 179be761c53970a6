// las/export: what the standard and the custom LAS files both work out from a well's records,
// kept in one place so that the two files give a record the same values.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "wellfile/records/LithologyText.h"

struct RECORD;
struct extRecord;

namespace las_values {

// Site profiles whose files differ: the temperature from the extended records (and gases in ppm
// in the custom file), the cuttings size kept, the ECD worked out.
inline constexpr uint16_t kTemperatureFromExtProfile = 17;
inline constexpr uint16_t kCuttingsSizeProfile = 19;
inline constexpr uint16_t kEcdProfile = 110;
// API; above it a gamma is a fault of the tool.
inline constexpr double kGammaCeiling = 3000;

// The lithology kinds the files give percentages of, in the custom file's index order
// (indexes 10 to 37). The standard file lists the same kinds with cement last (columns 11 to 38).
inline constexpr std::size_t kLasLithologyCount = 28;
inline constexpr std::array<LithologyKind, kLasLithologyCount> kLasLithologyKinds = {
    lithology_kind::kAnhydrite,     lithology_kind::kChert,          lithology_kind::kLimestone,
    lithology_kind::kDolomite,      lithology_kind::kSandstone,      lithology_kind::kSilt,
    lithology_kind::kConglomerate,  lithology_kind::kShale,          lithology_kind::kCoal,
    lithology_kind::kSalt,          lithology_kind::kGranite,        lithology_kind::kGraniteWash,
    lithology_kind::kQuartzWash,    lithology_kind::kCarbonateWash,  lithology_kind::kBentonite,
    lithology_kind::kCement,        lithology_kind::kRedShale,       lithology_kind::kOrangeShale,
    lithology_kind::kGreenShale,    lithology_kind::kCarbonaceousShale, lithology_kind::kChalk,
    lithology_kind::kVolcanics,     lithology_kind::kCustom1,        lithology_kind::kCustom1 + 1,
    lithology_kind::kCustom1 + 2,   lithology_kind::kCustom1 + 3,    lithology_kind::kCustom1 + 4,
    lithology_kind::kCustom6,
};
// The kind of the standard file's k-th lithology column (k from 0).
LithologyKind StandardLithologyKind(std::size_t k);

// How a file converts the record's gases: divided by their 1% test values (C1 to IC5, and NC5
// on its own), then made parts per million; the total is the measured one with the hot wire.
struct GasConversion {
    bool divide = false;
    bool divideNc5 = false;
    bool toPpm = false;
    bool hotWireTotal = false;
};

// The record's gases as a file gives them: magnitudes (a sign is a label mark), converted in
// single precision as the record holds them, and the total: the measured one cut to a whole
// number, or the sum of C1 to IC5 to the hundredth (1.234 % is 12340 ppm, never 12339).
struct LasGases {
    std::array<double, 7> c{};            // C1, C2, C3, IC4, NC4, IC5, NC5
    double total = 0;
};
LasGases ConvertedGases(const RECORD& record, const GasConversion& conversion);
// A gas to the hundredths the files write gases with: a gas cut to a whole number (the total,
// or every gas of a custom file in ppm) is cut from it, so that gases written 324000.00,
// 52400.00 and so on total 407400, not the 407399 of a sum a float's width short of it.
double AtHundredths(double gas);

// The ratios of gases. Wetness, character and the oil indicator have none where their divisor
// is not positive: each file writes its own stand-in.
struct GasRatios {
    double specificGravity = 0;
    double balance = 0;
    std::optional<double> wetness;
    std::optional<double> character;
    std::optional<double> oilIndicator;
};
GasRatios RatiosOf(const std::array<double, 7>& c, double total);

// The show codes of a record: porosity and cut 1-4 for trace to good (the stored numbers under
// the numeric site profiles), the fluorescence percent (5 for a trace) and its quality.
struct LasShows {
    int porosity = 0;
    int fluorescence = 0;
    int quality = 0;
    int cut = 0;
};
LasShows ShowsOf(const RECORD& record, uint16_t siteProfile);

// Whether the cuttings size is given: under the prefixed names or its own profile.
bool KeepsCuttingsSize(bool prefixedNames, uint16_t siteProfile);

// The rate in feet per hour the corrected d-exponent takes from a one-foot rate in minutes; 1
// where the foot has none that is positive.
double DExponentFeetPerHour(double minutesPerFoot);

// A gamma a file gives: positive and at most the ceiling.
bool GammaInRange(double gamma);

} // namespace las_values
