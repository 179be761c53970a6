/*
 * Gives Qt's readable name of the running system, converted to Windows-1252.
 */
#include "platform/ui/OperatingSystem.h"

#include <QSysInfo>

#include "platform/gfx/Windows1252.h"

namespace ui {

std::string OperatingSystemName() { return gfx::ToWindows1252(QSysInfo::prettyProductName()); }

} // namespace ui
