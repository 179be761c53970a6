#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sys/FileWrite.h"
#include "wellfile/records/RECORD.h"
#include "wellfile/records/extRecord.h"
#include "wellfile/settings/WELLSETTINGS.h"

// The files of a well drilling starts on: a depth record every 2 ft from start to end and a
// per-foot record for each foot, each of its depth.
struct DrillingWellFiles {
    DrillingWellFiles(int32_t start, int32_t end)
    {
        for (int32_t depth = start; depth <= end; depth += 2) {
            RECORD record{};
            record.depth = depth;
            records.push_back(record);
        }
        feet.resize(static_cast<std::size_t>(end - start + 1));
        for (std::size_t i = 0; i < feet.size(); ++i)
            feet[i].depth = static_cast<float>(start + static_cast<int32_t>(i));
    }

    // Writes base.dvw, base.dvx and base.cfg with the settings; false when one was refused.
    bool Write(const std::string& base, const WELLSETTINGS& settings) const
    {
        return Replace(base + ".dvw", records) && Replace(base + ".dvx", feet) &&
               Replace(base + ".cfg", std::vector<WELLSETTINGS>{settings});
    }

    std::vector<RECORD> records;
    std::vector<extRecord> feet;

private:
    template <class R>
    static bool Replace(const std::string& path, const std::vector<R>& items)
    {
        return static_cast<bool>(sys::ReplaceFile(path, items.data(), items.size() * sizeof(R)));
    }
};
