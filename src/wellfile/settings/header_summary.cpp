// The header summary the window keeps: caption and operator texts, header depth, KB elevation.
#include "wellfile/WellStore.h"
#include "wellfile/settings/ProfileTraits.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/settings/HeaderText.h"

namespace {

constexpr std::string_view kNoHeader = "No Header File";

// An elevation typed into a text slot, read as every KB elevation of the program is.
template <std::size_t N>
double SlotValue(const char (&slot)[N])
{
    return ElevationTextValue(FixedText(slot));
}

} // namespace

void WellStore::LoadHeaderSummary()
{
    kbElevation = 0;
    if (ProfileHas(running_.InstalledSiteProfile(), ProfileTrait::CompanyInfoHeader)) {
        COMPANYINFO info;
        if (!LoadCompanyInfo(info)) {
            captionText = kNoHeader;
            operatorText = kNoHeader;
            return;
        }
        captionText = FixedText(info.wellName);
        operatorText = FixedText(info.company);
        kbElevation = static_cast<float>(SlotValue(info.kellyBushing));
        return;
    }

    WELLHEADER header;
    if (!LoadWellHeader(header)) {
        captionText = kNoHeader;
        operatorText = kNoHeader;
        return;
    }
    captionText = FixedText(header.wellName);
    operatorText = FixedText(header.company);
    // The read took the flags from the operator text it found; this well's text is new.
    (void)SetOperatorFlags(FixedText(header.geologist));

    const int32_t shallowest = startDepth + 50;
    headerDepth = WholeNumberValue(FixedText(header.startDepth));
    if (headerDepth < shallowest || headerDepth > currentDepth - 100)
        headerDepth = shallowest;

    // Read as the header holds it: the opening rewrites nothing the logger typed.
    kbElevation = static_cast<float>(
        KellyBushingElevation(FixedText(header.groundLevel), FixedText(header.kellyBushing)));
}
