#!/usr/bin/env python3
"""Checks a file of bending-machine records against the rules of the BVBS exchange guideline.

usage: bvbs_check.py FILE [--at-least N]

Written from the guideline's rules alone. Each line is a record: a type (BF2D, BF3D, BFWE, BFMA,
BFGT, BFAU), then blocks, each a capital letter followed by fields, each field a small letter, its
value and "@". The checks: the blocks in the order H, G, ..., C; only the header letters of the
type; numbers written with "." and nothing else; for bent bars the header length (the cut length)
within 1 mm, and half a millimetre per leg for the rounding, of the bar the geometry describes,
and the last bending angle 0; the checksum
96 - (sum of the codes from the first character through "C") mod 32, in 65..96; ASCII only; every
line ending in CR LF; no placeholder "ZZ0" left.

The geometry block is read as legs, each "l" followed by the bend after it: "r" its radius at the
bar's axis when it is not the mandrel's (half of s plus half of d), then "w" its angle (at most
180 degrees either way). Legs reach to the crossing of their lines for bends up to 90 degrees and
to the tangent of the bend across the leg beyond, so the bar is the legs less 2e - r a per bend
of angle a, e = r tan(a/2), or r past 90 degrees. Prints one line per fault and ends with 1 when it
found any, 0 otherwise; with --at-least the file must hold that many records. Ends with 2 when the
file cannot be read.
"""

import math
import re
import sys

TYPES = {"BF2D", "BF3D", "BFWE", "BFMA", "BFGT", "BFAU"}
BENT = {"BF2D", "BF3D"}
# Header letters: project, plan, index, position, length, count, weight, diameter, grade, pin
# diameter, layer, delivery, remark, manufacturer, mesh type.
HEADER = {"BF2D": set("jriplnedgsatcvm"), "BF3D": set("jriplnedgsatcvm")}
HEADER_DEFAULT = set("jriplnedgsatcvmbhk")
# Fields that hold numbers.
NUMERIC = {"H": set("lneds"), "G": set("lwr")}
BLOCK_ORDER = "HGMAC"
NUMBER = re.compile(r"-?\d+(\.\d+)?$")


def check_record(line):
    """The faults of one record, without its CR LF."""
    faults = []
    if any(ord(ch) > 127 for ch in line):
        faults.append("a character outside ASCII")
    if "ZZ0" in line:
        faults.append("a placeholder is left")
    if not line.startswith(tuple(t + "@" for t in TYPES)):
        return faults + ["no record type of the guideline"]
    kind = line[:4]
    end = line.rfind("@C")
    m = re.fullmatch(r"C(\d+)@", line[end + 1:]) if end >= 0 else None
    if not m:
        return faults + ["no checksum block at the end"]
    body = line[: end + 2]
    expected = 96 - sum(ord(ch) for ch in body) % 32
    given = int(m.group(1))
    if not 65 <= given <= 96:
        faults.append(f"checksum {given} outside 65..96")
    if given != expected:
        faults.append(f"checksum {given}, the record sums to {expected}")

    # Blocks and fields, between the type and the checksum block.
    blocks = []
    at = 5
    rest = line[: end + 1]
    while at < len(rest):
        letter = rest[at]
        if not letter.isupper():
            return faults + [f"a block letter expected at {at}, found {letter!r}"]
        at += 1
        fields = []
        while at < len(rest) and not rest[at].isupper():
            stop = rest.find("@", at)
            if stop < 0:
                return faults + [f"a field without its end at {at}"]
            fields.append((rest[at], rest[at + 1 : stop]))
            at = stop + 1
        blocks.append((letter, fields))
    letters = [b[0] for b in blocks]
    if not letters or letters[0] != "H":
        faults.append("the header block does not come first")
    positions = [BLOCK_ORDER.find(x) for x in letters]
    if -1 in positions or positions != sorted(positions) or len(set(letters)) != len(letters):
        faults.append(f"blocks out of order: {''.join(letters)}")
    if kind in BENT and "G" not in letters:
        faults.append("a bent bar without its geometry block")

    for letter, fields in blocks:
        for name, value in fields:
            if not name.islower():
                faults.append(f"block {letter}: {name!r} is no field letter")
            elif name in NUMERIC.get(letter, ()) and not NUMBER.match(value):
                faults.append(f"block {letter}: field {name} holds {value!r}, no number")
        if letter == "H":
            allowed = HEADER.get(kind, HEADER_DEFAULT)
            names = [n for n, _ in fields]
            for name in names:
                if name not in allowed:
                    faults.append(f"header letter {name!r} is not one of {kind}")
            for name in set(names):
                if names.count(name) > 1:
                    faults.append(f"header letter {name!r} twice")

    header = dict(blocks[0][1]) if blocks and blocks[0][0] == "H" else {}
    geometry = next((f for x, f in blocks if x == "G"), None)
    if kind in BENT and geometry is not None and not faults:
        legs = [float(v) for n, v in geometry if n == "l"]
        angles = [float(v) for n, v in geometry if n == "w"]
        if not legs:
            faults.append("a geometry block without legs")
        else:
            length, leg_faults = developed_length(geometry, header)
            faults += leg_faults
            if not leg_faults and "l" in header and abs(float(header["l"]) - length) > 1 + 0.5 * len(legs):
                faults.append(f"length {header['l']} but the geometry gives {length:.1f}")
        if not angles or angles[-1] != 0:
            faults.append("the last bending angle is not 0")
    return faults


def developed_length(geometry, header):
    """The bar's length along its axis from the legs and bends of a geometry block."""
    mandrel = (float(header.get("s", 0)) + float(header.get("d", 0))) / 2
    length, faults, radius, legs = 0.0, [], None, 0
    for name, value in geometry:
        if name == "l":
            length += float(value)
            legs += 1
            radius = None
        elif name == "r":
            radius = float(value)
            if radius < 0:
                faults.append(f"a negative bending radius {value}")
        elif name == "w":
            angle = abs(float(value))
            if angle > 180:
                faults.append(f"a bending angle {value} beyond 180")
                continue
            r = mandrel if radius is None else radius
            a = math.radians(angle)
            e = r * math.tan(a / 2) if angle <= 90 else r
            length -= 2 * e - r * a
    return length, faults


def check_file(data):
    """The faults of the whole file (bytes) and its count of records."""
    faults = []
    if not data:
        return faults, 0
    if not data.endswith(b"\r\n"):
        faults.append("the file does not end in CR LF")
    lines = data.split(b"\n")
    if lines[-1] == b"":
        lines.pop()
    for number, raw in enumerate(lines, 1):
        if not raw.endswith(b"\r"):
            faults.append(f"line {number}: ends in LF alone")
        else:
            raw = raw[:-1]
        if b"\r" in raw:
            faults.append(f"line {number}: a CR inside the line")
        text = raw.decode("latin-1")
        faults += [f"line {number}: {f}" for f in check_record(text)]
    return faults, len(lines)


def main(argv):
    if len(argv) not in (2, 4) or (len(argv) == 4 and argv[2] != "--at-least"):
        print(__doc__, file=sys.stderr)
        return 2
    try:
        with open(argv[1], "rb") as f:
            data = f.read()
    except OSError as e:
        print(f"cannot read {argv[1]}: {e}", file=sys.stderr)
        return 2
    faults, records = check_file(data)
    if len(argv) == 4 and records < int(argv[3]):
        faults.append(f"{records} records, at least {argv[3]} expected")
    for f in faults:
        print(f)
    print(f"{records} records, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
