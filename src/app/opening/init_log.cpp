// Loading the open well's settings record and companion lists into the window.
#include <cctype>
#include <cstring>

#include "app/LogWindow.h"
#include "common/WindowSurface.h"
#include "wellfile/settings/ProfileTraits.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/Folders.h"
#include "platform/sys/NoCase.h"
#include "platform/sys/Paths.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/settings/HeaderText.h"

namespace {

// The one profile whose cleanup removes the igneous bitmaps; other profiles lose the "na_" set
// instead.
constexpr uint16_t kAccessoryProfile = 153;

constexpr const char* kObsoleteAccessories[] = {
    "na_atrapamiento.bmp", "na_derrumbes.bmp",  "na_fricciones.bmp",
    "na_ganancia.bmp",     "na_gascombust.bmp", "na_H2S.bmp",
    "na_Manifestaciones de aceite.bmp",         "na_pega.bmp",
    "na_perdida.bmp",      "na_resistencias.bmp", "na_torques.bmp",
};
constexpr const char* kObsoleteIgneous[] = {"MA_Dacite.bmp", "MA_Diorite.bmp", "MA_Monzonite.bmp",
                                            "MA_Rhyolite.bmp"};

// Accessory bitmaps that older installations shipped for the wrong profiles.
void RemoveObsoleteAccessories(uint16_t profile)
{
    const std::string folder =
        sys::JoinPath(sys::FolderPath(sys::Folder::Program), "bitmaps/lithAcc");
    const bool igneous = profile == kAccessoryProfile;
    // One file stands for the whole set: if it is absent the set counts as already removed and
    // nothing is deleted. If it is present, single deletions may fail without stopping the rest.
    if (!sys::Exists(sys::JoinPath(folder, igneous ? "Ma_Dacite.bmp" : "na_atrapamiento.bmp")))
        return;
    if (igneous) {
        for (const char* name : kObsoleteIgneous)
            (void)sys::DeleteFile(sys::JoinPath(folder, name));
        return;
    }
    for (const char* name : kObsoleteAccessories)
        (void)sys::DeleteFile(sys::JoinPath(folder, name));
}

// A stored curve file on a floppy drive, or off drive C: for a developer, is no longer there.
bool UnreachableCurveDrive(std::string_view name, bool developer)
{
    if (name.size() < 2 || name[1] != ':')
        return false;
    const char drive = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    // The letter is upper-cased first, so "a:\x.dvc" and "B:\x.dvc" are unreachable for everyone,
    // while "D:\x.dvc" is unreachable only for a developer. A name with no colon in second place
    // has no drive and passes.
    return drive < 'C' || (developer && drive != 'C');
}

// The name and extension of a stored path that may carry a drive and Windows separators.
std::string StoredFileName(std::string_view stored)
{
    const std::size_t drive = stored.find(':');
    // Everything up to the first colon is cut off before the name is taken, so "C:curve.dvc" gives
    // "curve.dvc"; without a colon the whole text is used.
    return sys::NameOf(drive == std::string_view::npos ? stored : stored.substr(drive + 1));
}

} // namespace

// Called by OpenWell once the well is validated, the previous well's curves, tops and offset well
// are cleared, and the feature switches and sharing flags are set, because the branches here read
// them. The settings record is loaded or defaulted first, then taken by the window, and only then
// used for curves and the offset well. The result is always 1.
int LogWindow::InitLog()
{
    WELLHEADER header;
    // Without a readable header the offset keeps the value it had.
    if (LoadWellHeader(header))
        offsetElogKb = static_cast<float>(ElevationTextValue(FixedText(header.offsetElogKb)));

    if (sharedLiveWellView) {
        SHAREDWELLSTATE state;
        if (LoadSharedWellState(state)) {
            sharedWellTimeZone = HeaderTimeZoneOffset();
        } else {
            // With no stored state, a zeroed one is used, so every data folder flag taken below is
            // 0; the time zone is marked -1 in both the window and the record.
            state = SHAREDWELLSTATE{};
            state.timeZone = -1;
            sharedWellTimeZone = -1;
            SaveSharedWellState(state);
        }
        TakeDataFolderFlags(state);
        transfer.CopyLayoutFilesToDataDir(0);
    } else if (KeepsOwnCopies()) {
        // A rig station's choice of its own settings or the field's outlives the well's closing.
        SHAREDWELLSTATE state;
        (void)LoadSharedWellState(state);
        TakeDataFolderFlags(state);
    }
    // A print or settings file left by an earlier run would be taken for this well's.
    (void)sys::DeleteFile(sys::JoinPath(dataFolder, "drevano.pdf"));
    (void)sys::DeleteFile(sys::JoinPath(dataFolder, "drevano.ini"));
    if (!developerSwitch)
        RemoveObsoleteAccessories(siteProfile);

    WELLSETTINGS record;
    if (!LoadWellSettings(record)) {
        // The well's own file is rewritten with defaults; nothing else is removed.
        record = DefaultWellSettings(wellSettings.rateLineStyle, wellSettings.gasLineStyle);
        windowLeft = 10;
        windowTop = 10;
        // The last two entries of windowRect are width and height, not right and bottom. A screen
        // 1920 wide gives left 10 and width 1900, which leaves 10 on either side.
        windowWidth = screenWidth - 20;
        windowHeight = screenHeight - 20;
        record.windowRect[0] = windowLeft;
        record.windowRect[1] = windowTop;
        record.windowRect[2] = windowWidth;
        record.windowRect[3] = windowHeight;
        if (ProfileHas(siteProfile, ProfileTrait::PercentGasFormat)) {
            record.alternateFormat = 1;
            record.chromatographPercent = 1;
            record.logarithmicGasScales = 1;
        }
        // A settings file that is there and cannot be read keeps what it holds: the defaults
        // serve this opening only.
        if (!sys::WhyUnreadable(OwnWellSettingsPath())) {
            std::string time;
            FormatTimeOfDay(time, localTime.hour, localTime.minute, localTime.second);
            AppendJournal(FormatText("Refresh CFG file at  %d  %s  ", currentDepth, time.c_str()),
                          1);
            SaveWellSettings(record);
        }
    }
    TakeUnrecordedFoot(record);
    // True means the record carried profile 0 and was given the window's, for example 0 became 23;
    // the file is then rewritten so that it names its profile.
    if (TakeWellSettings(record))
        SaveWellSettings(record);
    InitColourTable(0);

    // Works on the local record after the window has taken it, so what is cleared there does not
    // pass through TakeWellSettings again.
    TakeCurveFile(record);
    ApplyScheme(Options().customTracksOn ? 1 : 0, false);
    FindOffsetWell(record);

    // The old form of the tops is converted only when loading the current one fails.
    if (!LoadTops())
        ConvertOldTops();
    LoadAccessoryBitmaps();
    reports.LoadShortReports();
    (void)sys::DeleteFile(sys::JoinPath(dataFolder, "drill-demo.dvw"));
    // Counted after the demo well is deleted, so that file is not included.
    dvwFilesInDataFolder =
        static_cast<int32_t>(sys::CountMatchingFiles(sys::JoinPath(dataFolder, "*.dvw")));
    return 1;
}

void LogWindow::TakeDataFolderFlags(const SHAREDWELLSTATE& state)
{
    // Reads the flags as one run of int32_t starting at firstKindInDataFolder. The record must
    // keep at least as many consecutive values there as filesInDataFolder has elements, in the
    // same order.
    const int32_t* kinds = &state.firstKindInDataFolder;
    for (std::size_t i = 0; i < filesInDataFolder.size(); ++i)
        filesInDataFolder[i] = kinds[i];
}

// Settles which curve file belongs to the open well: the one the record names if it can be found,
// else "<well>.dvc" in the well's folder, else none.
void LogWindow::TakeCurveFile(WELLSETTINGS& record)
{
    curvePath.clear();
    curveOption = 0;
    if (derivedWell) {
        auto* bytes = reinterpret_cast<uint8_t*>(&record);
        // Zeroes each field from curveFileValue up to, but not including, schemeIndex, so the
        // order of the record's fields decides what a derived well loses. With curvePath still
        // empty, the search for the well's own curve file follows.
        std::memset(bytes + offsetof(WELLSETTINGS, curveFileValue), 0,
                    offsetof(WELLSETTINGS, schemeIndex) - offsetof(WELLSETTINGS, curveFileValue));
    } else if (!FixedText(record.curveFileName).empty()) {
        if (UnreachableCurveDrive(FixedText(record.curveFileName), developerSwitch)) {
            // The name is also blanked in the file, so the next opening goes straight to the
            // well's own curves.
            std::memset(record.curveFileName, 0, sizeof record.curveFileName);
            SaveWellSettings(record);
        } else {
            const std::string& folder = dataFolder == documentsFolder ? dataFolder : wellFolder;
            // The stored directory is ignored: "C:curve.dvc" is looked for as "curve.dvc" in the
            // chosen folder. The path is only recorded here; OpenWell loads the file later if no
            // curves are loaded by then.
            curvePath = sys::JoinPath(folder, StoredFileName(FixedText(record.curveFileName)));
            curveOption = record.curveOption;
        }
    }
    if (curvePath.empty() || !sys::Exists(curvePath)) {
        std::unique_ptr<SchemeSet> schemes = ReadSchemes();
        const std::string ownCurveFile = sys::JoinPath(wellFolder, wellBaseName + ".dvc");
        if (sys::Exists(ownCurveFile)) {
            curvePath = ownCurveFile;
            SetCurveFileName(wellBaseName + ".dvc");
            LoadCurveFile(curvePath);
            // The well's own curves bring its gamma ray into the mud-log view.
            if (schemes)
                (*schemes)[0].switches[kSchemeGammaRaySwitch] = 1;
            if (surface)
                surface->Invalidate(true);
        } else {
            // An empty path tells OpenWell that there is nothing to load.
            curvePath.clear();
        }
        if (schemes)
            WriteSchemes(*schemes);
    }
    ownCurves = IsOwnCurveFile(curvePath);
    // The stored option applies only to a curve file that is not the well's own.
    if (ownCurves)
        curveOption = 0;
}

void LogWindow::FindOffsetWell(const WELLSETTINGS& record)
{
    // The first active slot whose file exists wins and later ones are ignored. If none qualifies,
    // the empty path and zero shift set by OpenWell remain.
    for (const OFFSETWELLSLOT& slot : record.offsetWells) {
        const std::string path(FixedText(slot.path));
        if (!slot.active || path.empty() || !sys::Exists(path))
            continue;
        offsetWellPath = path;
        offsetWellShift = slot.depthShift;
        ReadWellDepthRange(path, offsetWellStartDepth, offsetWellEndDepth);
        offsetWellKb = las.ReadKbElevation(path);
        return;
    }
}
