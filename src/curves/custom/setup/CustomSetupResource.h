#pragma once

#include "platform/ui/dialogs/DialogResource.h"

// Dialog 64, the custom track setup, as its resource lays it out.
const ui::DialogResource& CustomSetupResource();
