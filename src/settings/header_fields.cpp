// The header texts the header dialogs edit: where each lives, how it is shown and stored, and
// the numbers read from them.
#include "settings/HeaderFields.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "common/RemoveLineBreaks.h"
#include "settings/SettingsHost.h"
#include "wellfile/settings/HeaderText.h"

namespace {

using namespace header_control;

char* FieldStart(WELLHEADER& header, const HeaderField& field)
{
    return reinterpret_cast<char*>(&header) + field.offset;
}

bool IsHeaderDate(int control)
{
    return control == kSpudDate || control == kStartDate || control == kEndDate;
}

bool IsOneLineName(int control)
{
    return control == kCompany || control == kWell || control == kLocation ||
           control == kLocation2;
}

} // namespace

static_assert(offsetof(WELLHEADER, offsetElogKb) + 12 <= sizeof(WELLHEADER));

// The index serves kHeaderFields, the dialogs' edits_ and HeaderTexts alike, as all three share
// one order. An unknown control throws, because the end position would index one past the last
// entry.
std::size_t HeaderFieldIndex(int control)
{
    const auto found = std::find_if(kHeaderFields.begin(), kHeaderFields.end(),
                                    [control](const HeaderField& f) { return f.control == control; });
    if (found == kHeaderFields.end())
        throw std::invalid_argument("no header field for this control");
    return static_cast<std::size_t>(found - kHeaderFields.begin());
}

const HeaderField& HeaderFieldOf(int control)
{
    return kHeaderFields[HeaderFieldIndex(control)];
}

// The view points into header itself, so it must not outlive it, and it sees later writes to the
// field. A field with no zero byte is taken at full width: 12 filled bytes give 12 characters.
std::string_view HeaderFieldText(const WELLHEADER& header, const HeaderField& field)
{
    const char* start = reinterpret_cast<const char*>(&header) + field.offset;
    const auto* end = static_cast<const char*>(std::memchr(start, 0, field.width));
    return std::string_view(start, end ? static_cast<std::size_t>(end - start) : field.width);
}

std::string_view HeaderFieldText(const WELLHEADER& header, int control)
{
    return HeaderFieldText(header, HeaderFieldOf(control));
}

// One byte is kept for the terminator, so a 15-character text in a 12-byte field is cut to 11. The
// width must be at least 1, or the subtraction wraps.
void SetHeaderFieldText(WELLHEADER& header, const HeaderField& field, std::string_view text)
{
    char* start = FieldStart(header, field);
    const std::size_t length = std::min(text.size(), field.width - 1);
    if (length > 0)
        std::memcpy(start, text.data(), length);
    // Clears the whole tail, so nothing of a longer earlier text stays behind the new one.
    std::memset(start + length, 0, field.width - length);
}

void SetHeaderFieldText(WELLHEADER& header, int control, std::string_view text)
{
    SetHeaderFieldText(header, HeaderFieldOf(control), text);
}

void StoreTypedHeaderText(WELLHEADER& header, const HeaderField& field, std::string text)
{
    if (IsOneLineName(field.control))
        RemoveLineBreaks(text);
    SetHeaderFieldText(header, field, text);
}

std::string ShownHeaderText(const WELLHEADER& header, const HeaderField& field, bool dashedDates)
{
    std::string text(HeaderFieldText(header, field));
    // A lone character in this field is shown as empty, and a later save then stores it empty.
    if (field.control == kLoggers2 && text.size() < 2)
        return {};
    // Only the copy changes here, but a save stores what the box shows, so 3/14 ends up as 3-14 in
    // the header.
    if (dashedDates && IsHeaderDate(field.control))
        std::replace(text.begin(), text.end(), '/', '-');
    return text;
}

HeaderTexts ShownHeaderTexts(const WELLHEADER& header, bool dashedDates)
{
    HeaderTexts texts;
    for (std::size_t i = 0; i < kHeaderFields.size(); ++i)
        texts[i] = ShownHeaderText(header, kHeaderFields[i], dashedDates);
    return texts;
}

void ApplyKellyBushingRule(WELLHEADER& header)
{
    const std::optional<std::string> corrected = CorrectedKellyBushingText(
        HeaderFieldText(header, kGroundLevel), HeaderFieldText(header, kKellyBushing));
    // No value means the K.B. stands as typed.
    if (corrected)
        SetHeaderFieldText(header, kKellyBushing, *corrected);
}

// Turns 1250 into 1250', and leaves an empty text or one that already has the mark alone.
void AppendFootMark(WELLHEADER& header, int control)
{
    const HeaderField& field = HeaderFieldOf(control);
    const std::string_view text = HeaderFieldText(header, field);
    if (text.empty() || text.find('\'') != std::string_view::npos)
        return;
    // The text is copied into a string first because the view lies in the very field being
    // written.
    SetHeaderFieldText(header, field, std::string(text) + "'");
}
