// The open-time validation and repair of a main record file, fed any bytes as "FUZZ.dvw", beside
// the extended record file an earlier opening of a 200-ft well left. The well's other files are
// removed first, so each input starts from the same folder.
#include "FuzzSupport.h"

#include <vector>

#include "wellfile/WellStore.h"
#include "wellfile/records/RecordFile.h"
#include "wellfile/records/extRecord.h"

namespace {

const std::vector<extRecord>& EarlierExtFile()
{
    static const std::vector<extRecord> records = [] {
        std::vector<extRecord> feet(200);
        for (std::size_t i = 0; i < feet.size(); ++i)
            feet[i].depth = static_cast<float>(1000 + i);
        return feet;
    }();
    return records;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    WellStore& w = fuzz::Store();
    const std::string base = fuzz::Folder() + "FUZZ";
    fuzz::RemoveFiles(base + ".*");
    if (!ReplaceRecordFile<extRecord>(base + ".dvx", EarlierExtFile()))
        std::abort();
    const std::string path = fuzz::WriteInput("FUZZ.dvw", data, size);
    (void)w.ValidateWellFile(path);
    return 0;
}
