#pragma once

#include "transfer/WellReopening.h"

class LogWindow;

// The window's opening of a well transfer replaced: the window's opening, the curves' buffer and
// drilling mode's command.
class WindowWellReopening final : public WellReopening {
public:
    explicit WindowWellReopening(LogWindow& window) : window_(window) {}
    WindowWellReopening(const WindowWellReopening&) = delete;
    WindowWellReopening& operator=(const WindowWellReopening&) = delete;

    void ReopenWell(const std::string& path) override;
    bool NoteOrTextWindowOpen() const override;
    void LeaveOpenWell() override;
    void OpenWell(const std::string& path) override;
    void EnterOpenedWell() override;

private:
    LogWindow& window_;
};
