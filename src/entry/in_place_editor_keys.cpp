/*
 * In drilling mode, Ctrl keys go to the rig clock and count as handled even when there is no
 * clock.
 */
#include "entry/InPlaceEditorKeys.h"

#include "app/LogWindow.h"
#include "platform/ui/KeyboardState.h"
#include "drilling/Driller.h"
#include "drilling/clock/LogTime.h"

bool PassKeyToRigClock(LogWindow& owner, uint32_t key)
{
    if (!owner.drillingMode || !ControlKeyDown())
        return false;
    if (owner.acquisition.driller && owner.acquisition.driller->rigClock)
        owner.acquisition.driller->rigClock->HandleKey(key);
    return true;
}
