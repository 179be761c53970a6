// Each foot's rate on the custom tracks of a real log view stands at the foot's own depth, as the
// log's rate track draws it: the ROP and depth-of-cut curves at each foot's y, and the ROP,
// depth of cut and d-exponent the value pop-up gives at each foot.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "CustomTrackViewFixture.h"
#include "support/painting/CustomTrackLayouts.h"
#include "support/wells/FootRates.h"
#include "support/wells/PerFootRecords.h"
#include "wellfile/records/ExtChannels.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/extRecord.h"

namespace {

constexpr int32_t kViewTop = 2000;
constexpr uint16_t kRopFeetPerHour = 16;
constexpr uint16_t kDExponent = 28;
constexpr uint16_t kDepthOfCut = 83;
constexpr gfx::Color kFootCurveRed = gfx::Rgb(255, 0, 0);
// Every foot is drilled at 100 RPM with 20 klb on an 8.5 in bit in 10 lb/gal mud.
constexpr float kRpm = 100;
constexpr float kWob = 20;
constexpr float kBit = 8.5f;
constexpr float kDrilledMudWeight = 10;

// One curve of a custom track: its id, label and scale maximum.
struct CurveShown {
    uint16_t id;
    const char* label;
    float max;
};

// A well of 1000 to 3000 ft drilled at the rate given for each foot, its custom tracks shown
// from the quick-view bar over a log of 10-px rows (5 px a foot) whose top is at 2000 ft.
class CustomFootRates : public CustomTrackViewFixture {
protected:
    LogWindow& Window(const std::function<float(int32_t)>& minutesOfFoot,
                      std::initializer_list<CUSTOMTRACKENTRY> tracks)
    {
        WellBuilder well(kStart, kEnd);
        for (int32_t depth = kStart; depth <= kEnd; depth += 2) {
            RECORD& r = well.At(depth);
            r.drillRateShallowFoot = minutesOfFoot(depth - 1);
            r.drillRateDeepFoot = minutesOfFoot(depth);
            r.mudWeightOut = kDrilledMudWeight;
        }
        std::vector<extRecord> feet = Feet<extRecord>(kStart, kEnd - kStart + 1);
        for (extRecord& x : feet) {
            SetExtChannel(x, ext_channel::kRotarySpeed, kRpm);
            x.wob = kWob;
            x.bitSize = kBit;
        }
        return ShowWell(well, feet, CustomLayout(tracks), kViewTop);
    }

    static CUSTOMTRACKENTRY Track(std::initializer_list<CurveShown> curves)
    {
        CUSTOMTRACKENTRY track = CustomTrack(10, 10);
        int c = 0;
        for (const CurveShown& curve : curves) {
            track.Id[c] = curve.id;
            track.Max[c] = curve.max;
            track.color[c] = kFootCurveRed;
            track.penWidth[c] = 1;
            SetFixedText(track.label[c], curve.label);
            ++c;
        }
        return track;
    }

    // The y of a foot on the log's depth scale, where the rate track draws its rate.
    int32_t FootY(int32_t foot) const
    {
        return window_->logTopY + (foot - kViewTop) * window_->rowHeight / 2;
    }

    // What the pop-up tells for the first custom track at a foot, from a press just above the
    // foot's depth, inside the foot.
    std::string PopupAt(int32_t foot)
    {
        LogWindow& w = *window_;
        const gfx::Point press{w.screenCustomData->tracks[0].left + 10, FootY(foot) - 1};
        w.EvLButtonDown(0, press);
        return w.popupOpen ? w.popup.text : std::string();
    }
};

// Feet per hour rising 5 a foot for 16 ft and falling again, half-way between whole numbers:
// on a scale of 1 px a unit each foot's point lies 5 px across from its neighbours', on no
// block line of the track.
float TriangleFeetPerHour(int32_t foot)
{
    const int32_t place = (foot - kViewTop) % 32;
    return 12.5f + 5.0f * static_cast<float>(place <= 16 ? place : 32 - place);
}

TEST_F(CustomFootRates, TheCurvesShowEachFootsRateAtItsOwnDepth)
{
    // ROP on 0 to 100 ft/hr; the depth of cut at 100 RPM on 0 to 0.2 in: the same x.
    LogWindow& w = Window([](int32_t foot) { return 60 / TriangleFeetPerHour(foot); },
                          {Track({{kRopFeetPerHour, "ROP", 100}}),
                           Track({{kDepthOfCut, "DOC", 0.2f}})});
    const gfx::Bitmap page = Render();
    for (int track = 0; track < 2; ++track) {
        SCOPED_TRACE(track == 0 ? "ROP" : "depth of cut");
        const CUSTOMTRACKENTRY& t = w.screenCustomData->screenTrack[track];
        for (int32_t foot = kViewTop + 2; foot <= kViewTop + 80; ++foot) {
            // The curve runs at 45 degrees through the foot's point; the rows beside it keep it
            // where a blue grid line blackens the foot's own row.
            const int32_t x = t.xLeft + static_cast<int32_t>(TriangleFeetPerHour(foot));
            const RedCurveSpan drawn(page, t.xLeft, t.xRight, FootY(foot) - 1, FootY(foot) + 1);
            ASSERT_FALSE(drawn.Empty()) << foot;
            EXPECT_GE(drawn.least, x - 2) << foot;
            EXPECT_LE(drawn.most, x + 2) << foot;
        }
    }
}

TEST_F(CustomFootRates, ThePopupGivesTheValuesOfTheFootUnderThePointer)
{
    LogWindow& w = Window(FootRate, {Track({{kRopFeetPerHour, "ROP", 150},
                                            {kDepthOfCut, "DOC", 1},
                                            {kDExponent, "DXC", 3}})});
    for (int32_t foot = kViewTop + 2; foot <= kViewTop + 40; ++foot) {
        const float feetPerHour = 60 / FootRate(foot);
        const auto dExponent = static_cast<float>(w.CorrectedDExponent(
            feetPerHour, 60.0 * kRpm, 12000.0 * kWob, kDrilledMudWeight, 1000000.0 * kBit));
        const std::string expected = FormatText(
            "ROP =%.2f  \nDOC =%.2f  \nDXC =%.2f  \nAt %d \n", static_cast<double>(feetPerHour),
            static_cast<double>(feetPerHour / (5 * kRpm)), static_cast<double>(dExponent), foot);
        EXPECT_EQ(PopupAt(foot), expected) << foot;
    }
}

} // namespace
