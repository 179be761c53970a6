// The reader of the gas file, until the gas analysis is built.
#include "gasmon/AutoGas.h"

int AutoGas::ReadGasRecords(GASSAMPLE*, int, int)
{
    // Not yet built: counts (count -1) or reads the 520-byte records of the gas file.
    return 0;
}
