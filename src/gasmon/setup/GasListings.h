#pragma once

#include <span>
#include <string>
#include <vector>

#include "gasmon/GASSAMPLE.h"
#include "platform/gfx/Font.h"

// The gas data listing of the setup dialog and its text file, from the gas file's records.
inline constexpr const char* kGasListingHeading =
    "LagDepth  Depth   HW    C1   C2   C3  IC4  NC4   IC5  NC5 SHW   Errors";

// An NC5 above 1000, below 0 or not a number reads 10, in the records themselves.
void MendListedNc5(std::span<GASSAMPLE> records);
// One line per record, the newest (last in the file) first; every record is listed.
std::vector<std::string> GasListingLines(std::span<const GASSAMPLE> records);
// "gasdata.txt": the heading, then every record in file order.
std::string GasDataText(std::span<const GASSAMPLE> records);

// The "Courier New" of both listings, sized from the window's text height and character width
// units: wide screens take the font's own width, narrower ones a fixed, narrowed pitch.
gfx::Font SetupListingFont(int32_t screenWidth, int32_t textHeightUnit, int32_t charWidthUnit);
