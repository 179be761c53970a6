// The values of the custom-track curves: one table of ids over a small band of records covering
// every family of rules, then the points a call writes, the held mud weights, the Pixler classes,
// the e-log curves read with and without their depth shift, and the value pop-up.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "CustomTrackFixture.h"
#include "curves/custom/CUSTOMDATA.h"
#include "curves/elog/Curves.h"
#include "support/wells/PerFootRecords.h"
#include "support/window/WindowFoldersFixture.h"
#include "wellfile/records/ExtChannels.h"
#include "wellfile/records/FITRECORD.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/XRFRECORD.h"
#include "wellfile/records/extRecord.h"

namespace {

// What every list holds before a call: a point the rules leave alone keeps it.
constexpr float kKept = 777;

// Writes a float at a byte offset of a record, for cases that address a value by its place.
// Nothing checks the offset: the caller must keep offset + 4 within the record.
template <class R>
void Put(R& record, std::size_t offset, float value)
{
    // Copying the bytes allows an offset that is not a multiple of four, such as the 369 used
    // below.
    std::memcpy(reinterpret_cast<char*>(&record) + offset, &value, sizeof value);
}

// A band of eight feet from 5012 ft of a well from 5000 to 5100 ft: four depth records (5012 to
// 5018 ft, each covering the odd foot above its depth and the foot at it) and the record after
// them, which ends the file, with one extended, mass-spectrometer and XRF record per foot. Point
// 2k is the foot at record k's depth, point 2k + 1 the odd foot below it, which the next record
// covers; the odd foot below the last record has none. Track 0's first curve is evaluated.
class CurveBand : public WindowFoldersFixture {
public:
    using WindowFoldersFixture::window;
    static constexpr int32_t kStart = 5000;
    static constexpr int32_t kCurrent = 5100;
    static constexpr int32_t kFeet = 8;
    static constexpr int32_t kFirstFoot = 5012;

    CurveBand() : state(window, window.PageGeometry(), 0)
    {
        window.startDepth = kStart;
        window.currentDepth = kCurrent;
        // More than 50 ft above the band, so that curves which start only 50 ft into the extended
        // records are open here. The custom channel case moves this start to 4966 to test the
        // limit.
        window.extStartDepth = 4900;
        // The FIT range covers the whole band, so a curve that chooses between the FIT and the
        // .dvx finds each foot inside it unless a case narrows the range.
        window.fitStartDepth = kStart;
        window.fitEndDepth = kCurrent;
        window.scaleMode = 1;
        window.siteProfile = 1;
        window.currentMudWeightOut = 9;
        // The fifth record gets no depth here. It is therefore not the record 2 ft below 5018 that
        // the odd foot 5019 needs, and point 7 of a depth-record curve stays unwritten.
        for (int32_t k = 0; k < kFeet / 2; ++k)
            records[static_cast<std::size_t>(k)].depth = kFirstFoot + 2 * k;
    }

    // Sets up the one curve that Values evaluates. The label is more than a caption: "%", "ppm" or
    // a U in it changes the scale of some ids.
    void Curve(uint16_t id, float min = 0, const std::string& label = "")
    {
        CUSTOMTRACKENTRY& entry = state.drawTrack[0];
        entry.Id[0] = id;
        entry.Min[0] = min;
        SetFixedText(entry.label[0], label);
    }

    // Both settings are needed before FIT values show. With the switch alone the drawn records
    // have no last depth, and id 113 falls back to its .dvx channel.
    void MassSpecData()
    {
        window.features.massSpectrometer = true;
        state.fitLastDepth = kCurrent;
    }

    // The last depth ends the XRF curves: with 5016 in its place, the foot 5015 is the last one
    // shown.
    void XrfData()
    {
        window.features.xrf = true;
        state.xrfLastDepth = kCurrent;
    }

    // Points 0 .. n after one call: point n is never written.
    std::vector<float> Values(int32_t n = kFeet)
    {
        // The element past the requested points is a sentinel. A call that writes one point too
        // many changes its 777 and fails the comparison, instead of writing outside the list.
        std::vector<float> list(static_cast<std::size_t>(n) + 1, kKept);
        result = state.ComputeCurvePoints(list.data(), 0, 0, records.data(), ext.data(), fit.data(),
                                          xrf.data(), n);
        return list;
    }

    // Visits the four records of the band and leaves out the fifth, which has to keep its
    // end-of-file state.
    void ForRecords(const std::function<void(RECORD&, int32_t)>& set)
    {
        for (int32_t k = 0; k < kFeet / 2; ++k)
            set(records[static_cast<std::size_t>(k)], k);
    }

    // Visits all eight feet; index i is the foot 5012 + i and also the number of the point it
    // belongs to.
    void ForFeet(const std::function<void(extRecord&, int32_t)>& set)
    {
        for (int32_t i = 0; i < kFeet; ++i)
            set(ext[static_cast<std::size_t>(i)], i);
    }

    // Lives as long as the fixture, so held mud weights and track settings carry from one Values
    // call to the next within a test. Each test starts with a new one.
    CUSTOMDATA state;
    std::vector<RECORD> records = std::vector<RECORD>(kFeet / 2 + 1);
    std::vector<extRecord> ext = Feet<extRecord>(kFirstFoot, kFeet);
    std::vector<FITRECORD> fit = Feet<FITRECORD>(kFirstFoot, kFeet);
    std::vector<XRFRECORD> xrf = Feet<XRFRECORD>(kFirstFoot, kFeet);
    // Starts at a value that is neither the 1 of a served call nor the 0 of a refused one, so a
    // check cannot pass before Values has run.
    int result = -1;
};

// Compares a whole list, reading 777 in `expected` as "must not be written". No case can therefore
// expect 777 as a real value.
void ExpectPoints(const std::vector<float>& actual, const std::vector<float>& expected,
                  const std::string& what)
{
    // Must be an ASSERT: it leaves the function before the loop could index past the end of a
    // shorter list.
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // An untouched point is compared exactly, a computed one within a ten-thousandth of its
        // value. Below 1 the tolerance stays at 0.0001, so an expected 0 still has some room.
        if (expected[i] == kKept)
            EXPECT_EQ(actual[i], kKept) << what << ": point " << i << " was written";
        else
            EXPECT_NEAR(actual[i], expected[i], 1e-4 * std::max(1.0f, std::fabs(expected[i])))
                << what << ": point " << i;
    }
}

// ---- One table over the rule families.

struct ValueCase {
    // Names the case in the test's printed parameter and in front of each failed point.
    const char* what;
    uint16_t id;
    // Runs after the curve has been set, so it can still change the track, for example switch on
    // `fillAll`.
    std::function<void(CurveBand&)> setup;
    std::vector<float> expected; // points 0 .. 8
    // Taken off the value, except for the ids whose case says they are never reduced. Those cases
    // give a minimum above 0 on purpose, so that a wrong subtraction would show.
    float min = 0;
    const char* label = "";
};

// C1 of 10, 20, 30, 40 in the four records, each with the response given.
std::function<void(CurveBand&)> C1WithResponse(float response)
{
    // The response is captured by value because the returned function runs long after this call
    // has ended. With response 2 the readings become 5, 10, 15 and 20; record 1 at 5014 ft also
    // covers 5013, so its 10 stands at points 1 and 2.
    return [response](CurveBand& b) {
        b.ForRecords([&](RECORD& r, int32_t k) {
            r.c1 = 10.0f * static_cast<float>(k + 1);
            r.gasTestFactors[0] = response;
        });
    };
}

// Both lists need four entries, one per record, as they are indexed without a check. They are
// copied into the returned function, which outlives the arguments.
std::function<void(CurveBand&)> RecordMudWeights(std::vector<float> out, std::vector<float> in)
{
    return [out, in](CurveBand& b) {
        // The held weight that stands in for a refused one. From -1, 3, 10, 30 the curve shows 0,
        // then this 9 for the 3, then 10, and 10 again for the 30. Nothing is set for the weight
        // in.
        b.state.mudWtOut = 9;
        b.ForRecords([&](RECORD& r, int32_t k) {
            r.mudWeightOut = out[static_cast<std::size_t>(k)];
            r.mudWeightIn = in[static_cast<std::size_t>(k)];
        });
    };
}

// Rates of 0.5 min/ft on the even foot and 1 on the odd one, 10 lb/gal, and 100 RPM with 20 klb
// on an 8.5 in bit; no speed at foot 2 and no bit at foot 3.
void DrillingFeet(CurveBand& b)
{
    // The odd foot of a record takes the shallow rate and the foot at its depth the deep one, so
    // the rates alternate between 120 and 60 ft/h along the points.
    b.ForRecords([](RECORD& r, int32_t) {
        r.drillRateShallowFoot = 1;
        r.drillRateDeepFoot = 0.5f;
        r.mudWeightOut = 10;
    });
    // At 5012 ft the exponent gets 60 / 0.5 = 120 ft/h, 100 x 60 = 6000, 20 x 12,000 = 240,000 and
    // 8.5 x 1,000,000 = 8,500,000. That makes 1.096670, and times 8.661 / 10 the curve shows
    // 0.949826.
    b.ForFeet([](extRecord& x, int32_t i) {
        SetExtChannel(x, ext_channel::kRotarySpeed, i == 2 ? 0.0f : 100.0f);
        x.wob = 20;
        x.bitSize = i == 3 ? 0.0f : 8.5f;
    });
}

// Each row runs as a test of its own on a fresh band. Of the nine expected points the last is the
// sentinel. Curves that need a depth record's own value end at point 6, while those fed by
// per-foot records alone can reach point 7.
const ValueCase kValueCases[] = {
    {"gas in percent of its test", 2, C1WithResponse(2), {5, 10, 10, 15, 15, 20, 20, kKept, kKept}, 0,
     "C1 %"},
    {"gas in ppm, in any case", 2, C1WithResponse(2),
     {5e4, 1e5, 1e5, 1.5e5, 1.5e5, 2e5, 2e5, kKept, kKept}, 0, "c1 Ppm"},
    {"gas as read", 2, C1WithResponse(2), {10, 20, 20, 30, 30, 40, 40, kKept, kKept}, 0, "C1"},
    {"a response of 0 counts as 1", 2, C1WithResponse(0), {10, 20, 20, 30, 30, 40, 40, kKept, kKept}, 0,
     "%"},
    {"gas less the minimum", 2, C1WithResponse(2), {0, 5, 5, 10, 10, 15, 15, kKept, kKept}, 5, "%"},
    {"NC5 and its response stand apart", 8,
     [](CurveBand& b) {
         // The negative reading shows that the magnitude is drawn: 8 / 4 = 2. The response comes
         // from `nc5TestFactor` and not from the `gasTestFactors` array that C1 uses.
         b.ForRecords([](RECORD& r, int32_t) {
             r.nc5 = -8;
             r.nc5TestFactor = 4;
         });
     },
     {2, 2, 2, 2, 2, 2, 2, kKept, kKept}, 0, "%"},
    {"CO2 in ppm after the minimum", 9,
     [](CurveBand& b) { b.ForRecords([](RECORD& r, int32_t) { r.co2 = 3; }); },
     {2e4, 2e4, 2e4, 2e4, 2e4, 2e4, 2e4, kKept, kKept}, 1, "co2 ppm"},
    // Point 2k is the foot at record k's depth, point 2k + 1 the odd foot below it, whose rate
    // the next record keeps; the odd foot below the last record has none yet.
    {"each foot's own rate", 10,
     [](CurveBand& b) {
         // Different numbers in each half reveal a mix-up of feet. With the minimum of 1, point 0
         // is record 0's deep 5 - 1 = 4, and point 1 is record 1's shallow 2 - 1 = 1.
         b.ForRecords([](RECORD& r, int32_t k) {
             r.drillRateShallowFoot = static_cast<float>(1 + k);
             r.drillRateDeepFoot = static_cast<float>(5 + k);
         });
     },
     {4, 1, 5, 2, 6, 3, 7, kKept, kKept}, 1},
    {"feet per hour, a rate of 0 taken as 0.1", 16,
     [](CurveBand& b) { b.ForRecords([](RECORD& r, int32_t) { r.drillRateShallowFoot = 2; }); },
     {600, 30, 600, 30, 600, 30, 600, kKept, kKept}},
    {"no rate yet for feet whose record lies below the current depth", 16,
     [](CurveBand& b) {
         b.ForRecords([](RECORD& r, int32_t) {
             r.drillRateShallowFoot = 2;
             r.drillRateDeepFoot = 3;
         });
         // Record 3 at 5018 ft now lies below the current depth. Its rates are set, yet neither
         // 5018 nor the odd foot 5017 that it keeps is shown.
         b.window.currentDepth = 5016;
     },
     {20, 30, 20, 30, 20, kKept, kKept, kKept, kKept}},
    {"no rate for an odd foot whose next record is not 2 ft below", 16,
     [](CurveBand& b) {
         b.ForRecords([](RECORD& r, int32_t) {
             r.drillRateShallowFoot = 2;
             r.drillRateDeepFoot = 3;
         });
         // Moves record 2 from 5016 to 5020 ft, which breaks the 2 ft step on both sides: points 3
         // and 5 lose their rate. Points 4 and 6 use their own record and keep it.
         b.records[2].depth = 5020;
     },
     {20, 30, 20, kKept, 20, kKept, 20, kKept, kKept}},
    {"a 16-bit field", 18,
     [](CurveBand& b) { b.ForRecords([](RECORD& r, int32_t) { r.flareLength = 7; }); },
     {7, 7, 7, 7, 7, 7, 7, kKept, kKept}},
    {"the slide flag is never reduced", 37,
     [](CurveBand& b) { b.ForRecords([](RECORD& r, int32_t) { r.slideFlag = 1; }); },
     {1, 1, 1, 1, 1, 1, 1, kKept, kKept}, 5},
    {"weight on bit: past 500 is 0, at the file start nothing", 11,
     [](CurveBand& b) {
         // The 600 at the other feet is written as 0, not skipped. Only point 0 stays untouched,
         // because its foot is moved to the file's start depth.
         b.ForFeet([](extRecord& x, int32_t i) { x.wob = i == 2 ? 20.0f : 600.0f; });
         b.ext[0].depth = CurveBand::kStart;
     },
     {kKept, 0, 20, 0, 0, 0, 0, 0, kKept}},
    {"pump pressure of 20,000 or more is skipped", 14,
     [](CurveBand& b) {
         // Unlike a weight on bit out of range, the 25,000 is not turned into 0: the point is left
         // as it was.
         b.ForFeet([](extRecord& x, int32_t i) {
             SetExtChannel(x, ext_channel::kPumpPressure, i == 1 ? 25000.0f : 3000.0f);
         });
     },
     {3000, kKept, 3000, 3000, 3000, 3000, 3000, 3000, kKept}},
    {"total RPM adds the motor below 200", 13,
     [](CurveBand& b) {
         // The motor gives 0.33 x 42 x 0.1 x 100 = 138.6, so 60 RPM becomes 198.6. At foot 3 the
         // rotary's 250 stands alone.
         b.ForFeet([](extRecord& x, int32_t i) {
             SetExtChannel(x, ext_channel::kRotarySpeed, i == 3 ? 250.0f : 60.0f);
             SetExtChannel(x, ext_channel::kMotorRevsPerGallon, 0.33f);
             SetExtChannel(x, ext_channel::kPumpSpm, 100);
             SetExtChannel(x, ext_channel::kBarrelsPerStroke, 0.1f);
         });
     },
     {198.6f, 198.6f, 198.6f, 250, 198.6f, 198.6f, 198.6f, 198.6f, kKept}},
    {"gallons per minute", 68,
     [](CurveBand& b) {
         // 100 strokes of 0.1 barrel at 42 gallons a barrel make 420.
         b.ForFeet([](extRecord& x, int32_t) {
             SetExtChannel(x, ext_channel::kPumpSpm, 100);
             SetExtChannel(x, ext_channel::kBarrelsPerStroke, 0.1f);
         });
     },
     {420, 420, 420, 420, 420, 420, 420, 420, kKept}},
    {"washout", 65,
     [](CurveBand& b) {
         b.ForFeet([](extRecord& x, int32_t) { SetExtChannel(x, 64, 3); });
     },
     {3, 3, 3, 3, 3, 3, 3, 3, kKept}},
    {"no washout with the mass-spectrometer switch on", 65,
     [](CurveBand& b) {
         // The channel holds the same 3 as in the case above, so the switch alone is what silences
         // the curve.
         b.ForFeet([](extRecord& x, int32_t) { SetExtChannel(x, 64, 3); });
         b.window.features.massSpectrometer = true;
     },
     {kKept, kKept, kKept, kKept, kKept, kKept, kKept, kKept, kKept}},
    {"mud weight out: -1 is 0, 3 and 30 repeat the held one, 10 is held", 79,
     RecordMudWeights({-1, 3, 10, 30}, {0, 0, 0, 0}), {0, 9, 9, 10, 10, 10, 10, kKept, kKept}},
    {"mud weight out stops past the current depth", 79,
     [](CurveBand& b) {
         RecordMudWeights({-1, 3, 10, 3}, {0, 0, 0, 0})(b);
         // The curve stops at this record and does not merely skip it: record 3 at 5018 ft is
         // within the current depth, but its points 5 and 6 stay unwritten too.
         b.records[2].depth = CurveBand::kCurrent + 100;
     },
     {0, 9, 9, kKept, kKept, kKept, kKept, kKept, kKept}},
    {"mud weight in has no upper limit", 80, RecordMudWeights({0, 0, 0, 0}, {-1, 3, 30, 3}),
     {0, 0, 0, 30, 30, 30, 30, kKept, kKept}},
    {"a ratio only over a divisor", 45,
     [](CurveBand& b) {
         // A divisor of 0 leaves the point alone instead of drawing a 0 or an infinity; the other
         // records give 3 / 6 = 0.5.
         b.ForRecords([](RECORD& r, int32_t k) {
             r.ic4 = 3;
             r.nc4 = k == 0 ? 0.0f : 6.0f;
         });
     },
     {kKept, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, kKept, kKept}},
    {"oil indicator only over C1 and heavier gas", 24,
     [](CurveBand& b) {
         // Record 0 lacks the heavier gas and record 2 lacks C1, so both are left. Record 1 gives
         // 10 / 4 = 2.5. Record 3 has -2 and -3 as heavier gases, and 10 over 5 is shown as a
         // positive 2.
         b.records[0].c1 = 10;
         b.records[1].c1 = 10;
         b.records[1].c3 = 4;
         b.records[2].c3 = 4;
         b.records[3].c1 = 10;
         b.records[3].c3 = -2;
         b.records[3].nc5 = -3;
     },
     {kKept, 2.5f, 2.5f, kKept, kKept, 2, 2, kKept, kKept}},
    {"wetness ratio", 25,
     [](CurveBand& b) {
         // The heavier gases over all of them, in percent: (10 + 10) / (80 + 10 + 10) = 20.
         b.ForRecords([](RECORD& r, int32_t) {
             r.c1 = 80;
             r.c2 = 10;
             r.ic5 = 10;
         });
     },
     {20, 20, 20, 20, 20, 20, 20, kKept, kKept}},
    {"wetness ratio without IC5 under the exclusion", 25,
     [](CurveBand& b) {
         b.ForRecords([](RECORD& r, int32_t) {
             r.c1 = 80;
             r.c2 = 10;
             r.ic5 = 10;
         });
         // IC5 leaves both the heavier gases and the total, which makes 10 / 90 in percent, or
         // 11.11. Dropping it from the upper sum alone would give 10.
         b.window.acquisition.excludeIc5 = true;
     },
     {100.0f / 9, 100.0f / 9, 100.0f / 9, 100.0f / 9, 100.0f / 9, 100.0f / 9, 100.0f / 9, kKept, kKept}},
    {"balance ratio", 26,
     [](CurveBand& b) {
         // C1 and C2 over the heavier gases: (8 + 2) / 5 = 2.
         b.ForRecords([](RECORD& r, int32_t) {
             r.c1 = 8;
             r.c2 = 2;
             r.c3 = 5;
         });
     },
     {2, 2, 2, 2, 2, 2, 2, kKept, kKept}},
    {"character ratio only over C3", 27,
     [](CurveBand& b) {
         // IC4 and NC4 over C3: (1 + 1) / 2 = 1. Record 0 has no C3, so its point is left.
         b.ForRecords([](RECORD& r, int32_t k) {
             r.c3 = k == 0 ? 0.0f : 2.0f;
             r.ic4 = 1;
             r.nc4 = 1;
         });
     },
     {kKept, 1, 1, 1, 1, 1, 1, kKept, kKept}},
    {"Pixler C1 over IC5 + NC5 of 0.5 is left", 50,
     [](CurveBand& b) {
         // Record 0's sum of 0.25 + 0.25 is above 0 and still gives no ratio, so the limit is not
         // a plain test for zero. The others give 10 / 2 = 5.
         b.ForRecords([](RECORD& r, int32_t k) {
             r.c1 = 10;
             r.ic5 = k == 0 ? 0.25f : 1.0f;
             r.nc5 = k == 0 ? 0.25f : 1.0f;
         });
     },
     {kKept, 5, 5, 5, 5, 5, 5, kKept, kKept}},
    {"a gas's share, a total below 1 counting as 1", 57,
     [](CurveBand& b) {
         // Record 0 gives C3 as 20 of 100. In the others C3 is the only gas, yet 0.5 is divided by
         // 1 and shows 50, where its real total would show 100.
         b.ForRecords([](RECORD& r, int32_t k) {
             r.c1 = k == 0 ? 50.0f : 0.0f;
             r.c2 = k == 0 ? 30.0f : 0.0f;
             r.c3 = k == 0 ? 20.0f : 0.5f;
         });
     },
     {20, 50, 50, 50, 50, 50, 50, kKept, kKept}},
    {"specific gravity, total gas 0 counting as 1, never reduced", 67,
     [](CurveBand& b) {
         // Record 0 divides by 1 in place of its total gas of 0 and shows C1's 0.5537. The later
         // records divide C2's share by 2. A minimum of 3 would make each value negative if it
         // were taken off.
         b.ForRecords([](RECORD& r, int32_t k) {
             r.totalGas = k == 0 ? 0.0f : 2.0f;
             r.c1 = k == 0 ? 1.0f : 0.0f;
             r.c2 = k == 0 ? 0.0f : 1.0f;
         });
     },
     {0.5537f, 0.5159f, 0.5159f, 0.5159f, 0.5159f, 0.5159f, 0.5159f, kKept, kKept}, 3},
    {"C1 over the heavier gases", 84,
     [](CurveBand& b) {
         b.records[0].c1 = 10;
         b.records[0].c2 = 5;
     },
     {2, kKept, kKept, kKept, kKept, kKept, kKept, kKept, kKept}},
    {"the recorder's total gas in whole units", 85,
     [](CurveBand& b) { b.ForRecords([](RECORD& r, int32_t) { Put(r, 369, 12.7f); }); },
     {12, 12, 12, 12, 12, 12, 12, kKept, kKept}, 1},
    {"normalised total gas", 81,
     [](CurveBand& b) {
         // The deep rate is left unset and counts as 0.1 min/ft, or 600 ft/h, against 30 ft/h at
         // the odd feet. Drilling 20 times faster makes the value 20 times smaller: 28.503806
         // against 1.425190.
         b.ForRecords([](RECORD& r, int32_t) {
             r.totalGas = 100;
             r.totalGasTestFactor = 40; // below 50 counts as 50
             r.drillRateShallowFoot = 2;
         });
         b.ForFeet([](extRecord& x, int32_t) {
             x.bitSize = 8.5f;
             SetExtChannel(x, ext_channel::kPumpSpm, 100);
             SetExtChannel(x, ext_channel::kBarrelsPerStroke, 0.1f);
         });
     },
     {1.425190f, 28.503806f, 1.425190f, 28.503806f, 1.425190f, 28.503806f, 1.425190f, kKept,
      kKept}},
    {"depth of cut, the motor helping below 100 RPM", 83,
     [](CurveBand& b) {
         // The even feet have no rate and count as 600 ft/h, so at 150 RPM they give 600 / (5 x
         // 150) = 0.8; the odd feet give 30 / 750 = 0.04. Foot 2 has neither rotary nor motor
         // speed and is left.
         b.ForRecords([](RECORD& r, int32_t) { r.drillRateShallowFoot = 2; });
         b.ForFeet([](extRecord& x, int32_t i) {
             SetExtChannel(x, ext_channel::kRotarySpeed, i == 2 ? 0.0f : i == 4 ? 60.0f : 150.0f);
         });
         // Foot 4 alone gets a motor. Its 138.6 RPM and the table's 60 count here as a whole 198,
         // not 198.6; the difference is larger than the tolerance.
         SetExtChannel(b.ext[4], ext_channel::kMotorRevsPerGallon, 0.33f);
         SetExtChannel(b.ext[4], ext_channel::kPumpSpm, 100);
         SetExtChannel(b.ext[4], ext_channel::kBarrelsPerStroke, 0.1f);
     },
     {0.8f, 0.04f, kKept, 0.04f, 600.0f / (5 * 198), 0.04f, 0.8f, kKept, kKept}},
    {"corrected d-exponent", 28, DrillingFeet,
     {0.949826f, 1.118120f, kKept, kKept, 0.949826f, 1.118120f, 0.949826f, kKept, kKept}},
    {"Haworth class under site profile 21, never reduced", 91,
     [](CurveBand& b) {
         b.window.siteProfile = 21;
         // Record 0 with C1 alone falls in class 1, record 1 with C2 beside it in class 0. The
         // empty records are written as class 0 too, not left alone.
         b.records[0].c1 = 10;
         b.records[1].c1 = 10;
         b.records[1].c2 = 5;
     },
     {1, 0, 0, 0, 0, 0, 0, kKept, kKept}, 5},
    {"differential pressure under site profile 110", 106,
     [](CurveBand& b) {
         b.window.siteProfile = 110;
         // The -1 shows 0. Weight 10 at 5014 ft gives 0.055 x 5014 = 275.77, and the 3 repeats the
         // held 10 at 5016 ft for 275.88. The 30 leaves its points alone, unlike in the mud weight
         // curve, where it repeats the held one.
         RecordMudWeights({-1, 10, 3, 30}, {0, 0, 0, 0})(b);
     },
     {0, 275.77f, 275.77f, 275.88f, 275.88f, kKept, kKept, kKept, kKept}},
    {"a ratio of channel sums under site profile 110", 104,
     [](CurveBand& b) {
         b.window.siteProfile = 110;
         // The sums are 1 + 3 over 2 + 6, so 0.5. Dividing the channels pair by pair would also
         // have to be added up and would give 1.
         Put(b.records[0], 238, 1);
         Put(b.records[0], 246, 3);
         Put(b.records[0], 234, 2);
         Put(b.records[0], 242, 6);
     },
     {0.5f, kKept, kKept, kKept, kKept, kKept, kKept, kKept, kKept}},
    {"a custom channel only 50 ft into the .dvx", 92,
     [](CurveBand& b) {
         // 50 ft below 4966 is 5016, the foot of point 4. It is still left out, so the first value
         // stands at 5017.
         b.window.extStartDepth = 4966;
         b.ForFeet([](extRecord& x, int32_t) { SetExtChannel(x, 80, 7); });
     },
     {kKept, kKept, kKept, kKept, kKept, 7, 7, 7, kKept}},
    {"mass-spectrometer values clipped and stopped past the current depth", 93,
     [](CurveBand& b) {
         b.MassSpecData();
         for (FITRECORD& f : b.fit)
             Put(f, 366, 500);
         // A value far too large is drawn as 0 while the 500 of the other feet passes unchanged.
         Put(b.fit[0], 366, 2e6f);
         // The curve ends at the first record past the current depth; feet 6 and 7 have good
         // depths and are still not written.
         b.fit[5].depth = CurveBand::kCurrent + 100;
     },
     {0, 500, 500, 500, 500, kKept, kKept, kKept, kKept}},
    {"a U in the label scales the reduced value", 211,
     [](CurveBand& b) {
         // The minimum comes off before the scale: (500 - 100) / 100 = 4. The U that asks for the
         // scale is the one in "MS_CUST1".
         b.MassSpecData();
         for (FITRECORD& f : b.fit)
             Put(f, 462, 500);
     },
     {4, 4, 4, 4, 4, 4, 4, 4, kKept}, 100, "MS_CUST1"},
    {"mass-spectrometer CO2 in percent", 102,
     [](CurveBand& b) {
         b.MassSpecData();
         for (FITRECORD& f : b.fit)
             Put(f, 402, 5000);
     },
     {5, 5, 5, 5, 5, 5, 5, 5, kKept}, 0, "CO2 %"},
    {"a FIT buffer starting at depth 0 yields nothing", 133,
     [](CurveBand& b) {
         b.MassSpecData();
         for (FITRECORD& f : b.fit)
             Put(f, 8, 5);
         // The first record speaks for the whole buffer: the other seven hold a 5 at valid depths
         // and are not shown either.
         b.fit[0].depth = 0;
     },
     {kKept, kKept, kKept, kKept, kKept, kKept, kKept, kKept, kKept}},
    {"Pixler channel of the FIT inside its range, the .dvx channel beyond", 113,
     [](CurveBand& b) {
         b.MassSpecData();
         // The end depth belongs to the range: 5015 still shows the FIT's 3, and 5016 is the first
         // foot to show the .dvx channel's 9.
         b.window.fitEndDepth = 5015;
         for (FITRECORD& f : b.fit)
             Put(f, 186, 3);
         b.ForFeet([](extRecord& x, int32_t) { SetExtChannel(x, 164, 9); });
     },
     {3, 3, 3, 3, 9, 9, 9, 9, kKept}},
    {"the .dvx channel without mass-spectrometer data", 113,
     [](CurveBand& b) {
         b.window.features.massSpectrometer = true; // no FIT records drawn yet
         b.ForFeet([](extRecord& x, int32_t) { SetExtChannel(x, 164, 9); });
     },
     {9, 9, 9, 9, 9, 9, 9, 9, kKept}},
    {"XRF values stop at the last XRF record, never reduced", 216,
     [](CurveBand& b) {
         b.XrfData();
         // Here the end is exclusive, unlike the FIT range above: the foot at 5016 itself is no
         // longer written.
         b.state.xrfLastDepth = 5016;
         for (XRFRECORD& x : b.xrf)
             Put(x, 8, 2);
     },
     {2, 2, 2, 2, kKept, kKept, kKept, kKept, kKept}, 1},
    {"no XRF values without the switch", 216,
     [](CurveBand& b) {
         for (XRFRECORD& x : b.xrf)
             Put(x, 8, 2);
     },
     {kKept, kKept, kKept, kKept, kKept, kKept, kKept, kKept, kKept}},
    {"V_XRF is reserved", 252,
     [](CurveBand& b) {
         // Switch, last depth and stored values are all in place, so the untouched points come
         // from the id itself.
         b.XrfData();
         for (XRFRECORD& x : b.xrf)
             Put(x, 152, 2);
     },
     {kKept, kKept, kKept, kKept, kKept, kKept, kKept, kKept, kKept}},
    {"RESERVE_ u is reserved", 257, [](CurveBand& b) { b.XrfData(); },
     {kKept, kKept, kKept, kKept, kKept, kKept, kKept, kKept, kKept}},
    {"an oxide as stored without Fill All", 240,
     [](CurveBand& b) {
         // Two oxides are set so that a share would differ from the stored 5: it would be 25.
         b.XrfData();
         for (XRFRECORD& x : b.xrf) {
             x.sio2 = 5;
             x.tio2 = 15;
         }
     },
     {5, 5, 5, 5, 5, 5, 5, 5, kKept}},
    {"an oxide in percent of the oxides with Fill All", 241,
     [](CurveBand& b) {
         // TIO2 is 15 of 5 + 15, so 75 percent.
         b.XrfData();
         b.state.drawTrack[0].fillAll = 1;
         for (XRFRECORD& x : b.xrf) {
             x.sio2 = 5;
             x.tio2 = 15;
         }
     },
     {75, 75, 75, 75, 75, 75, 75, 75, kKept}},
    {"oxides summing to 0 divide by 1", 240,
     [](CurveBand& b) {
         // The two oxides cancel out. With 1 in place of the sum, 5 / 1 in percent is 500, and no
         // division by 0 takes place.
         b.XrfData();
         b.state.drawTrack[0].fillAll = 1;
         for (XRFRECORD& x : b.xrf) {
             x.sio2 = 5;
             x.tio2 = -5;
         }
     },
     {500, 500, 500, 500, 500, 500, 500, 500, kKept}},
};

// GoogleTest finds this function through the type's namespace and prints the case's name in place
// of the raw bytes of the struct.
void PrintTo(const ValueCase& c, std::ostream* out) { *out << c.what; }

class CurveValueTable : public CurveBand, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(CurveValueTable, GivesTheCataloguesValues)
{
    const ValueCase& c = GetParam();
    Curve(c.id, c.min, c.label);
    // Comes after Curve and before Values: it may adjust the track just set, and the evaluation
    // has to see what it stored.
    c.setup(*this);
    ExpectPoints(Values(), c.expected, c.what);
    // The call reports 1 even in the cases where no point is written. A 0 is kept for a row
    // without its depth record, as tested further down.
    EXPECT_EQ(result, 1);
}

INSTANTIATE_TEST_SUITE_P(Ids, CurveValueTable, ::testing::ValuesIn(kValueCases));

// ---- The points one call writes.

using CurvePoints = CurveBand;

// RT GAMMA keeps the odd foot above a record's depth and the foot at it: each foot shows its own.
TEST_F(CurvePoints, OneFootFieldsOfARecordStandAtTheirOwnFeet)
{
    // Record 0's `gammaFirst` of 10 belongs to 5011 ft, above the band, and appears at no point.
    // Point 1 is 5013 ft, the odd foot of record 1, and shows 11.
    ForRecords([](RECORD& r, int32_t k) {
        r.gammaFirst = static_cast<float>(10 + k);
        r.gammaSecond = static_cast<float>(20 + k);
    });
    Curve(20);
    ExpectPoints(Values(), {20, 11, 21, 12, 22, 13, 23, kKept, kKept}, "feet 5012 to 5019");
    ExpectPoints(Values(1), {20, kKept}, "the pop-up's foot at a record's depth");
    ExpectPoints(Values(2), {20, 11, kKept}, "the pop-up's odd foot below it");
}

TEST_F(CurvePoints, ACallWritesItsOwnPointsAlone)
{
    // `gammaFirst` stays unset, so the 0 expected at point 1 is a value that was written and not a
    // point that was passed over.
    ForRecords([](RECORD& r, int32_t k) { r.gammaSecond = static_cast<float>(k + 1); });
    ForFeet([](extRecord& x, int32_t) { x.wob = 20; });
    Curve(20);
    ExpectPoints(Values(3), {1, 0, 2, kKept}, "depth-record source");
    Curve(11);
    ExpectPoints(Values(3), {20, 20, 20, kKept}, "extended-record source");
}

TEST_F(CurvePoints, WithoutItsDepthRecordARowGivesNoValue)
{
    ForFeet([](extRecord& x, int32_t) { x.wob = 20; });
    Curve(11);
    std::vector<float> list(2, kKept);
    // The weight on bit comes from the extended record, which is supplied, but the missing depth
    // record still makes the call return 0.
    EXPECT_EQ(state.ComputeCurvePoints(list.data(), 0, 0, nullptr, ext.data(), nullptr, nullptr, 1),
              0);
    ExpectPoints(list, {kKept, kKept}, "no depth record");
}

TEST_F(CurvePoints, IdsThatShareAFieldShowTheSameValues)
{
    MassSpecData();
    // Each four-byte place from offset 8 to 536 holds its own offset as its value, so two ids
    // agree only when they read the same place.
    for (FITRECORD& f : fit)
        for (std::size_t offset = 8; offset + 4 <= 540; offset += 4)
            Put(f, offset, static_cast<float>(offset));
    const std::pair<int, int> twins[] = {{149, 148}, {151, 150}, {156, 155}, {203, 202}};
    for (const auto& [twin, id] : twins) {
        Curve(static_cast<uint16_t>(id));
        const std::vector<float> first = Values();
        Curve(static_cast<uint16_t>(twin));
        EXPECT_EQ(Values(), first) << twin << " and " << id;
        // Two lists left untouched would be equal as well; this makes sure that the pair was
        // really drawn.
        EXPECT_NE(first[0], kKept) << id;
    }
}

// ---- What the evaluation keeps in the state.

TEST_F(CurvePoints, PixlerClassesAreStoredEvenWhereTheRatioIsLeft)
{
    // C1/C2 of 100 (class 1) in record 0, at point 0; no C2 in record 1 (class 0, ratio left
    // alone), at points 1 and 2.
    records[0].c1 = 100;
    records[0].c2 = 1;
    records[1].c1 = 100;
    std::vector<int32_t> classes(kFeet + 10, -1);
    // The state refers to this list and does not copy it, which is why the checks read `classes`
    // itself. The list must outlive the calls and must not be resized between them.
    state.pixlerClasses[0] = classes;
    Curve(47);
    ExpectPoints(Values(3), {100, kKept, kKept, kKept}, "ratio");
    EXPECT_EQ(classes[0], 1);
    EXPECT_EQ(classes[1], 0);
    EXPECT_EQ(classes[2], 0);
    // Only three points were asked for, so the class of the fourth keeps its -1 just as the ratio
    // does.
    EXPECT_EQ(classes[3], -1);

    // The pop-up's single foot stores no class.
    std::fill(classes.begin(), classes.end(), -1);
    ExpectPoints(Values(1), {100, kKept}, "one foot");
    EXPECT_EQ(classes[0], -1);
}

TEST_F(CurvePoints, TheHeldMudWeightCarriesToTheNextCurve)
{
    DrillingFeet(*this);
    state.mudWtOut = 9;
    Curve(79);
    // Has to follow DrillingFeet, which sets the weight of the same records to 10.
    ForRecords([](RECORD& r, int32_t) { r.mudWeightOut = 12; });
    (void)Values(2);
    EXPECT_EQ(state.mudWtOut, 12.0f);

    // The next curve's records carry no mud weight: the held 12 serves the exponent.
    ForRecords([](RECORD& r, int32_t) { r.mudWeightOut = 4; });
    Curve(28);
    const std::vector<float> dc = Values(2);
    EXPECT_NEAR(dc[0], window.CorrectedDExponent(120, 6000, 240000, 12, 8500000), 1e-5);
    EXPECT_EQ(state.mudWtOut, 12.0f);

    // A held weight too light for the exponent gives way to the window's default of 9.
    state.mudWtOut = 4;
    // The exponent at 120 ft/h is 1.096670 and is now corrected with 9 instead of the held 4.
    EXPECT_NEAR(Values(2)[0], 1.096670 * 8.661 / 9, 1e-5);
}

TEST_F(CurvePoints, EcdTakesEachFootsOwnExtendedRecordAndTheAcceptedMudWeight)
{
    // Survey data reaches past the band, so the density is worked out at each depth.
    window.depthFacts.maxSurveyDepth = kCurrent;
    // The pump rate rises by one stroke with each foot, so each foot has a density of its own and
    // a value taken from a neighbour's record would be noticed.
    ForFeet([](extRecord& x, int32_t i) {
        x.depth = static_cast<float>(kStart); // the TVD is the depth itself there
        x.pumpStrokesPerMinute = 100.0f + static_cast<float>(i);
        x.pumpOutput = 0.1f;
        x.bitSize = 8.5f;
    });
    state.mudWtOut = 9;
    // Only record 0 has an acceptable weight. The 30 of the others is refused, so the held 12 has
    // to serve points 1 to 3.
    ForRecords([](RECORD& r, int32_t k) { r.mudWeightOut = k == 0 ? 12.0f : 30.0f; });
    // The minimum of 5 must have no effect: the expected values below are the densities as
    // computed.
    Curve(90, 5);
    const std::vector<float> ecd = Values(4);
    std::vector<float> expected;
    for (std::size_t i = 0; i < 4; ++i)
        expected.push_back(window.ComputeEcd(ext[i], 12));
    expected.push_back(kKept);
    // These two checks guard the test itself: the pumps must really add to the 12, and
    // neighbouring feet must differ, or the comparison would prove little.
    ASSERT_GT(expected[0], 12.0f);
    ASSERT_NE(expected[0], expected[1]);
    ExpectPoints(ecd, expected, "ECD");
}

TEST_F(CurvePoints, OxidePercentagesLeaveTheStoredTotalAsItIs)
{
    XrfData();
    state.drawTrack[0].fillAll = 1;
    // The stored total of 97.5 differs on purpose from the 40 that the two oxides add up to, so a
    // total overwritten by the percentage pass would be seen.
    for (XRFRECORD& x : xrf) {
        x.sio2 = 30;
        x.cao = 10;
        x.totalXrf = 97.5f;
    }
    Curve(240);
    ExpectPoints(Values(2), {75, 75, kKept}, "SIO2");
    // Evaluated after SIO2 on the same records, so any change that the first curve made to them
    // would appear here.
    Curve(273);
    ExpectPoints(Values(2), {97.5f, 97.5f, kKept}, "TOTAL_XRF");
}

// ---- The e-log curves, read from a real curve file.

class ElogCurveValues : public CurveBand {
protected:
    // A curve file of one record per foot from 0 to 5200 ft: the gamma is the record's depth and
    // the density porosity the depth / 1000.
    ElogCurveValues()
    {
        // Records 0 to 5200 make the index equal to the foot, and reach far enough below 5100 for
        // the shifts used here.
        std::vector<CURVERECORD> file(5201);
        for (std::size_t d = 0; d < file.size(); ++d) {
            file[d].values[curve_value::kDepth] = static_cast<float>(d);
            file[d].values[curve_value::kGamma] = static_cast<float>(d);
            file[d].values[curve_value::kDensityPorosity] = static_cast<float>(d) / 1000;
        }
        temp.WriteRecords<CURVERECORD>("well/test.dvc", file);
        window.curves.Hold(std::make_shared<Curves>(window, window.PageGeometry()));
        // An EXPECT, because GoogleTest's fatal assertions return from the function and cannot be
        // used in a constructor.
        EXPECT_EQ(window.curves->Load(temp.File("well/test.dvc")), 1);
    }
};

TEST_F(ElogCurveValues, TheGammaIgnoresTheDepthShiftThatTheOtherCurvesTake)
{
    window.curveOption = 50;
    Curve(32);
    // Each foot's own record, 5012 .. 5019, without the shift, shown because the shifted ones
    // (5062 ..) lie more than 50 ft below the file start.
    ExpectPoints(Values(), {5012, 5013, 5014, 5015, 5016, 5017, 5018, 5019, kKept}, "gamma");
    Curve(33, 1);
    // Shifted by 50 ft, point 0 reads the record of 5062 ft: 5.062 less the minimum of 1 is 4.062.
    ExpectPoints(Values(), {4.062f, 4.063f, 4.064f, 4.065f, 4.066f, 4.067f, 4.068f, 4.069f, kKept},
                 "density porosity");

    // Unshifted, the records tested lie within 50 ft of the file start.
    window.curveOption = 0;
    Curve(32);
    EXPECT_EQ(Values(), std::vector<float>(kFeet + 1, kKept));
}

TEST_F(ElogCurveValues, CurvesStopPastTheirEndAndStartBelowTheFileStart)
{
    // The file's checked records end at the current depth, its last foot included: a foot
    // below 5100 ends the points.
    window.curveOption = 0;
    // The curve stops at this foot: points 6 and 7 stay unwritten although their own depths are
    // above the current one.
    ext[5].depth = 5101;
    Curve(33);
    ExpectPoints(Values(), {5.012f, 5.013f, 5.014f, 5.015f, 5.016f, kKept, kKept, kKept, kKept},
                 "stop");

    // Shifted 10 ft up the records lie below the file start, but not 50 ft below it as RES10
    // asks.
    ext = Feet<extRecord>(kFirstFoot, kFeet);
    window.curveOption = -10;
    // The records tested are now those of 5002 to 5009 ft, below the start at 5000 but short of
    // 5050.
    Curve(39);
    ExpectPoints(Values(), {kKept, kKept, kKept, kKept, kKept, kKept, kKept, kKept, kKept},
                 "start + 50");
    Curve(33);
    // Under the same shift the density porosity is still drawn, as it only asks for records below
    // the file start.
    EXPECT_NE(Values()[0], kKept);

    // Without curves nothing is written.
    window.curves.reset();
    ExpectPoints(Values(), {kKept, kKept, kKept, kKept, kKept, kKept, kKept, kKept, kKept},
                 "no curves");
}

// ---- The value pop-up over a laid-out custom track.

class CustomValuePopup : public CustomTrackFixture {};

TEST_F(CustomValuePopup, ShowsTheCataloguesValuesOfTheTrackUnderThePointer)
{
    CUSTOMTRACKENTRY track = CustomTrack(20, 5, {13, 11});
    SetFixedText(track.label[0], "TOTRPM");
    SetFixedText(track.label[1], "WOB");
    WriteLayout(CustomLayout({track}));
    // Reads the layout file just written, so the file has to exist first. It also provides the
    // screen state that the next line dereferences.
    ASSERT_EQ(window.LoadCustomTrackLayout(0), 1);
    CUSTOMDATA& state = *window.screenCustomData;
    state.Refresh();

    // The rows and feet the page handed over, from 5040 ft.
    window.windowTopDepth = 5040;
    window.pageHits.topDepth = 5040;
    window.pageHits.rowRecords.assign(20, RECORD{});
    // Twenty rows at 2 ft each cover 5040 to 5078 ft, which includes the foot 5050 that is asked
    // for.
    for (std::size_t row = 0; row < window.pageHits.rowRecords.size(); ++row)
        window.pageHits.rowRecords[row].depth = 5040 + 2 * static_cast<int32_t>(row);
    window.extRecordBuffer = Feet<extRecord>(kStart, kCurrent - kStart);
    // The buffer holds one record per foot from 5000, so index 50 is 5050 ft. The reference is
    // taken only after the buffer is filled, since assigning it anew could leave the reference
    // dangling.
    extRecord& foot = window.extRecordBuffer[50];
    SetExtChannel(foot, ext_channel::kRotarySpeed, 60);
    SetExtChannel(foot, ext_channel::kMotorRevsPerGallon, 0.33f);
    SetExtChannel(foot, ext_channel::kPumpSpm, 100);
    SetExtChannel(foot, ext_channel::kBarrelsPerStroke, 0.1f);
    foot.wob = 20;

    // A point inside the laid-out track; its left edge is known only after Refresh.
    const int32_t x = state.tracks[0].left + 10;
    ASSERT_EQ(window.ShowCustomTrackValues(5050, x, 300), 1);
    // Fatal, because `back()` on an empty list is undefined.
    ASSERT_FALSE(boxes.Boxes().empty());
    EXPECT_EQ(boxes.Boxes().back().caption, "View Data");
    // Compared as a whole, blanks included: one line per curve in the order of the track's ids,
    // two decimals each, then the depth. 198.60 is the table's 60 and the motor's 138.6.
    EXPECT_EQ(boxes.Boxes().back().text, "TOTRPM =198.60  \nWOB =20.00  \nAt 5050 \n");
}

} // namespace
