#include "las/LasHost.h"
#include "las/TextDlg.h"

LasHost::LasHost() = default;
LasHost::~LasHost() = default;
