#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "wellfile/settings/WELLHEADER.h"

// The texts of the well header that the header dialogs edit, each with the edit control both
// dialogs give it. A field holds at most its width less one characters and its zero.
struct HeaderField {
    int control;
    std::size_t offset;
    std::size_t width;
};

namespace header_control {
inline constexpr int kCompany = 102;
inline constexpr int kWell = 103;
inline constexpr int kField = 104;
inline constexpr int kCounty = 105;
inline constexpr int kState = 106;
inline constexpr int kLocation = 107;
inline constexpr int kLocation2 = 108;
inline constexpr int kSpudDate = 114;
inline constexpr int kStartDate = 112;
inline constexpr int kEndDate = 113;
inline constexpr int kStartDepth = 110;
inline constexpr int kEndDepth = 1101;
inline constexpr int kGroundLevel = 109;
inline constexpr int kKellyBushing = 111;
inline constexpr int kApiNumber = 1301;
inline constexpr int kLoggers = 117;
inline constexpr int kLoggers2 = 1302;
inline constexpr int kUnitNumber = 116;
inline constexpr int kRig = 115;
inline constexpr int kGeologist = 120;
inline constexpr int kFileName = 119;
inline constexpr int kFileNumber = 1280;
inline constexpr int kPhoneNumbers = 1287;
inline constexpr int kEngineer = 1281;
inline constexpr int kOffsetElogKb = 118;
// The controls around the edits that both dialogs have.
inline constexpr int kNarrowFormat = 101;
inline constexpr int kStampOption = 121;
inline constexpr int kStampLabel = 122;
inline constexpr int kUniqueId = 132;
inline constexpr int kPrint = 1011;
inline constexpr int kTitleLine = 2001;
inline constexpr int kEngineerLabel = 1282;
} // namespace header_control

inline constexpr std::array<HeaderField, 25> kHeaderFields = {{
    {header_control::kCompany, offsetof(WELLHEADER, company), 80},
    {header_control::kWell, offsetof(WELLHEADER, wellName), 80},
    {header_control::kField, offsetof(WELLHEADER, field), 30},
    {header_control::kCounty, offsetof(WELLHEADER, county), 30},
    {header_control::kState, offsetof(WELLHEADER, state), 30},
    {header_control::kLocation, offsetof(WELLHEADER, location), 80},
    {header_control::kLocation2, offsetof(WELLHEADER, location2), 80},
    {header_control::kSpudDate, offsetof(WELLHEADER, spudDate), 20},
    {header_control::kStartDate, offsetof(WELLHEADER, startDate), 20},
    {header_control::kEndDate, offsetof(WELLHEADER, endDate), 20},
    {header_control::kStartDepth, offsetof(WELLHEADER, startDepth), 20},
    {header_control::kEndDepth, offsetof(WELLHEADER, endDepth), 20},
    {header_control::kGroundLevel, offsetof(WELLHEADER, groundLevel), 30},
    {header_control::kKellyBushing, offsetof(WELLHEADER, kellyBushing), 30},
    {header_control::kApiNumber, offsetof(WELLHEADER, apiNumber), 30},
    {header_control::kLoggers, offsetof(WELLHEADER, loggers), 80},
    {header_control::kLoggers2, offsetof(WELLHEADER, loggers2), 80},
    {header_control::kUnitNumber, offsetof(WELLHEADER, unitNumber), 30},
    {header_control::kRig, offsetof(WELLHEADER, rig), 80},
    {header_control::kGeologist, offsetof(WELLHEADER, geologist), 20},
    {header_control::kFileName, offsetof(WELLHEADER, fileName), 50},
    {header_control::kFileNumber, offsetof(WELLHEADER, fileNumber), 16},
    {header_control::kPhoneNumbers, offsetof(WELLHEADER, phoneNumbers), 36},
    {header_control::kEngineer, offsetof(WELLHEADER, engineer), 30},
    // Only the first 12 bytes of the slot belong to the offset e-log KB.
    {header_control::kOffsetElogKb, offsetof(WELLHEADER, offsetElogKb), 12},
}};

// One text per field of kHeaderFields, in its order: the alternate dialog's transfer buffer.
using HeaderTexts = std::array<std::string, kHeaderFields.size()>;

// The place of the control's field in kHeaderFields; std::invalid_argument for a control that
// edits none.
std::size_t HeaderFieldIndex(int control);
const HeaderField& HeaderFieldOf(int control);

// The field's text up to its zero, never beyond the field.
std::string_view HeaderFieldText(const WELLHEADER& header, const HeaderField& field);
std::string_view HeaderFieldText(const WELLHEADER& header, int control);
// Stores at most the field's width less one characters and zero-fills the rest of the field.
void SetHeaderFieldText(WELLHEADER& header, const HeaderField& field, std::string_view text);
void SetHeaderFieldText(WELLHEADER& header, int control, std::string_view text);

// A text typed for a field: the name and location lines lose their line breaks, so the printed
// header and the exports keep them on one line; then it is stored as above.
void StoreTypedHeaderText(WELLHEADER& header, const HeaderField& field, std::string text);

// How a dialog shows a field: the three dates with '-' for '/' when the layout asks for dashed
// dates, the second loggers line empty while it holds less than two characters.
std::string ShownHeaderText(const WELLHEADER& header, const HeaderField& field, bool dashedDates);
HeaderTexts ShownHeaderTexts(const WELLHEADER& header, bool dashedDates);

// The K.B. rule of the well store (CorrectedKellyBushingText) applied to the header's texts.
void ApplyKellyBushingRule(WELLHEADER& header);

// Appends a foot mark to the field's text when it carries none; an empty field stays empty.
void AppendFootMark(WELLHEADER& header, int control);
