// The store's loaders of a well's settings record (".cfg") and header (".hdr") and its header
// summary. The first byte chooses the file; the rest fills the record, zeros after it.
#include "FuzzSupport.h"

#include "wellfile/WellStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    WellStore& w = fuzz::Store();
    // A damaged input is kept aside as "FUZZ-<extension>.damaged": the next starts without it.
    fuzz::RemoveFiles(fuzz::Folder() + "*.damaged");
    w.BeginWellFileName(fuzz::Folder() + "FUZZ.dvw");
    const bool settings = data[0] % 2 == 0;
    ++data;
    --size;
    if (settings) {
        fuzz::WriteRecordInput<WELLSETTINGS>("FUZZ.cfg", data, size);
        WELLSETTINGS record;
        (void)w.LoadWellSettings(record);
        return 0;
    }
    fuzz::WriteRecordInput<WELLHEADER>("FUZZ.hdr", data, size);
    WELLHEADER header;
    (void)w.LoadWellHeader(header);
    w.LoadHeaderSummary();
    return 0;
}
