#include "las/LasHost.h"
#include "las/TextDlg.h"

LasHost::LasHost() = default;
LasHost::~LasHost() = default;

void LasHost::CmCreateLasFile()
{
    // Not yet built: writes a depth interval of the well as a LAS file.
}

void LasHost::CmImportElogData()
{
    // Not yet built: imports gamma or e-log curves from a LAS file.
}

void LasHost::ChooseOffsetWell()
{
    // Not yet built: lets the user pick the offset well and loads its records.
}

void LasHost::CmChooseCurveFile()
{
    // Not yet built: lets the user pick the e-log curve file of the well.
}

bool LasHost::WriteCustomLas(int32_t, int32_t, int, int)
{
    // Not yet built: writes the custom LAS 2.0 file of a depth interval into "mudloglas".
    return false;
}
