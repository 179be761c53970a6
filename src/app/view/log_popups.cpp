// The popup of the log: the rates, lithology, gas and show of the row under the pointer, and the
// values of a custom track.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string_view>

#include "app/LogWindow.h"
#include "app/view/LeftButtonSteps.h"
#include "app/view/MemoHitTests.h"
#include "app/view/PopupWindow.h"
#include "app/view/ScreenRows.h"
#include "wellfile/records/CURVERECORD.h"
#include "curves/elog/Curves.h"
#include "curves/custom/CUSTOMDATA.h"
#include "wellfile/settings/ProfileSet.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"

namespace {

constexpr ProfileSet kPercentGasProfiles{17, 88};
constexpr ProfileSet kC1PercentProfiles{4, 11};
constexpr uint16_t kProfileAlwaysCo2 = 21;
// Catalogue curves whose presence in a track adds the C4-plus to C3 ratio line.
constexpr int32_t kRatioCurveA = 25;
constexpr int32_t kRatioCurveB = 26;
// The gamma is the first curve of an e-log record.
constexpr int kGammaCurve = 1;

// A popup by the window's right or bottom edge moves in so that it shows whole.
gfx::Rect InsideClient(const gfx::Rect& place, const gfx::Size& client)
{
    const auto shift = [](int32_t low, int32_t high, int32_t limit) {
        if (limit <= 0)
            return 0;
        if (high > limit)
            return std::max(limit - high, -low);
        return low < 0 ? -low : 0;
    };
    const int32_t dx = shift(place.left, place.right, client.cx);
    const int32_t dy = shift(place.top, place.bottom, client.cy);
    return {place.left + dx, place.top + dy, place.right + dx, place.bottom + dy};
}

gfx::Rect PopupPlace(const gfx::Point& p, int32_t width, int32_t height)
{
    return {p.x, p.y, p.x + width, p.y + height};
}

// The size of a line of text in the standard font, which the popup shows its text in.
gfx::Size TextSize(std::string_view text)
{
    gfx::Bitmap scratch(1, 1);
    gfx::Canvas dc(scratch);
    return dc.TextExtent(text);
}

// Feet per hour of a rate in minutes per foot; a rate of 0 or below has none.
std::string FeetPerHourText(float minutesPerFoot)
{
    return minutesPerFoot > 0 ? FormatText("%3.2f", 60.0 / minutesPerFoot) : std::string("-");
}

std::string RateLine(float minutesPerFoot)
{
    return FormatText("  %3.2f      ", static_cast<double>(minutesPerFoot)) +
           FeetPerHourText(minutesPerFoot) + "\n";
}

bool GammaShown(const LogWindow& w)
{
    return w.curves && w.curves->HasData() && w.curves->CurvePenOn(kGammaCurve);
}

float GammaAt(const LogWindow& w, int32_t depth)
{
    if (!GammaShown(w) || depth < w.curves->FirstDepth() || depth > w.curves->LastDepth())
        return 0;
    const auto* record = static_cast<const CURVERECORD*>(w.curves->RecordsFromDepth(depth));
    return record ? record->values[kGammaCurve] : 0.0f;
}

void RatePopup(LogWindow& w, const RECORD& r, const left_button::Press& press)
{
    const int32_t depth = r.depth;
    std::string text = FormatText("  %d to %d\n  Min/Ft    Ft/Hr\n", depth - 2, depth);
    text += RateLine(r.drillRateShallowFoot);
    text += RateLine(r.drillRateDeepFoot);
    text += "     2 Ft Avg\n";
    text += RateLine(r.drillRateTwoFoot);
    // Without a gamma curve on the log there is no gamma to tell: the last rate line ends it.
    const bool gamma = GammaShown(w);
    if (gamma) {
        text += FormatText(" Gamma\n %5.1f      %5.1f",
                           static_cast<double>(GammaAt(w, press.depth)),
                           static_cast<double>(GammaAt(w, press.depth + 1)));
    } else {
        text.pop_back();
    }
    w.ShowPopup(text, PopupPlace(press.point, 200, gamma ? 140 : 100));
}

std::string HardnessLine(const LogWindow& w, const RECORD& r)
{
    if (!w.SwitchOn(LogPainter::kSwitchCalcimeterHardness))
        return {};
    const int percent = r.hdcaPercent;
    return w.wellSettings.hardnessLabel != 0 ? FormatText("\n Hardness= %d %%", percent)
                                             : FormatText("\n CACO3= %d %%", percent);
}

void LithologyPopup(LogWindow& w, const RECORD& r, const left_button::Press& press)
{
    std::string text = w.DescribeLithology(FixedText(r.lithology), false);
    const int32_t width = TextSize(text).cx;
    const int32_t accessory = r.accessoryIndex;
    int32_t height = 20;
    if (accessory >= 0) {
        std::string_view name;
        if (static_cast<std::size_t>(accessory) < w.accessoryNames.size())
            name = w.accessoryNames[static_cast<std::size_t>(accessory)];
        if (const auto underscore = name.find('_'); underscore != std::string_view::npos)
            name.remove_prefix(underscore + 1);
        text += "\n with ";
        text += name;
        text += " inclusions";
        height = 40;
    }
    const std::string hardness = HardnessLine(w, r);
    text += hardness;
    const bool withHardness = !hardness.empty();
    w.ShowPopup(text, PopupPlace(press.point, width + (withHardness ? 20 : 10),
                                 withHardness ? 35 : height));
}

// A gas as percent of its 1 % test, with the response that stands when the test is missing.
double PercentOfTest(float gas, float response, float missingBelow)
{
    const double divisor = response <= missingBelow ? 1.0 : response;
    return std::min(100.0, gas / divisor);
}

void GasPopup(LogWindow& w, const RECORD& r, const left_button::Press& press)
{
    const float total = w.hotWireTotal ? r.totalGas : r.c1 + r.c2 + r.c3 + r.ic4 + r.nc4;
    const bool co2Shown = w.SwitchOn(LogPainter::kSwitchCo2);
    const std::string co2 = FormatText("\n CO2=%.2f %%", static_cast<double>(r.co2));
    const std::string at = FormatText("\n at %d", r.depth);
    const bool percentOption = w.wellSettings.chromatographPercent == 1;
    const bool percentProfile = kPercentGasProfiles.Contains(w.siteProfile);

    if (percentOption || percentProfile) {
        std::string text = FormatText(" TG=%d units", static_cast<int>(total));
        const float gases[7] = {r.c1, r.c2, r.c3, r.ic4, r.nc4, r.ic5, r.nc5};
        constexpr const char* kNames[7] = {"C1", "C2", "C3", "IC4", "NC4", "IC5", "NC5"};
        for (int g = 0; g < 7; ++g) {
            const float response = g < 6 ? r.gasTestFactors[g] : r.nc5TestFactor;
            const double percent = PercentOfTest(gases[g], response, g < 6 ? 1.0f : 0.0f);
            text += FormatText("\n %s=%2.2f %%   %d ppm", kNames[g], percent,
                               static_cast<int>(gases[g] * 100));
        }
        if (co2Shown)
            text += co2;
        text += at;
        int32_t height = 160;
        if (!percentOption)
            height = co2Shown ? 165 : 180;
        w.ShowPopup(text, PopupPlace(press.point, 200, height));
        return;
    }
    if (kC1PercentProfiles.Contains(w.siteProfile)) {
        const float response = r.gasTestFactors[0] <= 1 ? 1.0f : r.gasTestFactors[0];
        const double c1Percent = std::trunc(r.totalGas / response);
        w.ShowPopup(FormatText(" HW=%d\n C1=%2.2f %% \n at %d", static_cast<int>(total),
                               c1Percent, r.depth),
                    PopupPlace(press.point, 200, 60));
        return;
    }
    std::string text = FormatText(
        " HW=%d units\n C1=%.1f units\n C2=%.1f units\n C3=%.1f units\n IC4=%.1f units\n"
        " NC4=%.1f units\n IC5=%.1f units\n NC5=%.1f units",
        static_cast<int>(total), static_cast<double>(r.c1), static_cast<double>(r.c2),
        static_cast<double>(r.c3), static_cast<double>(r.ic4), static_cast<double>(r.nc4),
        static_cast<double>(r.ic5), static_cast<double>(r.nc5));
    const bool withCo2 = co2Shown || w.siteProfile == kProfileAlwaysCo2;
    if (withCo2)
        text += co2;
    text += at;
    w.ShowPopup(text, PopupPlace(press.point, 150, withCo2 ? 165 : 145));
}

void ShowQualityPopup(LogWindow& w, const RECORD& r, const left_button::Press& press)
{
    const std::string hardness = HardnessLine(w, r);
    w.ShowPopup(LogWindow::DescribeShowQuality(r) + hardness,
                PopupPlace(press.point, 200, hardness.empty() ? 60 : 75));
}

} // namespace

void left_button::ShowBandPopup(LogWindow& w, const Press& press)
{
    const gfx::Point& p = press.point;
    if (w.drillingMode || (w.scaleMode != 1 && w.scaleMode != 2) ||
        !press.bands.InsideRows(p.y))
        return;
    const RECORD* row = screen_rows::RecordOfRowAt(w.pageHits, p.y);
    if (!row)
        return;
    // A press on a memo is about the memo: no row's values are laid over its text.
    if (memo_hits::MemoAt(w, p, w.currentDepth, memo_hits::MemoArea::TextBox) >= 0)
        return;
    const RECORD& r = *row;
    const LogBands& b = press.bands;
    if (b.RatePopup(p.x))
        RatePopup(w, r, press);
    else if (b.LithologyPopup(p.x))
        LithologyPopup(w, r, press);
    else if (b.GasPopup(p.x))
        GasPopup(w, r, press);
    else if (b.ShowPopup(p.x))
        ShowQualityPopup(w, r, press);
}

int LogWindow::ShowCustomTrackValues(int32_t depth, int32_t x, int32_t y)
{
    CUSTOMDATA* custom = screenCustomData.get();
    if (custom && custom->layoutBeingEdited)
        return 0;
    // The foot whose row the pointer is in, as the gas and rate pop-ups read that row.
    const int32_t foot = screen_rows::FootAtY(pageHits, y).value_or(depth);
    const int32_t extIndex = foot - startDepth;
    const extRecord* ext = nullptr;
    int32_t d = foot;
    if (extIndex >= 0 && extIndex < static_cast<int32_t>(extRecordBuffer.size())) {
        ext = &extRecordBuffer[static_cast<std::size_t>(extIndex)];
        const float stored = ext->depth;
        // A record the drilling never filled keeps depth 0: the foot's depth stands.
        if (std::isfinite(stored) && stored > 0 && stored < 1e9f)
            d = static_cast<int32_t>(stored);
    }
    int32_t track = 0;
    if (custom) {
        for (int32_t i = 0; i < CUSTOMDATA::kTrackEntries; ++i) {
            const CUSTOMDATA::TrackEntry& entry = custom->tracks[static_cast<std::size_t>(i)];
            const int32_t shifted = x + horizontalOffset;
            if (entry.left < shifted && shifted < entry.right) {
                track = i;
                break;
            }
        }
    }
    // The tracks take each foot from the record that covers it: the foot at a record's depth
    // from that record, the odd foot below it from the next one.
    const RECORD* held = screen_rows::RecordAtDepth(pageHits, d);
    std::array<RECORD, 2> rowPair{};
    if (held) {
        rowPair[0] = *held;
        if (const RECORD* next = screen_rows::RecordAtDepth(pageHits, d + 2))
            rowPair[1] = *next;
    }
    const RECORD* rowRecord = held ? rowPair.data() : nullptr;
    const int32_t point = held && ext && extIndex >= 1 && d - rowPair[0].depth == 1 ? 1 : 0;
    const RECORD* covering = rowRecord ? &rowPair[static_cast<std::size_t>(point)] : nullptr;

    std::string text;
    int32_t width = 120;
    int32_t height = 50;
    const auto addLine = [&](const std::string& line) {
        const gfx::Size size = TextSize(line);
        width = std::max(width, size.cx + 10);
        height += size.cy;
        text += line + "\n";
    };
    bool ratioA = false;
    bool ratioB = false;
    if (custom) {
        // The curves are evaluated on the working copy, which stands for the screen's layout.
        custom->drawTrack = custom->screenTrack;
        const CUSTOMDATA::TrackEntry& entry = custom->tracks[static_cast<std::size_t>(track)];
        for (int32_t slot = 0; slot < 6; ++slot) {
            const int32_t curve = entry.curveIds[static_cast<std::size_t>(slot)];
            if (curve == 0)
                continue;
            ratioA = ratioA || curve == kRatioCurveA;
            ratioB = ratioB || curve == kRatioCurveB;
            std::array<float, 2> values{};
            custom->ComputeCurvePoints(values.data(), track, slot, rowRecord,
                                       ext ? ext - point : nullptr, nullptr, nullptr, point + 1);
            const float value = values[static_cast<std::size_t>(point)];
            const auto& label = entry.labels[static_cast<std::size_t>(slot)];
            const std::string name(label.data(), strnlen(label.data(), label.size()));
            addLine(FormatText("%s =%.2f  ", name.c_str(), static_cast<double>(value)));
        }
    }
    if (ratioA && ratioB && covering) {
        const float c3 = std::fabs(covering->c3);
        // A record without C3 has no ratio to show.
        if (c3 == 0) {
            addLine("CRAT =-  ");
        } else {
            const float heavier = std::fabs(covering->ic4) + std::fabs(covering->nc4) +
                                  std::fabs(covering->ic5) + std::fabs(covering->nc5);
            addLine(FormatText("%s =%.2f  ", "CRAT", static_cast<double>(heavier / c3)));
        }
    }
    addLine(FormatText("At %d ", d));
    if (!popupWindow) {
        ui::MessageBox(text, "View Data");
        return 1;
    }
    ShowPopup(text, {x - 100, y - 100, x - 100 + width, y - 100 + height});
    return 1;
}

void LogWindow::ShowPopup(std::string text, const gfx::Rect& place)
{
    popup.text = std::move(text);
    // The sizes each popup asks for are the least it takes: a font with taller lines grows it
    // to show every line whole.
    gfx::Rect grown = place;
    if (popupWindow) {
        const gfx::Size room = popupWindow->RoomFor(popup.text);
        grown.right = std::max(grown.right, grown.left + room.cx);
        grown.bottom = std::max(grown.bottom, grown.top + room.cy);
    }
    popup.place = InsideClient(grown, clientSize);
    popupOpen = true;
    if (popupWindow)
        popupWindow->Show(popup.text, popup.place);
}

void LogWindow::HideTooltip()
{
    if (popupWindow)
        popupWindow->Hide();
    popupOpen = false;
    popup = {};
}
