// The height of the full printed header: a base and a number of row units that the site
// profile's letterhead and well block take.
#include <array>

#include "platform/gfx/Trunc.h"
#include "wellfile/settings/ProfileSet.h"
#include "print/header/PrintedHeader.h"

namespace {

// One row of the table: the first row whose profiles hold (and, when logoOnly, whose letterhead
// drew its logo) gives the header's rows, in tenths of a row unit.
struct HeaderRowsRule {
    ProfileSet profiles;
    bool logoOnly;
    int32_t (*tenths)(const HeaderHeightInputs& in);
};

template <int32_t N>
int32_t Fixed(const HeaderHeightInputs&)
{
    return N;
}

const std::array kHeaderRowsRules = {
    HeaderRowsRule{{{137}, {139}}, true, Fixed<900>},
    HeaderRowsRule{{{69}}, true, Fixed<915>},
    HeaderRowsRule{{{145}}, true, Fixed<1010>},
    HeaderRowsRule{{{89}}, true, Fixed<960>},
    HeaderRowsRule{{{138}}, true, Fixed<910>},
    HeaderRowsRule{{{110}, {2}}, true, Fixed<930>},
    HeaderRowsRule{{{17}}, true, [](const HeaderHeightInputs& in) { return in.variant17 ? 807 : 943; }},
    HeaderRowsRule{{{116}, {140}}, true, Fixed<980>},
    HeaderRowsRule{{{26}}, true, Fixed<950>},
    HeaderRowsRule{{{12}}, true, Fixed<910>},
    HeaderRowsRule{{{136}}, false,
                   [](const HeaderHeightInputs& in) {
                       return in.variant136 ? 852 : in.logo ? 808 : 796;
                   }},
    HeaderRowsRule{{{147}}, false, [](const HeaderHeightInputs& in) { return in.logo ? 992 : 798; }},
    HeaderRowsRule{{{98}}, true, Fixed<910>},
    HeaderRowsRule{{{146}}, true, Fixed<1000>},
    HeaderRowsRule{{{141}}, true, Fixed<870>},
    HeaderRowsRule{{{130}, {131}}, true, Fixed<920>},
    HeaderRowsRule{{{117}}, true, Fixed<870>},
    HeaderRowsRule{{{68}}, true, Fixed<1000>},
    HeaderRowsRule{{{149}}, false, Fixed<795>},
    HeaderRowsRule{{{150}}, false, Fixed<993>},
    HeaderRowsRule{{{151}}, false, Fixed<796>},
    HeaderRowsRule{{{152, 154}}, false, Fixed<821>},
    HeaderRowsRule{{{19}}, false, Fixed<822>},
    HeaderRowsRule{{{109}}, true, Fixed<850>},
    HeaderRowsRule{{{92}}, false, [](const HeaderHeightInputs& in) { return in.rowUnit < 60 ? 860 : 870; }},
    HeaderRowsRule{{{23}}, false, [](const HeaderHeightInputs& in) { return in.halfScale ? 910 : 998; }},
    HeaderRowsRule{{{70}}, false, Fixed<820>},
    HeaderRowsRule{{{84}}, false, [](const HeaderHeightInputs& in) { return in.rowUnit < 60 ? 850 : 860; }},
    HeaderRowsRule{{{72}, {87}}, false, Fixed<870>},
    HeaderRowsRule{{{21}}, false, [](const HeaderHeightInputs& in) { return in.halfScale ? 900 : 896; }},
    HeaderRowsRule{{{50}}, true, Fixed<880>},
    HeaderRowsRule{{{97}}, true, Fixed<905>},
    HeaderRowsRule{{{15}}, false, Fixed<1020>},
    HeaderRowsRule{{{2}}, false, [](const HeaderHeightInputs& in) { return in.rowUnit == 18 ? 750 : 765; }},
};

int32_t OtherProfilesTenths(const HeaderHeightInputs& in)
{
    return in.rowUnit == 18 ? 790 : 820;
}

} // namespace

int32_t PrintedHeaderHeight(const HeaderHeightInputs& in)
{
    int32_t tenths = OtherProfilesTenths(in);
    for (const HeaderRowsRule& rule : kHeaderRowsRules) {
        if (rule.profiles.Contains(in.profile) && (in.logo || !rule.logoOnly)) {
            tenths = rule.tenths(in);
            break;
        }
    }
    const int32_t base = Trunc((in.customTracks ? 8.5 : 3.5) * in.rowUnit);
    // Tenths keep the products exact: 99.8 units of 30 pixels are 2994 pixels, not 2993.
    return base + tenths * in.rowUnit / 10;
}
