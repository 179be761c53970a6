#pragma once

#include <cstdint>

class LogWindow;
namespace paint {
struct PageRequest;
}
struct PRINTOPTIONS;
struct RECORD;
struct extRecord;
namespace gfx {
class Canvas;
}

// What the five-inch and the coarse printed pages share: where the rows begin under the header,
// how far the page's records reach, and the notes drawn over the rows.
namespace printed_page {

enum class Scale { FiveInch, Coarse };

// Where the rows of a page begin and how many fit, once the header, the track titles and the
// overlap of continuous paper have taken their share.
struct PageTop {
    int32_t y = 0;
    int32_t rows = 0;
    const RECORD* first = nullptr;        // continuous paper steps back over the last page's foot
    bool headerOnly = false;              // the page carries its header alone, consuming nothing
};
PageTop PlacePageTop(LogWindow& w, gfx::Canvas& dc, PRINTOPTIONS& options, const RECORD* first,
                     int32_t rows, Scale scale);

// The records of the row that starts at first: 5 at scale mode 3; at mode 4, 2 after a depth
// that is a multiple of 10 and else 3, so that rows keep to 5-ft steps; 1 otherwise.
int32_t RecordsInRow(const RECORD* first, int scaleMode);

// How many rows of the page the records fill before the run's end, and whether the run ends on
// this page (a counted record lies within 50 ft of the end).
struct DepthWindow {
    int32_t rows = 0;
    bool lastPage = false;
};
DepthWindow CountPageRows(const LogWindow& w, const RECORD* first, int32_t rows, int32_t endDepth,
                          Scale scale);

// The e-log curves over the page's rows, from the top depth.
void DrawElogTracks(LogWindow& w, gfx::Canvas& dc, const DepthWindow& window, int32_t topDepth,
                    int32_t topY);

// The CO2 curve over the rows from topY, with its switch on.
void DrawCo2(LogWindow& w, gfx::Canvas& dc, const RECORD* first, int32_t rows, int32_t topY);
// The HD/CA track and profile 88's mud weight track over the rows from topY.
void DrawHdCaAndMudWeight(LogWindow& w, gfx::Canvas& dc, const RECORD* first, int32_t rows,
                          int32_t mudWeightRows, int32_t topY);
// The extended record of a depth, null when it is not loaded.
const extRecord* ExtRecordAt(const LogWindow& w, int32_t depth);
// The custom tracks (first: the first row's record) and the weight on bit over feet points from
// the extended record of the page's top foot on; nothing without it.
void DrawCustomTracks(LogWindow& w, gfx::Canvas& dc, const RECORD* first, const extRecord* top,
                      int32_t topY, int32_t feet, int32_t bottomDepth);
void DrawWob(LogWindow& w, gfx::Canvas& dc, const extRecord* top, int32_t topY, int32_t feet);

// The short reports and memos of the page, after what the page before left cut at its foot;
// bottomY is the y below the last row. The five-inch page continues a cut memo only with the
// memo descriptions shown.
void DrawPageNotes(LogWindow& w, gfx::Canvas& dc, int32_t topDepth, int32_t topY,
                   int32_t bottomY, Scale scale);

// Continuous paper: the next page of the cycle of five. True when the cycle started again, so
// the page gives back the records the cycle stepped back over.
bool AdvanceContinuousCycle(LogWindow& w);

} // namespace printed_page

namespace printed_page {

// A printed page as its set-up laid it out for the row loops.
struct PageLayout {
    const RECORD* first = nullptr;
    int32_t topY = 0;
    int32_t rows = 0;
    int32_t lithologyLeft = 0;            // the lithology column's edges, wider on a PDF printer
    int32_t lithologyRight = 0;
    int32_t pageBottom = 0;               // continuous paper carries descriptions from here on
    const char* eventText = "_c";
    int32_t slideBarX = 0;
    int32_t slideLabelX = 0;
    int32_t logEdgeX = 0;                 // the rows' right border, on the sheet
};

// Where the row loop stopped: its final counter (the page's rows when full, one less than the
// rows drawn when the records ran out), the y below the last row and that row's record.
struct RowsDrawn {
    int32_t n = 0;
    int32_t rows = 0;                     // rows drawn: one more than n when the well ended them
    int32_t y = 0;
    const RECORD* last = nullptr;
};
// The page's track edges, page foot and slide mark places; a log wider than the paper is cut
// to the paper's edge for the rest of the run.
PageLayout LayOutPage(LogWindow& w, const PRINTOPTIONS& options);
// The rows count themselves on the printout's request.
RowsDrawn DrawFiveInchRows(LogWindow& w, gfx::Canvas& dc, paint::PageRequest& request,
                           PRINTOPTIONS& options, const PageLayout& page);

} // namespace printed_page
