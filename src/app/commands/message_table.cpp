// The window's one message table: every window message, device reply and menu command, with its
// handler, and the refusal of commands while an editor or a drag holds the window.
#include "app/LogWindow.h"

#include <algorithm>
#include <span>

#include "platform/ui/MessageHost.h"

namespace {

using CommandHandler = void (LogWindow::*)();
using IdCommandHandler = void (LogWindow::*)(int commandId);
// Unpacks the two parameters of a message for its handler.
using MessageHandler = void (*)(LogWindow&, std::uintptr_t wParam, std::intptr_t lParam);

struct CommandEntry {
    int id;
    CommandHandler handler;
};

// Commands whose handler is given the id: the recent wells and the formation-top jumps.
struct CommandRangeEntry {
    int first;
    int last;
    IdCommandHandler handler;
};

struct MessageEntry {
    std::uint32_t msg;
    MessageHandler handler;
};

constexpr CommandEntry kCommands[] = {
    // Program start and close.
    {51692, &LogWindow::CmExit},
    // Main-window commands.
    {9, &LogWindow::CmToggleZoom},
    {51900, &LogWindow::CmLagCalculator},
    {51946, &LogWindow::CmLiveUsers},
    {51917, &LogWindow::CmGasChart},
    {51950, &LogWindow::CmLithLegend},
    {51725, &LogWindow::CmOutline},
    {51886, &LogWindow::CmHotwire},
    {51686, &LogWindow::CmAlarms},
    {51775, &LogWindow::CmTestGasValues},
    {51710, &LogWindow::CmRemoteMonitor},
    {61687, &LogWindow::CmOffsetRop},
    {51694, &LogWindow::CmGasAsPercent},
    {51706, &LogWindow::CmElogDataAsText},
    {51680, &LogWindow::CmDataAsText},
    {51798, &LogWindow::CmEditTops},
    {52698, &LogWindow::CmAbout},
    {51935, &LogWindow::CmNewFeatures},
    {51922, &LogWindow::CmManual},
    // Well files: open, save as, rename, new well, plug-back, depths and records.
    {51689, &LogWindow::CmFileOpen},
    {51682, &LogWindow::CmFileSaveAs},
    {52700, &LogWindow::CmChangeFileName},
    {51696, &LogWindow::CmFileNew},
    {51932, &LogWindow::CmPlugBack},
    {51702, &LogWindow::CmAdjustFileDepth},
    {51697, &LogWindow::CmCorrectFileDepth},
    {19872, &LogWindow::CmImportMudlogData},
    {19873, &LogWindow::CmImportRopText},
    {51722, &LogWindow::CmCheckFileDepths},
    {51723, &LogWindow::CmInsertDeleteRecords},
    // Colours of the log.
    {51906, &LogWindow::EditLogColours},
    // Data entry and editing.
    {1, &LogWindow::CmSaveEditor},
    {2, &LogWindow::CmCancelEditor},
    {51705, &LogWindow::CmEnterRates},
    {52697, &LogWindow::CmEnterLithology},
    {51704, &LogWindow::CmEditDescriptions},
    {52696, &LogWindow::CmEnterGas},
    {51700, &LogWindow::CmEnterShows},
    {51925, &LogWindow::CmEnterTemperatures},
    {51926, &LogWindow::CmEnterShaleDensity},
    {51703, &LogWindow::CmAddNote},
    {51923, &LogWindow::CmEnterFlare},
    {52800, &LogWindow::CmBitRecord},
    // WITS links.
    {51777, &LogWindow::CmWitsMonitor},
    {51945, &LogWindow::CmWitsConnection},
    {51939, &LogWindow::CmCustomWits},
    {51940, &LogWindow::CmCustomWitsSetup},
    // Gas monitor.
    {51779, &LogWindow::CmGasMonitor},
    {51800, &LogWindow::CmGasMonitorSetup},
    // Drilling monitor.
    {51681, &LogWindow::CmDrilling},
    {51698, &LogWindow::CmSetLagTime},
    {111, &LogWindow::CmBackupButton},
    // Real-time charts.
    {51921, &LogWindow::CmWitsChart},
    // Reports.
    {52801, &LogWindow::EndOfWellReport},
    {52802, &LogWindow::DowntimeReport},
    {51799, &LogWindow::SaveReportsAsText},
    {51691, &LogWindow::SaveReportsAsText},
    {51688, &LogWindow::OpenDstReport},
    {51687, &LogWindow::OpenMorningReport},
    {51937, &LogWindow::CmShortReport},
    {51693, &LogWindow::CmShowReport},
    // Printing and image export.
    {18933, &LogWindow::CmSaveAsImage},
    {51695, &LogWindow::PageSetup},
    {51690, &LogWindow::PrintLog},
    // LAS and data import and export.
    {51684, &LogWindow::CmCreateLasFile},
    {51709, &LogWindow::CmImportElogData},
    {51806, &LogWindow::ChooseOffsetWell},
    {51807, &LogWindow::CmChooseCurveFile},
    // Horizontal and TVD views.
    {51936, &LogWindow::CmViewTvdLog},
    {51708, &LogWindow::CmTvdFileData},
    {51918, &LogWindow::CmSurveyInputs},
    {51924, &LogWindow::CmHorizontalOptions},
    {51916, &LogWindow::CmViewHorizontal},
    {51920, &LogWindow::CmImportHorizontalTarget},
    // Settings, schemes and well header.
    {51683, &LogWindow::CmLinesAndScales},
    {51685, &LogWindow::CmHeader},
    {51715, &LogWindow::CmEditSchemes},
    {51716, &LogWindow::CmSchemeMudlog},
    {51717, &LogWindow::CmSchemeCustom},
    // Backup, archive, file transfer and live wells.
    {51901, &LogWindow::CmRemoteMonitorSetup},
    {51701, &LogWindow::CmRemoteMonitorSetup},
    {51707, &LogWindow::CmSendFile},
    {51933, &LogWindow::CmArchiveAll},
    {51934, &LogWindow::CmRestore},
    {51944, &LogWindow::CmLiveUpdateSetup},
};

constexpr CommandRangeEntry kCommandRanges[] = {
    {51927, 51931, &LogWindow::CmOpenRecent},
    {18873, 18922, &LogWindow::CmJumpToTop},
};

int16_t LowWord(std::intptr_t value) { return static_cast<int16_t>(value & 0xFFFF); }
int16_t HighWord(std::intptr_t value) { return static_cast<int16_t>((value >> 16) & 0xFFFF); }
gfx::Point PointOf(std::intptr_t lParam) { return {LowWord(lParam), HighWord(lParam)}; }

// The unpackings of the table: what each kind of message carries in its two parameters.
template <auto Handler>
void MouseMessage(LogWindow& w, std::uintptr_t keys, std::intptr_t point)
{
    (w.*Handler)(static_cast<uint32_t>(keys), PointOf(point));
}

template <auto Handler>
void KeyMessage(LogWindow& w, std::uintptr_t key, std::intptr_t)
{
    (w.*Handler)(static_cast<uint32_t>(key));
}

// Scroll code in the low word, thumb position in the high word.
template <auto Handler>
void ScrollMessage(LogWindow& w, std::uintptr_t codeAndPosition, std::intptr_t)
{
    const auto packed = static_cast<std::intptr_t>(codeAndPosition);
    (w.*Handler)(static_cast<uint16_t>(LowWord(packed)), HighWord(packed));
}

// Posted replies and game-port messages go to their handler as they came.
template <auto Handler>
void DeviceMessage(LogWindow& w, std::uintptr_t wParam, std::intptr_t lParam)
{
    (w.*Handler)(wParam, lParam);
}

void TimerMessage(LogWindow& w, std::uintptr_t id, std::intptr_t)
{
    w.EvTimer(static_cast<int>(id));
}

// Size type in wParam, client width and height in the low and high word of lParam.
void SizeMessage(LogWindow& w, std::uintptr_t sizeType, std::intptr_t size)
{
    w.EvSize(static_cast<uint32_t>(sizeType),
             {static_cast<uint16_t>(LowWord(size)), static_cast<uint16_t>(HighWord(size))});
}

void MoveMessage(LogWindow& w, std::uintptr_t, std::intptr_t origin)
{
    w.EvMove(PointOf(origin));
}

void WheelMessage(LogWindow& w, std::uintptr_t keysAndDelta, std::intptr_t screenPoint)
{
    w.EvMouseWheel(static_cast<uint32_t>(keysAndDelta), PointOf(screenPoint));
}

constexpr MessageEntry kMessages[] = {
    {WM_LBUTTONDOWN, &MouseMessage<&LogWindow::EvLButtonDown>},
    {WM_LBUTTONDBLCLK, &MouseMessage<&LogWindow::OnLogDoubleClick>},
    {WM_LBUTTONUP, &MouseMessage<&LogWindow::EvLButtonUp>},
    {WM_MOUSEMOVE, &MouseMessage<&LogWindow::EvMouseMove>},
    {WM_RBUTTONDOWN, &MouseMessage<&LogWindow::OnLogRightButton>},
    {WM_KEYDOWN, &KeyMessage<&LogWindow::EvKeyDown>},
    {WM_CHAR, &KeyMessage<&LogWindow::EvChar>},
    {WM_TIMER, &TimerMessage},
    {WM_VSCROLL, &ScrollMessage<&LogWindow::EvVScroll>},
    {WM_HSCROLL, &ScrollMessage<&LogWindow::EvHScroll>},
    {WM_SIZE, &SizeMessage},
    {WM_MOVE, &MoveMessage},
    {WM_MOUSEWHEEL, &WheelMessage},
    {MM_JOY1BUTTONDOWN, &DeviceMessage<&LogWindow::EvJoystickButton>},
    {MM_JOY1BUTTONUP, &DeviceMessage<&LogWindow::EvJoystickButton>},
    {WM_GASMONITOR_DATA, &DeviceMessage<&LogWindow::EvGasMonitorData>},
    {WM_WITS_DATA, &DeviceMessage<&LogWindow::EvWitsData>},
    {WM_CUSTOMWITS_DATA, &DeviceMessage<&LogWindow::EvCustomWitsData>},
    {WM_MODBUS_CONNECT_STATE, &DeviceMessage<&LogWindow::EvModbusConnectState>},
    {WM_TGAWITS_DATA, &DeviceMessage<&LogWindow::EvTgaWitsData>},
};

const CommandEntry* FindCommand(int id)
{
    const auto* found = std::find_if(std::begin(kCommands), std::end(kCommands),
                                     [id](const CommandEntry& e) { return e.id == id; });
    return found == std::end(kCommands) ? nullptr : found;
}

const CommandRangeEntry* FindCommandRange(int id)
{
    const auto* found =
        std::find_if(std::begin(kCommandRanges), std::end(kCommandRanges),
                     [id](const CommandRangeEntry& e) { return id >= e.first && id <= e.last; });
    return found == std::end(kCommandRanges) ? nullptr : found;
}

const MessageEntry* FindMessage(std::uint32_t msg)
{
    const auto* found = std::find_if(std::begin(kMessages), std::end(kMessages),
                                     [msg](const MessageEntry& e) { return e.msg == msg; });
    return found == std::end(kMessages) ? nullptr : found;
}

constexpr const char* kDragGasText =
    "Press enter or escape to terminate drag gas function \nafter closing this dialog ";
constexpr const char* kCloseMemoText = "You must close the Memo edit box to proceed";

} // namespace

bool LogWindow::Find(uint32_t msg, uintptr_t wParam)
{
    if (msg != WM_COMMAND)
        return FindMessage(msg) != nullptr;
    const int id = static_cast<int>(wParam);
    return FindCommand(id) || FindCommandRange(id);
}

bool LogWindow::Dispatch(const WindowMessage& message)
{
    if (PreProcessMsg(message))
        return true;
    if (message.msg != WM_COMMAND) {
        const MessageEntry* entry = FindMessage(message.msg);
        if (!entry)
            return false;
        entry->handler(*this, message.wParam, message.lParam);
        return true;
    }
    const int id = static_cast<int>(message.wParam);
    if (const CommandEntry* entry = FindCommand(id)) {
        (this->*entry->handler)();
        return true;
    }
    if (const CommandRangeEntry* entry = FindCommandRange(id)) {
        (this->*entry->handler)(id);
        return true;
    }
    return false;
}

void LogWindow::EvCommand(int commandId)
{
    Dispatch({WM_COMMAND, static_cast<std::uintptr_t>(commandId), 0});
}

bool LogWindow::PreProcessMsg(const WindowMessage& message)
{
    const bool editing = rightMemoEditOpen || descriptionEditorOpen || entryDialogOpen ||
                         commandDialogOpen || dragGasMode || memoEditBoxOpen;
    if (!editing)
        return false;
    if (message.msg == WM_COMMAND) {
        if (dragGasMode) {
            ui::MessageBox(kDragGasText, "Input Error");
            return true;
        }
        if (memoEditBoxOpen || commandDialogOpen || rightMemoEditOpen) {
            ui::MessageBox(kCloseMemoText, "Input Error");
            return true;
        }
    } else if (message.msg != WM_SYSCOMMAND) {
        return false;
    }
    // An entry dialog or the description editor: like a system command.
    if (IsMinimized())
        return false;
    ui::Beep();
    return true;
}
