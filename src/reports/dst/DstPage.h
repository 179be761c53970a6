#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The printed DST report page, in the unit u of a tenth of an inch of the printer.
namespace dst_page {

// The width of the page's pen: 3 pixels at the common units 30 and 36, 2 otherwise below 60,
// 6 from 60.
int32_t PagePenWidth(int32_t u);

// A typed text made fit to stand in a file name: path separators and ".." cannot lead the
// name out of its folder.
std::string FileNameSafe(std::string_view text);

} // namespace dst_page
