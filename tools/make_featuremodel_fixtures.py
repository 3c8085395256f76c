#!/usr/bin/python3
"""Writes the corner-point decks the feature-model tests read (tests/data/spe9cp, tests/data/cpreg).

    /usr/bin/python3 tools/make_featuremodel_fixtures.py [shared data folder]

spe9cp: the SPE9 deck of the shared data with its DX/DY/DZ/TOPS replaced by the COORD and ZCORN of
its own EGRID, so the same reservoir is read as a corner-point grid (flow runs it to the same
field oil rate). The permeability include is copied beside it; only the deck files are kept.

cpreg: a small dipping corner-point grid made here, with BOX/ENDBOX, EQUALS in GRID and REGIONS,
two saturation and two PVT regions and one equilibration region, two wells.

Needs python3-opm-common (opm.io.ecl) for spe9cp; cpreg needs nothing.
"""
import os
import re
import shutil
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(ROOT, "tests", "data")


def compress(values, per_line=8):
    """Deck text of a value list with repeat counts: "3*9000" for three equal values."""
    items = []
    i = 0
    while i < len(values):
        j = i
        while j < len(values) and values[j] == values[i]:
            j += 1
        text = values[i]
        items.append(text if j - i == 1 else "%d*%s" % (j - i, text))
        i = j
    lines = [" ".join(items[k:k + per_line]) for k in range(0, len(items), per_line)]
    return "\n".join(lines) + " /\n"


def number(value):
    # The shortest text that reads back as the same value (single precision for EGRID floats).
    text = repr(value) if isinstance(value, float) else str(value)
    return text[:-2] if text.endswith(".0") else text


def make_spe9cp(shared):
    import numpy as np
    from opm.io.ecl import EclFile

    source = os.path.join(shared, "cases", "spe9")
    target = os.path.join(DATA, "spe9cp")
    os.makedirs(target, exist_ok=True)
    grid = EclFile(os.path.join(source, "SPE9.EGRID"))
    coord = [number(np.float32(v)) for v in grid["COORD"]]
    zcorn = [number(np.float32(v)) for v in grid["ZCORN"]]
    with open(os.path.join(target, "SPE9CP_GRID.INC"), "w") as out:
        out.write("-- COORD and ZCORN of the SPE9 EGRID written by flow from its DX/DY/DZ/TOPS\n")
        out.write("COORD\n" + compress(coord, 6) + "\nZCORN\n" + compress(zcorn) + "\n")

    with open(os.path.join(source, "SPE9.DATA")) as f:
        deck = f.read()
    # DX, DY, DZ and the TOPS include make way for the corner-point include.
    deck, count = re.subn(r"\nDX\s.*?INCLUDE\s+TOPSVALUES\.DATA\s*/", "\nINCLUDE\n\t'SPE9CP_GRID.INC' /",
                          deck, flags=re.S)
    if count != 1:
        raise SystemExit("SPE9.DATA: the DX ... TOPS block was not found")
    with open(os.path.join(target, "SPE9CP.DATA"), "w") as out:
        out.write(deck)
    shutil.copyfile(os.path.join(source, "PERMVALUES.DATA"), os.path.join(target, "PERMVALUES.DATA"))


CPREG_NX, CPREG_NY, CPREG_NZ = 6, 5, 3


def make_cpreg():
    nx, ny, nz = CPREG_NX, CPREG_NY, CPREG_NZ
    dx, dy, dz = 100.0, 80.0, 10.0
    target = os.path.join(DATA, "cpreg")
    os.makedirs(target, exist_ok=True)

    def top(x, y):
        # A plane dipping to the east and a little to the north.
        return 2000.0 + 0.05 * x + 0.02 * y

    coord = []
    for j in range(ny + 1):
        for i in range(nx + 1):
            x, y = i * dx, j * dy
            coord += [x, y, top(x, y), x, y, top(x, y) + nz * dz]
    zcorn = []
    for k in range(nz):
        for surface in (k, k + 1):
            for j in range(ny):
                for side_j in (0, 1):
                    for i in range(nx):
                        for side_i in (0, 1):
                            x, y = (i + side_i) * dx, (j + side_j) * dy
                            zcorn.append(top(x, y) + surface * dz)
    fmt = lambda vs: [number(round(v, 4)) for v in vs]

    deck = """-- A small dipping corner-point grid with BOX, EQUALS and REGIONS, for the feature model.
RUNSPEC
TITLE
  CPREG
DIMENS
  %d %d %d /
OIL
WATER
FIELD
START
  1 'JAN' 2020 /
TABDIMS
  2 2 10 10 /
EQLDIMS
  1 /
WELLDIMS
  2 3 1 2 /
UNIFOUT
GRID
INIT
COORD
%s
ZCORN
%s
PORO
  %d*0.2 /
BOX
  1 3 1 5 1 1 /
PORO
  15*0.25 /
ENDBOX
PERMX
  %d*100 /
PERMY
  %d*100 /
EQUALS
  'PERMX' 300 4 6 1 5 1 3 /
  'PERMY' 150 /
  'PERMZ' 10 1 6 1 5 1 3 /
/
PROPS
PVTW
  3000 1.01 3e-6 0.5 0 /
  3000 1.02 3e-6 0.6 0 /
PVDO
  1000 1.10 2.0
  5000 1.05 2.2 /
  1000 1.12 1.8
  5000 1.06 2.0 /
DENSITY
  50 63 0.06 /
  51 63 0.06 /
ROCK
  3000 4e-6 /
  3000 4e-6 /
SWOF
  0.2 0.0 1.0 0
  0.8 1.0 0.0 0 /
  0.25 0.0 1.0 0
  0.75 0.8 0.0 0 /
REGIONS
SATNUM
  %d*1 /
EQUALS
  'SATNUM' 2 4 6 1 5 1 3 /
  'PVTNUM' 1 1 6 1 5 1 3 /
  'PVTNUM' 2 1 6 1 5 3 3 /
  'EQLNUM' 1 /
  'FIPNUM' 1 /
  'FIPNUM' 2 1 3 /
/
SOLUTION
EQUIL
  2020 3000 2045 0 1800 0 /
SUMMARY
FOPR
FWPR
WBHP
/
SCHEDULE
RPTRST
  'BASIC=2' /
WELSPECS
  'PROD' 'G' 5 4 1* 'OIL' /
  'INJ'  'G' 1 1 1* 'WATER' /
/
COMPDAT
  'PROD' 5 4 1 3 'OPEN' 1* 1* 0.5 /
  'INJ'  1 1 2 3 'OPEN' 1* 1* 0.5 /
/
WCONPROD
  'PROD' 'OPEN' 'ORAT' 200 4* 1000 /
/
WCONINJE
  'INJ' 'WATER' 'OPEN' 'RATE' 250 1* 5000 /
/
TSTEP
  3*30 /
END
""" % (nx, ny, nz, compress(fmt(coord), 6), compress(fmt(zcorn)), nx * ny * nz, nx * ny * nz, nx * ny * nz, nx * ny * nz)
    with open(os.path.join(target, "CPREG.DATA"), "w") as out:
        out.write(deck)


def main():
    shared = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "..", "shared", "data")
    make_cpreg()
    make_spe9cp(shared)


if __name__ == "__main__":
    main()
