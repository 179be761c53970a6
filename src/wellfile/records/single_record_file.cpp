/*
 * Reads the record at the start of a file into the caller's buffer; an Exact read refuses a file
 * of another size, an UpTo read takes what the file has.
 */
#include "wellfile/records/SingleRecordFile.h"

#include <algorithm>
#include <span>

#include "wellfile/records/RecordFile.h"

bool ReadSingleRecordBytes(const std::string& path, void* record, std::size_t size,
                           RecordSize rule)
{
    // A read leaves the file's read-only attribute as it is.
    const RecordFile file = RecordFile::Open(path, RecordFile::Mode::Read);
    if (!file)
        return false;
    const int64_t fileSize = file.SizeInBytes();
    if (rule == RecordSize::Exact && fileSize != static_cast<int64_t>(size))
        return false;
    const std::size_t available = static_cast<std::size_t>(std::max<int64_t>(fileSize, 0));
    // With UpTo, a 100-byte file read into a 128-byte record fills 100 bytes and leaves the last
    // 28 as the caller set them.
    const std::size_t wanted = rule == RecordSize::Exact ? size : std::min(size, available);
    if (wanted == 0)
        return rule == RecordSize::UpTo;
    auto* bytes = static_cast<char*>(record);
    return file.Read(std::span<char>(bytes, wanted), 0) == static_cast<int32_t>(wanted);
}
