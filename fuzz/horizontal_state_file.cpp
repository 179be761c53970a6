// The horizontal view's state file ("FUZZ.hor") as the setup dialog reads it, with what the view
// then takes from it: the chosen files, the pattern stamps and the section table. The first byte
// chooses a file of the input's own size; otherwise the input fills the settings from +0, then
// the end of a file of the right size backwards from its last byte (the counts, the switches and
// the legacy sections first, then the stamps), zeros elsewhere.
#include "FuzzSupport.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "app/LogWindow.h"
#include "horizontal/HorizontalStateFile.h"
#include "horizontal/HorzSetupDlg.h"
#include "wellfile/records/FixedText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    LogWindow& w = fuzz::Window();
    w.BeginWellFileName(fuzz::Folder() + "FUZZ.dvw");
    const bool rawSize = data[0] % 2 == 1;
    ++data;
    --size;

    auto file = std::make_unique<HORZSTATE>();
    if (rawSize) {
        (void)fuzz::WriteInput("FUZZ.hor", data, size);
    } else {
        auto* bytes = reinterpret_cast<uint8_t*>(file.get());
        constexpr std::size_t kHead = offsetof(HORZSTATE, unused2674);
        constexpr std::size_t kTail = offsetof(HORZSTATE, stamps);
        const std::size_t head = std::min(size, kHead);
        std::memcpy(bytes, data, head);
        const std::size_t tail = std::min(size - head, sizeof(HORZSTATE) - kTail);
        std::memcpy(bytes + sizeof(HORZSTATE) - tail, data + head, tail);
        (void)fuzz::WriteInput("FUZZ.hor", bytes, sizeof(HORZSTATE));
    }

    HorzSetupDlg dialog(w, nullptr, HorzSetupDlg::kResourceId);
    auto record = std::make_unique<HORZSTATE>();
    if (dialog.ReadState(*record) != 1)
        return 0;
    (void)horizontal_state::ChosenFile(FixedText(record->anchorGammaFile), w);
    (void)horizontal_state::ChosenFile(FixedText(record->targetGammaFile), w);
    (void)horizontal_state::ChosenFile(FixedText(record->targetHorizontalFile), w);
    auto packed = std::make_unique<HORZSTATE>();
    (void)horizontal_state::PackStamps(packed->stamps, record->stamps, record->stampCount);
    horizontal_state::StoreValidSections(*packed, record->sections);
    return 0;
}
