// las/export: the custom LAS 2.0 file: the curves of the user's selection, one row per foot.
#pragma once

#include <bitset>
#include <cstdint>
#include <optional>
#include <string>

#include "las/catalogue/LASCFG.h"
#include "las/catalogue/LasCatalogue.h"
#include "las/catalogue/LasCells.h"
#include "las/export/StandardLas.h"

struct CUSTCHARTCFGEX;

namespace las_custom {

// One switch per LAS curve index (and the unused tail of the selection record).
using CurveSwitches = std::bitset<LASCFG::kSwitches>;

// What the export's switches are built from, as the window holds it when the export starts.
struct SwitchSources {
    bool surveyMode = false;              // the survey dialog's Delete All backs up its surveys
    std::optional<LASCFG> selection;      // "lasCFG.cfg"; none when it could not be read
    uint16_t siteProfile = 0;
    bool prefixedNames = false;
    std::bitset<40> lithologyKindsPresent;
    bool fitFile = false;                 // mass-spectrometer data is on and its file exists
    las_catalogue::CurvesWithData fitCurvesWithData;
    bool xrfFile = false;                 // XRF data is on and its file exists
    las_catalogue::CurvesWithData xrfCurvesWithData;
    bool resistivities = false;           // the loaded e-log curves hold a resistivity
};

struct WorkingSwitches {
    CurveSwitches on;
    bool ratioCurves = false;             // the KRV ratio curves take indexes 82 to 87
    bool extendedValues = false;          // some curve reads the extended records
};

// The curves of one export: the selection (or the survey curves), less what the site profile
// or the well's data rule out, with the group switches expanded.
WorkingSwitches BuildWorkingSwitches(const SwitchSources& sources);

// The custom column names of the layout's labels, each a whole ~Curve line: the custom data
// columns (slots 0-4), the extra XRF items (5-7) and the extra mass-spectrometer items (8-11);
// a slot no track labels is "CUST".
las_catalogue::LasCustomColumnNames CustomColumnNames(const CUSTCHARTCFGEX& layout);

// The version and well sections of the custom file, ending with "~Curve".
std::string CustomWellSections(const las_export::LasWellValues& values);

// The leading decimal digits of an API number ("42-123-45678": "42").
std::string ApiDigits(const std::string& apiNumber);

} // namespace las_custom
