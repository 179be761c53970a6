#pragma once

#include <optional>

#include "app/drags/DragFixture.h"
#include "platform/ui/dialogs/Dialog.h"
#include "support/hosts/ui/ScriptedDialogHost.h"

namespace clicks_test {

// The drags' window on a well from 1000 to 3000 ft in a 1200 x 1000 view, with the double click
// and the right button; dialogs run by script.
class ClickFixture : public drags_test::DragFixture {
protected:
    void DoubleClick(int32_t x, int32_t y, bool control = false)
    {
        std::optional<HeldControlKey> held;
        if (control)
            held.emplace();
        window_->OnLogDoubleClick(control ? static_cast<uint32_t>(ui::MK_CONTROL) : 0u, {x, y});
    }
    void RightClick(int32_t x, int32_t y, bool control = false)
    {
        std::optional<HeldControlKey> held;
        if (control)
            held.emplace();
        window_->OnLogRightButton(control ? static_cast<uint32_t>(ui::MK_CONTROL) : 0u, {x, y});
    }

    // An even y of the log rows whose depth, taken down to its even foot, is depth.
    int32_t EvenYForDepth(int32_t depth) const
    {
        const int32_t first = window_->logTopY + 2;
        for (int32_t y = first + first % 2; y < window_->logRect.bottom; y += 2) {
            const int32_t at = window_->DepthFromY(y);
            if (at - at % 2 == depth)
                return y;
        }
        ADD_FAILURE() << "no row shows " << depth;
        return 0;
    }

    ui::ScriptedDialogHost dialogs_;
};

} // namespace clicks_test
