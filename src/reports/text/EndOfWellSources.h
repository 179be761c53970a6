#pragma once

#include <span>

#include "wellfile/companions/DVMEMO.h"

// What the end-of-well report reads of the logger's entries that the running program keeps: the
// memos of the log and the mud weights last entered; and the header's stamp of the end depth and
// date, which the report turns off so that it reads the header as typed.
class EndOfWellSources {
public:
    virtual std::span<const DVMEMO> MemosInUse() const = 0;
    virtual float MudWeightIn() const = 0;
    virtual float MudWeightOut() const = 0;
    virtual void TurnOffHeaderStamp() = 0;

protected:
    ~EndOfWellSources() = default;
};
