#!/usr/bin/env python3
"""Checks a default horizontal view state file (".hor") with offsets typed from the file's
layout table, apart from the program's structs: the view's defaults for a scale argument, or the
setup dialog's for a site profile. Every byte that no default sets must be 0.

usage: check_horizontal_state.py FILE view|setup SCALE_ARGUMENT|SITE_PROFILE REPORT

REPORT receives one line per difference; it is empty when the file holds exactly the defaults.
The exit status is 0 then, else 1."""
import struct
import sys

SIZE = 157018


def text(value, width=260):
    return ('text', width, value.encode('cp1252'))


def i32(value):
    return ('<i', 4, value)


def f32(value):
    return ('<f', 4, value)


def byte(value):
    return ('<B', 1, value)


def view_defaults(scale_argument):
    scaling = {3: 1.0, 4: 2.0}.get(scale_argument, 5.0)
    return {
        0: text('NOT SELECTED'),            # "Anchor Gamma File (tvd)"
        260: text('NOT SELECTED'),          # "Target Gamma File (tvd)"
        520: text('NOT SELECTED'),          # "Target Horizontal File"
        800: byte(1 if scale_argument in (3, 4) else 0),
        801: byte(1),                       # "Draw Gamma  On Well Track" unchecked
        808: f32(scaling),                  # "Scaling"
        964: i32(1),                        # "Rate Scale" 1-2.5
        968: i32(2),                        # "Gas Scale" 1-250
        972: i32(4),                        # "Gamma Scale"
        984: byte(1),                       # "Blocked ROP"
        985: byte(1),                       # "Draw Rates"
        986: byte(1),                       # "Draw Gas"
        987: byte(1),                       # "Draw Gamma"
        989: byte(1),                       # "Draw Memos"
        990: i32(7),                        # "Number of Gases"
        155998: byte(1),                    # "Draw Shows"
        156000: byte(1),                    # "Draw Lithology on Well Track"
        156567: byte(1),                    # "Logrithmic Gas"
        156588: i32(10),                    # "Number of Text Blocks"
    }


def setup_defaults(site_profile):
    return {
        800: byte(1),
        801: byte(1),
        808: f32(5.0),
        964: i32(2),                        # "Rate Scale" 1-5
        968: i32(2),
        972: i32(6),
        985: byte(1),
        986: byte(1),
        987: byte(1),
        989: byte(1),
        990: i32(7),
        155998: byte(1),
        156567: byte(1 if site_profile == 12 else 0),
        156588: i32(10),
    }


def main():
    path, kind, argument, report_path = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
    with open(path, 'rb') as f:
        data = f.read()
    problems = []
    if len(data) != SIZE:
        problems.append('size %d, not %d' % (len(data), SIZE))
    else:
        fields = view_defaults(argument) if kind == 'view' else setup_defaults(argument)
        covered = set()
        for offset, (form, width, want) in sorted(fields.items()):
            covered.update(range(offset, offset + width))
            raw = data[offset:offset + width]
            if form == 'text':
                got = raw.split(b'\0', 1)[0]
                if got != want or raw[len(want):] != bytes(width - len(want)):
                    problems.append('+%d holds %r, not %r' % (offset, raw.rstrip(b'\0'), want))
            else:
                got = struct.unpack(form, raw)[0]
                if got != want:
                    problems.append('+%d holds %r, not %r' % (offset, got, want))
        for offset in range(SIZE):
            if offset not in covered and data[offset] != 0:
                problems.append('+%d holds %d, not 0' % (offset, data[offset]))
                if len(problems) > 20:
                    break
    with open(report_path, 'w') as report:
        report.write(''.join(line + '\n' for line in problems))
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
