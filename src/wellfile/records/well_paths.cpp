// The open well's name and the paths derived from it, and the small path and version helpers.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>

#include "wellfile/WellStore.h"
#include "platform/sys/Paths.h"

namespace {

std::string_view StripExtension(std::string_view name)
{
    const std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? name : name.substr(0, dot);
}

// The leading decimal digits of a text as a number (0 when it starts otherwise); a longer run
// of digits than an int holds stops at its largest value.
int LeadingNumber(std::string_view text)
{
    int64_t value = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            break;
        value = std::min<int64_t>(value * 10 + (c - '0'), INT32_MAX);
    }
    return static_cast<int>(value);
}

} // namespace

WellStore::~WellStore()
{
    unreadable_files::StopTelling(this);
}

int WellStore::BeginWellFileName(const std::string& path)
{
    unreadable_files::StartOver(this,
                                [this](const UnreadableFile& file) { TellUnreadableFile(file); });
    SetWellFolderAndName(path);
    const std::string stem = wellFolder + wellBaseName;
    dvwPath = stem + ".dvw";
    dvxPath = stem + ".dvx";
    fitPath = stem + ".fit";
    xrfPath = stem + ".xrf";
    derivedWell = wellBaseName.starts_with('~');
    // A TVD well built from another is never drilled.
    if (derivedWell)
        listener_.DerivedWellNamed();
    return 1;
}

void WellStore::SetWellFolderAndName(const std::string& path)
{
    const std::string name = sys::NameOf(path);
    wellFolder = path.substr(0, path.size() - name.size());
    wellBaseName = std::string(StripExtension(name));
    listener_.WellNamed();
    if (captionText.empty())
        LoadHeaderSummary();
}

std::string WellStore::FileNameOfPath(std::string_view path, bool withoutExtension)
{
    const std::string name = sys::NameOf(path);
    return withoutExtension ? std::string(StripExtension(name)) : name;
}

std::string WellStore::BaseNameOfPath(std::string_view path)
{
    return FileNameOfPath(path, true);
}

std::string WellStore::TvdBaseOf(const std::string& folder, const std::string& baseName)
{
    return baseName.empty() ? std::string() : folder + "~" + baseName.substr(1);
}

void WellStore::ParseVersionText(std::string_view text, int& major, int& minor, int& patch)
{
    text = text.substr(0, 127);
    const std::size_t firstDigit = text.find_first_of("0123456789");
    if (firstDigit == std::string_view::npos)
        return;
    text.remove_prefix(firstDigit);

    // Each part runs to its terminator; a part is present only when the text reaches it.
    int* const outputs[] = {&major, &minor, &patch};
    const std::string_view terminators[] = {".", ".", ". "};
    for (int part = 0; part < 3; ++part) {
        *outputs[part] = LeadingNumber(text);
        const std::size_t end = text.find_first_of(terminators[part]);
        if (end == std::string_view::npos || part == 2)
            return;
        text.remove_prefix(end + 1);
        if (text.empty())
            return;
    }
}
