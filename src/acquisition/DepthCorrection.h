#pragma once

#include <cstdint>

// Moves the log's depth to the depth the rig reports, as the Correct File Depth command does;
// unattended, it asks the logger nothing. 1 when the well's depth was corrected.
class DepthCorrection {
public:
    virtual int CorrectFileDepth(int32_t newDepth, bool unattended) = 0;

protected:
    ~DepthCorrection() = default;
};
