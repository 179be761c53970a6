#include "las/LasHost.h"
#include "las/TextDlg.h"

LasHost::LasHost() = default;
LasHost::~LasHost() = default;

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
