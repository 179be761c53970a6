// The TVD well's depth records: the first interval writes the file anew, later ones append.
// Where an interval is shorter in TVD than in MD, source records are dropped at an even stride.
#include <algorithm>

#include "app/LogWindow.h"
#include "curves/custom/CUSTOMDATA.h"
#include "horizontal/tvd/RecordStream.h"
#include "horizontal/tvd/TvdLogBuild.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/RECORD.h"

namespace {

constexpr float kInclinationEndsRecords = 90.0F;
constexpr float kInclinationEndsMemos = 70.0F;

// Depth rows lie 2 ft apart on even depths: 1081 becomes 1080.
int32_t EvenTowardZero(int32_t depth)
{
    return depth - depth % 2;
}

// A TVD record is a log row, not the source's description block or slide.
void ClearRowTexts(RECORD& record)
{
    SetFixedText(record.description, "");
    SetFixedText(record.description2, "");
    record.slideFlag = 0;
}

// The survey values belong to the first record of an appended interval only.
void ClearSurveyValues(RECORD& record)
{
    record.surveyTvd = 0;
    record.surveyInclination = 0;
    record.surveyAzimuth = 0;
    record.verticalSection = 0;
    record.dogLegSeverity = 0;
}

} // namespace

// Writes the rows first, then the companion files and memos, which still read the interval from
// bookmark_, and moves the bookmark last. A companion that fails does not change the result.
int TvdLogBuild::WriteTvdWell(int32_t tvdEnd)
{
    const int32_t start = w_.startDepth;
    if (static_cast<int32_t>(bookmark_.tvdStart) < start ||
        static_cast<int32_t>(bookmark_.tvdEnd) < start) {
        ui::MessageBox(dvwPath_, "nodata");
        return 0;
    }
    // Counts are in 2-ft rows. MD 1000 to 1100 is 50 rows and TVD 1000 to 1080 is 40, so 10 are
    // surplus and droppedFeet_ grows by 20. The surplus is then cut to 9, and k = 50 / 9 = 5.
    const int32_t b = (bookmark_.mdEnd - bookmark_.mdStart) / 2;
    const int32_t d =
        std::min(static_cast<int32_t>((static_cast<float>(tvdEnd) - bookmark_.tvdStart) * 0.5F), b);
    int32_t s = b - d;
    droppedFeet_ += 2 * s;
    if (s > 1)
        --s;
    s = std::max(s, 1);
    int32_t k = b / s;
    if (k < 1)
        k = std::max(b, 1);

    RecordStream source(w_.dvwPath, RecordStream::Mode::Read);
    if (!source) {
        ui::MessageBox("Can't open data file for read", "Exit and then restart program");
        return 0;
    }
    RECORD first{};
    source.Next(first);
    RecordStream target(dvwPath_, RecordStream::Mode::Create);
    if (!target)
        return 0;

    // The first station becomes the TVD well's record 0, carrying the file's own facts.
    RECORD record = first;
    // Passes over records until one carries a survey TVD at or below mdStart, which
    // BuildTvdInterval has set to the first station's depth.
    while (record.depth != 0 && (record.surveyTvd == 0 || record.depth < bookmark_.mdStart))
        source.Next(record);
    // By now Create has emptied the target; the destructors close both streams.
    if (record.depth == 0)
        return 0;
    CopyFixedText(record.description, first.description);
    record.drillRateTwoFoot = first.drillRateTwoFoot;
    record.porosityCode = first.porosityCode;
    record.fluorPercent = first.fluorPercent;
    record.cutCode = first.cutCode;
    record.gasMonitorOption = first.gasMonitorOption;

    int32_t p = EvenTowardZero(static_cast<int32_t>(bookmark_.tvdStart));
    int32_t n = 0;
    float maxInclination = 0;
    bool lastRowPending = true;
    while (record.depth != 0) {
        record.depth = p;
        record.slideFlag = 0;
        maxInclination = std::max(maxInclination, static_cast<float>(record.surveyInclination));
        // Row 0 keeps the description copied from the source's first record; later rows lose
        // theirs.
        if (n > 0)
            ClearRowTexts(record);
        // The row at the file start names the source well, whose pictures the TVD well shows.
        if (p == start)
            SetFixedText(record.description2, w_.wellBaseName);
        target.Put(record);
        lastRecordDepth_ = p;
        if (n > 0 && n % k == 0)
            source.Next(record);
        // Can be met only on the first row, since later rows get here with p at tvdEnd - 2 or
        // less.
        if (p >= tvdEnd) {
            lastRowPending = false;
            break;
        }
        source.Next(record);
        p += 2;
        ++n;
        // With TVD 1000 to 1080 the loop ends at p = 1080 and the block below writes that row. A
        // stop for inclination also leaves one more row to be written there.
        if (p > tvdEnd - 2 || maxInclination >= kInclinationEndsRecords)
            break;
    }
    if (lastRowPending && record.depth != 0) {
        record.depth = p;
        ClearRowTexts(record);
        target.Put(record);
        lastRecordDepth_ = p;
    }
    source.Close();
    if (!target.Close())
        return 0;

    (void)WriteTvdExtRecords();
    // The result is kept because AppendTvdRecords adds curves only if this first file was written.
    if (w_.curves)
        curvesCopied_ = WriteTvdCurves() == 1;
    if (w_.screenCustomData && w_.screenCustomData->xrfCount > 0)
        xrfCopied_ = WriteTvdXrf() == 1;
    if (maxInclination < kInclinationEndsMemos)
        CopyMemosToTvd(s);

    // Must follow the companion and memo calls, which take their spans from the old start values.
    bookmark_.mdStart = bookmark_.mdEnd;
    bookmark_.tvdStart = static_cast<float>(p);
    (void)WriteAndCheckBookmark();
    w_.RebuildMenu(-1);
    return 1;
}

int TvdLogBuild::AppendTvdRecords()
{
    RecordStream source(w_.dvwPath, RecordStream::Mode::Read);
    if (!source) {
        ui::MessageBox("Source Open Failed", "File Error");
        return 0;
    }
    RECORD record{};
    // One record per 2 ft: mdStart 1100 in a well that starts at 500 is record 300. If the seek
    // fails, the record stays zeroed and no row is written.
    if (source.Seek((bookmark_.mdStart - w_.startDepth) / 2, sizeof(RECORD)))
        source.Next(record);
    RecordStream target(dvwPath_, RecordStream::Mode::Append);
    if (!target) {
        ui::MessageBox("Destination Open Failed", "File Error");
        return 0;
    }

    const auto tvdStart = static_cast<int32_t>(bookmark_.tvdStart);
    const auto tvdEnd = static_cast<int32_t>(bookmark_.tvdEnd);
    const int32_t b = (bookmark_.mdEnd - bookmark_.mdStart) / 2;
    const int32_t c = (tvdEnd - tvdStart) / 2;
    // MD 1100 to 1200 against TVD 1080 to 1170 gives 50 and 45 rows, so s = 5 and k = 10. An MD
    // span under 2 ft makes k zero, hence the k > 0 test before the modulo.
    int32_t s = b - c;
    droppedFeet_ += 2 * s;
    s = std::max(s, 1);
    const int32_t k = b / s;

    const int32_t end = EvenTowardZero(tvdEnd);
    // The interval goes on 2 ft below the last row written, never over it.
    int32_t i = std::max(lastRecordDepth_ + 2, EvenTowardZero(tvdStart));
    int32_t n = 0;
    float maxInclination = 0;
    // The end row is left out: after row 1080, a TVD end of 1170 gives rows 1082 to 1168, and the
    // next interval can begin at 1170.
    while (record.depth != 0 && i < end) {
        ClearRowTexts(record);
        maxInclination = std::max(maxInclination, static_cast<float>(record.surveyInclination));
        record.depth = i;
        target.Put(record);
        lastRecordDepth_ = i;
        // n = 0 counts here, unlike in WriteTvdWell: with k = 10 the 44 rows of that example drop
        // a record after rows 0, 10, 20, 30 and 40.
        if (k > 0 && n % k == 0)
            source.Next(record);
        source.Next(record);
        // Cleared after the read, so the interval's first record keeps its survey. maxInclination
        // therefore comes from that record alone, and the stop below can act only after the first
        // row.
        ClearSurveyValues(record);
        i += 2;
        ++n;
        if (maxInclination >= kInclinationEndsRecords)
            break;
    }
    source.Close();
    if (!target.Close())
        return 0;

    (void)AppendTvdExtRecords();
    if (w_.curves && curvesCopied_ && maxInclination < kInclinationEndsRecords)
        (void)AppendTvdCurves();
    if (w_.screenCustomData && w_.screenCustomData->xrfCount > 0)
        (void)AppendTvdXrf();
    if (maxInclination < kInclinationEndsMemos)
        CopyMemosToTvd(s);

    bookmark_.mdStart = bookmark_.mdEnd;
    bookmark_.tvdStart = static_cast<float>(i);
    (void)WriteAndCheckBookmark();
    return 1;
}
