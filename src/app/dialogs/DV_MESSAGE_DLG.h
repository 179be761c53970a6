#pragma once

#include <string>

#include "platform/ui/dialogs/Dialog.h"

class LogWindow;

// A modeless window showing one long warning in capitals until the user closes it. The caller's
// text stays alive while the window is open; it is turned to capitals in place.
class DV_MESSAGE_DLG final : public ui::Dialog {
public:
    static constexpr int kMessageStatic = 102;
    static constexpr int kCloseButton = 103;
    static constexpr int kWidth = 500;
    static constexpr int kHeight = 250;

    DV_MESSAGE_DLG(LogWindow& owner, std::string& message);
    // Placed over the log's gas track at the top of the log, then shown without activation.
    void Create();

protected:
    void SetupWindow() override;

private:
    LogWindow& owner_;
    std::string& message_;
};
