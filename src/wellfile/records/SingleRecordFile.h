#pragma once

#include <cstddef>
#include <string>

// Files that hold one fixed-size record (settings, header, profile, state): read whole into a
// zeroed record. Exact: a file of any other size is not read. UpTo: the file's first bytes are
// read, as many as the record holds.
enum class RecordSize { Exact, UpTo };

bool ReadSingleRecordBytes(const std::string& path, void* record, std::size_t size,
                           RecordSize rule);

// False, with the record zeroed, when the file is missing, unreadable or of a refused size.
template <class R>
bool ReadSingleRecord(const std::string& path, R& record, RecordSize rule = RecordSize::Exact)
{
    record = R{};
    if (ReadSingleRecordBytes(path, &record, sizeof(R), rule))
        return true;
    record = R{};
    return false;
}
