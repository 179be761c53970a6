#pragma once

#include "reports/text/EndOfWellSources.h"

class LogWindow;

// The window's answer to what the end-of-well report reads of the entries: its memos, the mud
// weights of its data entry and the header stamp of the settings it opened the well with.
class WindowEndOfWellSources final : public EndOfWellSources {
public:
    explicit WindowEndOfWellSources(LogWindow& window) : window_(window) {}
    WindowEndOfWellSources(const WindowEndOfWellSources&) = delete;
    WindowEndOfWellSources& operator=(const WindowEndOfWellSources&) = delete;

    std::span<const DVMEMO> MemosInUse() const override;
    float MudWeightIn() const override;
    float MudWeightOut() const override;
    uint8_t HeaderStampOption() const override;
    void SetHeaderStampOption(uint8_t option) override;

private:
    LogWindow& window_;
};
