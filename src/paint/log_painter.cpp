#include "paint/LogPainter.h"
#include "platform/image/PictureCache.h"

#include "app/LogWindow.h"
#include "curves/custom/CUSTOMDATA.h"

LogPainter::LogPainter() = default;
// Defined where the printer's custom-track state is a complete type.
LogPainter::~LogPainter() = default;

LogWindow& LogPainter::win() { return static_cast<LogWindow&>(*this); }
const LogWindow& LogPainter::win() const { return static_cast<const LogWindow&>(*this); }
