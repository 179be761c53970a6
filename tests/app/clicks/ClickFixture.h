#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/LogViewFixture.h"
#include "app/view/ClientScreen.h"
#include "app/view/KeyboardState.h"
#include "platform/sys/FileOps.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ScriptedDialogHost.h"
#include "platform/ui/VirtualKeys.h"
#include "wellfile/records/RECORD.h"

namespace clicks_test {

// A window on a well from 1000 to 3000 ft in a 1200 x 1000 view, its page painted; dialogs run
// by script.
class ClickFixture : public LogViewFixture {
protected:
    ClickFixture() : LogViewFixture(1000) {}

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

    // The drawings outside the paint as they stand; null once the view painted itself again.
    const gfx::Bitmap& Drawn() { return ClientScreen::Of(*view_).Image(); }

    static int32_t IndexOf(int32_t depth) { return (depth - kStart) / 2; }
    RECORD RecordAt(int32_t depth) const
    {
        return Records()[static_cast<std::size_t>(IndexOf(depth))];
    }
    void WriteRecord(const RECORD& record)
    {
        auto records = Records();
        records[static_cast<std::size_t>(IndexOf(record.depth))] = record;
        temp_.WriteRecords<RECORD>("wells/well.dvw", records);
    }

    std::string DataJournal() const
    {
        return sys::ReadWholeFile(DataFile("dvdata.txt")).value_or("");
    }

    ui::ScriptedDialogHost dialogs_;
};

} // namespace clicks_test
