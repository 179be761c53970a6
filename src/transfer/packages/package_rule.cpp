// Which entries of a received package are taken: the well's own files, a few kinds of plain
// data, and never a program, a setting of the installation or another well's file.
#include "transfer/packages/PackageRule.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "platform/sys/AsciiCase.h"
#include "platform/sys/NoCase.h"
#include "wellfile/records/FormatText.h"

namespace transfer {
namespace {

// Settings and hand-off files of the installation, which the program reads or acts on (the
// first paint opens the features text, the mail program runs what the mail command says).
constexpr std::array<std::string_view, 13> kInstallationFiles = {
    "default.cfg", "gasmon.cfg",      "dvdlcfg.cfg",  "registry.ini", "startup.ini",
    "drevano.ini", "new_features.txt", "features.txt", "install.txt",  "mailcmd.txt",
    "mailmsg.txt", "dv_exit.txt",     "dvnotes.txt"};
constexpr std::array<std::string_view, 13> kProgramExtensions = {
    "exe", "dll", "com", "bat", "cmd", "msi", "scr", "ps1", "vbs", "js", "sh", "so", "lnk"};
// The well's file set, its gas file, its archive package and its day files.
constexpr std::array<std::string_view, 28> kWellExtensions = {
    "dvw", "topx", "hdr", "rpt", "dst", "sho", "jpg", "las", "dvc", "trg", "hor", "qpt", "lfg", "lag",
    "cfg", "sch", "dvx", "clr", "mem", "hxt", "grdx", "tvd", "fit", "bit", "xrf", "gas", "td_", "wit"};
constexpr std::array<std::string_view, 1> kChartExtensions = {"cht"};
// Pictures and notes are named after the well with a suffix ("W-ISO@5310.jpg", "W-DT@...txt").
constexpr std::array<std::string_view, 7> kSuffixedExtensions = {"jpg", "jpeg", "png", "bmp",
                                                                 "tif", "gif", "txt"};
constexpr std::array<std::string_view, 3> kOtherDataExtensions = {"txt", "dvc", "las"};

template <std::size_t N>
bool OneOf(std::string_view text, const std::array<std::string_view, N>& list)
{
    return std::any_of(list.begin(), list.end(),
                       [&](std::string_view item) { return sys::EqualsNoCase(text, item); });
}

// Report parts ".0NN" to ".2NN" and partial record files ".5NN".
bool NumberedPart(std::string_view extension)
{
    return extension.size() == 3 &&
           std::all_of(extension.begin(), extension.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }) &&
           (extension[0] <= '2' || extension[0] == '5');
}

bool OwnName(std::string_view name, std::string_view base, std::string_view extension)
{
    if (base.empty() || name.size() <= base.size() ||
        !sys::EqualsNoCase(name.substr(0, base.size()), base))
        return false;
    const char next = name[base.size()];
    if (next == '.')
        return name.size() == base.size() + 1 + extension.size() &&
               (OneOf(extension, kWellExtensions) || OneOf(extension, kChartExtensions) ||
                NumberedPart(extension));
    if (next == '@')
        return OneOf(extension, kWellExtensions) || OneOf(extension, kChartExtensions) ||
               OneOf(extension, kSuffixedExtensions);
    return next == '-' && OneOf(extension, kSuffixedExtensions);
}

} // namespace

PackageEntryUse ClassifyPackageEntry(std::string_view name, std::string_view base)
{
    const std::size_t dot = name.rfind('.');
    const std::string_view extension = dot == std::string_view::npos ? std::string_view{}
                                                                     : name.substr(dot + 1);
    if (OneOf(name, kInstallationFiles) || OneOf(extension, kProgramExtensions))
        return PackageEntryUse::Refused;
    const std::string tvdBase = base.empty() ? std::string() : "~" + std::string(base.substr(1));
    if (OwnName(name, base, extension) || OwnName(name, tvdBase, extension))
        return PackageEntryUse::OwnWell;
    // Another well's record file or companion is never taken in, whatever else it carries.
    if (!sys::EqualsNoCase(extension, "dvc") && !sys::EqualsNoCase(extension, "las") &&
        OneOf(extension, kWellExtensions))
        return PackageEntryUse::Refused;
    return OneOf(extension, kOtherDataExtensions) ? PackageEntryUse::OtherData
                                                  : PackageEntryUse::Refused;
}

std::string DeeperWellText(std::string_view existing, int existingEnd, std::string_view package,
                           int packageEnd)
{
    return FormatText("THE CURRENT FILE %s IS DEEPER at (%d ft) THAN THE DV_ FILE\n%s at (%d ft) "
                      "AND\nCANNOT BE OVERWRITTEN. IF YOU FEEL THIS IS AN ERROR,\nPLEASE CALL YOUR "
                      "SUPERVISOR, OR DREVANO SUPPORT\n ",
                      sys::UpperAscii(existing).c_str(), existingEnd,
                      sys::UpperAscii(package).c_str(), packageEnd);
}

sys::Result CheckPackageEntries(const std::vector<std::string>& names, std::string_view base)
{
    for (const std::string& name : names)
        if (ClassifyPackageEntry(name, base) == PackageEntryUse::Refused)
            return sys::Result::Failure("entry \"" + name + "\" does not belong in a package of " +
                                        std::string(base));
    return sys::Result::Success();
}

} // namespace transfer
