"""An independent Modbus slave for the driver library's tests: pymodbus serving, on a serial
device, the register map that the libmodbus peers serve (holding register i = 1000 + i, input
register i = 2000 + i, coil and discrete input i on when i % 3 == 0, 200 of each).

Usage: pymodbus_slave.py DEVICE rtu|ascii SLAVE_ID
Prints "ready" once the device is open and serves until it is terminated.
"""
import asyncio
import sys

from pymodbus.datastore import (ModbusSequentialDataBlock, ModbusServerContext,
                                ModbusSlaveContext)
from pymodbus.server.async_io import ModbusSerialServer
from pymodbus.transaction import ModbusAsciiFramer, ModbusRtuFramer

ITEMS = 200


def register_map():
    bits = [i % 3 == 0 for i in range(ITEMS)]
    return ModbusSlaveContext(
        di=ModbusSequentialDataBlock(0, list(bits)),
        co=ModbusSequentialDataBlock(0, list(bits)),
        hr=ModbusSequentialDataBlock(0, [1000 + i for i in range(ITEMS)]),
        ir=ModbusSequentialDataBlock(0, [2000 + i for i in range(ITEMS)]),
        zero_mode=True)


async def serve(device, framer, slave_id):
    context = ModbusServerContext(slaves={slave_id: register_map()}, single=False)
    server = ModbusSerialServer(context, framer, port=device, baudrate=9600, bytesize=8,
                                parity="N", stopbits=1, timeout=0.05,
                                ignore_missing_slaves=True)
    await server.start()
    if server.transport is None:
        sys.exit("cannot open " + device)
    print("ready", flush=True)
    await asyncio.Event().wait()


def main():
    device, framing, slave_id = sys.argv[1], sys.argv[2], int(sys.argv[3])
    framer = {"rtu": ModbusRtuFramer, "ascii": ModbusAsciiFramer}[framing]
    asyncio.run(serve(device, framer, slave_id))


if __name__ == "__main__":
    main()
