#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "entry/EditorCaret.h"
#include "wellfile/records/RECORD.h"

class LogWindow;
namespace paint {
class LogGeometry;
}
namespace gfx {
class Canvas;
}

// The multi-line note editor: notes typed in place for a run of records, one short line a record,
// all at one note position slot. Typing changes the records' notes in the editor's window, which
// the page draws from; the window's paint also draws the line being typed and the caret.
class MultiNote {
public:
    MultiNote(LogWindow& owner, const paint::LogGeometry& geometry, std::span<RECORD> records,
              int32_t recordCount, int32_t notePosition);
    ~MultiNote();
    MultiNote(const MultiNote&) = delete;
    MultiNote& operator=(const MultiNote&) = delete;

    // Finds the slot's x and the first row, and places the caret at the end of the first note.
    void Initialize();
    // Takes a key (isCharacter 0) or a typed character (isCharacter 1). Escape closes the editor,
    // which deletes this object.
    void HandleKey(uint32_t key, int isCharacter);
    // The line being typed, boxed at its slot, and the caret.
    void PaintLine(gfx::Canvas& dc);
    // The record being typed takes the editor's position when something was typed on it.
    void SetTypedPosition();

    int32_t CurrentRecord() const { return currentRecord_; }
    int32_t CurrentY() const { return currentY_; }
    int32_t SlotX() const { return slotX_; }
    EditorCaret& Caret() { return caret_; }
    const EditorCaret& Caret() const { return caret_; }

private:
    std::string_view Note() const;
    void SetNote(std::string_view text);
    void TypeCharacter(uint32_t character);
    // Enter (setPosition) and Down move to the next record's row.
    void MoveDown(bool setPosition);
    void MoveUp();
    void ArriveAtRecord();
    int32_t TextWidth(std::string_view text) const;
    bool PastRateTrackLimit() const;
    int32_t RecordStep() const;
    void PlaceCaret();

    LogWindow& owner_;
    const paint::LogGeometry& geometry_;
    std::span<RECORD> records_;
    int32_t recordCount_;
    int32_t notePosition_;
    bool typed_ = false;                  // a character went into this record's note
    int32_t lineLimit_ = 24;
    int32_t lastDepth_ = 0;               // the depth of the last record read
    int32_t firstY_ = 0;
    int32_t eraseWidth_ = 0;              // the width the line's box clears
    int32_t rowHeight_ = 0;
    int32_t caretColumn_ = 0;
    int32_t caretExtent_ = 0;
    int32_t slotX_ = 0;
    int32_t currentRecord_ = 5;
    int32_t bottomLimit_ = 0;
    int32_t currentY_ = 0;
    int32_t recordLimit_ = 100;
    EditorCaret caret_;
};
