#pragma once

#include <QImage>
#include <QRect>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "PrintFixture.h"

// The demo well printed on a PDF printer of a given resolution and paper, the first page of a
// run, kept for every test of the suite: each page is printed once, its parts read back as
// pixels when a test asks for them.
class PrintedDemoPages : public PrintFixture {
public:
    // A printed page: the layout the run printed with, its words and its PDF.
    struct Page {
        int dotsPerInch = 0;
        int32_t rowsPerPage = 0;
        int32_t rowHeight = 0;
        int32_t widthUnit = 0;
        int32_t rateTrackX = 0;
        int32_t depthTrackX = 0;
        int32_t gasTrackX = 0;
        int32_t gasTrackRight = 0;
        int32_t rateTrackRight = 0;       // the right edge of the rate track's columns
        int32_t cutTrackX = 0;
        int32_t logWidth = 0;
        std::vector<PdfWordBox> words;
        std::string pdf;
        // The parts read back so far, by left, top, width and height.
        mutable std::map<std::tuple<int, int, int, int>, QImage> partsRead;

        // The part of the page, in grey, read back at the printer's resolution; its pixel
        // (0, 0) is the page's (part.x(), part.y()). A part is read back once, then kept.
        QImage Part(const QRect& part) const;
        // The words whose text is one of these, wholly inside the span of x.
        std::vector<PdfWordBox> WordsIn(const std::vector<std::string>& texts, double left,
                                        double right) const;
        // The WOB scale's words over the rate track: "0", "WOB", "klb" and the full scale, on
        // the row of the first "WOB".
        std::vector<PdfWordBox> WobScaleWords() const;
    };

    enum class Paper { Letter, A4 };
    struct Job {
        Paper paper;
        int dotsPerInch;
        int scaleMode;
        int32_t start;
        int32_t end = 0;                  // 0: the well's depth
        bool slides = false;              // every record slid: a slide bar down every row
        bool pdfDevice = false;           // a PDF device by name, which draws thin lines thicker
        bool wob = true;                  // the WOB scale and curve switched on
        bool fullHeader = false;          // the page opens with the well's full header
        int32_t memoDepth = 0;            // the record whose memo becomes `memo`; none at 0
        std::string memo = {};
        uint16_t siteProfile = 0;         // the installation's own at 0
        int32_t lastTopDepth = 0;         // the well's last top, "Basal Sand", moved here; kept at 0
        bool operator<(const Job& o) const
        {
            return std::tie(paper, dotsPerInch, scaleMode, start, end, slides, pdfDevice, wob,
                            fullHeader, memoDepth, memo, siteProfile, lastTopDepth) <
                   std::tie(o.paper, o.dotsPerInch, o.scaleMode, o.start, o.end, o.slides,
                            o.pdfDevice, o.wob, o.fullHeader, o.memoDepth, o.memo, o.siteProfile,
                            o.lastTopDepth);
        }
    };

    // The first page of the job, printed the first time a test asks for it.
    const Page& Printed(const Job& job);

private:
    Page PrintPage(const Job& job);
};

// Where a word's glyphs stand against the lines drawn through its box: the rows a line fills
// from edge to edge, and the glyphs' own ink around them.
struct LabelInk {
    int glyphTop = -1;
    int glyphBottom = -1;
    std::vector<int> lineRows;

    bool Found() const { return glyphTop >= 0; }
    // A line through the glyphs, or touching them from above or below.
    bool LineOnGlyphs() const;
    // The glyphs' height in points.
    double GlyphPoints(int dotsPerInch) const;
};
// The ink of each word, read back in one part of the page.
std::vector<LabelInk> InksOf(const PrintedDemoPages::Page& page,
                             const std::vector<PdfWordBox>& words);
