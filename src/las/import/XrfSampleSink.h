// las/import: where the XRF import hands the rows the WITS senders carry.
#pragma once

#include <array>
#include <vector>

#include "common/XrfQueue.h"

// The WITS senders' queue of XRF samples, which the XRF import fills once the XRF file holds
// its rows; the senders take them from the first.
class XrfSampleSink {
public:
    // The samples replace those queued; present marks the element items any of them carries.
    virtual void QueueXrfSamples(std::vector<XRFSAMPLE> samples,
                                 const std::array<bool, XrfQueue::kElementItems>& present) = 0;

protected:
    ~XrfSampleSink() = default;
};
