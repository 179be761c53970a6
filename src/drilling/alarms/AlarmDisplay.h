#pragma once

#include <string>
#include <string_view>

#include "platform/ui/dialogs/Dialog.h"

class LogAlarm;
class WindowSurface;

// The alarm window (dialog 32, "Alarm Status"): the latest alarm's text and "Close", which
// acknowledges that alarm and hides the window. Made once, then shown and hidden.
class AlarmDisplay final : public ui::Dialog {
public:
    static constexpr int kText = 105;
    static constexpr int kCloseButton = 102;

    AlarmDisplay(WindowSurface* surface, LogAlarm& alarms, std::string_view soundFile);
    // Replaces the text while the window is visible.
    void SetText(std::string_view text);

protected:
    void SetupWindow() override;
    void Finished() override;

private:
    LogAlarm& alarms_;
    std::string soundFile_;

    void CmClose();
};
