// The well settings record: where it is read from and written to, and the small updates of its
// curve-file and offset-well fields.
#include <string>

#include "wellfile/WellStore.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/NoCase.h"
#include "platform/sys/Paths.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/SingleRecordFile.h"
#include "wellfile/settings/SettingsFaults.h"
#include "wellfile/settings/SettingsFileKind.h"

namespace {

// The settings file of a well's base name: in the data folder while this computer keeps its own
// settings of the well there, else in the well folder.
std::string SettingsPathOf(const WellStore& w, std::string_view name)
{
    const bool inDataFolder = w.KeepsOwnCopies() && w.filesInDataFolder[kSettingsKind] != 0;
    const std::string& folder = inDataFolder ? w.dataFolder : w.wellFolder;
    return sys::JoinPath(folder, std::string(name) + ".cfg");
}

constexpr const char* kSettingsReplacement = "the settings start again from their defaults";

// The settings an office gives every well it opens outside drilling mode.
std::string OfficeSettingsPath(const WellStore& w)
{
    return sys::JoinPath(w.dataFolder, "default.cfg");
}

} // namespace

int WellStore::LoadWellSettings(WELLSETTINGS& record, std::string_view name)
{
    const std::string path = OfficeSettingsInForce()
                                 ? OfficeSettingsPath(*this)
                                 : name.empty() ? OwnWellSettingsPath() : SettingsPathOf(*this, name);
    if (ReadSingleRecord(path, record)) {
        const std::string fault = WellSettingsFault(record);
        if (fault.empty())
            return 1;
        record = WELLSETTINGS{};
        (void)SetAsideDamagedFile(path, fault, kSettingsReplacement);
        return 0;
    }
    // A file of another size is no settings record; one that merely cannot be read stays.
    if (const std::optional<std::uint64_t> bytes = sys::FileSize(path);
        bytes && *bytes != sizeof(WELLSETTINGS) && sys::IsPlainFile(path))
        (void)SetAsideDamagedFile(
            path, WrongSizeFault(*bytes, sizeof(WELLSETTINGS), "a settings record"),
            kSettingsReplacement);
    return 0;
}

bool WellStore::OfficeSettingsInForce() const
{
    // An office imposes one set of settings on every well it opens outside drilling mode.
    return !running_.RunsDrillingMode() && sys::Exists(OfficeSettingsPath(*this));
}

std::string WellStore::OwnWellSettingsPath() const
{
    return SettingsPathOf(*this, wellBaseName);
}

int WellStore::SaveWellSettings(const WELLSETTINGS& record)
{
    if (wellBaseName.empty())
        return 0;
    // A shared well keeps this computer's own settings in the data folder; the mark is set before
    // the path is chosen, so the write lands where the next read looks.
    if (running_.ViewsSharedLiveWell()) {
        SHAREDWELLSTATE state;
        (void)LoadSharedWellState(state);
        filesInDataFolder[kSettingsKind] = 1;
        state.settingsInDataFolder = 1;
        (void)SaveSharedWellState(state);
    }
    if (!SaveRecordFile(OwnWellSettingsPath(), record))
        return 0;
    if (running_.RunsDrillingMode() && record.liveUpdate != 0 && !running_.BeforeFirstPaint())
        listener_.WellFileToCopy(".cfg", {});
    return 1;
}

int WellStore::SetCurveFileName(std::string_view name)
{
    if (!running_.HasLoadedCurves())
        return 0;
    WELLSETTINGS settings;
    // An unreadable record is not written back: that would replace the file with zeros.
    if (!LoadWellSettings(settings))
        return 0;
    SetFixedText(settings.curveFileName, name);
    settings.curveOption = curveOption;
    (void)SaveWellSettings(settings);
    return 0;
}

int WellStore::RememberOffsetWell()
{
    WELLSETTINGS settings;
    if (!LoadWellSettings(settings))
        return 1;
    for (OFFSETWELLSLOT& slot : settings.offsetWells)
        slot.active = 0;

    OFFSETWELLSLOT* chosen = nullptr;
    for (OFFSETWELLSLOT& slot : settings.offsetWells) {
        if (sys::EqualsNoCase(FixedText(slot.path), offsetWellPath)) {
            chosen = &slot;
            break;
        }
    }
    for (OFFSETWELLSLOT& slot : settings.offsetWells) {
        if (chosen)
            break;
        if (FixedText(slot.path).empty()) {
            SetFixedText(slot.path, offsetWellPath);
            chosen = &slot;
        }
    }
    if (chosen) {
        chosen->depthShift = offsetWellShift;
        chosen->active = 1;
    }
    (void)SaveWellSettings(settings);
    return 1;
}

int WellStore::LoadCurveOption(std::string_view curveFileName)
{
    if (!running_.HasLoadedCurves())
        return 0;
    WELLSETTINGS settings;
    if (!LoadWellSettings(settings)) {
        curveOption = 0;
        return 1;
    }
    if (sys::EqualsNoCase(FixedText(settings.curveFileName), curveFileName))
        curveOption = settings.curveOption;
    return 1;
}
