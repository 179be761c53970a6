#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

// A lithology layer's walk over its rows. The painter carries a state from row to row, so a walk
// keeps that state now and then as it passes rows no walk of the render has passed before; a range
// starts from the last keep left of its columns (or the first row) and stops past them. Only the
// rows up to the columns drawn are ever walked, and a walk puts back the state it started from.
// A printed walk paints every row from the render's state.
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
    // Kept in the order of their rows, every kKeepEvery rows from the first walked on.
    std::vector<Keep> keeps_;
    std::function<void()> started_;
    StateKeeper keeper_;
    int32_t endColumn_ = 0;
    bool printing_ = false;
};
