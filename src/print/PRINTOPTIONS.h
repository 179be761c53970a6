#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

// The options of one log print run: zeroed by the print command, filled by the print setup
// dialog, read by the printout and the page and header routines. It lives in memory only; its
// bytes beyond the fields below stay zero.
struct PRINTOPTIONS {
    int32_t startDepth = 0;               // first depth to print, feet
    int32_t endDepth = 0;                 // last depth to print, feet
    int32_t scale = 0;                    // 1 to 4, as the log's scale modes
    int32_t rateLineStyle = 0;            // 1 point to point, 0 blocked
    int32_t gasLineStyle = 0;             // 1 point to point, 0 blocked
    int32_t fullHeader = 0;               // the first page carries the full header
    int32_t shortHeader = 0;              // the first page carries the short heading strip
    int32_t colour = 0;                   // the "Color" box
    // The deepest printed depth whose lithology is set and not "100bl": the next print's start.
    int32_t startDepthToRemember = 0;
    int32_t feetPerHour = 0;              // "FT/HR"
    int32_t halfScale = 0;                // "2.5 in. / 100 ft"
    float pageLength = 0;                 // inches
    float pageWidth = 0;                  // inches
    uint8_t lithologyPictures = 0;        // "Print Lithology Pictures"
    // The print units the printout laid the run out with, device pixels.
    int32_t printRowUnit = 0;
    int32_t printWidthUnit = 0;
    // Choices of the print setup that last for its run only: Print hands them to the window,
    // the printout's end takes them back, and Cancel leaves the window as it was.
    uint8_t dataAsText = 0;               // "Data As Text"
    uint8_t dstPages = 0;                 // " Print DST's at end of log"
    uint8_t oneFootRates = 0;             // "Ten Foot (1 in. /100 ft 1 Ft Rates)"
    uint8_t reserved64[186] = {};
};

#pragma pack(pop)

static_assert(sizeof(PRINTOPTIONS) == 250);
static_assert(offsetof(PRINTOPTIONS, startDepthToRemember) == 32);
static_assert(offsetof(PRINTOPTIONS, halfScale) == 40);
static_assert(offsetof(PRINTOPTIONS, pageLength) == 44);
static_assert(offsetof(PRINTOPTIONS, lithologyPictures) == 52);
static_assert(offsetof(PRINTOPTIONS, printRowUnit) == 53);
static_assert(offsetof(PRINTOPTIONS, dataAsText) == 61);
