#pragma once

#include "platform/ui/dialogs/DialogResource.h"

// The DST report dialog's resource (dialog 7).
namespace dst_resources {

const ui::DialogResource& DstDialog();

} // namespace dst_resources
