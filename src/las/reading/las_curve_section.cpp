// The curve section of a LAS file, read for the import dialog's list of curves.
#include <new>

#include "las/reading/LasReading.h"
#include "platform/sys/FileOps.h"
#include "platform/ui/MessageHost.h"

std::optional<std::string_view> ReadLasCurveSection(std::string& section,
                                                    const std::string& path)
{
    std::optional<std::string> text;
    try {
        text = sys::ReadWholeFile(path);
        if (!text)
            return std::nullopt;
        section = std::string();
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    const std::vector<std::string_view> lines = LasLines(*text);
    std::size_t at = 0;
    while (at < lines.size() && !IsLasCurveSectionLine(lines[at]))
        ++at;
    if (at == lines.size()) {
        ui::MessageBox("The LAS file has no curve section (~Curve)", "FILE ERROR");
        return std::nullopt;
    }
    ++at;
    if (at == lines.size() || IsLasSection(lines[at], "~")) {
        ui::MessageBox("No Data", "FILE ERROR");
        return std::nullopt;
    }
    // The section runs to the next section line, with the line breaks of its lines.
    const auto begin = static_cast<std::size_t>(lines[at].data() - text->data());
    std::size_t end = text->size();
    for (; at < lines.size(); ++at) {
        if (IsLasSection(lines[at], "~")) {
            end = static_cast<std::size_t>(lines[at].data() - text->data());
            break;
        }
    }
    section = text->substr(begin, end - begin);
    return std::string_view(section);
}
