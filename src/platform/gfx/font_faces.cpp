#include "platform/gfx/FontFaces.h"

#include <QFontDatabase>

#include <algorithm>
#include <array>
#include <cctype>

namespace gfx {
namespace {

struct FaceEntry {
    std::string_view face;
    std::string_view family;
    bool bold;
};

constexpr std::string_view kSans = "Liberation Sans";
constexpr std::string_view kSerif = "Liberation Serif";
constexpr std::string_view kMono = "Liberation Mono";

// The Liberation families share the advance widths and vertical metrics of the faces the logs
// were laid out with, so column widths and text extents come out as designed. Faces with no
// metric twin installed go to the closest shape we have.
constexpr std::array kFaces = {
    FaceEntry{"Arial", kSans, false},
    FaceEntry{"Arial Bold", kSans, true},
    FaceEntry{"Arial Rounded MT Bold", kSans, true},
    FaceEntry{"Helvetica", kSans, false},
    FaceEntry{"MS Sans Serif", kSans, false},
    FaceEntry{"Microsoft Sans Serif", kSans, false},
    FaceEntry{"System", kSans, true},
    FaceEntry{"Comic Sans MS", kSans, false},
    FaceEntry{"Verdana", "DejaVu Sans", false},
    FaceEntry{"Tahoma", "DejaVu Sans", false},
    FaceEntry{"Times New Roman", kSerif, false},
    FaceEntry{"Times", kSerif, false},
    FaceEntry{"MS Serif", kSerif, false},
    FaceEntry{"CopperPlate Gothic Bold", kSerif, true},
    FaceEntry{"Courier New", kMono, false},
    FaceEntry{"Courier New Bold", kMono, true},
    FaceEntry{"Courier", kMono, false},
    FaceEntry{"Fixedsys", kMono, false},
    FaceEntry{"Terminal", kMono, false},
};

bool SameFace(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

FaceMapping ResolveFace(std::string_view face)
{
    // Some stored face names carry blanks around them; the font mapper matched them all the same.
    while (!face.empty() && face.front() == ' ')
        face.remove_prefix(1);
    while (!face.empty() && face.back() == ' ')
        face.remove_suffix(1);
    const auto it = std::ranges::find_if(kFaces, [&](const FaceEntry& e) { return SameFace(e.face, face); });
    if (it != kFaces.end())
        return FaceMapping{QString::fromLatin1(it->family), it->bold};
    const QString asked = QString::fromLatin1(face);
    if (QFontDatabase::hasFamily(asked))
        return FaceMapping{asked, false};
    return FaceMapping{QString::fromLatin1(kSans), false};
}

} // namespace gfx
