// The text imports fed any text: the drilling-rate import into a small well, the interval the
// dialog offers taken as it is, and the horizontal target import.
#include "FuzzSupport.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "app/LogWindow.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/dialogs/DialogHost.h"
#include "wellfile/records/RecordFile.h"

namespace {

constexpr int32_t kTextImportStart = 1000;
constexpr int32_t kTextImportCurrent = 1400;

// Takes what each dialog offers; a dialog that refuses it is cancelled.
class OfferTaker final : public ui::DialogHost {
public:
    int RunModal(ui::Dialog& dialog) override
    {
        dialog.Press(ui::IDOK);
        if (!dialog.Ended())
            dialog.Press(ui::IDCANCEL);
        return dialog.Result();
    }
};

void WriteTextImportWell(LogWindow& w)
{
    std::vector<RECORD> records((kTextImportCurrent - kTextImportStart) / 2 + 1);
    for (std::size_t k = 0; k < records.size(); ++k)
        records[k].depth = kTextImportStart + 2 * static_cast<int32_t>(k);
    (void)ReplaceRecordFile(w.dvwPath, std::span<const RECORD>(records));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    static OfferTaker offers;
    ui::SetDialogHost(&offers);
    LogWindow& w = fuzz::Window();
    w.BeginWellFileName(fuzz::Folder() + "FUZZ.dvw");
    w.startDepth = kTextImportStart;
    w.currentDepth = kTextImportCurrent;
    w.wellFileOpen = true;
    WriteTextImportWell(w);
    const std::string path = fuzz::WriteInput("import.txt", data, size);
    (void)w.las.ImportRopFromText(path);
    (void)w.las.ImportTargetText(path);
    for (const RECORD& record : ReadAllRecords<RECORD>(w.dvwPath).value_or(std::vector<RECORD>{}))
        if (!std::isfinite(record.drillRateShallowFoot) || !std::isfinite(record.drillRateDeepFoot) ||
            !std::isfinite(record.drillRateTwoFoot))
            std::abort();
    return 0;
}
