// The well settings record: where it is read from and written to, and the small updates of its
// curve-file and offset-well fields.
#include <string>

#include "app/LogWindow.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/NoCase.h"
#include "platform/sys/Paths.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/SingleRecordFile.h"
#include "wellfile/settings/SettingsFileKind.h"

namespace {

// The settings file of a well's base name: in the data folder while this computer keeps its own
// settings of the well there, else in the well folder.
std::string SettingsPathOf(const LogWindow& w, std::string_view name)
{
    const bool inDataFolder = w.KeepsOwnCopies() && w.filesInDataFolder[kSettingsKind] != 0;
    const std::string& folder = inDataFolder ? w.dataFolder : w.wellFolder;
    return sys::JoinPath(folder, std::string(name) + ".cfg");
}

// The settings an office gives every well it opens outside drilling mode.
std::string OfficeSettingsPath(const LogWindow& w)
{
    return sys::JoinPath(w.dataFolder, "default.cfg");
}

} // namespace

int WellStore::LoadWellSettings(WELLSETTINGS& record, std::string_view name)
{
    record = WELLSETTINGS{};
    if (OfficeSettingsInForce())
        return ReadSingleRecord(OfficeSettingsPath(win()), record) ? 1 : 0;

    const std::string path = name.empty() ? OwnWellSettingsPath() : SettingsPathOf(win(), name);
    return ReadSingleRecord(path, record) ? 1 : 0;
}

bool WellStore::OfficeSettingsInForce() const
{
    // An office imposes one set of settings on every well it opens outside drilling mode.
    const LogWindow& w = win();
    return !w.drillingMode && sys::Exists(OfficeSettingsPath(w));
}

std::string WellStore::OwnWellSettingsPath() const
{
    return SettingsPathOf(win(), wellBaseName);
}

int WellStore::SaveWellSettings(const WELLSETTINGS& record)
{
    if (wellBaseName.empty())
        return 0;
    LogWindow& w = win();
    // A shared well keeps this computer's own settings in the data folder; the mark is set before
    // the path is chosen, so the write lands where the next read looks.
    if (w.sharedLiveWellView) {
        SHAREDWELLSTATE state;
        (void)LoadSharedWellState(state);
        w.filesInDataFolder[kSettingsKind] = 1;
        state.settingsInDataFolder = 1;
        (void)SaveSharedWellState(state);
    }
    if (!SaveRecordFile(OwnWellSettingsPath(), record))
        return 0;
    if (w.drillingMode && record.liveUpdate != 0 && !w.firstPaintPending)
        (void)w.CopyWellFileToFolder(".cfg", {});
    return 1;
}

int WellStore::SetCurveFileName(std::string_view name)
{
    const LogWindow& w = win();
    if (!w.curves)
        return 0;
    WELLSETTINGS settings;
    // An unreadable record is not written back: that would replace the file with zeros.
    if (!LoadWellSettings(settings))
        return 0;
    SetFixedText(settings.curveFileName, name);
    settings.curveOption = w.curveOption;
    (void)SaveWellSettings(settings);
    return 0;
}

int WellStore::RememberOffsetWell()
{
    const LogWindow& w = win();
    WELLSETTINGS settings;
    if (!LoadWellSettings(settings))
        return 1;
    for (OFFSETWELLSLOT& slot : settings.offsetWells)
        slot.active = 0;

    OFFSETWELLSLOT* chosen = nullptr;
    for (OFFSETWELLSLOT& slot : settings.offsetWells) {
        if (sys::EqualsNoCase(FixedText(slot.path), w.offsetWellPath)) {
            chosen = &slot;
            break;
        }
    }
    for (OFFSETWELLSLOT& slot : settings.offsetWells) {
        if (chosen)
            break;
        if (FixedText(slot.path).empty()) {
            SetFixedText(slot.path, w.offsetWellPath);
            chosen = &slot;
        }
    }
    if (chosen) {
        chosen->depthShift = w.offsetWellShift;
        chosen->active = 1;
    }
    (void)SaveWellSettings(settings);
    return 1;
}

int WellStore::LoadCurveOption(std::string_view curveFileName)
{
    LogWindow& w = win();
    if (!w.curves)
        return 0;
    WELLSETTINGS settings;
    if (!LoadWellSettings(settings)) {
        w.curveOption = 0;
        return 1;
    }
    if (sys::EqualsNoCase(FixedText(settings.curveFileName), curveFileName))
        w.curveOption = settings.curveOption;
    return 1;
}
