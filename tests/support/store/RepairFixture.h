#pragma once

#include <sys/stat.h>

#include <string>
#include <vector>

#include "WellFileFixture.h"

// A well whose records already hold values the repair on open keeps, so each test changes only
// what it checks.
template <class Window>
class RepairFixture : public WellFileFixture<Window> {
protected:
    static RECORD CleanRecord(int32_t depth)
    {
        RECORD record;
        record.depth = depth;
        SetDefaultRates(record);
        record.rateScaleCode = 1;
        record.gasScaleCode = 1;
        record.temperatureScaleType = 1;
        record.gasCurveScaleType = 1;
        record.rateScaleSelector = 1;
        SetFixedText(record.lithology, "100BL");
        record.accessoryIndex = -1;
        record.totalGasTestFactor = 100;
        for (float& factor : record.gasTestFactors)
            factor = 100;
        record.nc5TestFactor = 100;
        return record;
    }

    static std::vector<RECORD> CleanRecords(int32_t start, int32_t end,
                                            const char* version = "Drevano Ver 25.1.20")
    {
        std::vector<RECORD> records;
        for (int32_t depth = start; depth <= end; depth += 2)
            records.push_back(CleanRecord(depth));
        records[0].drillRateTwoFoot = 416.0f;
        SetFixedText(records[0].description, version);
        return records;
    }

    // The file's inode: a replaced file gets a new one, a file written in place keeps it.
    ino_t Inode(const char* name) const
    {
        struct stat info {};
        ::stat(this->folder.File(name).c_str(), &info);
        return info.st_ino;
    }
};
