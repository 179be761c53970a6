// Lithology rows walked from the painter's kept state, so that a range paints only the rows
// near its columns and still carries the state every row before them left.
#include "horizontal/render/LithologyRowWalk.h"

namespace {

// Far more than a lithology row and its pattern reach right of its x.
constexpr int32_t kRowReach = 300;
constexpr std::size_t kKeepEvery = 64;

} // namespace

void LithologyRowWalk::Forget()
{
    keeps_.clear();
    end_ = nullptr;
}

LithologyRowWalk::Place LithologyRowWalk::Start(Place first, std::pair<int32_t, int32_t> columns,
                                                bool printing, StateKeeper keeper)
{
    printing_ = printing;
    keeping_ = !printing && !end_;
    keeper_ = std::move(keeper);
    endColumn_ = columns.second;
    if (keeping_)
        keeps_.clear();
    if (keeping_ || printing_)
        return first;
    const Keep* from = nullptr;
    for (const Keep& keep : keeps_) {
        if (keep.place.x + kRowReach >= columns.first)
            break;
        from = &keep;
    }
    if (!from)
        return first;
    from->put();
    return from->place;
}

bool LithologyRowWalk::WalkOn(const Place& at)
{
    if (keeping_ && at.row % kKeepEvery == 0)
        keeps_.push_back({at, keeper_()});
    if (keeping_ || printing_ || at.x <= endColumn_ + kRowReach)
        return true;
    end_();
    return false;
}

void LithologyRowWalk::Finish()
{
    if (keeping_)
        end_ = keeper_();
}
