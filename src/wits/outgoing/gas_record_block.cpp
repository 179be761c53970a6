// Record 13, the lagged chromatograph gas of the last foot that reached the surface.
#include "acquisition/Acquisition.h"
#include "platform/sys/Clock.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/StoredNumber.h"
#include "wellfile/WellStore.h"
#include "wits/Wits.h"
#include "wits/outgoing/OutgoingItems.h"
#include "wits/outgoing/RecordStamp.h"

void Wits::BuildGasRecordBlock()
{
    using namespace outgoing_items;
    Acquisition& acq = owner_;
    // The clock is read once, so date and time items agree even across midnight.
    const sys::SystemTime now = sys::LocalTime();
    WITSBLOCK block;
    block.Item("1301", acq.Store().wellIdText);
    block.Item("1305", RecordDateText(now));
    block.Item("1306", RecordTimeText(now));
    block.Item("1308", FormatText("%d", LagDepth(acq)));
    // Codes step by three, from 1310 for k = 1 to 1328 for k = 7; index 0 is not sent. Values go
    // out as whole hundredths, so 0.25 becomes 25.
    for (int k = 1; k <= 7; ++k)
        block.Item(
            FormatText("%d", 1307 + 3 * k),
            FormatText("%d", Whole(acq.lastLaggedGas[static_cast<std::size_t>(k)] * 100.0f)));
    // Close empties the local block by moving its text out. A record still waiting here is
    // overwritten.
    gasRecordBlock = std::move(block).Close();
    gasRecordReady = true;
}
