// las/reading: the reader of LAS files that the LAS imports share.
#pragma once

#include <cstddef>
#include <cstdint>

// What the header reader takes from a LAS file's header sections, for the import that reads it.
// The import owns it, zeroed, and a field whose keyword the file lacks keeps its zero.
struct LASHEADER {
    // The header lines kept as text, each the whole line as read, in this order.
    enum TextLine : std::size_t {
        kCompany,                         // COMP
        kWell,                            // WELL
        kField,                           // FLD
        kLocation,                        // LOC
        kCounty,                          // CNTY
        kState,                           // STAT
        kServiceCompany,                  // SRV
        kDate,                            // DAT
        kApiNumber,                       // API
        kUniqueWellId,                    // UWI
        kTextLineCount,
    };
    static constexpr std::size_t kTextLineSize = 80;
    // Two characters of each line's room are never used: a longer line is cut to this.
    static constexpr std::size_t kStoredTextLength = 78;

    int32_t startDepth = 0;               // STRT, whole feet truncated toward zero
    int32_t stopDepth = 0;                // STOP, whole feet truncated toward zero
    float depthStep = 0;                  // STEP, feet; negative in a file listed deepest-first
    float kbElevation = 0;                // EKB
    float nullValue = 0;                  // NULL
    char textLines[kTextLineCount][kTextLineSize] = {};
    // Set by the import dialog while pairs are added; the mud-log import reads them.
    uint8_t ppmFlag = 0;                  // the C1 curve is in parts per million
    uint8_t ropFeetPerHourFlag = 0;       // the ROP curve is in feet per hour
    uint8_t percentFlag = 0;              // the C1 curve is in percent
};
