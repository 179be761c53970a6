// The four drawing orders of the lithology column and which one a well uses.
#include "litho/LithologyDrawingOrder.h"
#include "wellfile/settings/ProfileSet.h"

namespace {

// Each of the four orders must name every kind once. A list that is too long does not compile, but
// a short one does, its tail filled with zeros that repeat kind 0.
constexpr LithologyDrawingOrder kStandardOrder{
    40, 41, 42, 43, 44, 3, 11, 23, 5, 1, 18, 19, 20, 4, 36, 13, 14, 15, 26, 2, 38, 39, 24,
    17, 21, 12, 6, 8, 27, 28, 29, 30, 31, 32, 33, 34, 35, 22, 9, 16, 10, 7, 0, 25, 37};
// The shale family first, at the left edge.
constexpr LithologyDrawingOrder kShaleLeftOrder{
    40, 41, 42, 43, 44, 8, 27, 28, 29, 30, 31, 32, 33, 34, 35, 22, 3, 11, 23, 5, 1, 18, 19,
    20, 4, 36, 13, 14, 15, 26, 2, 38, 39, 17, 21, 12, 6, 9, 16, 10, 7, 24, 0, 25, 37};
// Kinds 8, 27 to 35 and 22 stay together as in the other orders, but here they follow 26 and come
// before 2.
constexpr LithologyDrawingOrder kCarbonatesThenShaleOrder{
    40, 41, 42, 43, 44, 3, 11, 23, 5, 1, 18, 19, 20, 4, 36, 13, 14, 15, 26, 8, 27, 28, 29,
    30, 31, 32, 33, 34, 35, 22, 16, 6, 2, 38, 39, 17, 21, 12, 10, 9, 7, 24, 0, 25, 37};
constexpr LithologyDrawingOrder kDolomiteFirstOrder{
    40, 41, 42, 43, 44, 3, 1, 18, 19, 20, 4, 13, 14, 15, 36, 26, 8, 27, 28, 29, 30, 31, 32,
    33, 34, 35, 22, 16, 9, 2, 38, 39, 17, 21, 6, 7, 11, 12, 23, 25, 24, 10, 5, 0, 37};

constexpr ProfileSet kShaleLeftProfiles{{4}, {11}, {12}, {17}, {20}, {64}, {78}};
constexpr ProfileSet kCarbonatesThenShaleProfiles{{2}, {91}, {92}};
constexpr ProfileSet kDolomiteFirstProfiles{{116}};

} // namespace

const LithologyDrawingOrder& ChooseLithologyDrawingOrder(uint16_t siteProfile, bool shaleOnLeft)
{
    // The setting is tested before the profiles, so profile 116 with shale on the left gets the
    // shale order, not the dolomite one. The result refers to a constant, so LithologyRowPainter
    // can keep the reference.
    if (shaleOnLeft || kShaleLeftProfiles.Contains(siteProfile))
        return kShaleLeftOrder;
    if (kCarbonatesThenShaleProfiles.Contains(siteProfile))
        return kCarbonatesThenShaleOrder;
    if (kDolomiteFirstProfiles.Contains(siteProfile))
        return kDolomiteFirstOrder;
    return kStandardOrder;
}
