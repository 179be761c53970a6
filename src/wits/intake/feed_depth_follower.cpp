// The hole depth of the feed moving the log, one rule for both WITS links.
#include "wits/intake/FeedDepthFollower.h"

#include <cstdlib>

#include "acquisition/Acquisition.h"
#include "acquisition/DepthCorrection.h"
#include "drilling/Driller.h"

namespace {

// Depths this close to the top of the well file never move the log.
constexpr int32_t kShallowestMovingDepth = 50;
constexpr int32_t kLargestCorrection = 10;
constexpr int32_t kLoggedCorrection = 5;

} // namespace

FeedDepthFollower::Step FeedDepthFollower::Follow(int32_t depth, int32_t startDepth,
                                                  bool firstText)
{
    // A rise of several feet marks one foot: only the unmanned correction jumps ahead.
    if (firstText || depth <= lastDepth || depth <= startDepth + kShallowestMovingDepth)
        return {};
    lastDepth = depth;
    return {.nextFoot = true};
}

FeedDepthFollower::Step FeedDepthFollower::Correct(int32_t depth, int32_t logDepth,
                                                   int32_t startDepth)
{
    if (depth == lastDepth || depth <= startDepth + kShallowestMovingDepth)
        return {};
    const int32_t gap = std::abs(depth - logDepth);
    if (depth == logDepth + 1 || gap == 0 || gap > kLargestCorrection) {
        toldDepth_ = 0;
        lastDepth = depth;
        return {.gap = gap, .nextFoot = depth == logDepth + 1};
    }
    // One text alone never moves the file.
    if (toldDepth_ != depth) {
        toldDepth_ = depth;
        return {};
    }
    toldDepth_ = 0;
    lastDepth = depth;
    return {.correctTo = depth - 1,
            .gap = gap,
            .logged = gap > kLoggedCorrection,
            .nextFoot = true};
}

void FeedDepthFollower::TakeShallower(int32_t depth)
{
    if ((depth > 0 && depth < lastDepth) || lastDepth == 0)
        lastDepth = depth;
}

bool TakeDepthStep(Acquisition& acq, const FeedDepthFollower::Step& step)
{
    const bool corrected =
        step.correctTo && acq.depthCorrection.CorrectFileDepth(*step.correctTo, true) == 1;
    if (step.nextFoot && acq.driller)
        acq.driller->TakeDrilledFoot();
    return corrected;
}
