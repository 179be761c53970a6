// The gas monitor's stop, called by drilling mode before the gas monitor is built.
#include "gasmon/AutoGas.h"

void AutoGas::Close()
{
    // Not yet built: stops the polling and closes the instrument connection.
}
