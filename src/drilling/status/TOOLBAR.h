#pragma once

#include "platform/gfx/Geometry.h"
#include "platform/ui/dialogs/Dialog.h"

class LogTime;
class Acquisition;

// The drilling status toolbar (dialog 57, "Drilling Status"): two buttons that show the rig
// clock's state and switch it, on or off bottom (101) and the pumps (102). Modeless, owned by
// the drilling state.
class TOOLBAR final : public ui::Dialog {
public:
    static constexpr int kBottomButton = 101;
    static constexpr int kPumpButton = 102;

    explicit TOOLBAR(Acquisition& acq);
    // Placed at the screen rectangle without taking the focus, then shown.
    void Create(const gfx::Rect& place);
    // Captions for the clock's off-bottom and circulating states; both buttons work.
    void Refresh(bool offBottom, bool circulating);
    // The buttons: on and off bottom, and the pumps.
    void CmBottom();
    void CmPump();

protected:
    void SetupWindow() override;

private:
    Acquisition& acq_;

    LogTime* RigClock() const;
    void ShowCaptions(bool offBottom, bool circulating);
    void FocusLog();
};
