#pragma once

#include <cstdint>
#include <string>

#include "wellfile/companions/DSTREPORT.h"

// The well's DST file (".dst"): 1688-byte tests in creation order, or an older file of
// 1446-byte tests converted in place on first reading.
namespace dst_file {

// Only a file of whole older tests that is not also of whole newer ones is of the older form: a
// newer file with a partial tail keeps its whole tests.
bool IsOlderDstFile(int64_t bytes);

// Rewrites an older file as newer tests through a whole-file replace, the original kept as
// path + ".old"; false (shown) when it could not be read or written.
bool ConvertOlderDstFile(const std::string& path);

// What a read found: whether the file could be read, its whole tests and its length.
struct DstFileRead {
    bool read = false;
    int32_t count = 0;
    int64_t bytes = 0;
};

// Reads test index (-1 or beyond the last: the last) into record, converting an older file first;
// an empty file reads no test (read, count 0, record untouched).
DstFileRead ReadDstAt(const std::string& path, int32_t index, DSTREPORT& record);

} // namespace dst_file
