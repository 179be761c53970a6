/*
 * Prints pages of a demo well's log to PDF for the tests and reads them back as words and pixels.
 * Printed hands out a page from a map keyed by job, and PrintPage runs only for a job not seen
 * before. A page holds its PDF's path, its words and the track positions in device pixels; Part
 * renders pieces of that PDF on request and keeps them. InksOf then takes word boxes of a page and
 * sorts the inked rows in each into lines and glyphs. The maps and folders are static, so pages
 * outlive the test that printed them.
 */
#include "PrintedDemoPages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

#include "support/store/RecordEdits.h"
#include "wellfile/records/FixedText.h"

namespace {

// In points, 72 to the inch: 612 by 792 is 8.5 by 11 inches.
constexpr gfx::Size kLetterPoints{612, 792};
constexpr gfx::Size kA4Points{595, 842};

// The pages the suite printed, kept until it ends.
std::map<PrintedDemoPages::Job, PrintedDemoPages::Page>& PrintedPagesKept()
{
    // Map nodes don't move, so a page reference handed out earlier stays valid as later pages are
    // added.
    static std::map<PrintedDemoPages::Job, PrintedDemoPages::Page> pages;
    return pages;
}
const QTemporaryDir& KeptPdfFolder()
{
    // The folder must outlast each test, because Part opens a page's PDF again whenever a new
    // piece is asked for.
    static const QTemporaryDir folder;
    return folder;
}

// The demo well's files, made once for the suite by the first window that prints: every page
// opens a copy of them, which its job may edit.
const QTemporaryDir& KeptDemoWell(LogWindow& maker)
{
    static const QTemporaryDir folder;
    // Only the first caller's window makes the well. The result is kept, so a failure is reported
    // again by each later page that needs the files.
    static const bool made =
        maker.MakeSampleWell(folder.filePath("DEMO.dvw").toStdString(), 3000) == 1;
    EXPECT_TRUE(made) << "the demo well";
    return folder;
}

// Puts a copy of each file of the folder in the other, over the copy an earlier page edited.
void CopyFolderFiles(const QString& from, const QString& to)
{
    const QDir source(from);
    for (const QString& name : source.entryList(QDir::Files)) {
        const QString copy = QDir(to).filePath(name);
        // QFile::copy doesn't overwrite an existing file, so the old copy has to go first. On the
        // first run there is none, and the result of remove is ignored.
        QFile::remove(copy);
        EXPECT_TRUE(QFile::copy(source.filePath(name), copy)) << name.toStdString();
    }
}

} // namespace

QImage PrintedDemoPages::Page::Part(const QRect& part) const
{
    // QRect has no ordering of its own, so its four numbers serve as the map key.
    const auto key = std::tuple(part.x(), part.y(), part.width(), part.height());
    auto found = partsRead.find(key);
    // Kept as 8-bit grey, so that byte x of a scan line is pixel x; InkIn and the tests read it
    // that way.
    if (found == partsRead.end())
        found = partsRead
                    .emplace(key, PdfPageImage(pdf, 1, dotsPerInch, part)
                                      .convertToFormat(QImage::Format_Grayscale8))
                    .first;
    return found->second;
}

std::vector<PdfWordBox> PrintedDemoPages::Page::WordsIn(const std::vector<std::string>& texts,
                                                        double left, double right) const
{
    std::vector<PdfWordBox> found;
    // A word counts only if it lies wholly between left and right, and the matches keep the page's
    // word order.
    for (const PdfWordBox& word : words)
        if (word.xMin >= left && word.xMax <= right &&
            std::find(texts.begin(), texts.end(), word.text) != texts.end())
            found.push_back(word);
    return found;
}

std::vector<PdfWordBox> PrintedDemoPages::Page::WobScaleWords() const
{
    const std::vector<PdfWordBox> found =
        WordsIn({"0", "WOB", "klb", "100"}, rateTrackX - 1, depthTrackX + 1);
    // The first "WOB" fixes the row. A "0" or "100" elsewhere in the track is dropped below unless
    // its top is less than half a row from that word's.
    const auto wob = std::ranges::find(found, std::string("WOB"), &PdfWordBox::text);
    if (wob == found.end())
        return {};
    std::vector<PdfWordBox> row;
    for (const PdfWordBox& word : found)
        if (std::abs(word.yMin - wob->yMin) < rowHeight / 2.0)
            row.push_back(word);
    return row;
}

const PrintedDemoPages::Page& PrintedDemoPages::Printed(const Job& job)
{
    // Looked up before emplacing, since the argument of emplace would print the page even for a
    // known job.
    auto found = PrintedPagesKept().find(job);
    if (found == PrintedPagesKept().end())
        found = PrintedPagesKept().emplace(job, PrintPage(job)).first;
    return found->second;
}

PrintedDemoPages::Page PrintedDemoPages::PrintPage(const Job& job)
{
    const gfx::Size paper = job.paper == Paper::Letter ? kLetterPoints : kA4Points;
    Page page;
    page.dotsPerInch = job.dotsPerInch;
    // The job's values go into the name so that different jobs keep separate files. A new field
    // that changes the print belongs here too, or two kept pages would share one PDF.
    page.pdf = KeptPdfFolder()
                   .filePath(QString("page-%1-%2-%3-%4-%5-%6-%7-%8-%9-%10-%11-%12-%13.pdf")
                                 .arg(static_cast<int>(job.paper))
                                 .arg(job.dotsPerInch)
                                 .arg(job.scaleMode)
                                 .arg(job.start)
                                 .arg(job.end)
                                 .arg(job.slides ? 1 : 0)
                                 .arg(job.pdfDevice ? 1 : 0)
                                 .arg(job.wob ? 1 : 0)
                                 .arg(job.fullHeader ? 1 : 0)
                                 .arg(job.memoDepth)
                                 .arg(QString::fromStdString(job.memo).replace(' ', '_'))
                                 .arg(job.siteProfile)
                                 .arg(job.lastTopDepth))
                   .toStdString();
    Redirect({page.pdf, job.dotsPerInch, paper, job.pdfDevice ? "PDF" : "Office Laser"});
    window_ = OpenWindow();
    if (job.siteProfile != 0)
        window_->siteProfile = job.siteProfile;
    CopyFolderFiles(KeptDemoWell(*window_).path(), QString::fromStdString(WellPath("")));
    window_->OpenWell(WellPath("DEMO.dvw"));
    // Each edit below changes the well's saved data, so the well is opened again after it and
    // before printing.
    if (job.slides) {
        EditWellRecords(*window_, 1, 1400, [](RECORD& r) { r.slideFlag = 1; });
        window_->TakeOptions(window_->Options().WithSwitch(LogPainter::kSwitchSlide, 1));
        window_->OpenWell(WellPath("DEMO.dvw"));
    }
    if (job.memoDepth != 0) {
        // Record i stands at 2 (i + 1) ft.
        EditWellRecords(*window_, job.memoDepth / 2 - 1, 1, [&](RECORD& r) {
            // For 1250 ft the index is 1250 / 2 - 1 = 624, and record 624 stands at 2 * 625 =
            // 1250. An odd 1251 gives the same index and fails here.
            EXPECT_EQ(r.depth, job.memoDepth);
            SetFixedText(r.note, job.memo.c_str());
        });
        window_->OpenWell(WellPath("DEMO.dvw"));
    }
    if (job.lastTopDepth != 0) {
        // Still the deepest, the tops stay in depth order.
        window_->tops.back().depth = job.lastTopDepth;
        window_->SaveTops();
        window_->OpenWell(WellPath("DEMO.dvw"));
    }
    window_->printEndLimit = window_->currentDepth;
    window_->TakeOptions(window_->Options().WithSwitch(LogPainter::kSwitchWob, job.wob ? 1 : 0));
    const LogWindow& w = *window_;

    // An end of 0 prints down to the well's current depth.
    const int32_t end = job.end != 0 ? job.end : w.currentDepth;
    PRINTOPTIONS options = Options(job.start, end, job.scaleMode, job.fullHeader);
    const auto printout = PrintLogRange(options, job.start, end);
    // A PDF device writes the log into the well's data folder, which ends with the test.
    if (job.pdfDevice)
        EXPECT_TRUE(QFile::copy(QString::fromStdString(w.printPdfName),
                                QString::fromStdString(page.pdf)));
    page.rowsPerPage = printout->rowsPerPage;
    // The log is laid out at a resolution of its own: its places are told in the device's pixels.
    const auto onDevice = [&](int32_t laidOut) { return OnDevice(laidOut, job.dotsPerInch); };
    page.rowHeight = onDevice(w.printRowHeight);
    page.widthUnit = onDevice(w.printWidthUnit);
    page.rateTrackX = onDevice(w.printRateTrackX);
    page.depthTrackX = onDevice(w.printDepthTrackX);
    page.gasTrackX = onDevice(w.printGasTrackX);
    page.gasTrackRight = onDevice(w.printGasTrackRight);
    // The sum is converted as one number, so rounding of a single unit isn't multiplied by the
    // column count.
    page.rateTrackRight = onDevice(w.printRateTrackX + w.rateColumnCount * w.printRateUnitWidth);
    page.logWidth = onDevice(w.printLogWidth);
    page.cutTrackX = onDevice(w.printCutTrackX);
    page.words = PdfPageWords(page.pdf, 1, job.dotsPerInch);
    return page;
}

bool LabelInk::LineOnGlyphs() const
{
    // A line touching the glyphs counts as on them: with glyphs on rows 100 to 120, lines on rows
    // 99 to 121 do, and one on row 98 doesn't.
    for (const int row : lineRows)
        if (row >= glyphTop - 1 && row <= glyphBottom + 1)
            return true;
    return false;
}

double LabelInk::GlyphPoints(int dotsPerInch) const
{
    // Both end rows are included: rows 100 to 120 at 300 dpi are 21 * 72 / 300 = 5.04 points.
    return (glyphBottom - glyphTop + 1) * 72.0 / dotsPerInch;
}

namespace {

// The ink of the box of an image whose first row is the page's row imageTop.
LabelInk InkIn(const QImage& image, const QRect& box, int imageTop, int dotsPerInch)
{
    const QImage part = image.copy(box);
    const int top = imageTop + box.top();
    const auto ink = [&](int x, int y) { return part.constScanLine(y)[x] < 128; };
    // The reader's box and the printer's text cell may differ by a pixel of the 300-dpi page at
    // either end: a line stopped at the cell still reaches into the box there.
    const int margin = std::max(dotsPerInch / 150, 2);
    // The margin is 2 pixels at 300 dpi and 8 at 1200, but at most a quarter of the width, so a
    // narrow box keeps at least half its columns.
    const int from = std::min(margin, part.width() / 4);
    const int to = part.width() - from;
    // A column inked all the way down is a track edge, not a glyph.
    std::vector<bool> edge(static_cast<std::size_t>(part.width()), false);
    for (int x = from; x < to; ++x) {
        bool all = true;
        for (int y = 0; y < part.height() && all; ++y)
            all = ink(x, y);
        edge[static_cast<std::size_t>(x)] = all;
    }
    LabelInk found;
    for (int y = 0; y < part.height(); ++y) {
        bool full = true;
        bool glyph = false;
        for (int x = from; x < to; ++x) {
            full = full && ink(x, y);
            glyph = glyph || (ink(x, y) && !edge[static_cast<std::size_t>(x)]);
        }
        // A row is a line or a glyph row, not both. Edge columns count towards a full row but
        // can't make a glyph row by themselves.
        if (full) {
            found.lineRows.push_back(top + y);
        } else if (glyph) {
            // A negative glyphTop means no glyph row yet. The bottom moves with each later one, so
            // blank or line rows between glyph rows fall inside the span.
            if (found.glyphTop < 0)
                found.glyphTop = top + y;
            found.glyphBottom = top + y;
        }
    }
    return found;
}

} // namespace

// Reads one image covering all the words, then measures each word's box within it. The result has
// one entry per word in the same order, so callers may pair them by index.
std::vector<LabelInk> InksOf(const PrintedDemoPages::Page& page,
                             const std::vector<PdfWordBox>& words)
{
    if (words.empty())
        return {};
    QRect all;
    const auto boxOf = [](const PdfWordBox& word) {
        // Boxes are rounded outwards: xMin 10.4 and xMax 20.2 give left 10 and width 11, which is
        // pixels 10 to 20.
        const int left = static_cast<int>(std::floor(word.xMin));
        const int top = static_cast<int>(std::floor(word.yMin));
        return QRect(left, top, static_cast<int>(std::ceil(word.xMax)) - left,
                     static_cast<int>(std::ceil(word.yMax)) - top);
    };
    for (const PdfWordBox& word : words)
        all = all.united(boxOf(word));
    const QImage image = page.Part(all);
    std::vector<LabelInk> inks;
    // Boxes are shifted to the image's corner for reading, and all.top() is passed to turn rows
    // back into page rows. An image that couldn't be read gives each word an empty LabelInk.
    for (const PdfWordBox& word : words)
        inks.push_back(image.isNull() ? LabelInk{}
                                      : InkIn(image, boxOf(word).translated(-all.topLeft()),
                                              all.top(), page.dotsPerInch));
    return inks;
}
