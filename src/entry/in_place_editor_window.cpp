// The record window of the in-place editors: read when an editor opens, shown by the page while
// it is open, and written back field by field when it saves.
#include "entry/DataEntry.h"

#include <algorithm>
#include <new>

#include "app/LogWindow.h"
#include "entry/DescEdit.h"
#include "entry/InPlaceEditorButtons.h"
#include "entry/memos/MemoEdit.h"
#include "entry/MultiNote.h"
#include "entry/descriptions/DescriptionBox.h"
#include "entry/session/EditedFields.h"
#include "platform/ui/MessageHost.h"

namespace {

// Slots beyond the records asked for: the record of depth 0 after the last one read and room
// for the editors' look-ahead.
constexpr std::size_t kInPlaceSpareRecords = 10;

} // namespace

DataEntry::DataEntry() = default;

DataEntry::~DataEntry() = default;

bool DataEntry::ReadInPlaceWindow(int32_t firstIndex, int32_t count)
{
    LogWindow& w = win();
    FreeInPlaceWindow();
    try {
        inPlaceRecords.assign(static_cast<std::size_t>(std::max(count, 0)) + kInPlaceSpareRecords,
                              RECORD{});
    } catch (const std::bad_alloc&) {
        ui::MessageBox("Memory Allocation Error", "ERROR");
        return false;
    }
    const int32_t read = w.ReadDepthRecords(inPlaceRecords, w.dvwPath, firstIndex, count);
    if (read <= 0) {
        FreeInPlaceWindow();
        return false;
    }
    editFirstIndex = firstIndex;
    editRecordCount = read;
    inPlaceRecordsAsRead = inPlaceRecords;
    editRecords = inPlaceRecords;
    editRecordsFirstIndex = firstIndex;
    return true;
}

bool DataEntry::WriteBackInPlaceWindow(std::span<const EditedField> fields, int32_t from,
                                       int32_t count)
{
    LogWindow& w = win();
    const auto held = static_cast<int32_t>(std::min(inPlaceRecords.size(), inPlaceRecordsAsRead.size()));
    from = std::clamp(from, 0, held);
    count = std::clamp(count, 0, held - from);
    const std::span<const RECORD> edited =
        std::span<const RECORD>(inPlaceRecords).subspan(static_cast<std::size_t>(from));
    const std::span<const RECORD> original =
        std::span<const RECORD>(inPlaceRecordsAsRead).subspan(static_cast<std::size_t>(from));
    // Only what the editor changed replaces what the file holds when Save is pressed.
    return w.UpdateDepthRecords(w.dvwPath, editFirstIndex + from, count,
                                [&](std::span<RECORD> fresh) {
                                    ApplyEditedFields(fresh, original.first(fresh.size()),
                                                      edited.first(fresh.size()), fields);
                                });
}

void DataEntry::FreeInPlaceWindow()
{
    editRecords = {};
    inPlaceRecords = {};
    inPlaceRecordsAsRead = {};
    editRecordCount = 0;
}

void DataEntry::PaintInPlaceEditors(gfx::Canvas& dc)
{
    if (descriptionEditor)
        descriptionEditor->PaintLines(dc);
    if (multiLineNoteEditor)
        multiLineNoteEditor->PaintLine(dc);
}
