#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "entry/EditorCaret.h"
#include "wellfile/records/RECORD.h"

class LogWindow;
namespace paint {
class LogGeometry;
}
namespace gfx {
class Canvas;
}

// The in-place description editor over the description column: one line per five-inch row (or
// per 10-ft row on the one-inch log), typed where the log draws it. Keys change the lines and
// the caret; the window's paint draws them (PaintLines), so nothing is drawn between paints.
class DescEdit {
public:
    DescEdit(LogWindow& owner, const paint::LogGeometry& geometry, std::span<RECORD> records);
    ~DescEdit();
    DescEdit(const DescEdit&) = delete;
    DescEdit& operator=(const DescEdit&) = delete;

    // Loads the lines from the records and places the caret at the end of the first line.
    void Initialize();
    // Takes a key (isCharacter 0) or a typed character (isCharacter 1). Escape closes the editor,
    // which deletes this object: nothing of it is touched after that.
    void HandleKey(uint32_t key, int isCharacter);
    // Draws the context above the first line, the lines and the caret.
    void PaintLines(gfx::Canvas& dc);

    // ---- What the saves read.
    // Line b as it goes back into its record: the read-only line of the record at the current
    // depth gives nothing, since that record is never written.
    std::string_view SavedLine(int32_t line) const;
    // The highest line whose row is fixed: the one-inch save writes the lines up to it.
    int32_t LaidOutLine() const { return laidOutLine_; }
    // The last line loaded from the records (the one of the current depth or the file's end).
    int32_t LastLoadedLine() const { return lineCount_ + 1; }
    bool OneInch() const { return oneInch_; }
    bool PlateFont() const { return plateFont_; }

    // ---- What tests and the caret timer read.
    int32_t CurrentLine() const { return currentLine_; }
    int32_t CaretColumn() const { return caretColumn_; }
    const EditorCaret& Caret() const { return caret_; }
    EditorCaret& Caret() { return caret_; }
    // The y of line b, or kUnknownY when no row was given to it yet.
    int32_t LineY(int32_t line) const;
    static constexpr int32_t kUnknownY = INT32_MIN;

private:
    // The line at `line` grows the store as far as the record window allows.
    std::string& Line(int32_t line);
    std::string_view LineText(int32_t line) const;
    void SetLineY(int32_t line, int32_t y);
    void LoadFiveInchLines();
    void LoadOneInchLines();
    bool ReadOnlyLine(int32_t line) const;
    void TypeCharacter(uint32_t character);
    void MoveDown();
    void MoveUp();
    void ResetLimits();
    int32_t TextWidth(std::string_view text) const;
    // After every key: the caret follows the caret column and the window paints the line again.
    void PlaceCaret();

    LogWindow& owner_;
    const paint::LogGeometry& geometry_;
    std::span<RECORD> records_;
    bool oneInch_ = false;
    bool plateFont_ = false;
    int32_t baseLimit_ = 23;              // characters per line for the mode and profile
    int32_t currentLimit_ = 23;           // the base limit, or one more after Shift+Tab
    int32_t pixelLimit_ = 0;              // the plate font's right edge for typing
    int32_t pixelLimitReset_ = 0;
    int32_t spacing_ = 0;                 // the row height
    int32_t caretColumn_ = 0;
    int32_t textX_ = 0;
    int32_t currentLine_ = 0;
    int32_t lineCount_ = 0;               // the last loaded line minus one
    int32_t laidOutLine_ = 5;
    int32_t highestTypedLine_ = 0;
    int32_t highestVisitedLine_ = 0;
    bool newLine_ = false;                // the line was empty when the caret came to it
    // The lines and their rows, as many as the record window can give.
    std::vector<std::string> lines_;
    std::vector<int32_t> lineY_;
    // The record each loaded line came from; -1 for lines the records did not give.
    std::vector<int32_t> sourceRecord_;
    std::size_t lineCapacity_ = 0;
    EditorCaret caret_;
};
