#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "las/export/StandardLas.h"
#include "wellfile/records/RECORD.h"
#include "wellfile/records/extRecord.h"

class LasHost;
class WellStore;

namespace las_export {

// The records one export writes its rows from.
struct LasExportRecords {
    // The interval's depth records from its first on, then the record after the interval when
    // the well has one (the TVD slope may lead to its station, and it holds the odd foot below
    // the last record), then zeroed records (at least one).
    std::span<const RECORD> records;
    int32_t printed = 0;                  // records of the interval: each makes one or two rows
    // One extended record per row, in row order; rows from extRead on have none.
    std::span<const extRecord> ext;
    int32_t extRead = 0;
    int32_t to = 0;                       // the interval's end: its row is the last
    bool ppm = false;
};

// Writes the data rows of the records (lines ending in "\n"), one call per printed record.
class LasRowWriter {
public:
    // The writer reads the store, the loaded e-log curves, the motor speed and the log's facts
    // through las, which holds the custom-track state for the export.
    LasRowWriter(LasHost& las, const LasExportRecords& input);
    // Appends the rows of printed record k; false once the interval's end row is written.
    bool AppendRecordRows(int32_t k, std::string& out);
    int32_t LastRowDepth() const { return lastRowDepth_; }

private:
    struct RecordFacts;
    void AppendRow(int32_t k, int row, const RecordFacts& facts, std::string& out);
    void AppendTvd(int32_t k, int row, const RECORD& record, LasRow& cells);
    void AppendRates(int32_t k, int row, const RecordFacts& facts, std::optional<float> footRate,
                     LasRow& cells);
    void AppendGamma(const RECORD& record, LasRow& cells);
    void AppendRecordCells(const RECORD& record, const RecordFacts& facts, LasRow& cells);
    void AppendExtendedCells(const extRecord& x, std::optional<float> footRate, int row,
                             LasRow& cells);
    // The TVD gained per foot from the station of record i to the next station, 0 when steeper
    // than one foot per foot; -1 when no station follows before the well's end.
    double TvdSlopeFrom(int32_t i) const;

    LasHost& las_;
    WellStore& w_;
    const uint16_t siteProfile_;
    const bool hotWireTotal_;
    const LasExportRecords& in_;
    int32_t rowIndex_ = 0;                // rows written: the next extended record's index
    int32_t lastRowDepth_ = 0;
    // Carried from row to row.
    double lastTvd_ = 0;
    double tvdSlope_ = 1.0;
    double wob_ = 0;
    double holeDiameter_ = 0;
    double temperature_ = 0;
    double cuttingsSize_ = 0;
    double mudWeightIn_ = 0;
    double wetnessRatio_ = 0;
    double characterRatio_ = 0;
    double oilIndicator_ = 0;
    LasCell ecd_;                         // worked out on a record's first row
    int64_t gammaPosition_ = 0;
};

} // namespace las_export
