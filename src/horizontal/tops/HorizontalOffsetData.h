#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "horizontal/render/PathTrace.h"
#include "platform/gfx/Color.h"
#include "platform/gfx/Geometry.h"

// What the horizontal view reads for its reference overlays: the target points of the well's
// target file and the TVD gamma curves of offset wells, with the per-top traces that the tops'
// lithology overlay follows. The readers are pure, so that a test or a fuzz target needs no view.
namespace horizontal_tops {

// One point of the target line, in whole feet.
struct TargetPoint {
    int32_t md = 0;
    int32_t tvd = 0;
};

// One sample of an offset gamma curve: a TVD (feet) and a gamma reading (API).
struct CurveSample {
    float depth = 0;
    float gamma = 0;
};

// A curve's samples, 2 ft apart, and the count the view keeps for it. The count can exceed the
// samples taken (a curve file whose depths end early): the samples past the list read as zero.
struct OffsetCurve {
    std::vector<CurveSample> samples;
    int32_t count = 0;
    bool Loaded() const { return count > 0; }
};

// A sample of a curve by its index; none past its end, so that it reads as the zeroed sample.
CurveSample SampleAt(const std::vector<CurveSample>& samples, int32_t index);

enum class ReadOutcome { Read, CannotOpen, NoMemory, TooShort };

struct TargetRead {
    ReadOutcome outcome = ReadOutcome::CannotOpen;
    std::vector<TargetPoint> points;
};

// The target file: 24-byte records with no header, a trailing partial record ignored; MD and TVD
// are truncated to whole feet (what is no number reads 0).
TargetRead ReadTargetFile(const std::string& path);

struct CurveRead {
    ReadOutcome outcome = ReadOutcome::CannotOpen;
    OffsetCurve curve;
    float firstRecordKb = 0;              // float 7 of the file's first record, 0 without one
};

// A TVD curve file (record i is depth i ft) sampled from record firstIndex (a negative index
// counts as 0) at every second record; TooShort with fewer than 10 records from there on.
CurveRead ReadCurveFile(const std::string& path, int32_t firstIndex);

// The least number of curve records from the first index that makes a curve.
inline constexpr int32_t kLeastCurveRecords = 10;
// Dated offset curves ("<well>@<depth>.dvc") the view takes, in slots 1 to 10.
inline constexpr int32_t kMostDatedCurves = 10;

struct DatedCurve {
    int32_t depth = 0;                    // from the file's name
    float kb = 0;                         // that well's KB elevation
    OffsetCurve curve;
};

// The targets and curves of the last build.
struct OffsetData {
    std::vector<TargetPoint> targets;
    bool targetsRead = false;
    OffsetCurve anchor;
    OffsetCurve target;
    // One count is shared by the target curve and the dated curves: that of the curve loaded
    // last, which every copy of the target series draws with.
    int32_t targetCount = 0;
    std::array<DatedCurve, kMostDatedCurves + 1> dated{}; // slot 0 stands for the target curve
    int32_t datedCount = 0;
    int32_t currentDatedSlot = 0;
};

// The column-by-column trace of one drawn top line, a stretch for each section the line crosses.
// Each stretch is followed only as far as a reader asks, so a range that reads none of it never
// follows the line along the lateral.
struct TopTrace {
    struct Stretch {
        int32_t first = 0;                // columns [first, end) from the margin
        int32_t end = 0;
        int32_t startY = 0;
        gfx::Color colour = 0;
        PathTrace trace;
        std::shared_ptr<int32_t> firstY;  // the first y the stretch found, 0 until then
    };

    // The point of a column from the margin: that of the last stretch over it, (0, 0) where
    // none reaches or past the columns.
    gfx::Point At(std::size_t column) const;
    // The first y found by the last stretch, 0 for none.
    int32_t FirstY() const;
    // Forgets the stretches: the render's lines are new.
    void Forget();

    std::size_t columns = 0;              // image width + 100
    std::vector<Stretch> stretches;       // this render's, in the order the line is drawn
    std::size_t drawn = 0;                // stretches the range being drawn has met so far
    bool tracedThisRender = false;
};

} // namespace horizontal_tops
