// Adapting the loaded main menu to the well, its tops and schemes, the mode and the installation.
#include <QMenu>
#include <QString>
#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "app/LogWindow.h"
#include "app/commands/MenuIds.h"
#include "app/commands/MenuResources.h"
#include "app/shell/OneOf.h"
#include "platform/ui/MenuBar.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"

namespace {

constexpr int kFirstSchemeId = 51716;
constexpr int kLastSchemeId = 51721;

// Gas systems that bring their own gas readings: 6 "TIERRA", 10 "WITS", 11 "IBALL".
bool ExternalGas(int gasSystem) { return OneOf(gasSystem, {6, 10, 11}); }
// Those and 13 "JTQ_WITS_DLS ", 14 "WITS_SRI": the WITS monitor also carries the gas.
bool WitsCarriesGas(int gasSystem) { return OneOf(gasSystem, {6, 10, 11, 13, 14}); }

// Popups are found by their title, so a role missing from a menu (the office menu has neither
// Enter/Edit Data nor Import) is left alone rather than taken for its neighbour.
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

// Appends an item unless the bar holds that id anywhere already.
void Add(ui::MenuBar& menu, std::string_view role, int id, std::string_view text,
         uint32_t flags = 0)
{
    if (menu.Contains(id))
        return;
    if (QMenu* popup = PopupByRole(menu, role))
        menu.Append(popup, id, text, flags);
}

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
        menu->Remove(19872);
        menu->Remove(19873);
        return;
    }
    Add(*menu, "Import", 19872, "Mudlog data");
    Add(*menu, "Import", 19873, "Import ROP From Text File");
}

int LogWindow::RebuildMenu(int part)
{
    if (!menu)
        return 1;
    ui::MenuBar& m = *menu;
    const int p = siteProfile;

    if (lithLegendShown)
        m.Check(51950, true);
    m.Remove(52801);

    RemoveRange(m, kFirstRecentId, kFirstRecentId + kRecentCount - 1);
    if (!drillingMode) {
        LoadRecentList();
        int id = kFirstRecentId;
        for (const std::string& path : recentFiles)
            if (!path.empty())
                Add(m, "File", id++, path);
    }
    if (derivedWell)
        m.Remove(51918);

    if (OneOf(p, {4, 64, 11, 17, 78, 20})) {
        m.Remove(51704);
        m.Remove(51886);
        if (!OneOf(p, {17, 78, 20}))
            m.Remove(51700);
    } else {
        m.Remove(51925);
        m.Remove(51926);
    }
    if (p == 88 || p == 20) {
        m.Remove(51925);
        m.Remove(51926);
    }
    if (!SwitchOn(kSwitchDescriptions))
        m.Remove(51704);
    m.Remove(51935);

    if (OneOf(p, {12, 80})) {
        // The command sets the option again, checks the item and stores it in the settings.
        if (hotWireTotal) {
            hotWireTotal = false;
            CmHotwire();
        }
    } else {
        hotWireTotal = true;
        m.Remove(51886);
    }
    if (!drillingMode) {
        m.Remove(51686);
        m.Remove(51800);
    }

    if ((part == 5 || part == -1) && !tops.empty())
        RebuildTopItems();
    if (part == 6 || part == -1)
        RebuildSchemeItems();

    m.Remove(51706);
    if (curves)
        Add(m, "View", 51706, "Elog Data As Text");
    Add(m, "View", 51916, "Horizontal");
    if (ExternalGas(gasSystem))
        m.Remove(51917);
    else
        Add(m, "View", 51917, "Real Time Gas Chart ");
    if (wellHasSurveys && !derivedWell)
        Add(m, "View", 51936, "View/Create TVD Log ");
    else
        m.Remove(51936);
    Add(m, "View", 51921, "Wits Chart..");
    Add(m, "View", 52800, "View Bit Record");
    Add(m, "View", 52801, "End Of Well Report");
    Add(m, "View", 52802, "Down Time Report");

    m.Remove(51698);
    m.Remove(51708);
    if (drillingMode) {
        Add(m, "Enter/Edit Data", 51923, "Flare...");
        Add(m, "Enter/Edit Data", 51698, "Lagtime...");
    }

    if (OneOf(p, {4, 64, 11, 20}))
        m.Remove(51694);
    const bool percentPossible =
        SwitchOn(kSwitchGas) &&
        (SwitchOn(kSwitchDescriptions) || SwitchOn(kSwitchMemoDescriptions)) && !customTracksOn;
    if (!percentPossible) {
        gasAsPercent = false;
        m.Check(51694, false);
    }
    m.Enable(51694, percentPossible);

    m.Remove(51710);
    if (!drillingMode) {
        if (openedFromEmailCopy) {
            Add(m, "Setup", 51701, "Email File Copy");
        } else {
            Add(m, "Setup", 51701, "Remote Monitor");
            Add(m, "Options", 51710, "Enable Remote Monitor");
            m.Check(51710, remoteMonitorOn);
        }
    }
    if (p == 110)
        Add(m, "Options", 51799, "Export Varian Data");
    if (p != 17)
        m.Remove(51703);

    if (drillingMode) {
        Add(m, "Setup", 51944, "Real Time Updates");
        Add(m, "Setup", 51901, "Remote Update...");
    }
    if (derivedWell)
        m.Remove(51924);
    else
        Add(m, "Setup", 51924, "Horizontal Options...");

    Add(m, "Options", 51681, "Drilling");
    m.Check(61687, offsetRopOn);
    m.Check(51681, drillingMode);
    if (drillingMode) {
        m.Remove(51779);
        if (!WitsCarriesGas(gasSystem)) {
            Add(m, "Options", 51779, "Gas Monitor");
            m.Check(51779, gasMonitor != nullptr);
        }
        m.Remove(51777);
        Add(m, "Options", 51777, WitsCarriesGas(gasSystem) ? "Wits/Gas Monitor" : "Wits Monitor");
        m.Check(51777, witsLink != nullptr);
        Add(m, "Options", 51939, "Custom Wits");
        Add(m, "Setup", 51940, "Setup Custom Wits Feed");
        m.Check(51940, customWits != nullptr);
        Add(m, "Setup", 51945, "Setup TCP Wits Feed");
    }
    AddImportMenuItems();
    return 1;
}

void LogWindow::RebuildTopItems()
{
    ui::MenuBar& m = *menu;
    if (QMenu* topsPopup = PopupByRole(m, "Tops"))
        RemoveRange(m, kFirstTopId, kFirstTopId + m.ItemCount(topsPopup) - 1);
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
        Add(m, "Tops", kFirstTopId + i, text);
    }
}

void LogWindow::RebuildSchemeItems()
{
    ui::MenuBar& m = *menu;
    std::unique_ptr<SchemeSet> schemes = ReadSchemes();
    if (!schemes)
        currentScheme = 0;
    RemoveRange(m, kFirstSchemeId, kLastSchemeId);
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
    Add(m, "Schemes", kFirstSchemeId, SchemeName((*schemes)[0]));
    m.Check(kFirstSchemeId, currentScheme == 0);
    repair(1);
}
