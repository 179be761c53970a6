#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/painting/LogViewFixture.h"
#include "app/view/ClientScreen.h"
#include "platform/ui/KeyboardState.h"
#include "platform/sys/FileOps.h"
#include "platform/ui/VirtualKeys.h"
#include "wellfile/records/RECORD.h"

namespace drags_test {

// A window on a well from 1000 to 3000 ft in a 1200 x 1000 view, its page painted.
class DragFixture : public LogViewFixture {
protected:
    DragFixture() : LogViewFixture(1000) {}

    // The drawings outside the paint as they stand; null once the view painted itself again.
    const gfx::Bitmap& Drawn() { return ClientScreen::Of(*view_).Image(); }

    void Press(int32_t x, int32_t y, bool control = false)
    {
        std::optional<HeldControlKey> held;
        if (control)
            held.emplace();
        window_->EvLButtonDown(control ? uint32_t{ui::MK_CONTROL} : 0u, {x, y});
    }
    void Move(int32_t x, int32_t y, uint32_t keys = ui::MK_LBUTTON)
    {
        window_->EvMouseMove(keys, {x, y});
    }
    void Release(int32_t x, int32_t y) { window_->EvLButtonUp(0, {x, y}); }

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
};

} // namespace drags_test
