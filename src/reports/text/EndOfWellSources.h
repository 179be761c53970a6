#pragma once

#include <cstdint>
#include <span>

#include "wellfile/companions/DVMEMO.h"

// What the end-of-well report reads of the logger's entries that the running program keeps: the
// memos of the log and the mud weights last entered; and the logger's option of stamping the
// header with the end depth and date, which the report holds off while it reads the header as
// typed and then gives back.
class EndOfWellSources {
public:
    virtual std::span<const DVMEMO> MemosInUse() const = 0;
    virtual float MudWeightIn() const = 0;
    virtual float MudWeightOut() const = 0;
    virtual uint8_t HeaderStampOption() const = 0;
    virtual void SetHeaderStampOption(uint8_t option) = 0;

protected:
    ~EndOfWellSources() = default;
};
