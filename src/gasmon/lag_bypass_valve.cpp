// The lag bypass valve, until it is built.
#include "gasmon/LAGBYPASS.h"

void LAGBYPASS::Update()
{
    // Not yet built: switches the bypass coil by the pump stroke rates.
}

void LAGBYPASS::Close()
{
    // Not yet built: switches the bypass coil off and closes its Modbus connection.
}
