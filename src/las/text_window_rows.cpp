// The lines of the data-as-text window: e-log curve records and depth records.
#include "las/TextDlg.h"

#include <QWidget>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "common/OneOf.h"
#include "common/WindowSurface.h"
#include "curvedata/LoadedCurves.h"
#include "las/LasFrame.h"
#include "las/LasHost.h"
#include "services/RunMode.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/StoredNumber.h"

namespace {

constexpr const char* kElogTextHeader =
    "Depth      Rw        SwA      SwM   OFFSET GAM      Gam         BVw      Dpor         Npor   "
    "     Xplot      Res10        Res30      Res60       Res90    Res120     ";
// Takes fifteen values: the depth, then one for each entry of kElogTextColumns in that order.
constexpr const char* kElogTextRow =
    "%5.0f     %3.3f     %3.3f     %3.2f    %6.2f      %6.2f      %6.2f     %6.3f      %6.3f    "
    "  %6.3f     %6.2f       %6.2f     %6.2f     %6.2f     %6.2f    ";
// The curve values in the order of the header after the depth.
constexpr int kElogTextColumns[] = {18, 19, 20, 6, 1, 7, 2, 3, 4, 8, 10, 11, 12, 13};

constexpr const char* kPercentDataTextHeader =
    "Depth     2Ft    oddFt    oneFt   HW     C1     C2    C3     IC4   NC4    IC5    NC5       "
    "RS   Lithology           Descriptions                                TVD      AZM       "
    "INCL    RT GAMMA          1% Test GAS";
constexpr const char* kStandardDataTextHeader =
    "Depth    2Ft     oddFt   oneFt    HW      C1     C2     C3     IC4    NC4    IC5   NC5      "
    "  RS  Lithology                        Descriptions                   TVD        AZM      "
    "   INCL   RT GAMMA       1% Test GAS";
// Takes the survey TVD with two decimals and seven gas factors. The integrator form below takes
// the TVD as a whole number and eight factors, so the two argument lists in DepthLine cannot be
// exchanged.
constexpr const char* kStandardDataTextRow =
    "%5d %6.2f   %6.2f   %6.2f  %5.0f  %5.0f  %5.0f  %5.0f  %5.0f  %5.0f  %5.0f  %5.0f        %d "
    "  %-30s%-30s %6.2f     %6.2f     %6.2f  %3d  %3d      %3d %3d %3d %3d %3d %3d %3d";
constexpr const char* kIntegratorDataTextRow =
    "%5d  %6.2f  %6.2f   %6.2f %5.0f  %5.0f %5.0f  %5.0f  %5.0f %5.0f  %5.0f  %5.0f        %d  "
    " %-30s%-30s %5d     %6.2f     %5.2f   %3d  %3d           %d %d %d %d %d %d %d %d";

// Profiles whose list has its own header and always the second row form.
bool DataTextInPercentLayout(int profile)
{
    return OneOf(profile, {4, 17, 136, 88, 78, 64, 11, 20});
}

// Profiles whose IC5 column carries both pentanes.
bool DataTextJoinsPentanes(int profile)
{
    return OneOf(profile, {60, 2, 91, 92});
}

// A rate as the list shows it: feet per hour when the log shows them, else as stored.
double TextListedRate(float minutesPerFoot, bool feetPerHour)
{
    // A stored 2 minutes per foot lists as 30 feet per hour. A rate of 0 or below is listed as
    // stored, which also keeps 0 out of the division.
    return feetPerHour && minutesPerFoot > 0 ? 60.0 / minutesPerFoot : minutesPerFoot;
}

// Whether `rows` points into `array`, and how many of its elements lie from there on.
template <typename T>
int32_t TextRowsFrom(const void* rows, const std::vector<T>& array)
{
    // The addresses are compared as integers because C++ leaves the order of pointers into
    // unrelated arrays unspecified, and rows may point outside this one.
    const auto at = reinterpret_cast<std::uintptr_t>(rows);
    const auto begin = reinterpret_cast<std::uintptr_t>(array.data());
    const auto end = reinterpret_cast<std::uintptr_t>(array.data() + array.size());
    // A pointer to an element leaves at least one element, so -1 can only mean outside. The
    // address just past the last element counts as outside.
    if (array.empty() || at < begin || at >= end)
        return -1;
    // For the element at index 3 of 10 this gives 7.
    return static_cast<int32_t>((end - at) / sizeof(T));
}

std::string CurveTextLine(const CURVERECORD& record, float curveShift)
{
    const auto& v = record.values;
    std::array<double, std::size(kElogTextColumns)> shown{};
    for (std::size_t k = 0; k < shown.size(); ++k)
        shown[k] = v[static_cast<std::size_t>(kElogTextColumns[k])];
    // The shift is taken off the shown depth only: a stored 5000 with a shift of 3 shows as 4997.
    // The loop in FillCurveRows compares stored depths.
    return FormatText(kElogTextRow, v[0] - static_cast<double>(curveShift), shown[0], shown[1],
                      shown[2], shown[3], shown[4], shown[5], shown[6], shown[7], shown[8],
                      shown[9], shown[10], shown[11], shown[12], shown[13]);
}

} // namespace

void TextDlg::FillRows(const void* rows, int32_t count, int kind)
{
    rows_ = rows;
    count_ = count;
    // Any kind but kCurveRecords is read as RECORD, so kind must match what rows points to.
    if (kind == kCurveRecords)
        FillCurveRows(rows, count);
    else
        FillDepthRows(static_cast<const RECORD*>(rows), count);
    // Focus goes to the log's surface, when there is one, so that keys reach the log and not this
    // list.
    if (WindowSurface* surface = owner_.Frame().Surface())
        surface->Widget().setFocus();
}

// Every paint refills the list; the caption bar is redrawn only when the kind changes.
void TextDlg::ShowCaption(std::string_view caption)
{
    if (Caption() != caption)
        SetCaption(caption);
}

int32_t TextDlg::CurveRowsAvailable(const void* rows, int32_t count) const
{
    // Only the loaded curve set holds curve records; a pointer elsewhere lists nothing.
    if (!rows || !owner_.ElogCurves())
        return 0;
    // A pointer outside the curve set makes this -1, not 0. The loop in FillCurveRows then does
    // not run and only the header is listed.
    return std::min(count, TextRowsFrom(rows, owner_.ElogCurves().Data()->records));
}

int32_t TextDlg::DepthRowsAvailable(const RECORD* rows, int32_t count) const
{
    if (!rows)
        return 0;
    const int32_t inRecords = TextRowsFrom(rows, records);
    // Unlike curve rows, depth rows may lie outside the window's own records. The caller's count
    // is then taken as it is and must not exceed the array behind rows.
    return inRecords < 0 ? count : std::min(count, inRecords);
}

void TextDlg::FillCurveRows(const void* rows, int32_t count)
{
    ShowCaption("Elog data ");
    const auto* curves = static_cast<const CURVERECORD*>(rows);
    const int32_t available = CurveRowsAvailable(rows, count);
    int32_t listed = 0;
    while (listed < available) {
        // The index moves on before the test, so the record that ends the list is listed too: with
        // a currentDepth of 5000, the depths 4999, 5000 and 5001 list the first two.
        const int32_t depth = StoredWholeOr(curves[listed++].values[0], 0);
        if (depth == owner_.ElogCurves().Data()->LastDepth() || depth >= owner_.Store().currentDepth)
            break;
    }
    // The callback reads these copies and the saved shift, so a line formatted later does not
    // depend on the caller's array.
    listedCurves_.assign(curves, curves + listed);
    listedCurveShift_ = static_cast<float>(owner_.Store().curveOption);
    SetRows(kRowList, listed + 1, [this](int line) -> std::string {
        if (line == 0)
            return kElogTextHeader;
        return CurveTextLine(listedCurves_[static_cast<std::size_t>(line - 1)], listedCurveShift_);
    });
}

void TextDlg::FillDepthRows(const RECORD* rows, int32_t count)
{
    const WellStore& store = owner_.Store();
    ShowCaption("Mudlog data ");
    // A null pointer gives 0, so the loop below stops before it reads through rows.
    int32_t left = DepthRowsAvailable(rows, count);
    // The first ten feet of the well are never listed.
    while (left > 0 && rows->depth <= store.startDepth + 10) {
        // With a startDepth of 1000 the record at 1010 is passed over and one at 1011 is listed.
        // Pointer and remaining count move together, so the count still fits the rows.
        ++rows;
        --left;
    }
    count_ = left;
    int32_t listed = 0;
    while (listed < left) {
        // Here too the record that ends the list is included. The match with currentDepth is
        // exact: without a record at that depth the list runs on to a depth smaller than
        // startDepth or to the end of the count.
        const int32_t depth = rows[listed++].depth;
        if (depth == store.currentDepth || depth < store.startDepth)
            break;
    }
    listedRecords_.assign(rows, rows + listed);
    const int profile = owner_.Mode().InstalledSiteProfile();
    // The form is settled once per fill and kept for the callback, so header and lines agree even
    // if a setting changes before the next fill.
    depthRowForm_.percentLayout = DataTextInPercentLayout(profile);
    // The percent layout forces the integrator row, but an integrating gas monitor does not change
    // the header, so that row can also stand under the standard header.
    depthRowForm_.integratorForm =
        depthRowForm_.percentLayout || owner_.Frame().GasMonitorIntegrates();
    depthRowForm_.feetPerHour = owner_.Frame().RatesInFeetPerHour();
    depthRowForm_.joinedPentanes = DataTextJoinsPentanes(profile);
    SetRows(kRowList, listed + 1, [this](int line) -> std::string {
        if (line == 0)
            return depthRowForm_.percentLayout ? kPercentDataTextHeader : kStandardDataTextHeader;
        return DepthLine(listedRecords_[static_cast<std::size_t>(line - 1)]);
    });
}

std::string TextDlg::DepthLine(const RECORD& r) const
{
    const DepthRowForm& form = depthRowForm_;
    // With ic5 at 10 and nc5 at 4 the IC5 column shows 14, while the NC5 column still shows 4.
    const double ic5 = form.joinedPentanes ? double{r.ic5} + r.nc5 : r.ic5;
    const int code = form.feetPerHour ? r.rateScaleSelector : r.rateScaleCode;
    // The string must outlive the FormatText call that takes its characters. The unnamed
    // description strings below last until their call has ended, which is long enough.
    const std::string lithology(FixedText(r.lithology));
    const double twoFoot = TextListedRate(r.drillRateTwoFoot, form.feetPerHour);
    const double oddFoot = TextListedRate(r.drillRateShallowFoot, form.feetPerHour);
    const double oneFoot = TextListedRate(r.drillRateDeepFoot, form.feetPerHour);
    // This form prints description2 where the standard one prints description, and it ends with
    // the total gas factor.
    if (form.integratorForm)
        return FormatText(kIntegratorDataTextRow, r.depth, twoFoot, oddFoot, oneFoot,
                          double{r.totalGas}, double{r.c1}, double{r.c2}, double{r.c3},
                          double{r.ic4}, double{r.nc4}, ic5, double{r.nc5}, code,
                          lithology.c_str(), std::string(FixedText(r.description2)).c_str(),
                          Whole(r.surveyTvd), double{r.surveyAzimuth},
                          double{r.surveyInclination}, Whole(r.gammaFirst), Whole(r.gammaSecond),
                          Whole(r.gasTestFactors[0]), Whole(r.gasTestFactors[1]),
                          Whole(r.gasTestFactors[2]), Whole(r.gasTestFactors[3]),
                          Whole(r.gasTestFactors[4]), Whole(r.gasTestFactors[5]),
                          Whole(r.nc5TestFactor), Whole(r.totalGasTestFactor));
    return FormatText(kStandardDataTextRow, r.depth, twoFoot, oddFoot, oneFoot, double{r.totalGas},
                      double{r.c1}, double{r.c2}, double{r.c3}, double{r.ic4}, double{r.nc4},
                      ic5, double{r.nc5}, code, lithology.c_str(),
                      std::string(FixedText(r.description)).c_str(), double{r.surveyTvd},
                      double{r.surveyAzimuth}, double{r.surveyInclination}, Whole(r.gammaFirst),
                      Whole(r.gammaSecond), Whole(r.gasTestFactors[0]),
                      Whole(r.gasTestFactors[1]), Whole(r.gasTestFactors[2]),
                      Whole(r.gasTestFactors[3]), Whole(r.gasTestFactors[4]),
                      Whole(r.gasTestFactors[5]), Whole(r.nc5TestFactor));
}
