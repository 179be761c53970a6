#pragma once

#include "services/OpenWellStore.h"
#include "services/WellClockZone.h"
#include "services/WellFileCopies.h"
#include "services/WellWitsFolder.h"

// The open well as a whole, as the well's transfer asks it: its store, the copies of its files,
// its WITS folder and its clock's zone. A part that asks less is handed the narrower service it
// uses. The window implements it; a part is handed it instead of the window.
class WellSession : public OpenWellStore,
                    public WellFileCopies,
                    public WellWitsFolder,
                    public WellClockZone {
protected:
    ~WellSession() = default;
};
