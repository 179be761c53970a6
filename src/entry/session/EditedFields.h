#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "wellfile/records/RECORD.h"

// The fields of a depth record that one entry dialog may change, as places in the record. The
// write-back takes only these from the dialog's window, and only where the dialog changed them,
// so values that drilling mode wrote into the same records meanwhile are kept.
struct EditedField {
    std::size_t offset;
    std::size_t size;
};

#define DREVANO_EDITED_FIELD(name) EditedField{offsetof(RECORD, name), sizeof(RECORD::name)}

inline constexpr EditedField kRateFields[] = {
    DREVANO_EDITED_FIELD(drillRateShallowFoot),
    DREVANO_EDITED_FIELD(drillRateDeepFoot),
    DREVANO_EDITED_FIELD(drillRateTwoFoot),
};

inline constexpr EditedField kLithologyFields[] = {
    DREVANO_EDITED_FIELD(lithology),
    DREVANO_EDITED_FIELD(fileFlagOrSandShale),
};

inline constexpr EditedField kShowFields[] = {
    DREVANO_EDITED_FIELD(fluorQuality), DREVANO_EDITED_FIELD(porosityCode),
    DREVANO_EDITED_FIELD(fluorPercent), DREVANO_EDITED_FIELD(cutCode),
    DREVANO_EDITED_FIELD(cutColour),    DREVANO_EDITED_FIELD(hdcaPercent),
    DREVANO_EDITED_FIELD(fluorColour),  DREVANO_EDITED_FIELD(hdcaColour),
};

// Gases, CO2, mud weights and the five custom values.
inline constexpr EditedField kGasFields[] = {
    DREVANO_EDITED_FIELD(totalGas), DREVANO_EDITED_FIELD(c1),      DREVANO_EDITED_FIELD(c2),
    DREVANO_EDITED_FIELD(c3),       DREVANO_EDITED_FIELD(ic4),     DREVANO_EDITED_FIELD(nc4),
    DREVANO_EDITED_FIELD(ic5),      DREVANO_EDITED_FIELD(nc5),     DREVANO_EDITED_FIELD(co2),
    DREVANO_EDITED_FIELD(mudWeightOut), DREVANO_EDITED_FIELD(mudWeightIn),
    DREVANO_EDITED_FIELD(customData5),  DREVANO_EDITED_FIELD(customData4), DREVANO_EDITED_FIELD(customData1),
    DREVANO_EDITED_FIELD(customData2),  DREVANO_EDITED_FIELD(customData3),
};

// Temperatures, and the shale entry's percentage and the sand/shale text it composes.
inline constexpr EditedField kTemperatureAndShaleFields[] = {
    DREVANO_EDITED_FIELD(temperature),
    DREVANO_EDITED_FIELD(fileFlagOrSandShale),
    DREVANO_EDITED_FIELD(lithology),
};

// The flare entry: flare lengths only.
inline constexpr EditedField kFlareFields[] = {
    DREVANO_EDITED_FIELD(flareLength),
};

// The description editors: the five-inch lines, and the one-inch lines that a ">" block fills.
inline constexpr EditedField kDescriptionFields[] = {
    DREVANO_EDITED_FIELD(description),
    DREVANO_EDITED_FIELD(description2),
};

inline constexpr EditedField kOneInchDescriptionFields[] = {
    DREVANO_EDITED_FIELD(description2),
};

// The multi-line note editor: the note and its position slot.
inline constexpr EditedField kNoteFields[] = {
    DREVANO_EDITED_FIELD(note),
    DREVANO_EDITED_FIELD(notePosition),
};

#undef DREVANO_EDITED_FIELD

// Applies to each record of `fresh` the fields that `edited` changed against `original`, where
// the three hold the same depth. The spans are the same window read at three times; records
// beyond the shortest are left alone.
void ApplyEditedFields(std::span<RECORD> fresh, std::span<const RECORD> original,
                       std::span<const RECORD> edited, std::span<const EditedField> fields);
