#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "wellfile/dayfiles/WITSSAMPLE.h"

class LogAlarm;
class Acquisition;

// The rig's drilling items as both WITS links keep them: one table of the sample field each item
// fills, the range each link keeps it in, whether the drilling state's record takes the same
// value, and the feed window's slot that shows it. The items with rules of their own (the hole
// depth, item 0133, the profile-bound and gamma items) stay with each link.

enum class WitsLinkKind : uint8_t { Wits, Custom };

// The sample field's kind: a float as received, or a whole number of 16 bits.
enum class ItemKind : uint8_t { Float, Unsigned16, Signed16 };

// How the feed window shows the value: none, "%d", "%-5d", "%5.2f" or "%2.1f".
enum class ItemReadout : uint8_t { None, Whole, WholeLeft, TwoDecimals, OneDecimal };

// What one link does with an item: whether it takes it, the range it keeps (a value outside it
// is stored as 0) and whether the drilling state's record gets the value too.
struct ItemRule {
    bool taken = false;
    double low = 0;
    double high = 0;
    bool toRecord = false;
};

struct DrillingItem {
    int32_t code;
    std::size_t offset;                   // of the field in WITSSAMPLE
    ItemKind kind;
    ItemRule wits;
    ItemRule custom;
    int slot = -1;                        // the feed window's readout slot
    ItemReadout readout = ItemReadout::None;
};

// The value as the link stored it: what the field holds and, for the readouts that show the
// value as received, the received value when it was kept (else 0).
struct StoredItem {
    double stored = 0;
    double kept = 0;
};

// The table's row of the item when the link takes it; null otherwise.
const DrillingItem* FindDrillingItem(int32_t code, WitsLinkKind link);

// Stores the value as the link keeps the item: in the sample and, when the link copies it there,
// in the drilling state's record (when there is one).
StoredItem StoreDrillingItem(const DrillingItem& item, WitsLinkKind link, double value,
                             WITSSAMPLE& sample, WITSSAMPLE* record);

// The feed window's text of a stored item; empty when the item has no slot.
std::string DrillingReadout(const DrillingItem& item, const StoredItem& value);

// Both links: the drilling state's record keeps the largest casing pressure, and the alarm
// manager's casing flag follows it when a casing limit is set.
void KeepLargestCasingPressure(WITSSAMPLE& record, float pressure, LogAlarm* alarms);

// Both links: with the stroke counter running on strokes from WITS, a pump's stroke period
// follows its strokes per minute, -1 while it stands.
void FollowPumpStrokes(Acquisition& acq, std::size_t pump, uint16_t spm);
