// las/elog: the e-log and gamma import into the curve file (".dvc").
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "wellfile/records/CURVERECORD.h"

struct LASHEADER;

// A new curve file and an update accept a few channels over different ranges.
enum class CurveFileWrite { NewFile, Update };

// No curve file is built deeper than this; a header beyond it is damaged.
inline constexpr int32_t kDeepestCurveFileFeet = 60000;

// Refuses, with a message, a header whose interval no curve file can be built from: a start
// below 0, a stop not above 0, either beyond the deepest curve file, or no step (unless the
// importer reads irregular rows, as the mud-log import does). True when refused.
bool RefuseLasInterval(const LASHEADER& header, bool irregularRowsRead = false);

// Fills the channels of the record that the column map pairs with fields of a data line, each
// within its accepted range (else 0), and answers how many got 0 so: a NULL, a missing cell or a
// value out of range. The crossplot porosity is computed afterwards.
int32_t FillCurveChannels(CURVERECORD& record, std::span<const std::string_view> fields,
                          std::span<const int32_t> columnMap, CurveFileWrite kind);
// Porosities given in percent (more than 10 values above 1.0) become fractions; each of the
// two only when the column map pairs it.
void ScalePercentPorosities(std::span<CURVERECORD> records, std::span<const int32_t> columnMap);
// The crossplot porosity: midway between the density and the neutron porosity.
void SetCrossplotPorosities(std::span<CURVERECORD> records);

// Whole feet of a depth the import stored itself, or of an old file's value.
int32_t WholeFeet(float depth);
// Each record takes the first line that reaches a new whole foot: a line is passed over while
// its depth is none (0), or lies above `deepest` without passing the previous record's foot.
bool PassesOverLine(float depth, float previousDepth, int32_t deepest);

// The data lines of a LAS text walked shallowest-first, whichever way the file lists them.
class DataLineCursor {
public:
    DataLineCursor(std::vector<std::string_view> lines, int depthColumn, int32_t deepest);

    bool AtLine() const { return at_ < lines_.size(); }
    bool HasNextLine() const { return at_ + 1 < lines_.size(); }
    std::string_view Line() const { return lines_[at_]; }
    // The current line's fields, split once into the cursor's own buffer.
    std::span<const std::string_view> Fields();
    // The current line's depth in the depth column; 0 when it holds none from 0 to the deepest.
    float Depth() const;
    // The depth in the given column, within 0 to the deepest.
    float ColumnDepth(int column) const;
    void Advance(std::size_t count = 1) { at_ += count; }

private:
    std::vector<std::string_view> lines_;
    int depthColumn_;
    int32_t deepest_;
    std::size_t at_ = 0;
    std::vector<std::string_view> fields_;
};

// The data lines shallowest-first. For a file listed deepest-first they are its reversed lines,
// kept in `reversed`, and none when it has no data line; otherwise the lines of its data
// section, and none when it has no "~A" line.
std::optional<std::vector<std::string_view>> ShallowestFirstLines(std::string_view text,
                                                                  bool deepestFirst,
                                                                  std::string& reversed);

// How the records take the data lines: each the first line that reaches a new whole foot, to
// the deepest depth (a new file) or to above the limit (an update, which stores whole feet).
// A line stepping exactly 2 ft fills a second record, a copy of the first.
struct DataRecordWalk {
    CurveFileWrite kind;
    int32_t deepest;
    float step;
};

// Curve records filled from index 0, with room for the file and the spare records readers meet
// after it.
using CurveRecords = std::vector<CURVERECORD>;

// What a walk filled: the index after the last record, and the values that were stored as 0 for
// holding nothing in their channel's range.
struct FilledRecords {
    std::size_t end = 0;
    int32_t valuesOutOfRange = 0;
};

// Fills records from `first` on with the lines from the cursor's current one, within capacity.
// A new file's first record keeps the depth it was given and takes the current line.
FilledRecords FillDataRecords(CurveRecords& records, std::size_t first, std::size_t capacity,
                              DataLineCursor& cursor, std::span<const int32_t> columnMap,
                              const DataRecordWalk& walk);
