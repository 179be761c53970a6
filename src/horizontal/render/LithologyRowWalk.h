#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

// A lithology layer's walk over its rows. The painter carries a state from row to row, so the
// render's first walk paints every row and keeps that state now and then; a later range starts
// from the last keep left of its columns and stops past them, putting back the state the whole
// walk left. A printed walk paints every row from the render's state.
class LithologyRowWalk {
public:
    // Where a walk stands: its row, the row's x, and any index of its own the layer carries.
    struct Place {
        std::size_t row = 0;
        int32_t x = 0;
        std::size_t index = 0;
    };
    // The painter's row state as it stands, as a call that puts it back.
    using StateKeeper = std::function<std::function<void()>()>;

    // The render's rows or the painter's starting state have changed.
    void Forget();
    // Where a walk over the columns [first, end) starts: at the first place, or at a keep.
    Place Start(Place first, std::pair<int32_t, int32_t> columns, bool printing,
                StateKeeper keeper);
    // Before each row is painted: false once the walk has passed the columns.
    bool WalkOn(const Place& at);
    // After the walk's last row.
    void Finish();

private:
    struct Keep {
        Place place;
        std::function<void()> put;
    };
    std::vector<Keep> keeps_;
    std::function<void()> end_;
    StateKeeper keeper_;
    int32_t endColumn_ = 0;
    bool keeping_ = false;
    bool printing_ = false;
};
