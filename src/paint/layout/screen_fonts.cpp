#include "paint/LogRenderer.h"
#include "paint/LogPainter.h"
#include "wellfile/settings/ProfileSet.h"

#include <array>
#include <string_view>

namespace {

// A size written as sign x (base + delta); base is the row height for heights and the unit
// width for widths. A negative height is a character height, a positive one a cell height.
struct FontSize {
    int sign;
    int32_t delta;
    int32_t Of(int32_t base) const { return sign * (base + delta); }
};

struct FontRule {
    std::string_view face;
    FontSize height;
    FontSize width;
};

// Screen width columns of the main text font table.
enum Column { kBelow800, kAt800, kAt1024, kOtherAbove800, kColumnCount };

struct FontGroup {
    ProfileSet profiles;
    std::array<FontRule, kColumnCount> rules;
    bool rowHeight9Rule;                  // a row height of exactly 9 takes the small Courier
    bool plateFont;                       // the group's descriptions are in CopperPlate
};

constexpr std::string_view kCourier = "Courier New";
constexpr std::string_view kArial = "Arial";
constexpr std::string_view kPlate = "CopperPlate Gothic Bold";
// The face name is stored with a blank on either side.
constexpr std::string_view kPaddedCourier = " Courier New ";

constexpr FontRule Courier(int32_t heightDelta, int32_t widthDelta)
{
    return {kCourier, {-1, heightDelta}, {-1, widthDelta}};
}

// Profiles 2, 60, 91 and 92 have no rule of their own below 800 pixels or from 801 to 1023:
// they take the 800-pixel rule below and the 1024-pixel rule above, as the class-0 group does.
const std::array kFontGroups = {
    FontGroup{{{0}, {4}, {6}, {8}, {11}, {14}, {20}, {31}, {32}, {64}, {86}, {114}, {155, 65535}},
              {Courier(3, 0), Courier(3, 0), Courier(4, -1), Courier(5, -1)}, true, false},
    FontGroup{{{2}, {60}, {91}, {92}},
              {Courier(3, 0), Courier(3, 0), Courier(4, -1), Courier(4, -1)}, true, false},
    FontGroup{{{16}}, {Courier(2, -1), Courier(2, -1), Courier(2, -1), Courier(2, -1)}, true, false},
    FontGroup{{{17}, {78}, {88}, {136}},
              {Courier(3, 0), Courier(3, 0), Courier(4, -1), Courier(4, -1)}, true, false},
    FontGroup{{{25}, {47}, {58}},
              {FontRule{kArial, {1, 1}, {1, -3}}, FontRule{kArial, {-1, 2}, {-1, -2}},
               FontRule{kArial, {-1, 2}, {-1, -3}}, FontRule{kArial, {1, 1}, {1, -3}}},
              true, false},
    FontGroup{{{28}, {35}, {37}, {140}},
              {FontRule{kPlate, {-1, 0}, {-1, -2}}, FontRule{kPlate, {-1, 0}, {-1, -1}},
               FontRule{kPlate, {-1, -2}, {-1, -2}}, FontRule{kPlate, {-1, -2}, {-1, -3}}},
              false, true},
};

const FontGroup kOtherProfiles{
    kAllProfiles,
    {Courier(3, 0), FontRule{kArial, {-1, 3}, {-1, 0}}, Courier(4, -1),
     FontRule{kPaddedCourier, {-1, 4}, {-1, -1}}},
    true, false};

const FontGroup& FontGroupOf(uint16_t profile)
{
    for (const FontGroup& group : kFontGroups)
        if (group.profiles.Contains(profile))
            return group;
    return kOtherProfiles;
}

Column ColumnOf(int32_t screenWidth)
{
    if (screenWidth < 800)
        return kBelow800;
    if (screenWidth == 800)
        return kAt800;
    if (screenWidth == 1024)
        return kAt1024;
    return kOtherAbove800;
}

constexpr int32_t kNormalWeight = 400;

gfx::Font MakeFont(std::string_view face, int32_t height, int32_t width = 0)
{
    gfx::Font font;
    font.face = std::string(face);
    font.height = height;
    font.width = width;
    font.weight = kNormalWeight;
    return font;
}

} // namespace

void LogPainter::CreateScreenFonts(uint16_t profile)
{
    // The 300-dpi image is lettered at a fixed size whatever the screen.
    const int32_t e = Request().image300Dpi ? 26 : rowHeight;
    const int32_t d = Request().image300Dpi ? 17 : charWidth;
    largeTitleFont = MakeFont("Arial Bold", -(e + 6));
    labelFont = MakeFont("Arial Bold", -(e + 2));
    // The small label font is the bold one by cell height, so its letters stand smaller.
    smallLabelFont = MakeFont("Arial Bold", e + 2);
    // The larger labels of profiles 21 and 78 take the large bold font.
    largeLabelFont = largeTitleFont;
    // The scale labels of the CopperPlate layouts are written in that face, at the labels' size.
    altLabelFont = MakeFont(kPlate, -(e + 2));

    const FontGroup& group = FontGroupOf(profile);
    if (group.plateFont)
        plateFontDescriptions = true;
    if (group.rowHeight9Rule && rowHeight == 9) {
        dataFont = MakeFont(kCourier, -(rowHeight + 1), -rowHeight);
        return;
    }
    const FontRule& rule = group.rules[ColumnOf(layoutScreenWidth)];
    dataFont = MakeFont(rule.face, rule.height.Of(e), rule.width.Of(d));
}
