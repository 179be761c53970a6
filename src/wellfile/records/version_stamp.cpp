// The version stamp of record 0: the program that closed the well last.
#include <algorithm>
#include <array>
#include <cstring>

#include "platform/sys/NoCase.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/RecordFile.h"

namespace {

constexpr std::size_t kVersionFieldLength = sizeof(RECORD::description2);

} // namespace

// Rewrites record 0 in place, and only when its stamp differs from versionText by more than case.
// A failed open or read returns silently; a failed write is reported.
void WellStore::StampVersionIntoFirstRecord()
{
    const RecordFile file = RecordFile::Open(dvwPath, RecordFile::Mode::Update);
    if (!file)
        return;
    std::array<RECORD, 1> first{};
    if (file.Read(std::span<RECORD>(first), 0) != 1)
        return;
    char* field = first[0].description2;
    // A text that fills the field has no terminator, so the scan is bounded.
    const std::string_view stamped(field, strnlen(field, kVersionFieldLength));
    if (sys::EqualsNoCase(stamped, versionText))
        return;
    // Zeros first, so no tail of a longer old stamp survives.
    std::fill(field, field + kVersionFieldLength, '\0');
    versionText.copy(field, kVersionFieldLength);
    if (file.Write(std::span<const RECORD>(first), 0) != 1)
        ReportWriteFailure(dvwPath, file.WriteFailure());
}
