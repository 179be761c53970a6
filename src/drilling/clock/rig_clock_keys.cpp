// The rig clock's keys: Ctrl+C circulates, Ctrl+D toggles on and off bottom, Ctrl+F a manual foot.
#include "acquisition/Acquisition.h"
#include "acquisition/AcquisitionFrame.h"
#include "acquisition/LiveLog.h"
#include "services/Installation.h"
#include "wellfile/WellStore.h"
#include "platform/ui/KeyboardState.h"
#include "drilling/Driller.h"
#include "drilling/clock/LogTime.h"
#include "drilling/status/TOOLBAR.h"
#include "platform/ui/MessageHost.h"

int LogTime::HandleKey(uint32_t key)
{
    // The character handler passes keys without Ctrl, so the clock asks for it itself.
    const bool control = ControlKeyDown();
    Driller* d = acq_.driller.get();
    if ((key == 0x43 || key == 0x63) && control) {
        if (!offBottom)
            SetOffBottom();
        if (circulating)
            StopCirculating();
        else
            circulating = true;
    } else if ((key == 0x44 || key == 0x64) && control) {
        if (offBottom)
            SetOnBottom();
        else
            SetOffBottom();
    } else if (key == 0x46) {
        if (control && d) {
            d->manualFoot = true;
            d->TakeDrilledFoot();
        }
        ui::Beep();
    }
    if (d && d->toolbar)
        d->toolbar->Refresh(offBottom, circulating);
    return 1;
}
