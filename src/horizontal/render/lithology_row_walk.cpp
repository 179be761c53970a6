// Lithology rows walked from the painter's kept state, so that a range walks only the rows up to
// its columns and still carries the state every row before them left.
#include "horizontal/render/LithologyRowWalk.h"

namespace {

// Far more than a lithology row and its pattern reach right of its x.
constexpr int32_t kRowReach = 300;
constexpr std::size_t kKeepEvery = 64;

} // namespace

void LithologyRowWalk::Forget()
{
    keeps_.clear();
}

LithologyRowWalk::Place LithologyRowWalk::Start(Place first, std::pair<int32_t, int32_t> columns,
                                                bool printing, StateKeeper keeper)
{
    printing_ = printing;
    keeper_ = std::move(keeper);
    endColumn_ = columns.second;
    started_ = nullptr;
    if (printing_)
        return first;
    started_ = keeper_();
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
    if (printing_)
        return true;
    // A row no walk has passed yet: the walks so far have kept every state before it.
    if (at.row % kKeepEvery == 0 && (keeps_.empty() || at.row > keeps_.back().place.row))
        keeps_.push_back({at, keeper_()});
    return at.x <= endColumn_ + kRowReach;
}

void LithologyRowWalk::Finish()
{
    if (started_)
        started_();
}
