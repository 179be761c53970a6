// What a settings or header record holds when the program wrote it, checked field by field.
#include "wellfile/settings/SettingsFaults.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/settings/WELLHEADER.h"
#include "wellfile/settings/WELLSETTINGS.h"

namespace {

struct TextSlot {
    const char* label;
    std::string_view field;
};

template <std::size_t N>
std::string_view Field(const char (&field)[N])
{
    return std::string_view(field, N);
}

std::string TextFault(std::initializer_list<TextSlot> slots)
{
    for (const TextSlot& slot : slots)
        if (!IsPlainText(slot.field))
            return FormatText("the text of %s holds control characters", slot.label);
    return {};
}

} // namespace

std::string WellSettingsFault(const WELLSETTINGS& s)
{
    std::string fault = TextFault({{"the curve file name", Field(s.curveFileName)},
                                   {"the backup drive", Field(s.backupDrive)},
                                   {"the view", Field(s.viewText)},
                                   {"the custom track view", Field(s.selectedCustomView)},
                                   {"the horizontal view", Field(s.horizontalViewName)},
                                   {"the LAS view", Field(s.lasViewName)},
                                   {"the copy-to folder", Field(s.copyToFolder)},
                                   {"the default lithology", Field(s.defaultLithology)}});
    for (const OFFSETWELLSLOT& slot : s.offsetWells)
        if (fault.empty())
            fault = TextFault({{"an offset well's path", Field(slot.path)}});
    return fault;
}

std::string WellHeaderFault(const WELLHEADER& h)
{
    // The casing record is no edit's here: it keeps what older versions left in it.
    return TextFault({{"COMPANY:", Field(h.company)},
                      {"WELL:", Field(h.wellName)},
                      {"FIELD:", Field(h.field)},
                      {"COUNTY:", Field(h.county)},
                      {"STATE:", Field(h.state)},
                      {"LOCATION:", Field(h.location)},
                      {"LOCATION: (second line)", Field(h.location2)},
                      {"SPUD DATE:", Field(h.spudDate)},
                      {"START DATE:", Field(h.startDate)},
                      {"END DATE:", Field(h.endDate)},
                      {"START DEPTH:", Field(h.startDepth)},
                      {"END DEPTH:", Field(h.endDepth)},
                      {"G.L.:", Field(h.groundLevel)},
                      {"K.B.:", Field(h.kellyBushing)},
                      {"API NO.:", Field(h.apiNumber)},
                      {"LOGGERS", Field(h.loggers)},
                      {"LOGGERS (second line)", Field(h.loggers2)},
                      {"UNIT NO.:", Field(h.unitNumber)},
                      {"RIG:", Field(h.rig)},
                      {"GEOLOGIST:", Field(h.geologist)},
                      {"FILE NAME:", Field(h.fileName)},
                      {"FILE NO", Field(h.fileNumber)},
                      {"PHONE NUMBERS", Field(h.phoneNumbers)},
                      {"ENGINEER", Field(h.engineer)},
                      {"OFFSET ELOG KB:", Field(h.offsetElogKb)}});
}

std::string WrongSizeFault(std::uint64_t bytes, std::size_t wanted, std::string_view what)
{
    return FormatText("it holds %llu bytes, not the %zu of %s",
                      static_cast<unsigned long long>(bytes), wanted, std::string(what).c_str());
}
