// The sections of the section plot: each a stretch of MD with its own TVD window and vertical
// scale, their TVD grid and labels, the vertical-section labels and the tops chosen for the view.
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "app/LogWindow.h"
#include "horizontal/HorzDlg.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/StoredNumber.h"

namespace {

constexpr const char* kMissingVsMessage =
    " Some Or All Vertical Section Data Missing\n Regional Dip Set To Zero And,\n Vertical "
    "Scaling Is Disabled\n Enter Vertical Section Data to Restore Full Funtionality";
// A section whose window has no height gets this much, so that its scale stays finite.
constexpr float kLeastSectionWindow = 10;
constexpr int32_t kVsLabelSpacing = 60;

const gfx::Color kSectionGridGrey = gfx::Rgb(192, 192, 192);
const gfx::Color kSectionGridBlue = gfx::Rgb(0, 0, 255);

// A TVD number stands just above its grid line's foot and is taller than the gap: it is written
// on white, so the line passes behind it on the screen and on the printout that copies the image.
// Whoever sets it writes transparently again when the numbers are done.
void UseTvdLabelPen(gfx::Canvas& dc, const gfx::Font& font)
{
    dc.SetFont(font);
    dc.SetTextAlign({gfx::HAlign::Left, gfx::VAlign::Bottom});
    dc.SetBkMode(gfx::BkMode::Opaque);
    dc.SetBkColor(gfx::kWhite);
}

// The TVD label step of a section window.
int32_t TvdLabelStep(float window)
{
    if (window > 500)
        return 100;
    if (window > 100)
        return 50;
    return window > 50 ? 20 : 10;
}

bool ValidViewSection(const HORZSECTION& s)
{
    return s.startMd > 0 && s.startMd < s.endMd;
}

void DrawHorizontalLine(gfx::Canvas& dc, int32_t x0, int32_t x1, int32_t y)
{
    dc.MoveTo(x0, y);
    dc.LineTo(x1, y);
}

} // namespace

float HorzDlg::SectionScaleFor(HORZSECTION& section) const
{
    if (section.endTvd == section.startTvd)
        section.endTvd = section.startTvd + kLeastSectionWindow;
    const float perFoot = static_cast<float>(layout.sectionPlotBottom - layout.sectionPlotTop) /
                          (section.endTvd - section.startTvd);
    // Kept to one decimal, as the section setup shows it.
    return std::strtof(FormatText("%.1f ", static_cast<double>(perFoot)).c_str(), nullptr);
}

int32_t HorzDlg::SetupSections()
{
    auto state = std::make_unique<HORZSTATE>();
    (void)ReadState(*state);
    viewSections = {};
    int32_t count = 0;
    bool fileHoldsSections = false;
    for (const HORZSECTION& stored : state->sections) {
        fileHoldsSections = fileHoldsSections || stored.startMd > 0;
        if (ValidViewSection(stored))
            viewSections[static_cast<std::size_t>(count++)] = stored;
    }
    count = std::max(count, 1);

    // The view draws without the dip while a station lacks its vertical section; the stored
    // dip stays for the day the stations are complete.
    if (missingVerticalSection) {
        count = 1;
        if (settings.regionalDip != 0 && !missingVerticalSectionTold) {
            missingVerticalSectionTold = true;
            ui::MessageBox(kMissingVsMessage, " HORIZONTAL DATA ERROR");
            SetFocus();
        }
    }

    const int32_t rightX = leftMargin + (lastMd - firstMd) * scale;
    if (count > 1 && multipleSections) {
        for (int32_t j = 0; j < count; ++j) {
            HORZSECTION& section = viewSections[static_cast<std::size_t>(j)];
            const float nextStart =
                j + 1 < count ? viewSections[static_cast<std::size_t>(j) + 1].startMd : 0;
            section.endMd = nextStart > 0 ? nextStart : static_cast<float>(lastMd);
            section.endMd = std::min(section.endMd, static_cast<float>(lastMd));
            section.verticalScale = SectionScaleFor(section);
            section.endX = rightX;
            if (j > 0)
                viewSections[static_cast<std::size_t>(j) - 1].endX = MdX(section.startMd);
            TakeViewSections(count);
        }
        return count;
    }

    HORZSECTION& only = viewSections[0];
    only = HORZSECTION{};
    only.startTvd = static_cast<float>(tvdTop);
    only.endTvd = static_cast<float>(tvdBottom);
    only.startMd = static_cast<float>(firstMd);
    only.endMd = static_cast<float>(lastMd);
    only.dip = missingVerticalSection ? 0 : settings.regionalDip;
    only.verticalScale = SectionScaleFor(only);
    only.endX = rightX;
    // The section table the user set up stays in the file while the view shows one section
    // (stations without vertical section, or sections switched off): it comes back with them.
    if (!fileHoldsSections)
        TakeViewSections(1);
    return 1;
}

void HorzDlg::TakeViewSections(int32_t count)
{
    std::copy(viewSections.begin(), viewSections.end(), std::begin(settings.sections));
    settings.sectionCount = count;
    (void)StoreSections();
}

int32_t HorzDlg::SectionY(int32_t section, float tvd) const
{
    const HORZSECTION& s = viewSections[section];
    return layout.sectionPlotTop + Whole((tvd - s.startTvd) * s.verticalScale);
}

int32_t HorzDlg::MdX(float md) const
{
    return leftMargin + Whole((md - static_cast<float>(firstMd)) * static_cast<float>(scale));
}

void HorzDlg::DrawSectionGrid()
{
    gfx::Canvas& dc = ImageDc();
    const gfx::Pen grey{gfx::PenStyle::Solid, 1, kSectionGridGrey};
    const gfx::Pen blue{gfx::PenStyle::Solid, 1, kSectionGridBlue};
    UseTvdLabelPen(dc, boldFont);
    int32_t leftX = leftMargin;
    for (int32_t i = 0; i < viewSectionCount; ++i) {
        const HORZSECTION& s = viewSections[i];
        const float window = s.endTvd - s.startTvd;
        const int32_t step = TvdLabelStep(window);
        const float fromMd = i == 0 ? static_cast<float>(firstMd) : viewSections[i - 1].endMd;
        const int32_t lineRight =
            leftX + Whole((s.endMd - fromMd) * static_cast<float>(scale)) - 10;
        const int32_t lines = Whole(window * 0.1f) + 10;
        const bool onTens = s.startTvd == static_cast<float>(Whole(s.startTvd)) &&
                            Whole(s.startTvd) % 10 == 0;
        for (int32_t k = 0; onTens && k < lines; ++k) {
            const int32_t tvd = Whole(s.startTvd) + 10 * k;
            const int32_t y = SectionY(i, static_cast<float>(tvd));
            if (tvd > lastMd || y > layout.sectionPlotBottom)
                break;
            dc.SetPen(tvd % 50 == 0 ? blue : grey);
            DrawHorizontalLine(dc, leftX, lineRight, y);
            if (tvd % step == 0 && y < client.bottom + 10 && RangeReaches(leftX, leftX))
                dc.TextOut(leftX + 2, y + 8, FormatText("%d ", tvd));
        }
        leftX = MdX(s.endMd);
    }
    dc.SetBkMode(gfx::BkMode::Transparent);
    dc.SetPen({gfx::PenStyle::Solid, 3, kSectionGridBlue});
    DrawHorizontalLine(dc, leftMargin, layout.rightEnd, layout.sectionPlotTop + 1);
    DrawHorizontalLine(dc, leftMargin, layout.rightEnd, layout.bottomLine);
}

void HorzDlg::DrawTvdLabels(int32_t x, int32_t section)
{
    const HORZSECTION& s = viewSections[section];
    const float window = s.endTvd - s.startTvd;
    const int32_t step = TvdLabelStep(window);
    const int32_t values = Whole(window * 0.1f);
    gfx::Canvas& dc = ImageDc();
    UseTvdLabelPen(dc, boldFont);
    for (int32_t k = 0; k < values && RangeReaches(x, x); ++k) {
        const int32_t tvd = Whole(s.startTvd) + 10 * k;
        const int32_t y = SectionY(section, static_cast<float>(tvd));
        if (tvd > lastMd || y >= layout.sectionPlotBottom)
            break;
        if (tvd % step == 0 && y < client.bottom + 10)
            dc.TextOut(x + 2, y + 8, FormatText("%d ", tvd));
    }
    // The path's own labels that follow are written over what they cross.
    dc.SetBkMode(gfx::BkMode::Transparent);
}

void HorzDlg::KeepVsLabels(std::span<const RECORD> rows)
{
    vsLabels_.clear();
    const std::size_t walked =
        std::min(rows.size(), static_cast<std::size_t>(std::max((lastMd - firstMd) / 2, 0)));
    int32_t lastLabelX = 0;
    for (std::size_t i = 0; i < walked; ++i) {
        const RECORD& r = rows[i];
        if (r.depth >= lastMd)
            break;
        if (r.verticalSection == 0)
            continue;
        const int32_t x = MdX(static_cast<float>(r.depth));
        if (x <= lastLabelX + kVsLabelSpacing || x <= leftMargin)
            continue;
        vsLabels_.push_back({x, Whole(r.verticalSection)});
        lastLabelX = x;
    }
}

void HorzDlg::DrawVsLabels()
{
    gfx::Canvas& dc = ImageDc();
    dc.SetFont(boldFont);
    dc.SetTextAlign({gfx::HAlign::Center, gfx::VAlign::Top});
    dc.SetBkMode(gfx::BkMode::Transparent);
    dc.SetPen({gfx::PenStyle::Solid, 1, kSectionGridBlue});
    const int32_t top = layout.sectionPlotTop;
    for (const auto& [x, verticalSection] : vsLabels_) {
        // The tick and the label stand on the label's column alone.
        if (!RangeReaches(x, x))
            continue;
        dc.MoveTo(x, top + 20);
        dc.LineTo(x, top + 35);
        dc.TextOut(x, top + 5, FormatText("VS %d", verticalSection));
    }
}

int32_t HorzDlg::SelectTops()
{
    const LogWindow& w = owner;
    tops = {};
    // The traces of the tops chosen before are of lines this render draws anew.
    for (horizontal_tops::TopTrace& trace : topTraces)
        trace.Forget();
    for (std::size_t i = 0; i < w.tops.size(); ++i) {
        const TOPSEX& top = w.tops[i];
        const int32_t onView = top.onHorizontal;
        const float tvd = top.tvd;
        if (onView <= 0 || !(tvd > static_cast<float>(drawFromDepth)) ||
            !(tvd < static_cast<float>(tvdBottom)))
            continue;
        if (tops.chosen.empty())
            tops.firstIndex = static_cast<int32_t>(i);
        tops.chosen.push_back(top);
        if (static_cast<int>(tops.chosen.size()) == HorizontalTops::kMostTops)
            break;
    }
    return static_cast<int32_t>(tops.chosen.size());
}

float HorzDlg::VsAtMd(float md) const
{
    const std::vector<HORZVIEWROW>& rows = path.rows;
    const int32_t count = std::min(rowCount, static_cast<int32_t>(rows.size()));
    if (count <= 0)
        return 0;
    md = std::min(md, static_cast<float>(owner.currentDepth));
    // The first row at md or deeper: the rows the path walk took are in depth order when the
    // render found its records so, and those it left (depth 0) are walked on one by one.
    int32_t i = 0;
    if (rowsInDepthOrder_) {
        const auto walked = rows.begin() + std::min<std::ptrdiff_t>(
                                               static_cast<std::ptrdiff_t>(pathRowMarks_.size()),
                                               count - 1);
        i = static_cast<int32_t>(
            std::lower_bound(rows.begin(), walked, md,
                             [](const HORZVIEWROW& r, float m) {
                                 return static_cast<float>(r.depth) < m;
                             }) -
            rows.begin());
    }
    while (i < count - 1 && static_cast<float>(rows[static_cast<std::size_t>(i)].depth) < md)
        ++i;
    int32_t back = i;
    while (back > 0 && rows[static_cast<std::size_t>(back)].tvd == 0)
        --back;
    const float m1 = std::max(static_cast<float>(rows[static_cast<std::size_t>(back)].depth),
                              static_cast<float>(firstMd));
    const float v1 = rows[static_cast<std::size_t>(back)].verticalSection;
    int32_t ahead = i + 1;
    while (ahead < count - 1 && rows[static_cast<std::size_t>(ahead)].tvd == 0 &&
           rows[static_cast<std::size_t>(ahead + 1)].depth < lastMd)
        ++ahead;
    ahead = std::min(ahead, count - 1);
    float m2 = static_cast<float>(rows[static_cast<std::size_t>(ahead)].depth);
    float v2 = rows[static_cast<std::size_t>(ahead)].verticalSection;
    if (m2 > static_cast<float>(lastMd) || m2 == 0)
        m2 = static_cast<float>(lastMd);
    if (v2 == 0)
        v2 = v1 + (m2 - m1);
    float dm = m2 - m1;
    if (dm <= 0)
        dm = 1;
    float dv = v2 - v1;
    if (dv <= 0)
        dv = dm;
    // Between two stations the vertical section grows in step with the measured depth.
    const float along = std::clamp((md - m1) / dm, 0.0f, 1.0f);
    return v1 + dv * along;
}
