// The depth range of a record file: its first and last records.
#include <cstdint>

#include "wellfile/WellStore.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/RecordFile.h"

namespace {

struct FileEnds {
    RECORD first;
    RECORD last;
};

// The first and last records of a file; nothing when it cannot be opened.
std::optional<FileEnds> ReadFileEnds(const std::string& path)
{
    const RecordFile file = RecordFile::Open(path, RecordFile::Mode::Read);
    if (!file)
        return std::nullopt;
    FileEnds ends{};
    file.Read(std::span<RECORD>(&ends.first, 1), 0);
    ends.last = ReadLastRecord<RECORD>(file);
    return ends;
}

} // namespace

int WellStore::ReadFileDepthRange(int32_t& start, int32_t& end, bool repairFirst)
{
    // The repair's own records are the truth: a repair that could not be saved leaves the
    // unrepaired records on disk.
    std::optional<FileEnds> repaired;
    if (repairFirst) {
        LoadAndRepairDepthFile();
        if (repairedEnds)
            repaired = FileEnds{repairedEnds->first, repairedEnds->last};
    }
    const FileEnds ends = repaired ? *repaired : ReadFileEnds(dvwPath).value_or(FileEnds{});

    start = ends.first.depth;
    const std::string_view id = FixedText(ends.first.lithology);
    if (id.size() > 8)
        wellIdText = id;
    end = ends.last.depth;
    lastCarriedDrillValue = ends.last.carriedDrillValue;

    startDepth = start;
    currentDepth = end;
    listener_.DepthRangeRead();
    return 1;
}

int32_t WellStore::ReadWellDepthRange(std::string path, int32_t& start, int32_t& end)
{
    if (FileNameOfPath(path, false).find('.') == std::string::npos)
        path += ".dvw";
    const FileEnds ends = ReadFileEnds(path).value_or(FileEnds{});
    start = ends.first.depth;
    end = ends.last.depth;
    return end;
}

bool WellStore::ReadDepthFileEnds(const std::string& path, int32_t& first, int32_t& last)
{
    const std::optional<FileEnds> ends = ReadFileEnds(path);
    if (!ends)
        return false;
    first = ends->first.depth;
    if (first <= 0)
        return false;
    last = ends->last.depth;
    return last > 0 && last >= first && last <= kDeepestRecordDepth;
}
