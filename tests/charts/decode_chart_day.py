#!/usr/bin/env python3
"""Reads a gas chart day file on its own terms and prints what a reader must see.

Layout: no header, 43,200 little-endian packed records of 56 bytes, record k for slot k.
Offsets: 0 depth i16, 2 lag depth i16, 4 month i16, 6 day i16, 8 hour i16, 10 minute i16,
12 second i16, 14 HW f32, 18 Chrom f32, 22 component u16, 24 slot i32, 28 note char[20],
48 note x i16, 50 analysis u8, 51 retention i16, 53 auxiliary u16, 55 spare u8.
"""
import struct
import sys

RECORD = struct.Struct("<hhhhhhhffHi20shBhHB")
assert RECORD.size == 56


def main(path):
    data = open(path, "rb").read()
    if len(data) % RECORD.size:
        print("size %d not whole records" % len(data))
        return 1
    count = len(data) // RECORD.size
    bad = 0
    month = day = None
    for k in range(count):
        (depth, lag, mo, dy, hour, minute, second, hw, chrom, comp, slot, note, note_x,
         analysis, retention, aux, spare) = RECORD.unpack_from(data, k * RECORD.size)
        if month is None:
            month, day = mo, dy
        stamped = (hour, minute, second, slot) == (k // 1800, k // 30 % 60, k % 30 * 2, k)
        if not stamped or (mo, dy) != (month, day):
            bad += 1
    noon = RECORD.unpack_from(data, 1209600)
    print("bytes %d records %d unstamped %d date %d/%d noon %02d:%02d:%02d slot %d"
          % (len(data), count, bad, month, day, noon[4], noon[5], noon[6], noon[10]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
