#!/usr/bin/env python3
"""Writes mass_spec_export.txt: the mass-spectrometer text export of the well that
mass_spec_export_test.cpp builds, formatted here apart from the program (printf rules, single-
precision arithmetic through struct), so that the test compares the program with an independent
reading of the format."""
import os
import struct


def f32(value):
    return struct.unpack('<f', struct.pack('<f', value))[0]


TITLES = [
    'Depth          ', 'MPF         ', 'FPH         ', 'TOT SEC        ', 'THC         ',
    'C1           ', 'C2            ', 'C3          ', 'C4            ', 'C5           ',
    'C6           ', 'C7           ', 'C8          ', 'C9           ', 'C10          ',
    'Co2           ', 'N2          ', 'Ben          ', 'TOL          ', 'OBMC3        ',
    'OBMC4        ', 'OBMC5        ', 'OBMC6        ', 'OBMC7       ', 'OBMC8        ',
    'OBMC9          ', 'H2S          ', 'SO           ', 'SO2          ', 'CS2           ',
    'HE          ', 'H            ', 'H2O        ', 'CO2++         ', 'O2          ',
    'ARGON        ', 'T_AROM        ', 'NAP          ', 'CYC4          ', 'CYC5       ',
    'CYC6          ', 'CYC7        ', 'CYC8          ', 'CYC9       ', 'CYC10          ',
    'XYL         ', 'AROM          ', 'NC4          ', 'NC5          ', 'R1           ',
    'R2           ', 'R3          ', 'PARAFN      ', 'BEN/TOL     ', 'B_DB_NC6           ',
    'DATE                 ', 'TIME               ', 'CUST       ', 'CUST 2       ',
    'CUST 3       ',
]

# Byte offsets of values 5 to 55 and 58 to 62 in the 622-byte record.
CHANNELS = (list(range(358, 459, 4)) + [330, 326, 342, 136, 334, 338, 128, 318] +
            list(range(510, 535, 4)) + [68, 314, 92, 538, 274, 278, 282, 322, 202, 250])
CUSTOM = [462, 466, 470, 474, 478]

START, CURRENT, FIT_RECORDS = 1000, 1100, 150


def rates(k):
    """The odd foot's (+4) and the own foot's (+8) rate of depth record k; the record after the
    51 read is 0."""
    if k > (CURRENT - START) // 2:
        return 0.0, 0.0
    odd = 0.0 if k == 3 else f32(0.25 * k + 0.5)
    own = -1.0 if k == 4 else f32(3.0 - 0.125 * k)
    return odd, own


def channel(i, offset):
    if offset == 362 and i == 7:
        return -12345.75
    return f32((offset + i) / 8.0)


def stamp(i):
    year = 1999 if i == 10 else 2025
    return (1 + i % 28, 1 + i % 12, year, i % 24, (i * 7) % 60, (i * 13) % 60)


def separator(n):
    if n in (56, 57):
        return '\t  '
    if n % 10 == 0 or n == 62:
        return '\t'
    return '\t '


def main():
    out = ''.join(t + '   ' for t in TITLES) + '\r\n'
    seconds = 0.0
    for i in range(FIT_RECORDS):
        depth = START + i
        # Foot START + i: an even one is record i / 2's own, an odd one the first of the next.
        mpf = rates(i // 2)[1] if i % 2 == 0 else rates((i + 1) // 2)[0]
        seconds = f32(seconds + f32(mpf * 60))
        fph = f32(60 / (mpf if mpf > 0 else 1.0))
        day, month, year, hour, minute, second = stamp(i)
        values = ['%-8.2f' % depth, '%-8.1f' % mpf, '%-8.1f' % fph, '%-8.2f' % seconds]
        values += ['%-8.1f' % channel(i, o) for o in CHANNELS]
        values.append('%-20s' % ('%02d-%02d-%02d ' % (day, month, year - 2000 if year >= 2000 else 0)))
        values.append('%-20s' % ('%02d-%02d-%02d ' % (hour, minute, second)))
        values += ['%-8.1f' % channel(i, o) for o in CUSTOM]
        assert len(values) == 62
        out += ''.join(v + separator(n) for n, v in enumerate(values, 1)) + '\r\n'
        if depth == CURRENT:
            break
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'mass_spec_export.txt')
    with open(path, 'wb') as f:
        f.write(out.encode('ascii'))


main()
