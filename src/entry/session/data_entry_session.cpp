// The record-entry session: from the command to the write-back and the work that follows it.
#include "entry/session/DataEntrySession.h"

#include <QWidget>
#include <algorithm>
#include <new>

#include "app/LogWindow.h"
#include "app/dialogs/NumberPrompt.h"
#include "common/OneOf.h"
#include "common/WindowSurface.h"
#include "drilling/Driller.h"
#include "entry/EditorRefusals.h"
#include "entry/SavedOnDone.h"
#include "entry/session/EnterFlareDlg.h"
#include "entry/session/EnterLithDlg.h"
#include "entry/session/EnterRateDlg.h"
#include "entry/session/EnterShow.h"
#include "entry/session/LogGasInput.h"
#include "entry/session/RichEnter.h"
#include "platform/sys/Clock.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/dialogs/NumberBox.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/SingleRecordFile.h"

namespace {

// Five digits, as the start depth prompt takes them.
constexpr int kDepthCharacters = 5;
// The lithology entry sends its entries to WITS from the window's seventh record on.
constexpr std::size_t kFirstLithologyEntryRecord = 6;
constexpr int32_t kLowestGasEntryCount = 1;
// Eight is also the size of the name and run value arrays in LogGasInput, so a count above it
// would have no slot there.
constexpr int32_t kHighestGasEntryCount = 8;

} // namespace

DataEntrySession::DataEntrySession(LogWindow& window, const paint::LogGeometry& geometry,
                                   const EntryCommand& command)
    : w_(window), geometry_(geometry), command_(command)
{
}

// Control runs one way: refusal, start depth, view, records, dialog, close. The scale and view top
// are saved once the command is accepted and before anything alters them. From there each way out
// puts them back, the two early ones through RestoreView and the full one through CloseDown, so a
// new early return after the save must do the same.
void DataEntrySession::Run()
{
    if (Refused())
        return;
    // CloseDown rebuilds the lag tables when this count is above 0, so it has to start at 0 for a
    // rate session to count just its own changes.
    if (command_.kind == EntryKind::Rates)
        w_.rateChangesBelowLag = 0;
    savedTop_ = w_.windowTopDepth;
    savedScale_ = w_.scaleMode;
    if (command_.scale == SessionScale::AtMostTwo && w_.scaleMode > 2)
        w_.scaleMode = 2;
    // The count must be loaded before RunDialog, which hands settings_ to the gas dialog by
    // reference.
    if (command_.kind == EntryKind::Gas)
        LoadGasEntryCount();

    const std::optional<int32_t> start = ObtainStart();
    if (!start) {
        RestoreView();
        return;
    }
    start_ = *start;
    // This flag decides which depth the opening line can name. With a file start of 1000 and a
    // typed 1003, the line written here names 1003, and the one written after the clamp names
    // 1010.
    if (command_.openJournal && command_.openJournalBeforeClamp)
        Journal(command_.openJournal, command_.openJournalNamesStart);
    // Clearing the flag here, after ObtainStart has used it, makes the next command ask for its
    // depth instead of reusing this click.
    if (command_.presetRelease == PresetRelease::OnceStarted)
        w_.presetStartDepth = false;
    start_ = std::max(start_, w_.startDepth + 10);
    if (command_.openJournal && !command_.openJournalBeforeClamp)
        Journal(command_.openJournal, command_.openJournalNamesStart);

    PlaceView(start_);
    if (!ReadWindow()) {
        RestoreView();
        return;
    }
    RunDialog();
    CloseDown();
}

// The derived well message is just a warning: it does not return, and the other checks still
// follow. A track that is switched off is explained by the command's own message, while a busy
// window gives a beep.
bool DataEntrySession::Refused()
{
    if (command_.kind == EntryKind::Gas && w_.derivedWell)
        ui::MessageBox("GAS EDITS SHOULD BE DONE ON THE VERTICAL LOG\nBEFORE CREATING THE TVD LOG. "
                       "ALL EDITS WILL BE LOST\nIF TVD LOG IS CREATED AGAIN. ",
                       "");
    // A negative trackSwitch means the command depends on no track, so the geometry is not asked.
    if (command_.trackSwitch >= 0 && !geometry_.SwitchOn(command_.trackSwitch)) {
        ui::MessageBox(command_.switchOffMessage, "");
        return true;
    }
    if (Busy()) {
        ui::Beep();
        return true;
    }
    return RefusedWhileDraggingGas(w_);
}

// The command's bits choose which open windows count as busy. The first test sets the result and
// the later ones are joined to it by "or", so a group whose bit is clear can neither block the
// command nor undo an earlier hit.
bool DataEntrySession::Busy() const
{
    bool busy = false;
    if (command_.busy & kBusyEditors)
        busy = w_.las.elogTextWindow != nullptr || w_.noteDialog != nullptr || w_.entryDialogOpen ||
               MouseDragOnLog(w_);
    if (command_.busy & kBusyDataText)
        busy = busy || w_.las.dataTextWindow != nullptr;
    if (command_.busy & kBusyHorizontalView)
        busy = busy || w_.horizontalView != nullptr;
    return busy;
}

// The lower end is included and the current depth is not: with a lowest of 1000 and a current
// depth of 5000, 1000 and 4999 pass and 5000 fails.
bool DataEntrySession::PresetUsable(int32_t depth, int32_t lowest) const
{
    return depth >= lowest && depth < w_.currentDepth;
}

// A usable click depth is returned without asking. An unusable one clears presetStartDepth in the
// window itself, so the stale click is forgotten for later commands as well, and the case then
// falls out of the switch to the prompt.
std::optional<int32_t> DataEntrySession::ObtainStart()
{
    const int32_t fileStart = w_.startDepth;
    switch (command_.preset) {
    case StartPreset::RateClick:
        if (!PresetUsable(w_.rateClickDepth, fileStart))
            w_.presetStartDepth = false;
        if (w_.presetStartDepth)
            return w_.rateClickDepth;
        break;
    case StartPreset::GasClick:
        if (!PresetUsable(w_.gasStartDepth, fileStart))
            w_.presetStartDepth = false;
        if (w_.presetStartDepth)
            return w_.gasStartDepth;
        break;
    case StartPreset::Lithology:
        if (!PresetUsable(w_.lithologyLoggedDepth, fileStart + 50))
            w_.presetStartDepth = false;
        if (w_.presetStartDepth) {
            // The one-inch rows are drawn a row below the depth the click named.
            if (w_.scaleMode == 3)
                w_.lithologyPresetDepth -= 10;
            // A preset of 0 or less means there is no depth of its own to use, and the logged
            // depth takes its place.
            return w_.lithologyPresetDepth > 0 ? w_.lithologyPresetDepth : w_.lithologyLoggedDepth;
        }
        break;
    case StartPreset::FlareStart:
        if (!PresetUsable(w_.flareStartDepth, fileStart))
            w_.presetStartDepth = false;
        if (w_.presetStartDepth)
            return w_.flareStartDepth;
        break;
    case StartPreset::None:
        break;
    }
    return AskStart();
}

// Returns no value when the prompt is cancelled, which Run takes as the end of the session before
// any record is read.
std::optional<int32_t> DataEntrySession::AskStart()
{
    // Zero stands for no prefill and leaves the box empty. A gas or flare depth is offered when it
    // lies below the file start, a lithology depth when it lies at least 50 below it: with a start
    // of 1000, 1050 is offered and 1049 is not.
    int32_t prefill = 0;
    if (command_.prefill == PromptPrefill::GasStartDepth && w_.gasStartDepth > w_.startDepth)
        prefill = w_.gasStartDepth;
    if (command_.prefill == PromptPrefill::LithologyLoggedDepth &&
        w_.lithologyLoggedDepth >= w_.startDepth + 50)
        prefill = w_.lithologyLoggedDepth;
    if (command_.prefill == PromptPrefill::FlareStartDepth && w_.flareStartDepth > w_.startDepth)
        prefill = w_.flareStartDepth;
    // The command narrows the range at both ends. With a file from 1000 to 5000 and margins of 10
    // and 2, the box takes 1010 to 4998.
    const NumberBox depthBox{0, "Depth",
                             static_cast<double>(w_.startDepth + command_.lowestAboveStart),
                             static_cast<double>(w_.currentDepth - command_.highestAboveCurrent),
                             true};
    const std::optional<double> depth =
        InputNumber(w_, command_.promptCaption, command_.prompt,
                    prefill != 0 ? std::to_string(prefill) : std::string{}, depthBox,
                    kDepthCharacters);
    if (!depth)
        return std::nullopt;
    return static_cast<int32_t>(*depth);
}

// Sets the view top, the start and the index of the first record to read. A start of 1500 in a
// file from 1000 gives a view top of 1490, and with a depthStep of 2 the first index is (1490 -
// 1000) / 2 = 245. ReadWindow and WriteBack both use that index, so it must not change between
// them.
void DataEntrySession::PlaceView(int32_t start)
{
    int32_t viewTop = start - 10;
    // Scale 4 is worked as scale 3 here. One-inch rows begin on whole tens, so a start of 1507
    // becomes 1500 with the view top at 1450, and a current depth of 5007 gives an end depth of
    // 5000, which is where the lithology dialog stops taking text.
    if (command_.scale == SessionScale::OneInchForTwo) {
        if (w_.scaleMode == 4)
            w_.scaleMode = 3;
        const bool oneInch = w_.scaleMode == 3;
        if (oneInch) {
            start -= start % 10;
            viewTop = start - 50;
        }
        const int32_t current = w_.currentDepth;
        w_.lithologyEndDepth = oneInch ? current - current % 10 : current;
    }
    // The page draws from the window's first record at the view top: both start at the same
    // depth, however near the file start the entry begins.
    viewTop = std::max(viewTop, w_.startDepth + 12);
    // Later steps see the rounded start: CloseDown compares it with the lag depth, and a closing
    // view restore does not touch it.
    start_ = start;
    w_.windowTopDepth = viewTop;
    firstIndex_ = (viewTop - w_.startDepth) / w_.depthStep;
}

// Ten records more than the command reads are allocated, so the dialogs and painters can look past
// the last one read. Both vectors must exist before the window is given anything; if either
// allocation fails, both are emptied and Run ends the session.
bool DataEntrySession::ReadWindow()
{
    try {
        records_.assign(static_cast<std::size_t>(command_.recordsRead) + 10, RECORD{});
        original_.assign(records_.size(), RECORD{});
    } catch (const std::bad_alloc&) {
        records_ = {};
        original_ = {};
        ui::MessageBox("Memory Allocation Error", "ERROR");
        return false;
    }
    w_.editRecords = records_;
    w_.editRecordsFirstIndex = firstIndex_;
    recordsRead_ = w_.ReadDepthRecords(records_, w_.dvwPath, firstIndex_, command_.recordsRead);
    // This copy has to be taken before a dialog edits records_, because WriteBack finds the
    // changes by comparing the two.
    std::copy(records_.begin(), records_.end(), original_.begin());
    return true;
}

namespace {

// How the dialog closed and what it may have changed.
struct DialogOutcome {
    int result;
    std::span<const EditedField> fields;
    bool lithologyDialog; // the lithology entry ran, not the shale entry
};

} // namespace

// Each case readies the window's flags and view, then runs its dialog modally over records_ and
// keeps the result. The flags are set before Execute, since it returns once the dialog has closed,
// and CloseDown clears them.
void DataEntrySession::RunDialog()
{
    // The dialogs edit through this span, so their changes land in records_ itself, which is what
    // WriteBack reads. Resizing records_ while a dialog runs would leave the span dangling.
    const std::span<RECORD> window(records_);
    // Done writes the window back before the dialog closes: a refused write keeps the dialog
    // open over what was typed.
    const auto saving = [this](std::span<const EditedField> fields) {
        // The list is captured as a span and not copied, so the array behind it must outlive the
        // dialog.
        return [this, fields] { return WriteBack(fields); };
    };
    DialogOutcome outcome{ui::IDCANCEL, {}, false};
    switch (command_.kind) {
    case EntryKind::Rates: {
        // Rates are entered on scale 1 whatever the user had; RestoreView brings the old scale
        // back.
        w_.scaleMode = 1;
        w_.InvalidateWindow(true);
        w_.entryDialogOpen = true;
        // This dialog's record 0 is the window's second record. The subspan shares memory with
        // records_, so WriteBack still works from firstIndex_ without an offset.
        SavedOnDone<EnterRateDlg> dialog(saving(kRateFields), w_, geometry_, window.subspan(1));
        outcome = {dialog.Execute(), kRateFields, false};
        break;
    }
    case EntryKind::Shows: {
        w_.InvalidateWindow(true);
        w_.entryDialogOpen = true;
        SavedOnDone<EnterShow> dialog(saving(kShowFields), w_, geometry_, window);
        outcome = {dialog.Execute(), kShowFields, false};
        break;
    }
    case EntryKind::Gas: {
        w_.entryDialogOpen = true;
        w_.gasEditOpen = true;
        w_.InvalidateWindow(true);
        // A repaint draws at once instead of waiting for the event loop, so the page is up to date
        // before the dialog opens. The surface may be null.
        if (w_.surface)
            w_.surface->Widget().repaint();
        SavedOnDone<LogGasInput> dialog(saving(kGasFields), w_, geometry_, window, settings_);
        outcome = {dialog.Execute(), kGasFields, false};
        break;
    }
    case EntryKind::Temperatures:
    case EntryKind::ShaleDensity: {
        w_.InvalidateWindow(true);
        w_.entryDialogOpen = true;
        const int mode = command_.kind == EntryKind::Temperatures ? 1 : 2;
        SavedOnDone<RichEnter> dialog(saving(kTemperatureAndShaleFields), w_, geometry_, window,
                                      mode);
        outcome = {dialog.Execute(), kTemperatureAndShaleFields, false};
        break;
    }
    case EntryKind::Lithology: {
        w_.InvalidateWindow(true);
        w_.entryDialogOpen = true;
        // For these profiles a sand and shale well is typed as shale percentages. The outcome is
        // then not marked as a lithology dialog, so nothing is queued for WITS below.
        if (OneOf(w_.siteProfile, {4, 11, 64}) && w_.wellSettings.sandShaleOnly != 0) {
            SavedOnDone<RichEnter> dialog(saving(kTemperatureAndShaleFields), w_, geometry_, window,
                                          0);
            outcome = {dialog.Execute(), kTemperatureAndShaleFields, false};
            break;
        }
        SavedOnDone<EnterLithDlg> dialog(saving(kLithologyFields), w_, geometry_, window);
        outcome = {dialog.Execute(), kLithologyFields, true};
        break;
    }
    case EntryKind::Flare: {
        w_.InvalidateWindow(true);
        w_.entryDialogOpen = true;
        SavedOnDone<EnterFlareDlg> dialog(saving(kFlareFields), w_, geometry_, window);
        outcome = {dialog.Execute(), kFlareFields, false};
        break;
    }
    }

    // A cancelled rate entry changed nothing in the file, so its count is dropped and CloseDown
    // leaves the lag tables alone.
    if (outcome.result != ui::IDOK && command_.kind == EntryKind::Rates)
        w_.rateChangesBelowLag = 0;
    // The entry count goes up once per Enter. On scale 3 one Enter fills several records, so the
    // count matches records just on the lower scales.
    if (outcome.result == ui::IDOK && outcome.lithologyDialog && w_.scaleMode < 3) {
        // The count is held between 0 and what the window has left: of 60 records, 54 follow the
        // first six, so a count of 70 sends 54. The ten spare records keep the subtraction from
        // going below zero.
        const std::size_t count = std::min(static_cast<std::size_t>(std::max(w_.lithologyEntryCount, 0)),
                                           window.size() - kFirstLithologyEntryRecord);
        (void)w_.acquisition.QueueWitsLithologyRecords(
            window.subspan(kFirstLithologyEntryRecord, count));
    }
}

// The result goes back to the dialog through the saving callback. The window's copies are cut to
// the length of the fresh records, so these must not outnumber the window.
bool DataEntrySession::WriteBack(std::span<const EditedField> fields)
{
    // Only what the dialog changed replaces what the file holds when Done is pressed.
    const std::span<const RECORD> edited(records_);
    const std::span<const RECORD> original(original_);
    return w_.UpdateDepthRecords(w_.dvwPath, firstIndex_, recordsRead_,
                                 [&](std::span<RECORD> fresh) {
                                     ApplyEditedFields(fresh, original.first(fresh.size()),
                                                       edited.first(fresh.size()), fields);
                                 });
}

void DataEntrySession::LoadGasEntryCount()
{
    // The count belongs to the well's own settings file, never to the office defaults that
    // LoadWellSettings reads in its place outside drilling mode.
    settingsRead_ = ReadSingleRecord(w_.OwnWellSettingsPath(), settings_);
    const int32_t count = settings_.gasEntryValue;
    // A count of 1 to 8 is kept; 0, 9 or an unread file gives 8. This changes settings_ in memory
    // and not the file.
    if (!settingsRead_ || count < kLowestGasEntryCount || count > kHighestGasEntryCount)
        settings_.gasEntryValue = kHighestGasEntryCount;
}

void DataEntrySession::SaveGasEntryCount()
{
    // Only the count goes back, into what the file holds now; a file that could not be read is
    // not replaced.
    if (!settingsRead_)
        return;
    WELLSETTINGS current;
    if (!ReadSingleRecord(w_.OwnWellSettingsPath(), current))
        return;
    const int32_t count = settings_.gasEntryValue;
    current.gasEntryValue = count;
    // The window's own copy follows only a successful save, so memory and file do not drift apart.
    if (w_.SaveWellSettings(current))
        w_.wellSettings.gasEntryValue = count;
}

// The window lets go of the records before their memory is freed, and the old view is back before
// the redraw is asked for, so the page is not drawn from released records or at the session's
// scale.
void DataEntrySession::CloseDown()
{
    if (command_.after == AfterDialog::WitsLithologyAndHelp)
        w_.CloseHelpWindow();
    w_.editRecords = {};
    records_ = {};
    original_ = {};
    w_.entryDialogOpen = false;
    if (command_.after == AfterDialog::SaveGasEntryCount)
        SaveGasEntryCount();
    RestoreView();
    if (command_.presetRelease == PresetRelease::AtClose)
        w_.presetStartDepth = false;
    w_.InvalidateWindow(true);
    // A gas session drops the preset depth here whatever its presetRelease says.
    if (command_.kind == EntryKind::Gas) {
        w_.gasEditOpen = false;
        w_.presetStartDepth = false;
    }
    // The tables are rebuilt when rates changed and the entry began deeper than the lag depth; a
    // start at the lag depth itself does not count.
    if (command_.after == AfterDialog::LagTables && w_.acquisition.driller &&
        w_.rateChangesBelowLag > 0 && start_ > w_.acquisition.driller->lagDepth)
        w_.acquisition.driller->RebuildLagTables(1);

    // Without a closing text the live update copy below is skipped as well.
    if (!command_.closeJournal)
        return;
    const bool copy = command_.liveUpdateCopy && w_.liveWellSharing && w_.drillingMode &&
                      w_.liveUpdateOn;
    // The command chooses whether its closing line is written before or after the well file is
    // copied. The copy's result is dropped, so the line is written even when the copy fails.
    if (command_.closeJournalBeforeCopy)
        Journal(command_.closeJournal, false);
    if (copy)
        (void)w_.transfer.CopyWellFileToFolder(".dvw", "");
    if (!command_.closeJournalBeforeCopy)
        Journal(command_.closeJournal, false);
}

// Sets the two fields and draws nothing; a caller that wants the page redrawn has to ask for it.
void DataEntrySession::RestoreView()
{
    w_.scaleMode = savedScale_;
    w_.windowTopDepth = savedTop_;
}

// The format must fit the flag: two numbers and a text with the start (current depth, start,
// time), one number and a text without it. A mismatch would read the wrong arguments.
void DataEntrySession::Journal(const char* format, bool withStart)
{
    const std::string time = w_.TimeOfDayNow();
    const std::string line = withStart ? FormatText(format, w_.currentDepth, start_, time.c_str())
                                       : FormatText(format, w_.currentDepth, time.c_str());
    w_.AppendJournal(line, 0);
}
