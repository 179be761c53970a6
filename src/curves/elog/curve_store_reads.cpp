// What the painters, pop-ups and schemes read of the loaded curve store.
#include "curves/elog/Curves.h"

bool Curves::HasData() const { return !records.empty(); }

int32_t Curves::FirstDepth() const { return firstDepth; }

int32_t Curves::LastDepth() const { return lastDepth; }

const void* Curves::RecordsFromDepth(int32_t depth) const
{
    // The spare zero records after the file's own let a reader run on past its last record.
    if (depth < 0 || static_cast<std::size_t>(depth) + kSpareRecords >= records.size())
        return nullptr;
    return &records[static_cast<std::size_t>(depth)];
}

bool Curves::CurvePenOn(int curve) const
{
    if (curve < 0 || curve >= kCurveCount)
        return false;
    return descriptors[static_cast<std::size_t>(curve)].hasData != 0;
}
