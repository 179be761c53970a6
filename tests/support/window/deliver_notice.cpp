/*
 * Hands the window's own message queue to the shared delivery helper.
 */
#include "support/window/DeliverNotice.h"

#include "app/LogWindow.h"
#include "support/DeliverPosted.h"

bool DeliverNextNotice(LogWindow& window)
{
    return DeliverNextPosted(*window.messages);
}
