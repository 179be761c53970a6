// The records of a drilled foot, each written at the place its depth names in the main record
// file or a per-foot file of the open well.
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "wellfile/WellStore.h"
#include "wellfile/records/FITRECORD.h"
#include "wellfile/records/RecordFile.h"
#include "wellfile/records/StoredNumber.h"

namespace {

using Outcome = FootRecordWrite::Outcome;

void SetDepth(RECORD& record, int32_t depth) { record.depth = depth; }
void SetDepth(extRecord& record, int32_t depth) { record.depth = static_cast<float>(depth); }
void SetDepth(FITRECORD& record, int32_t depth) { record.depth = static_cast<float>(depth); }

FootRecordWrite Failed(Outcome outcome, const std::string& path, const RecordFile& file)
{
    return {.outcome = outcome, .path = path, .failure = file.WriteFailure()};
}

// Writes the record at its index; a gap before it is filled with blank records carrying their
// depths (firstDepth + step x index), so every record stays at the place its depth names.
template <class R>
FootRecordWrite WriteAtIndex(const std::string& path, int64_t index, const R& record,
                             int32_t firstDepth, int32_t step)
{
    const RecordFile file = RecordFile::Open(path, RecordFile::Mode::Update);
    if (!file)
        return Failed(Outcome::NotOpened, path, file);
    const int64_t records = file.WholeRecords<R>();
    if (index > records) {
        std::vector<R> blanks(static_cast<std::size_t>(index - records));
        for (std::size_t i = 0; i < blanks.size(); ++i)
            SetDepth(blanks[i], firstDepth + step * static_cast<int32_t>(records + i));
        const auto padded = file.Write(std::span<const R>(blanks), records);
        if (padded != static_cast<int32_t>(blanks.size()))
            return Failed(Outcome::Refused, path, file);
    }
    if (file.Write(std::span<const R>(&record, 1), index) != 1)
        return Failed(Outcome::Refused, path, file);
    return {};
}

// The depth of a per-foot file's first record: the file's own start, or the well's when the
// file holds none (or a damaged one).
template <class R>
int32_t PerFootStart(const std::string& path, int32_t wellStart)
{
    const RecordFile file = RecordFile::Open(path, RecordFile::Mode::Read);
    if (!file || file.WholeRecords<R>() == 0)
        return wellStart;
    R first{};
    (void)file.Read(std::span<R>(&first, 1), 0);
    return StoredWholeOr(first.depth, wellStart);
}

// A foot above the file's first has no place in it and counts as written.
template <class R>
FootRecordWrite WritePerFootRecord(const std::string& path, const R& record, int32_t depth,
                                   int32_t wellStart)
{
    const int32_t first = PerFootStart<R>(path, wellStart);
    if (depth < first)
        return {};
    return WriteAtIndex(path, depth - first, record, first, 1);
}

} // namespace

FootRecordWrite WellStore::DrilledFootFilesTakeWrites()
{
    for (const std::string* path : {&dvwPath, &dvxPath}) {
        const RecordFile file = RecordFile::Open(*path, RecordFile::Mode::Update);
        if (!file)
            return Failed(Outcome::NotOpened, *path, file);
    }
    return {};
}

FootRecordWrite WellStore::WriteDrilledFoot(const RECORD& record)
{
    const int32_t depth = record.depth;
    return WriteAtIndex(dvwPath, (depth - startDepth) / 2, record, startDepth, depthStep);
}

FootRecordWrite WellStore::WriteDrilledFoot(const extRecord& record, int32_t depth)
{
    return WritePerFootRecord(dvxPath, record, depth, startDepth);
}

FootRecordWrite WellStore::WriteDrilledFoot(const FITRECORD& record, int32_t depth)
{
    return WritePerFootRecord(fitPath, record, depth, startDepth);
}
