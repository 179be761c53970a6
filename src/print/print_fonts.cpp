// The print fonts of a run: title, text, label and header, sized in the print units by site
// profile, narrow format and printer model.
#include <algorithm>
#include <array>
#include <string_view>

#include "app/LogWindow.h"
#include "common/OneOf.h"
#include "platform/gfx/Trunc.h"
#include "wellfile/settings/ProfileSet.h"

namespace {

constexpr std::string_view kCourierBold = "Courier New Bold";
constexpr std::string_view kArial = "Arial";
constexpr std::string_view kArialBold = "Arial Bold";
constexpr std::string_view kPlate = "Copperplate Gothic Bold";
constexpr std::string_view kPlateTitle = "CopperPlate Gothic Bold";
constexpr int32_t kPrintFontWeight = 400;

// A text font as multiples of the print units: the character height of the row unit, the
// character width of the width unit. Width 0 keeps the face's natural width; kModelWidth is the
// narrow width of the model printers' Arial (see ModelWidth).
struct FontForm {
    std::string_view face;
    double height;
    double width;
};
constexpr double kNatural = 0;
constexpr double kModelWidth = -1;

// The text font of a profile group: with narrow format off, narrow format on, and narrow format
// on a model printer.
struct TextFontGroup {
    ProfileSet profiles;
    FontForm wide;
    FontForm narrow;
    FontForm narrowModel;
};

const std::array kTextFontGroups = {
    TextFontGroup{{{4}, {11}, {20}, {64}},
                  {kCourierBold, 1.7, 0.9}, {kCourierBold, 1.4, 1}, {kArial, 1.2, 0.85}},
    TextFontGroup{{{7}}, {kCourierBold, 1.8, 0.9}, {kCourierBold, 1.4, 1}, {kArial, 1, kModelWidth}},
    TextFontGroup{{{8}, {31}},
                  {kCourierBold, 1.6, 0.85}, {kCourierBold, 1.4, 1}, {kArial, 1, kModelWidth}},
    TextFontGroup{{{25}, {47}, {58}},
                  {kArial, 1.2, 0.6}, {kCourierBold, 1.4, 1}, {kArial, 1, kModelWidth}},
    TextFontGroup{{{88}}, {kArial, 1.2, 0.6}, {kCourierBold, 1.4, kNatural}, {kArial, 1, kModelWidth}},
};
const TextFontGroup kOtherProfiles{
    kAllProfiles, {kCourierBold, 1.5, 0.86}, {kCourierBold, 1.4, kNatural}, {kArial, 1, kModelWidth}};

// Profiles whose whole log is lettered in the engraved-capitals face, header in Comic Sans.
constexpr ProfileSet kPlateProfiles{{28}, {35}, {37}, {140}};
constexpr FontForm kPlateText{kPlate, 1, 0.75};
constexpr FontForm kPlateHeader{"Comic Sans MS", 1.5, 0.8};
// Other profiles on a layout that writes its descriptions inline.
constexpr FontForm kInlineText{kPlate, 1, 0.8};
// Profiles whose text font ignores the narrow format.
constexpr ProfileSet kFixedNarrowProfiles{{2}, {91}, {92}};
constexpr FontForm kFixedNarrowText{kCourierBold, 1.4, 1};

gfx::Font PrintFont(std::string_view face, int32_t height, int32_t width)
{
    return gfx::Font{std::string(face), height, width, 0, kPrintFontWeight};
}

} // namespace

void PrintHost::MakePrintFonts()
{
    LogWindow& w = win();
    const uint16_t profile = w.siteProfile;
    const int32_t r = w.printRowHeight;
    const int32_t u = w.printWidthUnit;
    const bool model = printerModelFlag;
    const bool inlineDescriptions = w.plateFontDescriptions;

    // The model printers' Arial: narrower at low resolutions.
    const double modelWidth = r < 31 ? 0.9 : 0.85;
    const auto font = [&](const FontForm& form) {
        const double width = form.width == kModelWidth ? modelWidth : form.width;
        return PrintFont(form.face, -Trunc(form.height * r), Trunc(width * u));
    };

    const bool plateProfile = kPlateProfiles.Contains(profile);
    gfx::Font text;
    if (plateProfile) {
        text = font(kPlateText);
    } else if (kFixedNarrowProfiles.Contains(profile)) {
        text = model ? font({kArial, 1, kModelWidth}) : font(kFixedNarrowText);
    } else if (inlineDescriptions) {
        text = font(kInlineText);
    } else {
        const auto found = std::ranges::find_if(
            kTextFontGroups, [&](const TextFontGroup& g) { return g.profiles.Contains(profile); });
        const TextFontGroup& group = found != kTextFontGroups.end() ? *found : kOtherProfiles;
        text = font(!w.narrowFormat ? group.wide : model ? group.narrowModel : group.narrow);
    }

    // Profile 60 letters its labels in the standard label font too.
    gfx::Font label = font({kArialBold, 1.5, 0.6});
    if (profile == 17 || (model && !inlineDescriptions))
        label = PrintFont(kArialBold, -(r + 3), 0);
    if (profile == 81)
        label = PrintFont(kArial, -(r + 3), 0);

    const bool titleInArial = OneOf(profile, {12, 82, 84});
    printTitleFont = PrintFont(titleInArial ? kArialBold : kPlateTitle,
                               r - (w.Options().customTracksOn ? 6 : 2), 0);
    printHeaderFont = secondHeaderStyle && plateProfile ? font(kPlateHeader) : label;
    w.printDescriptionFont = text;
    w.printDepthFont = text;
    w.printLabelFont = label;
    w.printLargeLabelFont = label;
    w.printAltLabelFont = label;
}

void PrintHost::ReleasePrintFonts()
{
    LogWindow& w = win();
    printTitleFont = {};
    printHeaderFont = {};
    w.printDescriptionFont = {};
    w.printDepthFont = {};
    w.printLabelFont = {};
    w.printLargeLabelFont = {};
    w.printAltLabelFont = {};
}
