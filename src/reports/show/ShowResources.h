#pragma once

#include "platform/ui/dialogs/DialogResource.h"

// The resources of the show report dialog (6) and of its interval dialog (22).
namespace show_resources {

const ui::DialogResource& ShowDialog();
const ui::DialogResource& IntervalDialog();

} // namespace show_resources
