// The text of a formation top's label.
#include <cstring>

#include "paint/notes/TopLabelText.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/companions/TOPSEX.h"

namespace {

// The length is bounded by the field, so a text that fills it without a terminating zero is still
// read correctly.
std::string TextOf(const TOPSEX& top)
{
    return {top.text, strnlen(top.text, sizeof top.text)};
}

// The sub-sea value is the KB elevation minus the top's own depth: kb 1500 and depth 6200 give
// -4700.00. tvdDisplay changes the wording only, not the number.
TopLabel MeasuredDepthLabel(const std::string& text, const TOPSEX& top, float kb, bool tvdDisplay)
{
    const char* form = tvdDisplay ? "%s %d TVD ( %6.2f SS )" : "%s %d MD ( %6.2f SS )";
    return {FormatText(form, text.c_str(), top.depth,
                       static_cast<double>(kb - static_cast<float>(top.depth))),
            {}};
}

} // namespace

// The sub-sea depth comes from the KB elevation, and from the TVD once the well is past it.
TopLabel TopLabelText(const TOPSEX& top, float kb, int32_t currentDepth, bool tvdDisplay,
                      bool twoLines)
{
    const std::string text = TextOf(top);
    if (!top.appendSubsea)
        return {text, {}};
    // An elevation of exactly 0 counts as not entered, so no sub-sea depth is worked out from it.
    if (kb == 0)
        return {FormatText("%s  (%s)", text.c_str(), "No Kb"), {}};
    // A TVD that is unset or not yet passed falls back to the measured depth. With tvd 6100.5,
    // current depth 6300 and kb 1500 the label goes on to show -4600.50.
    if (top.tvd <= 0 || static_cast<float>(currentDepth) <= top.tvd)
        return MeasuredDepthLabel(text, top, kb, tvdDisplay);
    if (twoLines) {
        const char* form = tvdDisplay ? " %s  %d' TVD " : " %s  %d' MD ";
        return {FormatText(form, text.c_str(), top.depth),
                FormatText(" %6.2f' TVD (%6.2f' SS)", static_cast<double>(top.tvd),
                           static_cast<double>(kb - top.tvd))};
    }
    return {FormatText(" %s  (%6.2f' SS TVD) ", text.c_str(), static_cast<double>(kb - top.tvd)),
            {}};
}

// Unlike TopLabelText, this ignores the top's TVD and the current depth.
TopLabel MeasuredDepthTopLabelText(const TOPSEX& top, float kb)
{
    const std::string text = TextOf(top);
    if (!top.appendSubsea)
        return {text, {}};
    if (kb == 0)
        return {FormatText("%s  (%s)", text.c_str(), "No Kb"), {}};
    return MeasuredDepthLabel(text, top, kb, false);
}
