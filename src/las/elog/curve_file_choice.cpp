// The "Select" commands: the offset well whose rates the log draws beside its own, and the
// curve file the e-log tracks show.
#include <array>
#include <span>

#include "las/LasHost.h"
#include "las/elog/ShownCurveFile.h"
#include "las/elog/OffsetWellRates.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/Folders.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/dialogs/CommonDialogs.h"
#include "services/EditState.h"
#include "services/RedrawRequests.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/RecordFile.h"
#include "wellfile/settings/WELLSETTINGS.h"

namespace {

// The description editor ends these commands quietly; any other editor, data window or export
// refuses them with a beep. True when the command may go on.
bool SelectCommandAllowed(const EditState& edits)
{
    if (edits.DescriptionEditorOpen())
        return false;
    if (edits.EditorHoldsWindow(false) || edits.DialogHoldsWell()) {
        ui::Beep();
        return false;
    }
    return true;
}

// Why the file is no well's main record file, judged by what it holds rather than by one field
// of it: its size a whole number of records, its first records at depths a well steps through,
// its last record no shallower than its first. Empty when it may be one.
std::string RecordFileFault(const std::string& path)
{
    const RecordFile file = RecordFile::Open(path, RecordFile::Mode::Read);
    if (!file)
        return "It cannot be read.";
    const int64_t bytes = file.SizeInBytes();
    if (bytes <= 0)
        return "It is empty.";
    if (bytes % static_cast<int64_t>(sizeof(RECORD)) != 0)
        return FormatText("Its size, %lld bytes, is not a whole number of %zu-byte records.",
                          static_cast<long long>(bytes), sizeof(RECORD));
    std::array<RECORD, 2> leading{};
    const int32_t read = file.Read(std::span<RECORD>(leading), 0);
    const int32_t first = leading[0].depth;
    const bool firstInRange = first >= 0 && first <= WellStore::kDeepestRecordDepth;
    if (read < 2)
        return firstInRange ? std::string()
                            : FormatText("Its first records hold no depths of a well (%d ft).",
                                         first);
    const int32_t second = leading[1].depth;
    if (!firstInRange || int64_t{second} != int64_t{first} + kRecordSpacing)
        return FormatText("Its first records hold no depths of a well (%d ft, then %d ft).",
                          first, second);
    const int32_t last = ReadLastRecord<RECORD>(file).depth;
    if (last < first || last > WellStore::kDeepestRecordDepth)
        return FormatText("Its last record holds no depth of the well (%d ft, after %d ft first).",
                          last, first);
    return {};
}

// The file chosen in the data folder; the working folder is the data folder again afterwards.
std::optional<std::string> ChooseDataFile(const WellStore& well, const char* filter)
{
    const std::optional<std::string> chosen = ui::GetOpenFileName({filter, "", well.dataFolder});
    (void)sys::ChangeCurrentFolder(well.dataFolder);
    return chosen;
}

} // namespace

bool LasHost::OffsetWellRefused(const std::string& path)
{
    if (!sys::FileSize(path)) {
        ui::MessageBox("The offset well was not found:\n" + path, "Offset ROP");
        return true;
    }
    const std::string fault = RecordFileFault(path);
    if (fault.empty())
        return false;
    ui::MessageBox("This file is not a Drevano well file and cannot be the offset well:\n" + path +
                       "\n" + fault,
                   "Offset ROP");
    return true;
}

void LasHost::ChooseOffsetWell()
{
    WellStore& well = Store();
    if (!SelectCommandAllowed(Edits()))
        return;
    const std::optional<std::string> chosen =
        ChooseDataFile(well, "Drevano Files (*.DVW)|*.dvw|");
    if (!chosen || OffsetWellRefused(*chosen))
        return;
    well.offsetWellShift = 0;
    well.offsetWellPath = *chosen;
    (void)well.ReadWellDepthRange(well.offsetWellPath, well.offsetWellStartDepth,
                                  well.offsetWellEndDepth);
    const float kbElevation = ReadKbElevation(well.offsetWellPath);
    (void)well.RememberOffsetWell();
    ImportPeers().offsetWell.ShowOffsetWell(kbElevation);
    Redraws().Redraw(true);
}

void LasHost::CmChooseCurveFile()
{
    WellStore& well = Store();
    ShownCurveFile& curveFile = ImportPeers().curveFile;
    if (!SelectCommandAllowed(Edits()))
        return;
    const std::optional<std::string> chosen =
        ChooseDataFile(well, "Drevano Curve Files (*.dvc)|*.dvc|");
    if (!chosen)
        return;
    curveFile.SetCurveFilePath(*chosen);
    (void)curveFile.LoadCurveFile(*chosen);
    // A file that could not be loaded leaves no curve file named.
    const std::string loaded = curveFile.CurveFilePath();
    // The chosen file starts unshifted. It is stored once loaded: the settings keep a curve
    // file's name only while a curve store exists, and a well without curves had none before.
    well.curveOption = 0;
    (void)well.SetCurveFileName(WellStore::FileNameOfPath(loaded, false));
    Redraws().Redraw(true);
    WELLSETTINGS settings;
    if (curveFile.KeepOwnCurveFile(loaded) && well.LoadWellSettings(settings) == 1) {
        ResetCurveFileShifts(settings);
        (void)well.SaveWellSettings(settings);
    }
}
