// The integrator result and chromatograph export readers, and the chromatograph log that the
// analysis cycle writes to.
#include "gasmon/AutoGas.h"

#include "app/LogWindow.h"
#include "platform/sys/FileWrite.h"
#include "wellfile/records/FormatText.h"

void AutoGas::LogChromLine(std::string_view text, bool sri)
{
    const sys::SystemTime now = sys::LocalTime();
    std::string line(text);
    line += FormatText(" @%d-%02d-%02d %02d:%02d:%02d", now.month, now.day, now.year - 2000,
                       now.hour, now.minute, now.second);
    line += "\n\r";
    const std::string path = owner.dataFolder + owner.wellBaseName + (sri ? "-sri.txt" : "-chr.txt");
    // A log line that cannot be written costs the log a line, never the analysis.
    (void)sys::AppendToFile(path, line);
}

void AutoGas::RunExportFileStep()
{
    // Not yet built: reads the integrator or export file's new results.
}

void AutoGas::RestartExportReader()
{
    // Not yet built: starts the export reader on today's file.
}

int32_t AutoGas::ExportReaderCounter() const
{
    // Not yet built: the export reader's counter.
    return 0;
}
