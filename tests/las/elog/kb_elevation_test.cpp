// The KB elevation read from a well's header, as the offset well's choice and the opening read it.
#include "fixtures/LasHostFixture.h"
#include "support/las/LasFileFixture.h"
#include "wellfile/datafolder/COMPANYINFO.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/settings/WELLHEADER.h"

namespace {

// The KB text of a well's header file, kept in the company-info record under profiles 3 and 7.
struct KbCase {
    const char* name;
    uint16_t profile;
    const char* text;
    float elevation;
};

class KbElevation : public LasFileTest,
                    protected LasHostParts,
                    public ::testing::WithParamInterface<KbCase> {};

TEST_P(KbElevation, KeepsTheSignAndDropsUnitAndSeparators)
{
    const KbCase& c = GetParam();
    // A null text writes no header at all, so that case reads a well whose off.hdr does not exist.
    // The Empty case is different: there the file exists and its KB field is blank. Both must give
    // 0.
    if (!c.text) {
    } else if (c.profile == 3 || c.profile == 7) {
        COMPANYINFO info{};
        SetFixedText(info.kellyBushing, c.text);
        folder.WriteRecords<COMPANYINFO>("off.hdr", std::span<const COMPANYINFO>(&info, 1));
    } else {
        WELLHEADER header{};
        SetFixedText(header.kellyBushing, c.text);
        folder.WriteRecords<WELLHEADER>("off.hdr", std::span<const WELLHEADER>(&header, 1));
    }
    // The profile has to be set before the read, because it decides which of the two record
    // layouts the reader expects in off.hdr.
    installation.siteProfile = c.profile;
    // The test writes only off.hdr but passes the path of off.dvw, so the reader has to find the
    // header from the well file's name.
    EXPECT_FLOAT_EQ(las.ReadKbElevation(folder.File("off.dvw")), c.elevation);
}

// "1,234.5 ft" loses its comma and unit and gives 1234.5. "KB -25'" loses the leading letters and
// the foot mark but keeps its minus sign, giving -25.
INSTANTIATE_TEST_SUITE_P(CurveFileChoice, KbElevation,
                         ::testing::Values(KbCase{"Separators", 0, "1,234.5 ft", 1234.5f},
                                           KbCase{"Empty", 0, "", 0.0f},
                                           KbCase{"BelowSeaLevel", 0, "-25", -25.0f},
                                           KbCase{"CompanyRecord", 3, "1,234.5 ft", 1234.5f},
                                           KbCase{"CompanyBelowSea", 7, "KB -25'", -25.0f},
                                           KbCase{"NoHeaderFile", 0, nullptr, 0.0f}),
                         [](const auto& info) { return info.param.name; });

} // namespace
