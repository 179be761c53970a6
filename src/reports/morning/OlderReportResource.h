#pragma once

#include "platform/ui/dialogs/DialogResource.h"

// The older morning report dialog's resource.
namespace older_report_resource {

const ui::DialogResource& Resource();

} // namespace older_report_resource
