#!/usr/bin/python3
"""Writes a synthetic unified summary of many wells: BASE.SMSPEC and BASE.UNSMRY.

    /usr/bin/python3 tools/make_many_wells_summary.py BASE [wells] [steps]

Every well (W0001, W0002, ...) has eight vectors (WOPR, WWPR, WGPR, WLPR, WBHP, WWCT, WGOR,
WOPT); the field has FOPR and TIME counts days. Defaults: 3000 wells, 240 monthly steps. The
values are smooth and differ from well to well, so each curve has its own range. Needs nothing
but Python: the files are big-endian Fortran records written here.
"""
import math
import struct
import sys

WELL_VECTORS = ("WOPR", "WWPR", "WGPR", "WLPR", "WBHP", "WWCT", "WGOR", "WOPT")
UNITS = {"WOPR": "SM3/DAY", "WWPR": "SM3/DAY", "WGPR": "SM3/DAY", "WLPR": "SM3/DAY", "WBHP": "BARSA",
         "WWCT": "", "WGOR": "SM3/SM3", "WOPT": "SM3", "FOPR": "SM3/DAY", "TIME": "DAYS"}
TYPES = {"INTE": ("i", 1000), "REAL": ("f", 1000), "CHAR": (None, 105)}


def record(out, keyword, kind, values):
    """One array: its header record, then its values in blocks of the format's size."""
    header = struct.pack(">8si4s", keyword.ljust(8).encode(), len(values), kind.encode())
    out.write(struct.pack(">i", len(header)) + header + struct.pack(">i", len(header)))
    code, block = TYPES[kind]
    for start in range(0, len(values), block):
        chunk = values[start:start + block]
        if code is None:
            data = b"".join(v.ljust(8)[:8].encode() for v in chunk)
        else:
            data = struct.pack(">%d%s" % (len(chunk), code), *chunk)
        out.write(struct.pack(">i", len(data)) + data + struct.pack(">i", len(data)))


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    base = sys.argv[1]
    wells = int(sys.argv[2]) if len(sys.argv) > 2 else 3000
    steps = int(sys.argv[3]) if len(sys.argv) > 3 else 240
    keywords, names, nums = ["TIME", "FOPR"], [":+:+:+:+", "FIELD"], [0, 0]
    for w in range(1, wells + 1):
        for vector in WELL_VECTORS:
            keywords.append(vector)
            names.append("W%04d" % w)
            nums.append(w)
    with open(base + ".SMSPEC", "wb") as out:
        record(out, "RESTART", "CHAR", [""] * 9)
        record(out, "INTEHEAD", "INTE", [1, 100])
        record(out, "DIMENS", "INTE", [len(keywords), 10, 10, 1, 0, -1])
        record(out, "KEYWORDS", "CHAR", keywords)
        record(out, "WGNAMES", "CHAR", names)
        record(out, "NUMS", "INTE", nums)
        record(out, "UNITS", "CHAR", [UNITS[k] for k in keywords])
        record(out, "STARTDAT", "INTE", [1, 1, 2020, 0, 0, 0])
    with open(base + ".UNSMRY", "wb") as out:
        record(out, "SEQHDR", "INTE", [0])
        for step in range(steps):
            days = 30.0 * (step + 1)
            values = [days, 0.0]
            field = 0.0
            for w in range(1, wells + 1):
                decline = math.exp(-days / (900.0 + 7.0 * (w % 97)))
                oil = (50.0 + w % 31) * decline
                water = (10.0 + w % 13) * (1.0 - decline)
                gas = oil * (80.0 + w % 17)
                field += oil
                values += [oil, water, gas, oil + water, 250.0 - 40.0 * (1.0 - decline) + w % 23,
                           water / (oil + water), gas / oil, oil * days]
            values[1] = field
            record(out, "MINISTEP", "INTE", [step])
            record(out, "PARAMS", "REAL", values)


if __name__ == "__main__":
    main()
