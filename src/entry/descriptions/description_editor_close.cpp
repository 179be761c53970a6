// Save of the in-place editors, and the description editor's saves: its lines go back
// into their records, the markers are acted on, and the log returns to the view it had.
#include "entry/DataEntry.h"

#include <algorithm>

#include "app/LogWindow.h"
#include "entry/OneInchRows.h"
#include "entry/descriptions/DescriptionMarks.h"
#include "entry/DescEdit.h"
#include "entry/InPlaceEditorButtons.h"
#include "entry/MultiNote.h"
#include "entry/descriptions/DescriptionBox.h"
#include "entry/session/EditedFields.h"
#include "wellfile/records/FixedText.h"

namespace {

constexpr std::size_t kSavedLineLength = 29;
// The five records before it lie above the first editor line; PaintLines draws records 3 and 4 as
// context.
constexpr std::size_t kFirstDescriptionRecord = 5;
constexpr int32_t kMostOneInchLines = 200;
constexpr int32_t kMostPlateOneInchLines = 101;
} // namespace

// Saves whichever editor is open, asking for the large box first, then the multi-line note, then
// the in-place description editor. A box without changes is cancelled instead of saved.
void DataEntry::CmSaveEditor()
{
    LogWindow& w = win();
    // A save the disk refused returns with the editor open over its text, to be saved again.
    if (descriptionBox) {
        if (!descriptionBox->Modified()) {
            CmCancelEditor();
            return;
        }
        if (!SaveDescriptionBox())
            return;
        CloseDescriptionBox();
        if (w.liveWellSharing && w.drillingMode && w.liveUpdateOn)
            (void)w.transfer.CopyWellFileToFolder(".dvw", {});
        return;
    }
    if (multiLineNoteEditor) {
        SaveMultiLineNote();
        return;
    }
    if (!descriptionEditor)
        return;
    if (descriptionEditor->OneInch()) {
        if (!SaveOneInchDescriptions())
            return;
        largeDescriptionBox = false;
        // The one-inch save copies for the live update whatever the setting says.
        if (w.liveWellSharing && w.drillingMode)
            (void)w.transfer.CopyWellFileToFolder(".dvw", {});
        return;
    }
    if (largeDescriptionBox) {
        RestoreDescriptionSwitch();
        return;
    }
    if (!SaveDescriptions())
        return;
    if (w.liveWellSharing && w.drillingMode && w.liveUpdateOn)
        (void)w.transfer.CopyWellFileToFolder(".dvw", {});
    largeDescriptionBox = false;
}

// Puts editor line b into record 5 + b, acts on the ">" and "~" marks, then writes the window
// back. A window of five records or fewer has no editable line and counts as saved.
bool DataEntry::SaveDescriptions()
{
    LogWindow& w = win();
    if (!descriptionEditor || inPlaceRecords.size() <= kFirstDescriptionRecord)
        return true;
    const DescEdit& editor = *descriptionEditor;
    int32_t& nextDescriptionDepth = w.depthFacts.lastDescribedDepth;
    // Pulled back to the first edited record so that the loop works it out again from the lines.
    // With 5200 stored, a first record at 5100 and the last text at 5140, it ends at 5142, less if
    // the well's depth caps it.
    nextDescriptionDepth = std::min(nextDescriptionDepth, inPlaceRecords[kFirstDescriptionRecord].depth);
    bool oneInchBlock = false;
    const std::size_t records = inPlaceRecords.size();
    for (int32_t b = 0; b < editRecordCount; ++b) {
        const std::size_t r = kFirstDescriptionRecord + static_cast<std::size_t>(b);
        // The next record's depth is read below, so the last record of the window is never an
        // edited one.
        if (r + 1 >= records)
            break;
        RECORD& record = inPlaceRecords[r];
        const std::string_view line = editor.SavedLine(b);
        SetFixedText(record.description, line.substr(0, std::min(line.size(), kSavedLineLength)));
        oneInchBlock = oneInchBlock || LineBeginsWith(line, '>');
        // After text at 5100 the depth is already 5102, equal to the next record's; without the 2
        // ft allowance that record would not move it on.
        if (!line.empty() && record.depth > nextDescriptionDepth - 2)
            nextDescriptionDepth = std::min(record.depth + 2, w.currentDepth - 2);
        // Stops one record short of the current depth, so the record at that depth keeps its
        // description.
        if (inPlaceRecords[r + 1].depth == w.currentDepth)
            break;
    }
    const std::span<RECORD> window = std::span<RECORD>(inPlaceRecords);
    // Runs before the write back because it changes both description fields and removes marks in
    // the same window.
    if (oneInchBlock)
        CopyToOneInchDescriptions(window);
    // The scan begins at record 0, so a "~" line in the context rows is met again;
    // SendDescriptionToHorizontal passes over a block that already has a memo close by.
    for (int32_t i = 0; i < editRecordCount; ++i)
        if (LineBeginsWith(FixedText(window[static_cast<std::size_t>(i)].description), '~'))
            SendDescriptionToHorizontal(window.subspan(static_cast<std::size_t>(i)));
    if (!WriteBackInPlaceWindow(kDescriptionFields, 0, editRecordCount))
        return false;

    CloseDescriptionEditor(true);
    w.JournalCommand("Save Descriptions at %d %s");
    return true;
}

// Line k goes to the one-inch field of the record kOneInchRowRecords * k past the first, which is
// record 10, or 15 with the plate font. The records between the rows are not touched.
bool DataEntry::SaveOneInchDescriptions()
{
    if (!descriptionEditor)
        return true;
    const DescEdit& editor = *descriptionEditor;
    const bool plate = editor.PlateFont();
    const std::size_t firstRecord = plate ? 15 : 10;
    // Lines the records never gave are left out, so rows below the loaded ones keep their text.
    int32_t lastLine = plate ? std::min(editor.LaidOutLine() - 1, kMostPlateOneInchLines - 1)
                             : std::min(editor.LaidOutLine(), kMostOneInchLines - 1);
    lastLine = std::min(lastLine, editor.LastLoadedLine());
    for (int32_t k = 0; k <= lastLine; ++k) {
        const std::size_t r = firstRecord + static_cast<std::size_t>(kOneInchRowRecords * k);
        if (r >= inPlaceRecords.size())
            break;
        const std::string_view line = editor.SavedLine(k);
        SetFixedText(inPlaceRecords[r].description2,
                     line.substr(0, std::min(line.size(), kSavedLineLength)));
    }
    if (!WriteBackInPlaceWindow(kOneInchDescriptionFields, 0, editRecordCount))
        return false;

    CloseDescriptionEditor(!plate);
    return true;
}
