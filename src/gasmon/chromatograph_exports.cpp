// The integrator result and chromatograph export readers, until they are built.
#include "gasmon/AutoGas.h"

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
