// The window's one message table: every window message, device reply and menu command, with its
// handler, and the refusal of commands while an editor or a drag holds the window.
#include "app/LogWindow.h"
#include "common/CommandIds.h"

#include <algorithm>
#include <span>

#include "platform/ui/MessageHost.h"

namespace {

using CommandHandler = void (LogWindow::*)();
using IdCommandHandler = void (LogWindow::*)(int commandId);
// Unpacks the two parameters of a message for its handler.
using MessageHandler = void (*)(LogWindow&, std::uintptr_t wParam, std::intptr_t lParam);

// The handler takes no arguments and is not told which id called it. Ids that share a handler,
// such as kCmRemoteUpdate and kCmRemoteMonitorSetup, therefore do the same thing.
struct CommandEntry {
    int id;
    CommandHandler handler;
};

// Commands whose handler is given the id: the recent wells and the formation-top jumps.
struct CommandRangeEntry {
    int first;
    // Inclusive: FindCommandRange accepts an id equal to last, hence the - 1 in the table of
    // ranges.
    int last;
    IdCommandHandler handler;
};

// Holds a plain function pointer instead of a member pointer, because the LogWindow methods take
// different arguments; the functions below turn the two raw parameters into the call each method
// expects.
struct MessageEntry {
    std::uint32_t msg;
    MessageHandler handler;
};

// Searched from the top, so of two rows with the same id only the first would run; otherwise the
// order has no effect. A menu item whose id is neither here nor in a range does nothing, as
// Dispatch finds no handler for it.
constexpr CommandEntry kCommands[] = {
    // Program start and close.
    {kCmExit, &LogWindow::CmExit},
    // Main-window commands.
    {kCmToggleZoom, &LogWindow::CmToggleZoom},
    {kCmLagCalculator, &LogWindow::CmLagCalculator},
    {kCmLiveUsers, &LogWindow::CmLiveUsers},
    {kCmGasChart, &LogWindow::CmGasChart},
    {kCmLithLegend, &LogWindow::CmLithLegend},
    {kCmOutline, &LogWindow::CmOutline},
    {kCmHotwire, &LogWindow::CmHotwire},
    {kCmAlarms, &LogWindow::CmAlarms},
    {kCmTestGasValues, &LogWindow::CmTestGasValues},
    {kCmRemoteMonitor, &LogWindow::CmRemoteMonitor},
    {kCmOffsetRop, &LogWindow::CmOffsetRop},
    {kCmGasAsPercent, &LogWindow::CmGasAsPercent},
    {kCmElogDataAsText, &LogWindow::CmElogDataAsText},
    {kCmDataAsText, &LogWindow::CmDataAsText},
    {kCmEditTops, &LogWindow::CmEditTops},
    {kCmAbout, &LogWindow::CmAbout},
    {kCmNewFeatures, &LogWindow::CmNewFeatures},
    {kCmManual, &LogWindow::CmManual},
    // Well files: open, save as, rename, new well, plug-back, depths and records.
    {kCmFileOpen, &LogWindow::CmFileOpen},
    {kCmFileSaveAs, &LogWindow::CmFileSaveAs},
    {kCmChangeFileName, &LogWindow::CmChangeFileName},
    {kCmFileNew, &LogWindow::CmFileNew},
    {kCmPlugBack, &LogWindow::CmPlugBack},
    {kCmAdjustFileDepth, &LogWindow::CmAdjustFileDepth},
    {kCmCorrectFileDepth, &LogWindow::CmCorrectFileDepth},
    {kCmImportMudlogData, &LogWindow::CmImportMudlogData},
    {kCmImportRopText, &LogWindow::CmImportRopText},
    {kCmCheckFileDepths, &LogWindow::CmCheckFileDepths},
    {kCmInsertDeleteRecords, &LogWindow::CmInsertDeleteRecords},
    // Colours of the log.
    {kCmLogColours, &LogWindow::EditLogColours},
    // Data entry and editing.
    {kCmSaveEditor, &LogWindow::CmSaveEditor},
    {kCmCancelEditor, &LogWindow::CmCancelEditor},
    {kCmEnterRates, &LogWindow::CmEnterRates},
    {kCmEnterLithology, &LogWindow::CmEnterLithology},
    {kCmEditDescriptions, &LogWindow::CmEditDescriptions},
    {kCmEnterGas, &LogWindow::CmEnterGas},
    {kCmEnterShows, &LogWindow::CmEnterShows},
    {kCmEnterTemperatures, &LogWindow::CmEnterTemperatures},
    {kCmEnterShaleDensity, &LogWindow::CmEnterShaleDensity},
    {kCmAddNote, &LogWindow::CmAddNote},
    {kCmEnterFlare, &LogWindow::CmEnterFlare},
    {kCmBitRecord, &LogWindow::CmBitRecord},
    // WITS links.
    {kCmWitsMonitor, &LogWindow::CmWitsMonitor},
    {kCmWitsConnection, &LogWindow::CmWitsConnection},
    {kCmCustomWits, &LogWindow::CmCustomWits},
    {kCmCustomWitsSetup, &LogWindow::CmCustomWitsSetup},
    // Gas monitor.
    {kCmGasMonitor, &LogWindow::CmGasMonitor},
    {kCmGasMonitorSetup, &LogWindow::CmGasMonitorSetup},
    // Drilling monitor.
    {kCmDrilling, &LogWindow::CmDrilling},
    {kCmSetLagTime, &LogWindow::CmSetLagTime},
    {kCmBackupButton, &LogWindow::CmBackupButton},
    // Real-time charts.
    {kCmWitsChart, &LogWindow::CmWitsChart},
    // Reports.
    {kCmEndOfWellReport, &LogWindow::EndOfWellReport},
    {kCmDowntimeReport, &LogWindow::DowntimeReport},
    {kCmExportVarianData, &LogWindow::SaveReportsAsText},
    {kCmSaveReportsAsText, &LogWindow::SaveReportsAsText},
    {kCmDstReport, &LogWindow::OpenDstReport},
    {kCmMorningReport, &LogWindow::OpenMorningReport},
    {kCmShortReport, &LogWindow::CmShortReport},
    {kCmShowReport, &LogWindow::CmShowReport},
    // Printing and image export.
    {kCmSaveAsImage, &LogWindow::CmSaveAsImage},
    {kCmPageSetup, &LogWindow::PageSetup},
    {kCmPrint, &LogWindow::PrintLog},
    // LAS and data import and export.
    {kCmCreateLasFile, &LogWindow::CmCreateLasFile},
    {kCmImportElogData, &LogWindow::CmImportElogData},
    {kCmChooseOffsetWell, &LogWindow::ChooseOffsetWell},
    {kCmChooseCurveFile, &LogWindow::CmChooseCurveFile},
    // Horizontal and TVD views.
    {kCmViewTvdLog, &LogWindow::CmViewTvdLog},
    {kCmTvdFileData, &LogWindow::CmTvdFileData},
    {kCmSurveyInputs, &LogWindow::CmSurveyInputs},
    {kCmHorizontalOptions, &LogWindow::CmHorizontalOptions},
    {kCmViewHorizontal, &LogWindow::CmViewHorizontal},
    {kCmImportHorizontalTarget, &LogWindow::CmImportHorizontalTarget},
    // Settings, schemes and well header.
    {kCmLinesAndScales, &LogWindow::CmLinesAndScales},
    {kCmHeader, &LogWindow::CmHeader},
    {kCmEditSchemes, &LogWindow::CmEditSchemes},
    {kCmSchemeMudlog, &LogWindow::CmSchemeMudlog},
    {kCmSchemeCustom, &LogWindow::CmSchemeCustom},
    // Backup, archive, file transfer and live wells.
    {kCmRemoteUpdate, &LogWindow::CmRemoteMonitorSetup},
    {kCmRemoteMonitorSetup, &LogWindow::CmRemoteMonitorSetup},
    {kCmSendFile, &LogWindow::CmSendFile},
    {kCmArchiveAll, &LogWindow::CmArchiveAll},
    {kCmRestore, &LogWindow::CmRestore},
    {kCmLiveUpdateSetup, &LogWindow::CmLiveUpdateSetup},
};

// The upper bound for tops has to follow kMaxTopItems, the cap RebuildTopItems puts on its items.
// That method gives entry i of tops the id kFirstTopId + i and skips unusable entries without
// renumbering, so the id minus kFirstTopId is still the index in tops.
constexpr CommandRangeEntry kCommandRanges[] = {
    {kFirstRecentId, kFirstRecentId + kRecentCount - 1, &LogWindow::CmOpenRecent},
    {kFirstTopId, kFirstTopId + kMaxTopItems - 1, &LogWindow::CmJumpToTop},
};

// Reads the low 16 bits as signed: 0xFFF6 gives -10, which positions left of or above the origin
// need.
int16_t LowWord(std::intptr_t value) { return static_cast<int16_t>(value & 0xFFFF); }
// Masks after shifting, so higher bits of a 64-bit parameter have no influence: 0x00640032 gives
// 100 here and 50 from LowWord.
int16_t HighWord(std::intptr_t value) { return static_cast<int16_t>((value >> 16) & 0xFFFF); }
gfx::Point PointOfLParam(std::intptr_t lParam) { return {LowWord(lParam), HighWord(lParam)}; }

// The unpackings of the table: what each kind of message carries in its two parameters.
template <auto Handler>
void MouseMessage(LogWindow& w, std::uintptr_t keys, std::intptr_t point)
{
    (w.*Handler)(static_cast<uint32_t>(keys), PointOfLParam(point));
}

// Drops the second parameter, which holds the repeat count and key flags; the handler gets only
// the key code or, for WM_CHAR, the character.
template <auto Handler>
void KeyMessage(LogWindow& w, std::uintptr_t key, std::intptr_t)
{
    (w.*Handler)(static_cast<uint32_t>(key));
}

// Scroll code in the low word, thumb position in the high word.
template <auto Handler>
void ScrollMessage(LogWindow& w, std::uintptr_t codeAndPosition, std::intptr_t)
{
    // Made signed only to suit LowWord and HighWord. The thumb position stays a signed 16-bit
    // value, so it keeps its meaning only up to 32767.
    const auto packed = static_cast<std::intptr_t>(codeAndPosition);
    (w.*Handler)(static_cast<uint16_t>(LowWord(packed)), HighWord(packed));
}

// Posted messages go to their handler as they came.
template <auto Handler>
void DeviceMessage(LogWindow& w, std::uintptr_t wParam, std::intptr_t lParam)
{
    (w.*Handler)(wParam, lParam);
}

// A reply or a game-port message is acquisition's, which takes it as a step of the intake.
template <std::uint32_t Msg>
void IntakeMessage(LogWindow& w, std::uintptr_t wParam, std::intptr_t lParam)
{
    (void)w.acquisition.TakeDeviceMessage({Msg, wParam, lParam});
}

void TimerMessage(LogWindow& w, std::uintptr_t id, std::intptr_t)
{
    w.EvTimer(static_cast<int>(id));
}

// Size type in wParam, client width and height in the low and high word of lParam.
void SizeMessage(LogWindow& w, std::uintptr_t sizeType, std::intptr_t size)
{
    // The words come back signed, so each is cast before it becomes a size: a width of 40000 is
    // -25536 as int16_t and 40000 again after the cast.
    w.EvSize(static_cast<uint32_t>(sizeType),
             {static_cast<uint16_t>(LowWord(size)), static_cast<uint16_t>(HighWord(size))});
}

// The origin stays signed, since a window on a screen to the left of the main one has a negative
// x.
void MoveMessage(LogWindow& w, std::uintptr_t, std::intptr_t origin)
{
    w.EvMove(PointOfLParam(origin));
}

void WheelMessage(LogWindow& w, std::uintptr_t keysAndDelta, std::intptr_t screenPoint)
{
    // The first parameter goes on still packed, key flags in the low word and wheel delta in the
    // high word, for EvMouseWheel to split. The point is in screen coordinates, unlike that of the
    // button messages.
    w.EvMouseWheel(static_cast<uint32_t>(keysAndDelta), PointOfLParam(screenPoint));
}

// WM_COMMAND has no row, as Dispatch sends it to the command tables. IntakeMessage rows name their
// id twice, and the two must agree: the first selects the row, the second is what acquisition is
// told it received.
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
    {MM_JOY1BUTTONDOWN, &IntakeMessage<MM_JOY1BUTTONDOWN>},
    {MM_JOY1BUTTONUP, &IntakeMessage<MM_JOY1BUTTONUP>},
    {WM_GASMONITOR_DATA, &IntakeMessage<WM_GASMONITOR_DATA>},
    {WM_WITS_DATA, &IntakeMessage<WM_WITS_DATA>},
    {WM_CUSTOMWITS_DATA, &IntakeMessage<WM_CUSTOMWITS_DATA>},
    {WM_MODBUS_CONNECT_STATE, &IntakeMessage<WM_MODBUS_CONNECT_STATE>},
    {WM_TGAWITS_DATA, &IntakeMessage<WM_TGAWITS_DATA>},
    {WM_WITS_TCP_REPLY, &IntakeMessage<WM_WITS_TCP_REPLY>},
    {WM_WAITING_NOTICE, &DeviceMessage<&LogWindow::EvWaitingNotice>},
};

// The result points into the constant table, so it stays valid while the handler runs, even if
// that handler rebuilds the menu. Null means no row has the id.
const CommandEntry* FindCommand(int id)
{
    const auto* found = std::find_if(std::begin(kCommands), std::end(kCommands),
                                     [id](const CommandEntry& e) { return e.id == id; });
    return found == std::end(kCommands) ? nullptr : found;
}

// The first range containing the id wins, so ranges must not overlap.
const CommandRangeEntry* FindCommandRange(int id)
{
    const auto* found =
        std::find_if(std::begin(kCommandRanges), std::end(kCommandRanges),
                     [id](const CommandRangeEntry& e) { return id >= e.first && id <= e.last; });
    return found == std::end(kCommandRanges) ? nullptr : found;
}

// Shared by Find and Dispatch, so both agree on which messages have a handler.
const MessageEntry* FindMessage(std::uint32_t msg)
{
    const auto* found = std::find_if(std::begin(kMessages), std::end(kMessages),
                                     [msg](const MessageEntry& e) { return e.msg == msg; });
    return found == std::end(kMessages) ? nullptr : found;
}

// The keys named here can still reach the window once the box is closed, because PreProcessMsg
// lets key messages pass during a gas drag.
constexpr const char* kDragGasText =
    "Press enter or escape to terminate drag gas function \nafter closing this dialog ";
// Also shown when commandDialogOpen or rightMemoEditOpen is what blocks the command.
constexpr const char* kCloseMemoText = "You must close the Memo edit box to proceed";

} // namespace

// Only looks the message up and runs nothing. It takes no account of open editors, so Dispatch may
// still refuse what is reported as present here.
bool LogWindow::Find(uint32_t msg, uintptr_t wParam)
{
    if (msg != WM_COMMAND)
        return FindMessage(msg) != nullptr;
    // The whole of wParam counts as the id, with no notification code split off, which is how
    // EvCommand passes it.
    const int id = static_cast<int>(wParam);
    return FindCommand(id) || FindCommandRange(id);
}

// True means the message was dealt with, whether a handler ran or PreProcessMsg refused it; false
// means no table has a row for it. How the handler itself fared is not reported.
bool LogWindow::Dispatch(const WindowMessage& message)
{
    // Must come before the lookups, or a command could start while an editor holds the window.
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
    // Tried after the single ids, so a row in kCommands would win over a range containing its id.
    // The handler needs the id to know which entry was picked.
    if (const CommandRangeEntry* entry = FindCommandRange(id)) {
        (this->*entry->handler)(id);
        return true;
    }
    return false;
}

// Goes through Dispatch instead of straight to a handler, so a command raised this way meets the
// same refusal as any other.
void LogWindow::EvCommand(int commandId)
{
    Dispatch({WM_COMMAND, static_cast<std::uintptr_t>(commandId), 0});
}

// True means the message was swallowed with a box or a beep. Only WM_COMMAND and WM_SYSCOMMAND can
// be stopped; timer, mouse, key and device messages pass, so the intake goes on while an editor is
// open.
bool LogWindow::PreProcessMsg(const WindowMessage& message)
{
    // One flag is enough, so code that sets one has to clear it on every way out.
    const bool editing = rightMemoEditOpen || descriptionEditorOpen || entryDialogOpen ||
                         commandDialogOpen || dragGasMode || memoEditBoxOpen;
    if (!editing)
        return false;
    if (message.msg == WM_COMMAND) {
        // Tested first, so the drag text wins when a memo flag is set too.
        if (dragGasMode) {
            ui::MessageBox(kDragGasText, "Input Error");
            return true;
        }
        // These three refuse a command even when the window is minimised; descriptionEditorOpen
        // and entryDialogOpen are left to the beep below.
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
    // Reached by a system command under any of the six flags, and by a menu command when only the
    // description editor or an entry dialog is open. A minimised window has already returned
    // false, so restoring it, itself a system command, is not blocked.
    ui::Beep();
    return true;
}
