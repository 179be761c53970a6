// Cutting the curve file when a well is derived from the current one up to a depth.
#include "curves/elog/Curves.h"
#include "wellfile/records/RecordFile.h"

int Curves::TruncateFile(const std::string& path, int32_t depth)
{
    // Record index = depth: the records above the depth are the first `depth` ones. A shorter
    // file is left as it is rather than grown with empty records.
    {
        const RecordFile file = RecordFile::Open(path, RecordFile::Mode::Update);
        if (!file)
            return 0;
        if (file.WholeRecords<CURVERECORD>() <= depth &&
            file.SizeInBytes() % static_cast<int64_t>(sizeof(CURVERECORD)) == 0)
            return 1;
    }
    return KeepLeadingRecords<CURVERECORD>(path, depth) ? 1 : 0;
}
