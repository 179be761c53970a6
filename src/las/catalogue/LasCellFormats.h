// las/catalogue: the number format of each curve of the custom LAS file.
#pragma once

#include <string>

#include "las/export/StandardLas.h"

namespace las_catalogue {

// The printf format of the index's cell, trailing blanks included; null for indexes without a
// curve. The gases print as whole ppm under the ppm setting, and the custom columns of 83-87 one
// blank wider than the ratio curves in their place.
const char* CellFormat(int index, bool ratioCurves, bool ppm);

// Appends the cell as the format prints it. A cell without a value, or one too wide for any
// column, is the NULL text in the conversion's place, padded to its width on its side.
void AppendLasCell(std::string& out, const char* format, las_export::LasCell cell);

} // namespace las_catalogue
