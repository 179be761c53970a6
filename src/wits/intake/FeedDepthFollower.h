#pragma once

#include <cstdint>
#include <optional>

// How the hole depth of the rig's feed moves the log, the same for the WITS link and the custom
// link. Manned, or with the bit off bottom, a deeper feed marks the next foot, one foot at a
// time. Unmanned with the bit on bottom, a feed one foot ahead of the log marks the next foot;
// a feed up to 10 ft away corrects the log to the foot above it, unasked, once two texts in a
// row agree on that depth, and then marks the feed's foot, which drilling logs at once with its
// values. A larger gap waits for the logger.
class FeedDepthFollower {
public:
    // What the link does with a depth: the correction first, then the next foot.
    struct Step {
        std::optional<int32_t> correctTo; // the file depth the log is corrected to
        int32_t gap = 0;                  // feet between the feed and the log before it
        bool logged = false;              // far enough for a line in the unmanned log
        bool nextFoot = false;            // the feed drilled the next foot
    };

    // Manned operation or the bit off bottom; the first text only tells where the feed stands.
    Step Follow(int32_t depth, int32_t startDepth, bool firstText);
    // Unmanned operation with the bit on bottom, the log at logDepth.
    Step Correct(int32_t depth, int32_t logDepth, int32_t startDepth);
    // Outside unmanned operation a shallower depth, or the first one, becomes the last.
    void TakeShallower(int32_t depth);

    int32_t lastDepth = 0;                // the hole depth that last moved the log

private:
    int32_t toldDepth_ = 0;               // the depth one text has told the correction
};

class Acquisition;

// Carries the step out: the file depth corrected unasked, then the next foot handed to drilling,
// which completes it at once. True when the file depth was corrected.
bool TakeDepthStep(Acquisition& acq, const FeedDepthFollower::Step& step);
