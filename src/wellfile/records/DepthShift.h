#pragma once

// What moved the depths of the record file: the whole well (Adjust File Depth) or a block of
// records inserted or deleted at a depth. The companion files follow each by their own rules.
enum class DepthShift { WholeWell, RecordBlock };
