/*
 * Turns texts typed into a well header into numbers, with a different tolerance for each use.
 * Elevations go through ElevationTextValue, which drops stray characters, while ParseHeaderNumber
 * and WholeNumberValue stop at the first character that does not fit. The two kelly bushing
 * functions treat a positive value below ground level as a height above ground. Text without a
 * usable number gives 0.
 */
#include "wellfile/settings/HeaderText.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

#include "wellfile/records/FormatText.h"
#include "wellfile/settings/WELLHEADER.h"

// Digits on both sides of other characters are joined: "1,250.5 ft" becomes "1250.5". A sign is
// lost here, so ElevationTextValue puts it back.
double DigitsAndPointsValue(std::string_view text)
{
    std::string kept;
    for (char c : text) {
        if ((c >= '0' && c <= '9') || c == '.')
            kept += c;
    }
    return std::strtod(kept.c_str(), nullptr);
}

double ElevationTextValue(std::string_view text)
{
    const std::size_t first = text.find_first_of("0123456789.");
    if (first == std::string_view::npos)
        return 0;
    const double value = DigitsAndPointsValue(text.substr(first));
    // The minus counts only directly before the number: "KB -12" gives -12, "- 12" gives 12.
    return first > 0 && text[first - 1] == '-' ? -value : value;
}

std::optional<std::string> CorrectedKellyBushingText(std::string_view groundLevelText,
                                                     std::string_view kellyBushingText)
{
    if (groundLevelText.empty())
        return std::nullopt;
    const double groundLevel = ElevationTextValue(groundLevelText);
    const double kellyBushing = ElevationTextValue(kellyBushingText);
    if (kellyBushing <= 0 || kellyBushing >= groundLevel)
        return std::nullopt;
    // With ground level 2500, a K.B. of 12 gives "2512.00", and one of 60 gives "0.00".
    std::string text = FormatText("%.2f", kellyBushing < 50 ? groundLevel + kellyBushing : 0.0);
    // A cut text would read as another elevation: the K.B. then stays as typed.
    if (text.size() >= sizeof(WELLHEADER::kellyBushing))
        return std::nullopt;
    return text;
}

double KellyBushingElevation(std::string_view groundLevelText, std::string_view kellyBushingText)
{
    const double kellyBushing = ElevationTextValue(kellyBushingText);
    if (groundLevelText.empty())
        return kellyBushing;
    const double groundLevel = ElevationTextValue(groundLevelText);
    return kellyBushing > 0 && kellyBushing < groundLevel ? groundLevel + kellyBushing
                                                          : kellyBushing;
}

float ParseHeaderNumber(std::string_view text)
{
    std::string kept;
    // Elevations below sea level keep their sign.
    if (!text.empty() && text.front() == '-') {
        kept += '-';
        text.remove_prefix(1);
    }
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || c == '.' || c == ','))
            break;
        if (c != ',')
            kept += c;
    }
    // Eighty nines are no elevation: what a float cannot hold reads as none.
    const float value = std::strtof(kept.c_str(), nullptr);
    return std::isfinite(value) ? value : 0.0f;
}

// A number beyond an int (29 nines typed into a slot) stops at the int's limit.
int WholeNumberValue(std::string_view text)
{
    // The copy supplies the terminator strtol needs. Reading stops at the first non-digit, so
    // "5000 ft" gives 5000.
    const long value = std::strtol(std::string(text).c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

// Zero means no usable depth: with a file start of 1000, 1050 is accepted and 1049 gives 0.
int32_t HeaderStartDepth(std::string_view startDepthText, int32_t fileStart, int32_t currentDepth)
{
    const int32_t depth = WholeNumberValue(startDepthText);
    return depth >= fileStart + 50 && depth <= currentDepth ? depth : 0;
}
