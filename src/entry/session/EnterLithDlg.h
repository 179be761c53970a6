#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/ui/dialogs/Dialog.h"
#include "wellfile/records/RECORD.h"

class LogWindow;
namespace paint {
class LogGeometry;
}

// The lithology entry: the lithology text of the records typed from the start depth down, one
// record per Enter on the five-inch logs and one 10-ft row of five records per Enter on the
// one-inch log. Each text is checked before it is stored and its row drawn at once. It edits the
// caller's record window in place and never touches the record file.
class EnterLithDlg : public ui::Dialog {
public:
    static constexpr int kEdit = 101;
    static constexpr int kHelpButton = 102;
    static constexpr int kSetDefaultButton = 103;
    static constexpr int kPrompt = 2002;
    static constexpr int kPrevious = 2003;

    EnterLithDlg(LogWindow& owner, const paint::LogGeometry& geometry, std::span<RECORD> records);

    // The key step of the edit: VK_RETURN with the typed line, VK_UP, VK_DOWN.
    void KeyStep(std::uint32_t key, const std::string& line);
    // Opens the lithology help window, or closes the one that is open.
    void ToggleHelp();

    int Cursor() const { return cursor_; }
    int32_t RowY() const { return rowY_; }

protected:
    void SetupWindow() override;
    bool CanClose() override;

private:
    void ShowPrompt();
    void Up();
    void Down();
    void Enter(std::string line);
    bool OneInch() const;
    // Moves the cursor over up to one row's records, calling fill for each one it passes.
    template <class Fill>
    void FillRow(Fill fill);
    void StoreShaleValue(RECORD& record);
    // Draws the row whose first record is rowStart at the row y.
    void DrawRow(int rowStart);

    LogWindow& owner_;
    const paint::LogGeometry& geometry_;
    std::span<RECORD> records_;
    int cursor_ = 6;
    int32_t firstDepth_ = 0;
    int32_t rowY_ = 0;
};

// The text of the lithology help window: the rock codes, then how to type and move.
std::string LithologyHelpText();
inline constexpr const char* kLithologyHelpHeading =
    "  Lith               Min. Abbrv.        As Acc\r\n";
