#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "wellfile/settings/SettingsFaults.h"
#include "wellfile/settings/WELLSETTINGS.h"

// Brings every number a settings record is checked for into the range the program writes it in
// (switches on, numbers 1 where they may be, measures 2.5), leaving every other byte: a record of
// a byte pattern then opens as settings.
inline void PutSettingsInRange(WELLSETTINGS& settings)
{
    auto* bytes = reinterpret_cast<unsigned char*>(&settings);
    for (const SettingsNumber& number : WellSettingsNumbers()) {
        switch (number.kind) {
        case SettingsNumber::Kind::Flag:
            bytes[number.offset] = 1;
            break;
        case SettingsNumber::Kind::Measure: {
            const float value = 2.5f;
            std::memcpy(bytes + number.offset, &value, sizeof value);
            break;
        }
        case SettingsNumber::Kind::Whole:
        case SettingsNumber::Kind::Switch: {
            const auto value =
                static_cast<int32_t>(std::clamp<int64_t>(1, number.low, number.high));
            std::memcpy(bytes + number.offset, &value, sizeof value);
            break;
        }
        }
    }
}
