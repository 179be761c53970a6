// The note ruler: the numbers of the note position slots in red across the log heading, so that
// the logger sees which slot puts a note where.
#include <array>
#include <numeric>

#include "app/LogWindow.h"
#include "wellfile/settings/ProfileSet.h"
#include "wellfile/records/FormatText.h"
#include "platform/gfx/Trunc.h"

namespace {

// Layouts whose alternate format keeps the slots in their own order.
constexpr ProfileSet kOwnOrderProfiles{{17}, {21}, {88}, {115}, {116}, {136}};
constexpr ProfileSet kWideRulerProfiles{{2}, {52}, {61}, {91}, {92}};
// Layouts that step the ruler by units from the rate track rather than by slot position.
constexpr ProfileSet kWalkingProfiles{{4}, {11}, {17}, {20}, {64}, {78}, {88}, {115}, {116}};
constexpr int kWalkGasSlot = 7;           // the walk jumps to the gas track after this number

} // namespace

void DataEntry::DrawNoteRuler(gfx::Canvas& dc)
{
    const LogWindow& w = win();
    const paint::LogGeometry& geometry = w.PageGeometry();
    const uint16_t profile = w.siteProfile;
    const int32_t y = geometry.LogTopY() + 2 * geometry.RowHeight();
    dc.Save();
    dc.SetTextColor(gfx::kRed);
    dc.SetTextAlign({gfx::HAlign::Center, gfx::VAlign::Baseline});
    dc.SetBkMode(gfx::BkMode::Transparent);
    int count = 21;
    int first = 0;
    std::array<int, 22> sequence{};
    std::iota(sequence.begin(), sequence.end(), 0);
    if (w.Options().alternateFormat && !kOwnOrderProfiles.Contains(profile) &&
        !geometry.AltLayout())
        sequence = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 14, 15, 16, 17, 18, 19, 20, 10, 11, 12, 13, 21};
    else if (w.flareAirPressureTrack)
        count = 20;
    else if (geometry.AltLayout())
        first = 1;
    if (kWideRulerProfiles.Contains(profile)) {
        first = 1;
        count = 22;
    }

    const bool walking =
        kWalkingProfiles.Contains(profile) || (profile == 136 && !w.wideGasTrack);
    if (walking) {
        const paint::TrackColumns tracks = geometry.Tracks();
        int32_t x = tracks.rateTrackX;
        for (int k = 0; k < count; ++k) {
            const int v = sequence[static_cast<std::size_t>(k)];
            dc.TextOut(x, y, FormatText("%d", v));
            if (v == kWalkGasSlot)
                x = tracks.gasTrackX;
            else if (v > kWalkGasSlot)
                x += 5 * tracks.gasCellWidth;
            else
                x += 5 * geometry.CharWidth();
        }
    } else {
        for (int k = first; k < count; ++k)
            dc.TextOut(w.MemoSlotX(k), y, FormatText("%d", k));
    }
    dc.Restore();
}

void DataEntry::DrawNoteRuler(int erase)
{
    LogWindow& w = win();
    // What is drawn on the window outside its paint stands until the next paint.
    if (erase != 0) {
        w.InvalidateWindow(true);
        return;
    }
    w.DrawOnClient([this](gfx::Canvas& dc) { DrawNoteRuler(dc); });
}
