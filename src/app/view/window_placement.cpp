/*
 * Turns the startup text into the main window's position and size, then fits them to the screen.
 * Lines are matched by position, not by label: the first non-empty one is skipped and the next
 * four give left, top, width and height. Reading does no range checks; ClampedPlacement does them
 * as a separate step.
 */
#include "app/view/WindowPlacement.h"

#include <array>
#include <charconv>
#include <vector>

namespace {

// The views point into text, so its buffer must outlive them. "\r\n" yields an empty piece between
// its two characters, dropped like any blank line.
std::vector<std::string_view> NonEmptyLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        const std::string_view line = text.substr(0, end);
        if (!line.empty())
            lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// The decimal number behind the line's first "=", read as atoi would (0 when none follows).
std::optional<int32_t> ValueAfterEquals(std::string_view line)
{
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos)
        return std::nullopt;
    std::string_view digits = line.substr(eq + 1);
    // std::from_chars accepts neither leading blanks nor a plus sign, so both are stripped first.
    while (!digits.empty() && (digits.front() == ' ' || digits.front() == '\t'))
        digits.remove_prefix(1);
    if (!digits.empty() && digits.front() == '+')
        digits.remove_prefix(1);
    int32_t value = 0;
    // On failure, overflow included, from_chars leaves value at 0.
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

} // namespace

std::optional<WindowPlacement> ReadWindowPlacement(std::string_view startupText,
                                                   const WindowPlacement& defaults)
{
    const std::vector<std::string_view> lines = NonEmptyLines(startupText);
    if (lines.size() < 2 || !ValueAfterEquals(lines[1]))
        return std::nullopt;
    WindowPlacement placement = defaults;
    const std::array<int32_t*, 4> fields{&placement.left, &placement.top, &placement.width,
                                         &placement.height};
    for (std::size_t i = 0; i < fields.size() && i + 1 < lines.size(); ++i) {
        // A line without "=" keeps the default, while "=" with no number stores 0.
        if (const auto value = ValueAfterEquals(lines[i + 1]))
            *fields[i] = *value;
    }
    return placement;
}

WindowPlacement ClampedPlacement(const WindowPlacement& placement, int32_t screenWidth,
                                 int32_t screenHeight)
{
    WindowPlacement clamped = placement;
    if (clamped.left <= 0)
        clamped.left = 10;
    if (clamped.top <= 0)
        clamped.top = 10;
    // On a 1920-wide screen, 100 to 1910 stay; 50 and 1915 both become 1910.
    if (clamped.width < 100 || clamped.width > screenWidth - 10)
        clamped.width = screenWidth - 10;
    if (clamped.height < 100 || clamped.height > screenHeight - 10)
        clamped.height = screenHeight - 10;
    return clamped;
}
