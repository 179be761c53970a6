#pragma once

#include "platform/sys/NoCase.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/RECORD.h"

// A description reading "space" (any case) holds a row of a description block without text.
inline bool IsDescriptionSpacer(const RECORD& record)
{
    return sys::EqualsNoCase(FixedText(record.description), "SPACE");
}
