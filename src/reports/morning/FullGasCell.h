#pragma once

#include <cstdint>
#include <string>

#include "wellfile/records/FormatText.h"

// The older report form keeps each gas value in a 16-bit cell: a value the cell cannot hold is
// stored as its largest one, so a full cell may stand for more and is shown marked "65535+".
inline constexpr uint16_t kFullGasCell = 65535;

// The text shown for a cell's value, marked after its number (before the blanks its format
// leaves) when the cell is full.
inline std::string MarkedGasText(uint16_t stored, std::string text)
{
    if (stored != kFullGasCell)
        return text;
    const std::size_t numberEnd = text.find_last_not_of(' ') + 1;
    text.insert(numberEnd, 1, '+');
    return text;
}

inline std::string GasCellText(uint16_t stored)
{
    return MarkedGasText(stored, FormatText("%d", stored));
}
