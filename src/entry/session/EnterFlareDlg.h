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

// The flare entry: the flare length of each record typed record after record from the start depth
// down, each accepted value drawn at once on the log's flare track. It edits the caller's record
// window in place and never touches the record file.
class EnterFlareDlg : public ui::Dialog {
public:
    static constexpr int kDepth = 101;
    static constexpr int kValue = 103;
    static constexpr int kText = 104;
    static constexpr int kFlareLength = 105;
    static constexpr int kAirPressure = 106;
    static constexpr int kMudWeight = 107;
    static constexpr int kPrompt = 108;
    static constexpr int kGainLoss = 109;
    static constexpr int kTextLabel = 110;

    EnterFlareDlg(LogWindow& owner, const paint::LogGeometry& geometry, std::span<RECORD> records);

    // The key step of the value edit: VK_RETURN with the typed line, VK_UP, VK_DOWN.
    void HandleEntryKey(const std::string& text, std::uint32_t key);
    void ShowCurrent();
    void CmMode();

    int Current() const { return current_; }

protected:
    void SetupWindow() override;
    bool CanClose() override;

private:
    void DrawEnteredRow(uint16_t flare);

    LogWindow& owner_;
    const paint::LogGeometry& geometry_;
    std::span<RECORD> records_;
    int mode_ = 0;
    int32_t startDepth_ = 0;
    int current_ = 6;
    int32_t currentY_ = 0;
};
