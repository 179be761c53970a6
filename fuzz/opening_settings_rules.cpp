// A well's settings record (".cfg") and header (".hdr") as the window takes them: the opening's
// rules applied to the settings, and the header dialogs' reading of the header's texts. The
// first byte chooses the file; the rest fills the record, zeros after it.
#include "FuzzSupport.h"

#include "app/LogWindow.h"
#include "settings/HeaderFields.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    LogWindow& w = fuzz::Window();
    // A damaged input is kept aside as "FUZZ-<extension>.damaged": the next starts without it.
    fuzz::RemoveFiles(fuzz::Folder() + "*.damaged");
    w.BeginWellFileName(fuzz::Folder() + "FUZZ.dvw");
    const bool settings = data[0] % 2 == 0;
    ++data;
    --size;
    if (settings) {
        fuzz::WriteRecordInput<WELLSETTINGS>("FUZZ.cfg", data, size);
        WELLSETTINGS record;
        if (w.LoadWellSettings(record))
            (void)w.TakeWellSettings(record);
        return 0;
    }
    fuzz::WriteRecordInput<WELLHEADER>("FUZZ.hdr", data, size);
    WELLHEADER header;
    (void)w.LoadWellHeader(header);
    w.LoadHeaderSummary();
    // What the header dialogs make of the texts: shown, read back as numbers, applied.
    (void)ShownHeaderTexts(header, true);
    ApplyKellyBushingRule(header);
    w.ApplyOperatorPresets(header);
    return 0;
}
