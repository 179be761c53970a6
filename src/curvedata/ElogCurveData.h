// curvedata: what the parts that export and import the e-log curves read of the loaded set.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "wellfile/records/CURVERECORD.h"

// How one e-log curve is drawn, and whether the curve file holds data for it.
struct CURVEPEN {
    int32_t hasData = 0;                  // 1 when a value above 0 lies in the scanned range
    int32_t firstDataDepth = 0;           // depth of that value; the last depth when none
    uint32_t colour = 0;                  // 0x00BBGGRR
    int32_t style = 0;                    // pen style number (gfx::PenStyle), 0 solid
    int32_t width = 0;                    // pixels
};

// The data of the loaded e-log curve set, apart from its drawing: the curve file's records,
// which curves carry data from which depth, and the curve section of the LAS file an import read
// last. It needs no window, so the LAS export and import read it from below the window. Curve
// numbers are the float index in the curve record (1 gamma .. 13 RES120; 14 to 17 are data
// flags only); descriptor 0 belongs to no curve.
class ElogCurveData {
public:
    static constexpr int kCurveCount = 18;
    // Zero records after the file's own, so that a reader always meets depth 0 after the last.
    static constexpr std::size_t kSpareRecords = 100;

    // True when curve records are loaded.
    bool HasData() const { return !records.empty(); }
    // Depths of the first and the last loaded curve record.
    int32_t FirstDepth() const { return firstDepth; }
    int32_t LastDepth() const { return lastDepth; }
    // The 96-byte curve record of the depth, followed by the later ones (and at least 100 zero
    // records after the file's last); null when the file holds no record of that depth.
    const void* RecordsFromDepth(int32_t depth) const
    {
        // The spare zero records after the file's own let a reader run on past its last record.
        if (depth < 0 || static_cast<std::size_t>(depth) + kSpareRecords >= records.size())
            return nullptr;
        return &records[static_cast<std::size_t>(depth)];
    }
    // Whether curve `curve` (1..17) has data: the has-data flag of its pen descriptor.
    bool CurvePenOn(int curve) const
    {
        if (curve < 0 || curve >= kCurveCount)
            return false;
        return descriptors[static_cast<std::size_t>(curve)].hasData != 0;
    }

    // The curve file, record index = depth in feet, with kSpareRecords after the file's own.
    std::vector<CURVERECORD> records;
    int32_t lastDepth = 0;                // depth of the last record the checks accepted
    int32_t firstDepth = 0;               // file start depth + 50, or record 0's when deeper
    // The screen's pens' colours, styles and widths, and which curves carry data.
    std::array<CURVEPEN, kCurveCount> descriptors{};
    // The curve section of the LAS file read last for an import (ReadLasCurveSection); its
    // import dialog lists the curves from it. The next read replaces it.
    std::string lasCurveSection;
};
