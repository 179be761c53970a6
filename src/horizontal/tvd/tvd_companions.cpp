// The TVD well's per-foot files. The extended records and the XRF records hold one foot each
// from the file start; the curve file holds the foot of depth d at index d. Each first interval
// writes its file anew, later ones append, dropping source feet at an even stride.
#include <algorithm>
#include <cstring>

#include "app/LogWindow.h"
#include "wellfile/records/CURVERECORD.h"
#include "horizontal/tvd/RecordStream.h"
#include "horizontal/tvd/TvdLogBuild.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/records/StoredNumber.h"
#include "wellfile/records/XRFRECORD.h"
#include "wellfile/records/extRecord.h"

namespace {

// Every per-foot record keeps its depth as the float at its start.
template <class R>
float FootDepth(const R& record)
{
    float depth = 0;
    std::memcpy(&depth, &record, sizeof depth);
    return depth;
}

template <class R>
void SetFootDepth(R& record, int32_t depth)
{
    const auto value = static_cast<float>(depth);
    std::memcpy(static_cast<void*>(&record), &value, sizeof value);
}

// What a per-foot file says when its source or target will not open.
struct PerFootMessages {
    const char* firstText;
    const char* firstCaption;
    const char* sourceText;
    const char* appendCaption;            // null: the path of the file that failed
};

constexpr PerFootMessages kExtMessages = {"Can't open data file for read",
                                          "Exit and then restart program", "Source Open Failed",
                                          "File Error"};
constexpr PerFootMessages kXrfMessages = {"Can't open gamma file for read", "File Rrror",
                                          "XRF Source Open Failed", nullptr};
constexpr PerFootMessages kCurveMessages = {"Can't open gamma file for read", "File Rrror",
                                            "Source Open Failed", nullptr};

void ShowOpenFailure(const char* text, const char* caption, const std::string& path)
{
    ui::MessageBox(text, caption ? caption : path.c_str());
}

// The first interval of a file of one record per foot from the well's file start.
template <class R>
int WriteFromStart(const std::string& source, const std::string& target,
                   const TVDINTERVAL& bookmark, int32_t startDepth, int32_t firstStationDepth,
                   const PerFootMessages& messages, int32_t& lastDepth)
{
    const auto tvdStart = static_cast<int32_t>(bookmark.tvdStart);
    const auto tvdEnd = static_cast<int32_t>(bookmark.tvdEnd);
    if (tvdStart < startDepth || tvdEnd < startDepth)
        return 0;
    const int32_t mdSpan = bookmark.mdEnd - bookmark.mdStart;
    const auto tvdSpan = static_cast<int32_t>(static_cast<float>(tvdEnd) - bookmark.tvdStart);
    // The stride spreads the surplus of MD over TVD across the interval. MD 1000 to 1100 against
    // TVD 1000 to 1080 leaves 20 feet, cut to 19, and 100 / 19 gives a stride of 5. Without a
    // surplus the count is still raised to 1, because it divides next.
    int32_t drops = mdSpan - std::min(mdSpan, tvdSpan);
    if (drops > 1)
        --drops;
    drops = std::max(drops, 1);
    int32_t stride = mdSpan / drops;
    // An MD span of zero, or a TVD end above its start, can bring the stride below 1. The loop
    // takes n modulo the stride, so it must not be zero.
    if (stride < 1)
        stride = std::max(mdSpan, 1);

    // The source is opened before the target: Create empties the target, which must not happen
    // when there is nothing to read from.
    RecordStream in(source, RecordStream::Mode::Read);
    if (!in) {
        ui::MessageBox(messages.firstText, messages.firstCaption);
        return 0;
    }
    RecordStream out(target, RecordStream::Mode::Create);
    if (!out)
        return 0;
    R record{};
    in.Next(record);
    // Feet above the first survey station are passed over. A depth of 0 counts as the end of the
    // data, here and in the loop below.
    while (FootDepth(record) != 0 && firstStationDepth > StoredWholeOr(FootDepth(record), 0))
        in.Next(record);

    int32_t i = tvdStart;
    bool lastFootPending = true;
    for (int32_t n = 0; FootDepth(record) != 0; ++n) {
        SetFootDepth(record, i);
        out.Put(record);
        lastDepth = i;
        // n = 0 passes this test, so with a stride of 5 a source foot is dropped after output feet
        // 0, 5, 10 and so on.
        if (n % stride == 0)
            in.Next(record);
        // Reached only on the first pass, when tvdStart is already at or past tvdEnd: that single
        // foot is then the whole interval.
        if (i >= tvdEnd) {
            lastFootPending = false;
            break;
        }
        in.Next(record);
        ++i;
        // Leaves with a record read but not yet written. For TVD 1000 to 1080 that happens at i =
        // 1079, which the block below writes as the last foot.
        if (i > tvdEnd - 2)
            break;
    }
    if (lastFootPending && FootDepth(record) != 0) {
        SetFootDepth(record, i);
        out.Put(record);
        lastDepth = i;
    }
    // Close flushes the buffer and also reports a write that failed earlier, so its result stands
    // for the whole file.
    return out.Close() ? 1 : 0;
}

// A later interval of a file of one record per foot from the well's file start.
template <class R>
int AppendFromStart(const std::string& source, const std::string& target,
                    const TVDINTERVAL& bookmark, int32_t startDepth,
                    const PerFootMessages& messages, int32_t& lastDepth)
{
    const auto tvdStart = static_cast<int32_t>(bookmark.tvdStart);
    const auto tvdEnd = static_cast<int32_t>(bookmark.tvdEnd);
    const int32_t mdSpan = bookmark.mdEnd - bookmark.mdStart;
    // Unlike in the first interval, the surplus is not cut by one: MD 1100 to 1200 against TVD
    // 1080 to 1170 gives 10 drops and a stride of 10.
    const int32_t drops = std::max(bookmark.mdEnd + tvdStart - bookmark.mdStart - tvdEnd, 1);
    const int32_t stride = std::max(mdSpan / drops, 1);

    RecordStream in(source, RecordStream::Mode::Read);
    if (!in) {
        ShowOpenFailure(messages.sourceText, messages.appendCaption, source);
        return 0;
    }
    RecordStream out(target, RecordStream::Mode::Append);
    if (!out) {
        ShowOpenFailure("Destination Open Failed", messages.appendCaption, target);
        return 0;
    }
    R record{};
    // With one record per foot the index is the distance from the file start: mdStart 1100 in a
    // file that starts at 500 is record 600. If the seek fails, the record stays zeroed and the
    // loop writes nothing.
    if (in.Seek(bookmark.mdStart - startDepth, sizeof(R)))
        in.Next(record);
    // The interval goes on at the foot below the last one written: no foot is repeated or
    // left out at the seam.
    const int32_t first = lastDepth > 0 ? lastDepth : tvdStart;
    for (int32_t n = 0; FootDepth(record) != 0; ++n) {
        const int32_t depth = first + n + 1;
        SetFootDepth(record, depth);
        out.Put(record);
        lastDepth = depth;
        if (n > 0 && n % stride == 0)
            in.Next(record);
        in.Next(record);
        // The foot tvdEnd + 1 is written as well: after foot 1079, a TVD end of 1170 gives feet
        // 1080 to 1171. The next interval counts on from lastDepth, not from its own tvdStart.
        if (depth >= tvdEnd + 1)
            break;
    }
    return out.Close() ? 1 : 0;
}

} // namespace

int TvdLogBuild::WriteTvdExtRecords()
{
    // lastExtDepth_ goes in by reference and carries the seam to AppendTvdExtRecords, so this must
    // run first in a build.
    return WriteFromStart<extRecord>(w_.dvxPath, dvxPath_, bookmark_, w_.startDepth,
                                     w_.surveys.firstStationDepth, kExtMessages, lastExtDepth_);
}

int TvdLogBuild::AppendTvdExtRecords()
{
    return AppendFromStart<extRecord>(w_.dvxPath, dvxPath_, bookmark_, w_.startDepth,
                                      kExtMessages, lastExtDepth_);
}

int TvdLogBuild::WriteTvdXrf()
{
    return WriteFromStart<XRFRECORD>(w_.xrfPath, xrfPath_, bookmark_, w_.startDepth,
                                     w_.surveys.firstStationDepth, kXrfMessages, lastXrfDepth_);
}

int TvdLogBuild::AppendTvdXrf()
{
    return AppendFromStart<XRFRECORD>(w_.xrfPath, xrfPath_, bookmark_, w_.startDepth,
                                      kXrfMessages, lastXrfDepth_);
}

int TvdLogBuild::WriteTvdCurves()
{
    const auto tvdEnd = static_cast<int32_t>(bookmark_.tvdEnd);
    const int32_t mdEnd = bookmark_.mdEnd;
    // Both spans count from depth 0, because the index is the depth. MD 1100 against TVD 1080
    // gives 20 drops, cut to 19; 1100 / 19 is 57, made even as 56. By foot 1080 that has dropped
    // 19 source feet, so the foot comes from source index 1099.
    int32_t drops = mdEnd - std::min(mdEnd, tvdEnd);
    if (drops > 1)
        --drops;
    drops = std::max(drops, 1);
    int32_t d = mdEnd / drops;
    if (d < 1)
        d = mdEnd;
    const int32_t stride = std::max(d - d % 2, 2);

    RecordStream in(w_.curvePath, RecordStream::Mode::Read);
    if (!in) {
        ui::MessageBox(kCurveMessages.firstText, kCurveMessages.firstCaption);
        return 0;
    }
    RecordStream out(dvcPath_, RecordStream::Mode::Create);
    if (!out)
        return 0;
    // The foot of depth n stays at index n, as every reader of the curve file takes it.
    CURVERECORD record{};
    // The read result steers this loop, not the depth: foot 0 belongs to the file, so a depth of 0
    // cannot mark the end.
    bool more = in.Next(record);
    for (int32_t n = 0; more; ++n) {
        SetFootDepth(record, n);
        out.Put(record);
        lastCurveDepth_ = n;
        if (n > 0 && n % stride == 0)
            in.Next(record);
        if (n >= tvdEnd)
            break;
        more = in.Next(record);
        if (n + 1 > tvdEnd)
            break;
    }
    return out.Close() ? 1 : 0;
}

int TvdLogBuild::AppendTvdCurves()
{
    const auto tvdStart = static_cast<int32_t>(bookmark_.tvdStart);
    const auto tvdEnd = static_cast<int32_t>(bookmark_.tvdEnd);
    const int32_t mdSpan = bookmark_.mdEnd - bookmark_.mdStart;
    const int32_t drops = std::max(bookmark_.mdEnd + tvdStart - bookmark_.mdStart - tvdEnd, 1);
    const int32_t stride = std::max(mdSpan / drops, 1);

    RecordStream in(w_.curvePath, RecordStream::Mode::Read);
    if (!in) {
        ShowOpenFailure(kCurveMessages.sourceText, nullptr, w_.curvePath);
        return 0;
    }
    RecordStream out(dvcPath_, RecordStream::Mode::Append);
    if (!out) {
        ShowOpenFailure("Destination Open Failed", nullptr, dvcPath_);
        return 0;
    }
    CURVERECORD record{};
    // The index is the MD itself, with no startDepth taken off; reading begins two feet below the
    // interval's start.
    bool more = in.Seek(bookmark_.mdStart + 2, sizeof(CURVERECORD)) && in.Next(record);
    // After curve foot 1080, an interval that starts at TVD 1080 begins at foot 1081, so the foot
    // they share is not written twice.
    const int32_t first = std::max(lastCurveDepth_ + 1, tvdStart);
    for (int32_t n = 0; more; ++n) {
        const int32_t depth = first + n;
        if (depth >= tvdEnd)
            break;
        SetFootDepth(record, depth);
        out.Put(record);
        lastCurveDepth_ = depth;
        if (n > 0 && n % stride == 0)
            in.Next(record);
        more = in.Next(record);
        // The last foot written is tvdEnd - 1, so the interval after this one can start at tvdEnd
        // itself.
        if (depth + 1 >= tvdEnd)
            break;
    }
    return out.Close() ? 1 : 0;
}
