#pragma once

#include <string_view>

#include "platform/sys/FileOps.h"

// A report file goes whole with its only report, read-only or not.
inline void RemoveReportFile(std::string_view path)
{
    (void)sys::ClearReadOnly(path);
    (void)sys::DeleteFile(path);
}
