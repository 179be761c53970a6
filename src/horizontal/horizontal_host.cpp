#include "horizontal/HorizontalHost.h"
#include "horizontal/HorzDlg.h"
#include "wellfile/companions/HTEXTEX.h"

HorizontalHost::HorizontalHost() = default;
HorizontalHost::~HorizontalHost() = default;

void HorizontalHost::CmHorizontalOptions()
{
    // Not yet built: runs the horizontal view options.
}

void HorizontalHost::CmImportHorizontalTarget()
{
    // Not yet built: imports the horizontal target data.
}

const HTEXTEX* HorizontalHost::DefaultHorizontalMemo() const
{
    // Not yet built: the horizontal view's template of new memos, made at window set-up.
    return nullptr;
}
