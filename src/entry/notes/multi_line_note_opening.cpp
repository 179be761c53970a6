// The multi-line note editor's command: the start depth and the note position, the record window
// under the log, and its Save and Cancel.
#include "entry/DataEntry.h"

#include <optional>
#include <string>

#include "app/LogWindow.h"
#include "app/dialogs/NumberPrompt.h"
#include "entry/EditorRefusals.h"
#include "entry/InPlaceEditorButtons.h"
#include "entry/MultiNote.h"
#include "entry/session/EditedFields.h"
#include "wellfile/settings/ProfileSet.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/dialogs/NumberBox.h"
#include "wellfile/records/FormatText.h"

namespace {

constexpr int32_t kNoteWindowRecords = 200;
constexpr int32_t kHighestNotePosition = 20;
// Five digits, as the prompts take them.
constexpr int kNoteNumberCharacters = 5;
// The one-inch layouts that keep their scale for the notes.
constexpr ProfileSet kOneInchNoteProfiles{{4}, {64}, {20}};

// A whole number the prompt is answered with, asked again while it is none of the box's range;
// none on Cancel.
std::optional<int32_t> AskNoteNumber(LogWindow& w, const char* caption, const char* prompt,
                                     std::string prefill, const NumberBox& box)
{
    const std::optional<double> typed = InputNumber(w, caption, prompt, std::move(prefill), box,
                                                    kNoteNumberCharacters);
    if (!typed)
        return std::nullopt;
    return static_cast<int32_t>(*typed);
}

void CloseNoteEditorState(LogWindow& w)
{
    w.entryDialogOpen = false;
    w.inPlaceEditorOpen = false;
}

} // namespace

void DataEntry::OpenMultiLineNote()
{
    LogWindow& w = win();
    const paint::LogGeometry& geometry = w.PageGeometry();
    if (LogHeldAgainstInPlaceEditor(w)) {
        ui::Beep();
        return;
    }
    const bool presetPosition = noteClickDepth >= 1;
    w.JournalCommand("Open Multi-Line Note   at %d  %s");
    const NumberBox depthBox{0, "Depth", static_cast<double>(w.startDepth + 10),
                             static_cast<double>(w.currentDepth), true};
    const std::optional<int32_t> start = AskNoteNumber(
        w, "StartDepth", "Enter Depth to start notes",
        presetPosition ? FormatText("%d", noteClickDepth) : std::string{}, depthBox);
    if (!start) {
        CloseNoteEditorState(w);
        return;
    }
    int32_t position = 0;
    if (!presetPosition) {
        DrawNoteRuler(0);
        constexpr NumberBox kPositionBox{0, "Position", 0, kHighestNotePosition, true};
        const std::optional<int32_t> asked =
            AskNoteNumber(w, "Note Position", "Enter Position for notes", "0", kPositionBox);
        if (!asked) {
            CloseNoteEditorState(w);
            return;
        }
        position = *asked;
    }

    const int32_t viewTop = *start - 10;
    const int32_t firstIndex = (viewTop - w.startDepth) / w.depthStep;
    if (!ReadInPlaceWindow(firstIndex, kNoteWindowRecords)) {
        CloseNoteEditorState(w);
        return;
    }
    w.windowTopDepth = viewTop;
    if (!editorButtons) {
        const int32_t descriptionX = geometry.Tracks().descriptionTrackX;
        editorButtons = std::make_unique<InPlaceEditorButtons>(
            w, descriptionX + geometry.RowHeight(), descriptionX + 15 * geometry.CharWidth(),
            geometry.LogTopY() - 3 * geometry.RowHeight());
    }
    w.inPlaceEditorOpen = true;
    w.entryDialogOpen = true;
    // The notes are typed on the five-inch rows, but for the one-inch layouts that keep theirs.
    if (w.scaleMode >= 3 && !kOneInchNoteProfiles.Contains(w.siteProfile) && !geometry.AltLayout())
        w.scaleMode = 2;
    w.InvalidateWindow(true);
    editorButtons->Show();
    multiLineNoteEditor = std::make_unique<MultiNote>(
        w, geometry, std::span<RECORD>(inPlaceRecords), editRecordCount, position);
    multiLineNoteEditor->Initialize();
}

void DataEntry::SaveMultiLineNote()
{
    LogWindow& w = win();
    if (!multiLineNoteEditor)
        return;
    // Save keeps the line being typed where Enter would have put it.
    multiLineNoteEditor->SetTypedPosition();
    // A refused write keeps the editor open over the typed notes, to be saved again.
    if (!WriteBackInPlaceWindow(kNoteFields, 0, editRecordCount))
        return;
    CloseMultiLineNoteEditor();
    noteClickDepth = 0;
    w.JournalCommand("Save Multi-Line Note   at %d  %s");
}

void DataEntry::CancelMultiLineNote()
{
    LogWindow& w = win();
    if (!multiLineNoteEditor)
        return;
    CloseMultiLineNoteEditor();
    w.JournalCommand("Cancel Multi-Line Note   at %d  %s");
}
