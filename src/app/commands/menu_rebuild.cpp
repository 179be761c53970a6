// Adapting the loaded main menu to the well, its tops and schemes, the mode and the installation.
#include <QFontDatabase>
#include <QMenu>
#include <QString>
#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "app/LogWindow.h"
#include "common/CommandIds.h"
#include "app/commands/MenuResources.h"
#include "common/OneOf.h"
#include "platform/ui/menus/MenuBar.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/settings/ProfileTraits.h"

namespace {

// Gas systems that bring their own gas readings: 6 "TIERRA", 10 "WITS", 11 "IBALL".
bool ExternalGas(int gasSystem) { return OneOf(gasSystem, {6, 10, 11}); }
// Those and 13 "JTQ_WITS_DLS ", 14 "WITS_SRI": the WITS monitor also carries the gas.
bool WitsCarriesGas(int gasSystem) { return OneOf(gasSystem, {6, 10, 11, 13, 14}); }

// Popups are found by their title, so a role missing from a menu (the office menu has neither
// Enter/Edit Data nor Import) is left alone rather than taken for its neighbour. Only the lists
// that end a popup (recent wells, tops, the scheme) are appended by role; every other item has
// its place in the menu's table.
QMenu* PopupByRole(const ui::MenuBar& menu, std::string_view role)
{
    const QString wanted = QString::fromLatin1(role.data(), static_cast<int>(role.size()));
    for (int i = 0; i < menu.PopupCount(); ++i) {
        QMenu* popup = menu.Popup(i);
        if (popup->title().remove('&') == wanted)
            return popup;
    }
    return nullptr;
}

// Appends an item of a list that ends its popup, unless the bar holds that id already.
void AppendToList(ui::MenuBar& menu, std::string_view role, int id, std::string_view text,
                  std::uint32_t flags = 0)
{
    if (menu.Contains(id))
        return;
    if (QMenu* popup = PopupByRole(menu, role))
        menu.Append(popup, id, text, flags);
}

// Puts an item in at its place in the menu's table, so adding it never moves another; an item
// the bar holds already keeps its text, and a menu with no place for it goes without.
void Add(ui::MenuBar& menu, int id, std::string_view text = {}) { (void)menu.PutInPlace(id, text); }

void RemoveRange(ui::MenuBar& menu, int first, int last)
{
    for (int id = first; id <= last; ++id)
        while (menu.Remove(id)) {
        }
}

} // namespace

void LogWindow::LoadMenuResource(int resource)
{
    menuResource = resource;
    if (menu)
        menu->Load(MainMenuResource(resource));
}

int LogWindow::RefreshMenu() { return RebuildMenu(-1); }

void LogWindow::AddImportMenuItems()
{
    if (!menu)
        return;
    // A derived well has nothing to import into: even the drilling menu's own item goes.
    if (derivedWell) {
        menu->Remove(kCmImportMudlogData);
        menu->Remove(kCmImportRopText);
        return;
    }
    Add(*menu, kCmImportMudlogData);
    Add(*menu, kCmImportRopText);
}

int LogWindow::RebuildMenu(int part)
{
    if (!menu)
        return 1;
    ui::MenuBar& m = *menu;
    const int p = siteProfile;

    if (lithLegendShown)
        m.Check(kCmLithLegend, true);

    RemoveRange(m, kFirstRecentId, kFirstRecentId + kRecentCount - 1);
    if (!drillingMode) {
        LoadRecentList();
        int id = kFirstRecentId;
        for (const std::string& path : recentFiles)
            if (!path.empty())
                AppendToList(m, "File", id++, path, ui::MenuPathText);
    }
    if (derivedWell)
        m.Remove(kCmSurveyInputs);

    if (OneOf(p, {4, 64, 11, 17, 78, 20})) {
        m.Remove(kCmEditDescriptions);
        m.Remove(kCmHotwire);
        if (!OneOf(p, {17, 78, 20}))
            m.Remove(kCmEnterShows);
    } else {
        m.Remove(kCmEnterTemperatures);
        m.Remove(kCmEnterShaleDensity);
    }
    if (p == 88 || p == 20) {
        m.Remove(kCmEnterTemperatures);
        m.Remove(kCmEnterShaleDensity);
    }
    if (!SwitchOn(kSwitchDescriptions))
        m.Remove(kCmEditDescriptions);
    m.Remove(kCmNewFeatures);

    if (ProfileHas(p, ProfileTrait::HotwireChoice)) {
        // The command sets the option again, checks the item and stores it in the settings.
        if (hotWireTotal) {
            hotWireTotal = false;
            CmHotwire();
        }
    } else {
        hotWireTotal = true;
        m.Remove(kCmHotwire);
    }
    if (!drillingMode) {
        m.Remove(kCmAlarms);
        m.Remove(kCmGasMonitorSetup);
    }

    if ((part == 5 || part == -1) && !tops.empty())
        RebuildTopItems();
    if (part == 6 || part == -1)
        RebuildSchemeItems();

    m.Remove(kCmElogDataAsText);
    if (curves)
        Add(m, kCmElogDataAsText);
    Add(m, kCmViewHorizontal);
    if (ExternalGas(gasSystem))
        m.Remove(kCmGasChart);
    else
        Add(m, kCmGasChart);
    // Outside drilling an existing TVD well is only viewed; the command then does not rebuild.
    m.Remove(kCmViewTvdLog);
    if (surveys.deviatedWell && !derivedWell) {
        const bool tvdWellExists = !drillingMode && !ExistingTvdWell().empty();
        Add(m, kCmViewTvdLog, tvdWellExists ? "View TVD Log" : "View/Create TVD Log ");
    }
    Add(m, kCmWitsChart);
    Add(m, kCmBitRecord);
    Add(m, kCmEndOfWellReport);
    Add(m, kCmDowntimeReport);

    m.Remove(kCmSetLagTime);
    m.Remove(kCmTvdFileData);
    if (drillingMode) {
        Add(m, kCmEnterFlare);
        Add(m, kCmSetLagTime);
    }

    if (ProfileHas(p, ProfileTrait::SandShaleLayout))
        m.Remove(kCmGasAsPercent);
    const bool percentPossible =
        SwitchOn(kSwitchGas) &&
        (SwitchOn(kSwitchDescriptions) || SwitchOn(kSwitchMemoDescriptions)) &&
        !Options().customTracksOn;
    if (!percentPossible) {
        gasAsPercent = false;
        m.Check(kCmGasAsPercent, false);
    }
    m.Enable(kCmGasAsPercent, percentPossible);

    m.Remove(kCmRemoteMonitor);
    if (!drillingMode) {
        if (openedFromEmailCopy) {
            Add(m, kCmRemoteMonitorSetup, "Email File Copy");
        } else {
            Add(m, kCmRemoteMonitorSetup, "Remote Monitor");
            Add(m, kCmRemoteMonitor);
            m.Check(kCmRemoteMonitor, transfer.remoteMonitorOn);
        }
    }
    if (p == 110)
        Add(m, kCmExportVarianData);
    if (p != 17)
        m.Remove(kCmAddNote);

    if (drillingMode) {
        Add(m, kCmLiveUpdateSetup);
        Add(m, kCmRemoteUpdate);
    }
    if (derivedWell)
        m.Remove(kCmHorizontalOptions);
    else
        Add(m, kCmHorizontalOptions);

    Add(m, kCmDrilling);
    m.Check(kCmOffsetRop, offsetRopOn);
    m.Check(kCmDrilling, drillingMode);
    // The commands a TVD well, or a well open read-only here, refuses stand grayed, so its
    // menus show it is only to be viewed.
    for (const int refused : {kCmDrilling, kCmCorrectFileDepth, kCmAdjustFileDepth,
                              kCmInsertDeleteRecords, kCmSendFile, kCmRemoteMonitor})
        m.Enable(refused, !derivedWell && !wellLock.HeldElsewhere());
    if (drillingMode) {
        m.Remove(kCmGasMonitor);
        if (!WitsCarriesGas(gasSystem)) {
            Add(m, kCmGasMonitor);
            m.Check(kCmGasMonitor, acquisition.gasMonitor != nullptr);
        }
        m.Remove(kCmWitsMonitor);
        Add(m, kCmWitsMonitor, WitsCarriesGas(gasSystem) ? "Wits/Gas Monitor" : "Wits Monitor");
        m.Check(kCmWitsMonitor, acquisition.witsLink != nullptr);
        Add(m, kCmCustomWits);
        Add(m, kCmCustomWitsSetup);
        m.Check(kCmCustomWits, acquisition.customWits != nullptr);
        Add(m, kCmWitsConnection);
    }
    AddImportMenuItems();
    return 1;
}

void LogWindow::RebuildTopItems()
{
    ui::MenuBar& m = *menu;
    if (QMenu* topsPopup = PopupByRole(m, "Tops")) {
        RemoveRange(m, kFirstTopId, kFirstTopId + m.ItemCount(topsPopup) - 1);
        // The items line their depths up with spaces, which only letters of one width keep.
        topsPopup->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    }
    const int count = std::min<int>(static_cast<int>(tops.size()), kMaxTopItems);
    for (int i = 0; i < count; ++i) {
        const TOPSEX& top = tops[static_cast<std::size_t>(i)];
        const std::string name(FixedText(top.menuName));
        if (name.empty() || top.depth <= startDepth || m.Contains(kFirstTopId + i))
            continue;
        std::string text = FormatText(derivedWell ? "%-20s          %d' TVD    "
                                                  : "%-20s          %d' MD    ",
                                      name.c_str(), top.depth);
        if (top.tvd > 0)
            text += FormatText("%-8.2f' TVD  (%-8.2f' SS)", static_cast<double>(top.tvd),
                               static_cast<double>(kbElevation - top.tvd));
        AppendToList(m, "Tops", kFirstTopId + i, text);
    }
}

void LogWindow::RebuildSchemeItems()
{
    ui::MenuBar& m = *menu;
    std::unique_ptr<SchemeSet> schemes = ReadSchemes();
    if (!schemes)
        currentScheme = 0;
    RemoveRange(m, kFirstSchemeId, kLastSchemeId);
    // The resource greys the editor's item; the window handles its command, so it is offered.
    m.Enable(kCmEditSchemes, true);
    if (currentScheme > 1)
        currentScheme = 0;
    if (!schemes)
        return;
    // A scheme without its name or valid marker brings back the built-in schemes; false only
    // when they cannot be allocated.
    const auto repair = [&](std::size_t index) {
        if (SchemeUsable((*schemes)[index]))
            return true;
        schemes = DefaultSchemes();
        if (!schemes)
            return false;
        WriteSchemes(*schemes);
        std::string time;
        FormatTimeOfDay(time, localTime.hour, localTime.minute, localTime.second);
        AppendJournal(FormatText("Refresh SCH file at  %d  %s  ", currentDepth, time.c_str()), 1);
        return true;
    };
    if (!repair(0))
        return;
    // Only the mud-log scheme gets an item: the custom scheme is reached from the quick-view bar.
    AppendToList(m, "Schemes", kFirstSchemeId, SchemeName((*schemes)[0]));
    m.Check(kFirstSchemeId, currentScheme == 0);
    repair(1);
}
