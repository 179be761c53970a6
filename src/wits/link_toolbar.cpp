// The drilling status toolbar a stopping link brings back.
#include "wits/LinkToolbar.h"

#include "acquisition/Acquisition.h"
#include "acquisition/AcquisitionFrame.h"
#include "drilling/Driller.h"
#include "drilling/status/TOOLBAR.h"

namespace {

// Where the toolbar stands, relative to the main window.
constexpr gfx::Rect kWitsToolbarPlace{300, 130, 300 + 132, 130 + 50};

} // namespace

void CreateLinkToolbar(Acquisition& acq)
{
    if (!acq.driller)
        return;
    const gfx::Rect main = acq.frame.MainWindowPlace();
    acq.driller->toolbar = std::make_unique<TOOLBAR>(acq);
    acq.driller->toolbar->Create(
        gfx::Rect{main.left + kWitsToolbarPlace.left, main.top + kWitsToolbarPlace.top,
                  main.left + kWitsToolbarPlace.right, main.top + kWitsToolbarPlace.bottom});
}
