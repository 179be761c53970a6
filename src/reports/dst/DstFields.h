#pragma once

#include <array>
#include <cstddef>

// The 21 texts of a DST report with the edits that show them and their widths (a width of n
// lets the user type n - 1 characters).
namespace dst_fields {

struct DstField {
    int id;
    std::size_t offset;
    std::size_t width;
    const char* label;                    // "" for the edits that continue a labelled line
};

extern const std::array<DstField, 21> kDstFields;

} // namespace dst_fields
