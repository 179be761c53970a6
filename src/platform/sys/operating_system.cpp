/*
 * Gives Qt's display name of the running system, converted by gfx::ToWindows1252.
 */
#include "platform/sys/OperatingSystem.h"

#include <QSysInfo>

#include "platform/gfx/Windows1252.h"

namespace sys {

std::string OperatingSystemName() { return gfx::ToWindows1252(QSysInfo::prettyProductName()); }

} // namespace sys
