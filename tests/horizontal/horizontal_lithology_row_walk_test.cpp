// The lithology layers' row walk: a range walks only the rows up to its columns, each from the
// painter's state every row before it left, and gives the state back as it found it.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "horizontal/render/LithologyRowWalk.h"

namespace {

constexpr std::size_t kRows = 10000;
constexpr int32_t kRowStep = 10;
constexpr uint64_t kStartState = 7;

// A layer of kRows rows kRowStep pixels apart whose painter's state depends on every row it
// painted before.
class WalkedLayer {
public:
    // The state as a whole walk from the first row finds it at each row.
    static std::vector<uint64_t> WholeWalkStates()
    {
        std::vector<uint64_t> states(kRows);
        uint64_t state = kStartState;
        for (std::size_t row = 0; row < kRows; ++row) {
            states[row] = state;
            state = Painted(state, row);
        }
        return states;
    }

    void Draw(int32_t first, int32_t end, bool printing = false)
    {
        painted.clear();
        LithologyRowWalk::Place at = walk.Start({0, 0, 0}, {first, end}, printing, [this] {
            return std::function<void()>([this, kept = state] { state = kept; });
        });
        for (; at.row < kRows && walk.WalkOn(at); ++at.row, at.x += kRowStep) {
            painted.emplace_back(at.row, state);
            state = Painted(state, at.row);
        }
        walk.Finish();
    }

    LithologyRowWalk walk;
    uint64_t state = kStartState;
    // The rows the last draw painted, with the state each found.
    std::vector<std::pair<std::size_t, uint64_t>> painted;

private:
    static uint64_t Painted(uint64_t state, std::size_t row) { return state * 31 + row; }
};

} // namespace

TEST(LithologyRowWalk, ARangeWalksOnlyUpToItsColumnsFromTheStateTheRowsBeforeLeft)
{
    const std::vector<uint64_t> whole = WalkedLayer::WholeWalkStates();
    constexpr int32_t kWidth = 2000;
    constexpr int32_t kLayerWidth = static_cast<int32_t>(kRows) * kRowStep;
    struct Case {
        const char* name;
        std::vector<int32_t> lefts;
    };
    const Case cases[] = {
        {"paged along from the start", {0, 500, 1000, 1500, 2000, 2500}},
        {"opened in the middle, then back to the start", {kLayerWidth / 2, 0, kLayerWidth / 2 + 500}},
        {"opened at the end, then stepping back", {kLayerWidth - kWidth, kLayerWidth / 3, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WalkedLayer layer;
        int32_t walkedTo = 0;
        for (const int32_t left : c.lefts) {
            layer.Draw(left, left + kWidth);
            ASSERT_FALSE(layer.painted.empty()) << left;
            int astray = 0;
            for (const auto& [row, state] : layer.painted)
                astray += state != whole[row] ? 1 : 0;
            EXPECT_EQ(astray, 0) << "rows painted from another state, the range from " << left;
            EXPECT_EQ(layer.state, kStartState) << "the state given back, the range from " << left;
            const int32_t lastX = static_cast<int32_t>(layer.painted.back().first) * kRowStep;
            EXPECT_LE(lastX, left + kWidth + 400) << "walked past the range from " << left;
            // Rows walked before are not walked again from far left of the range.
            const int32_t firstX = static_cast<int32_t>(layer.painted.front().first) * kRowStep;
            if (left - 1000 > 0 && left <= walkedTo)
                EXPECT_GE(firstX, left - 1000) << "the range from " << left;
            walkedTo = std::max(walkedTo, lastX);
        }
    }
}

TEST(LithologyRowWalk, APrintedWalkPaintsEveryRowFromTheStateItFinds)
{
    const std::vector<uint64_t> whole = WalkedLayer::WholeWalkStates();
    WalkedLayer layer;
    layer.Draw(0, 2000);
    layer.Draw(0, 2000, true);
    ASSERT_EQ(layer.painted.size(), kRows);
    EXPECT_EQ(layer.painted.back().second, whole.back());
}
