// The settings record of a new well or a plug-back: the open well's record with the per-well
// values cleared. The changes are laid out by byte offset, as the record file keeps them.
#include <algorithm>
#include <cstring>

#include "app/shell/NewWellFiles.h"
#include "common/OneOf.h"

namespace {

std::byte* Bytes(WELLSETTINGS& settings) { return reinterpret_cast<std::byte*>(&settings); }

void PutInt(WELLSETTINGS& settings, std::size_t offset, int32_t value)
{
    std::memcpy(Bytes(settings) + offset, &value, sizeof value);
}

void PutByte(WELLSETTINGS& settings, std::size_t offset, uint8_t value)
{
    std::memcpy(Bytes(settings) + offset, &value, sizeof value);
}

// Clears the bytes first..last, both included.
void ClearBytes(WELLSETTINGS& settings, std::size_t first, std::size_t last)
{
    std::fill(Bytes(settings) + first, Bytes(settings) + last + 1, std::byte{0});
}

// Cleared by both creators: values that belong to the well left behind.
void ClearPerWellValues(WELLSETTINGS& settings, uint16_t siteProfile, NewWellKind kind)
{
    for (std::size_t offset : {20, 24, 52, 74, 82, 66, 3378, 3651, 5003})
        PutInt(settings, offset, 0);
    if (siteProfile == 1 || (kind == NewWellKind::NewWell && siteProfile == 148))
        PutByte(settings, 60, 1);           // drilling-monitor option
    ClearBytes(settings, 120, 1733);        // curve file value, option, name and reserve
    ClearBytes(settings, 1734, 3341);       // the six offset-well slots
    PutByte(settings, 4777, 0);             // downtime when the pump pressure is 0
}

} // namespace

void ApplyNewWellSettings(WELLSETTINGS& settings, NewWellKind kind, uint16_t siteProfile,
                          bool dualGasGrid)
{
    ClearPerWellValues(settings, siteProfile, kind);
    if (kind == NewWellKind::PlugBack)
        return;
    PutInt(settings, 0, 1);                 // scale mode
    for (std::size_t offset : {86, 3350, 4540, 4548, 4666})
        PutInt(settings, offset, 0);
    PutInt(settings, 3382, siteProfile == 12 ? 3 : 4);
    std::memcpy(Bytes(settings) + 3645, "C:\\", 4); // backup drive
    PutInt(settings, 3947, siteProfile == 12 ? 1 : 0);
    if (siteProfile == 35)
        PutByte(settings, 3964, 0);
    for (std::size_t offset : {4566, 4605, 4618, 4681})
        PutByte(settings, offset, 0);
    PutByte(settings, 4568, 1);
    PutByte(settings, 5010, 1);
    if (OneOf(siteProfile, {17, 88}) || dualGasGrid)
        PutByte(settings, 4769, 0);
    PutByte(settings, 5011, dualGasGrid ? 1 : 0);
    PutInt(settings, 5013, siteProfile);
}
