// The loaders of a well's settings record (".cfg") and header (".hdr") with the opening's rules
// applied to them, and the header dialogs' reading of the header's texts. The first byte chooses the file; the rest fills the record, zeros after it.
#include "FuzzSupport.h"

#include <algorithm>
#include <cstring>

#include "app/LogWindow.h"
#include "settings/HeaderFields.h"

namespace {

template <class R>
R RecordOf(const uint8_t* data, std::size_t size)
{
    R record{};
    std::memcpy(&record, data, std::min(size, sizeof(R)));
    return record;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    LogWindow& w = fuzz::Window();
    w.BeginWellFileName(fuzz::Folder() + "FUZZ.dvw");
    const bool settings = data[0] % 2 == 0;
    ++data;
    --size;
    if (settings) {
        const WELLSETTINGS stored = RecordOf<WELLSETTINGS>(data, size);
        fuzz::WriteInput("FUZZ.cfg", reinterpret_cast<const uint8_t*>(&stored), sizeof stored);
        WELLSETTINGS record;
        if (w.LoadWellSettings(record))
            (void)w.TakeWellSettings(record);
        return 0;
    }
    const WELLHEADER stored = RecordOf<WELLHEADER>(data, size);
    fuzz::WriteInput("FUZZ.hdr", reinterpret_cast<const uint8_t*>(&stored), sizeof stored);
    WELLHEADER header;
    (void)w.LoadWellHeader(header);
    w.LoadHeaderSummary();
    // What the header dialogs make of the texts: shown, read back as numbers, applied.
    (void)ShownHeaderTexts(header, true);
    ApplyKellyBushingRule(header);
    w.ApplyOperatorPresets(header);
    return 0;
}
