// The letterhead of the printed header: the installation's company name and address lines,
// centred, with the installation's logo beside them when it names one.
//
// The letterhead is installation data in the registry file, beside the company name:
//   [SOFTWARE\DREVANO\LETTERHEAD]
//   LINE 1=...  to  LINE 6=...   (address, city, telephone, person; up to the first missing)
//   LOGO=...                      (a picture in the installation folder's "bitmaps" folder)
// Site profiles 17 and 136 choose a second letterhead with their header-variant byte, kept the
// same way under [SOFTWARE\DREVANO\LETTERHEAD 2]; an installation without one prints the first.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "app/LogWindow.h"
#include "platform/gfx/Trunc.h"
#include "wellfile/settings/ProfileSet.h"
#include "platform/gfx/Canvas.h"
#include "platform/image/Picture.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/Paths.h"
#include "platform/sys/RegistryFile.h"
#include "platform/ui/MessageHost.h"
#include "print/header/PrintedHeader.h"
#include "wellfile/records/FormatText.h"

namespace {

constexpr std::string_view kLetterheadKey = "SOFTWARE\\DREVANO\\LETTERHEAD";
constexpr std::string_view kVariantLetterheadKey = "SOFTWARE\\DREVANO\\LETTERHEAD 2";
constexpr int kMostLetterheadLines = 6;
constexpr ProfileSet kProfilesWithoutLetterhead{{39}, {52}, {154}};
constexpr uint16_t kGenericLetterheadProfile = 4;
// A logo is at most this many column units wide.
constexpr int32_t kWidestLogoColumns = 30;

struct Letterhead {
    std::vector<std::string> lines;
    std::string logo;                     // a file name; empty: no logo
};

std::optional<Letterhead> ReadLetterhead(const sys::RegistryFile& registry, std::string_view key)
{
    Letterhead letterhead;
    for (int line = 1; line <= kMostLetterheadLines; ++line) {
        const auto text = registry.GetString(key, FormatText("LINE %d", line));
        if (!text)
            break;
        letterhead.lines.push_back(*text);
    }
    // The logo always comes from the bitmaps folder, whatever path the setting spells.
    if (const auto logo = registry.GetString(key, "LOGO"))
        letterhead.logo = sys::NameOf(*logo);
    if (letterhead.lines.empty() && letterhead.logo.empty())
        return std::nullopt;
    return letterhead;
}

Letterhead InstallationLetterhead(bool variant)
{
    const sys::RegistryFile registry = sys::RegistryFile::User();
    if (variant)
        if (auto second = ReadLetterhead(registry, kVariantLetterheadKey))
            return *second;
    return ReadLetterhead(registry, kLetterheadKey).value_or(Letterhead{});
}

} // namespace

int32_t PrintHost::DrawLetterhead(gfx::Canvas& dc, PrintedHeader& header, int32_t y)
{
    LogWindow& w = win();
    const uint16_t profile = w.siteProfile;
    if (kProfilesWithoutLetterhead.Contains(profile))
        return y;
    dc.SetTextAlign({gfx::HAlign::Center, gfx::VAlign::Top});
    const int32_t centreX = header.rightX / 2;
    const int32_t S = header.units.lineStep;
    const int32_t lineStep = Trunc(1.2 * S);
    const HeaderFonts& fonts = header.fonts;
    if (profile == kGenericLetterheadProfile) {
        DrawHeaderText(dc, "NO NAME", fonts.title, centreX, y, false, 0);
        y += 2 * S;
        DrawHeaderText(dc, "Company Name", fonts.letterhead, centreX, y, false, 0);
        for (const char* line : {"Company Address", "Company City", "Company Phone"}) {
            y += lineStep;
            DrawHeaderText(dc, line, fonts.letterhead, centreX, y, false, 0);
        }
        return y;
    }

    const bool variant = (profile == 17 && w.wellSettings.headerVariant != 0) ||
                         (profile == 136 && w.wellSettings.profile136HeaderVariant != 0);
    const Letterhead letterhead = InstallationLetterhead(variant);
    DrawHeaderText(dc, w.installationCompanyName, fonts.title, centreX, y, false, 0);
    int32_t lineY = y;
    for (std::size_t i = 0; i < letterhead.lines.size(); ++i) {
        lineY = i == 0 ? y + 2 * S : lineY + lineStep;
        DrawHeaderText(dc, letterhead.lines[i], fonts.letterhead, centreX, lineY, false, 0);
    }
    const int32_t rowY = lineY + lineStep;
    if (!letterhead.logo.empty())
        header.logoDrawn = DrawLetterheadLogo(dc, header, letterhead.logo, y, rowY - y);
    return rowY;
}

bool PrintHost::DrawLetterheadLogo(gfx::Canvas& dc, const PrintedHeader& header,
                                   const std::string& logo, int32_t top, int32_t height)
{
    const std::string path = sys::JoinPath(sys::JoinPath(win().installationFolder, "bitmaps"), logo);
    if (!sys::Exists(path)) {
        ui::MessageBox("LOGO FILE NOT FOUND", "ERROR");
        return false;
    }
    const auto size = image::PictureSize(path);
    if (!size || size->cx < 1 || size->cy < 1 || height < 1) {
        ui::MessageBox("Image Failed toLoad", "ERROR");
        return false;
    }
    // The logo stands left of the letterhead's lines, as high as they are, keeping its shape.
    const int32_t widest = kWidestLogoColumns * header.units.column;
    int32_t width = static_cast<int32_t>(static_cast<int64_t>(size->cx) * height / size->cy);
    if (width > widest) {
        height = static_cast<int32_t>(static_cast<int64_t>(height) * widest / std::max(width, 1));
        width = widest;
    }
    const image::LoadedPicture picture = image::LoadPicture(path, {std::max(width, 1), std::max(height, 1)});
    if (picture.failure == image::LoadFailure::NoMemory) {
        ui::MessageBox("JPG Memory allocation failed", "ERROR");
        return false;
    }
    if (picture.failure != image::LoadFailure::None || picture.bitmap.IsNull()) {
        ui::MessageBox("Image Failed toLoad", "ERROR");
        return false;
    }
    const gfx::Bitmap& bitmap = picture.bitmap;
    return dc.BitBlt(header.units.labelX, top, bitmap.Width(), bitmap.Height(), bitmap, 0, 0,
                     gfx::BlitOp::SrcCopy);
}
