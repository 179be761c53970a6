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

// The drilling-rate entry: the rate of each foot typed with the Enter key alone, record after
// record from the start depth down, and the rate curve redrawn as each record is completed.
// Rates are kept in minutes per foot; while the log shows feet per hour they are typed and shown
// so. It edits the caller's record window in place and never touches the record file.
class EnterRateDlg : public ui::Dialog {
public:
    static constexpr int kEdit = 101;
    static constexpr int kPrompt = 105;
    static constexpr int kPrevious = 106;
    static constexpr int kList = 111;

    // records: the session's window from its second record, so record k - 1 lies above record k.
    EnterRateDlg(LogWindow& owner, const paint::LogGeometry& geometry, std::span<RECORD> records);

    // The key step of the edit: VK_RETURN with the typed line, VK_UP, VK_DOWN.
    void KeyStep(std::uint32_t key, const std::string& line);

    int Cursor() const { return cursor_; }
    int32_t LastDepth() const { return lastDepth_; }
    int32_t RowY() const { return rowY_; }

protected:
    void SetupWindow() override;
    bool CanClose() override;

private:
    void ShowPrompts();
    void Enter(const std::string& line);
    void CompleteRecord();
    bool BelowLag(int32_t depth) const;
    float Shown(float minutesPerFoot) const;

    LogWindow& owner_;
    const paint::LogGeometry& geometry_;
    std::span<RECORD> records_;
    float maxRate_ = 100.0f;
    int32_t firstDepth_ = 0;
    int32_t lastDepth_ = 0;
    int32_t rowY_ = 0;
    int foot_ = 0;
    int cursor_ = 5;
};
