// A top line's trace read back a stretch at a time, each followed as far as its readers ask.
#include "horizontal/tops/HorizontalOffsetData.h"

namespace horizontal_tops {

gfx::Point TopTrace::At(std::size_t column) const
{
    if (column >= columns)
        return {};
    for (auto s = stretches.rbegin(); s != stretches.rend(); ++s) {
        const auto first = static_cast<int64_t>(s->first);
        const auto c = static_cast<int64_t>(column);
        if (c >= first && c < s->end)
            return s->trace.At(static_cast<std::size_t>(c - first));
    }
    return {};
}

int32_t TopTrace::FirstY() const
{
    if (stretches.empty())
        return 0;
    const Stretch& last = stretches.back();
    // The stretch is followed on from where its readers left it until it finds the line.
    for (std::size_t c = last.trace.Followed(); *last.firstY == 0 && c < last.trace.Size(); ++c)
        (void)last.trace.At(c);
    return *last.firstY;
}

void TopTrace::Forget()
{
    stretches.clear();
    drawn = 0;
}

} // namespace horizontal_tops
