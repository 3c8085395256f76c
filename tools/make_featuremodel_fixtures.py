#!/usr/bin/python3
"""Writes the corner-point decks the feature-model tests read (tests/data/spe9cp, tests/data/cpreg,
tests/data/dipfield) and, with flow on PATH, the figures of their runs the tests compare with.

    /usr/bin/python3 tools/make_featuremodel_fixtures.py [shared data folder]

spe9cp: the SPE9 deck of the shared data with its DX/DY/DZ/TOPS replaced by the COORD and ZCORN of
its own EGRID, so the same reservoir is read as a corner-point grid (flow runs it to the same
field oil rate). The permeability include is copied beside it; only the deck files are kept.

cpreg: a small dipping corner-point grid made here, with BOX/ENDBOX, EQUALS in GRID and REGIONS,
two saturation and two PVT regions and one equilibration region, two wells.

dipfield: a 50 x 40 x 10 dipping corner-point field (FIELD, oil and water) whose active cells are an
ellipse in the middle, with wide inactive padding around it holding most of the bulk; layer 4 wedges
out to the west, so a band of its cells is collapsed (top equal to bottom on a curved surface);
eight wells short of the edges, among them an injector and a producer in neighbouring columns and a
deviated producer that crosses four columns.

spe9cp and dipfield are run in flow; flow_figures.txt beside each deck keeps what the tests compare
an exported model's run with: the run's active pore volume (the sum of PORV in its INIT), its
initial oil in place (the first field totals of its print file) and FOPR, FWPR and FGOR at days
100, 500 and 900 where the run reaches them. Nothing else of the runs is kept.

Needs python3-opm-common (opm.io.ecl) for spe9cp and for the figures; cpreg needs nothing.
"""
import math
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


def vertical_pillars(xs, ys, nz, depth):
    """COORD and ZCORN of a grid on vertical pillars at the nodes xs by ys: surface s (0 the top of
    layer 1, nz the bottom of layer nz) lies at depth(x, y, s)."""
    nx, ny = len(xs) - 1, len(ys) - 1
    coord = []
    for j in range(ny + 1):
        for i in range(nx + 1):
            x, y = xs[i], ys[j]
            coord += [x, y, depth(x, y, 0), x, y, depth(x, y, nz)]
    zcorn = []
    for k in range(nz):
        for surface in (k, k + 1):
            for j in range(ny):
                for side_j in (0, 1):
                    for i in range(nx):
                        for side_i in (0, 1):
                            zcorn.append(depth(xs[i + side_i], ys[j + side_j], surface))
    return coord, zcorn


CPREG_NX, CPREG_NY, CPREG_NZ = 6, 5, 3


def make_cpreg():
    nx, ny, nz = CPREG_NX, CPREG_NY, CPREG_NZ
    dx, dy, dz = 100.0, 80.0, 10.0
    target = os.path.join(DATA, "cpreg")
    os.makedirs(target, exist_ok=True)

    def top(x, y):
        # A plane dipping to the east and a little to the north.
        return 2000.0 + 0.05 * x + 0.02 * y

    xs = [i * dx for i in range(nx + 1)]
    ys = [j * dy for j in range(ny + 1)]
    coord, zcorn = vertical_pillars(xs, ys, nz, lambda x, y, surface: top(x, y) + surface * dz)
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


DIPFIELD_NX, DIPFIELD_NY, DIPFIELD_NZ = 50, 40, 10


def dipfield_axis(count, field_first, field_last, field_size, pad_size):
    """Node positions along one axis: narrow cells from field_first to field_last (1-based), wide
    padding cells outside."""
    nodes = [0.0]
    for i in range(1, count + 1):
        nodes.append(nodes[-1] + (field_size if field_first <= i <= field_last else pad_size))
    return nodes


def make_dipfield():
    nx, ny, nz = DIPFIELD_NX, DIPFIELD_NY, DIPFIELD_NZ
    target = os.path.join(DATA, "dipfield")
    os.makedirs(target, exist_ok=True)
    xs = dipfield_axis(nx, 11, 40, 150.0, 700.0)
    ys = dipfield_axis(ny, 9, 32, 150.0, 700.0)
    cx, cy = (xs[10] + xs[40]) / 2, (ys[8] + ys[32]) / 2
    ax, ay = (xs[40] - xs[10]) / 2, (ys[32] - ys[8]) / 2
    thickness = [12.0, 18.0, 15.0, 10.0, 20.0, 14.0, 16.0, 12.0, 18.0, 15.0]
    wedge_x = xs[10] + 0.3 * (xs[40] - xs[10])

    def top(x, y):
        # A plane dipping to the east and north with a gentle fold, so collapsed cells are not planar.
        return 6000.0 + 0.04 * x + 0.015 * y + 25.0 * math.sin(x / 1500.0) * math.cos(y / 1900.0)

    def layer_thickness(k, x):
        if k == 3:
            # Layer 4 wedges out to the west of wedge_x.
            return max(0.0, min(1.0, (x - wedge_x) / 900.0)) * thickness[k]
        return thickness[k]

    def depth(x, y, surface):
        return top(x, y) + sum(layer_thickness(k, x) for k in range(surface))

    coord, zcorn = vertical_pillars(xs, ys, nz, depth)
    actnum, poro, ntg, permx = [], [], [], []
    for k in range(nz):
        for j in range(ny):
            for i in range(nx):
                x, y = (xs[i] + xs[i + 1]) / 2, (ys[j] + ys[j + 1]) / 2
                inside = ((x - cx) / ax) ** 2 + ((y - cy) / ay) ** 2 <= 1.0
                actnum.append("1" if inside else "0")
                poro.append(number(round(0.16 + 0.01 * (k % 4) + 0.02 * ((i + j) % 3), 3)))
                ntg.append(number(round(0.8 + 0.05 * ((i + 2 * j + k) % 5), 3)))
                permx.append(number(round(50.0 + 40.0 * ((i + j + 2 * k) % 6), 1)))
    fmt = lambda vs: [number(round(v, 3)) for v in vs]
    wells = [
        # name, type, (i, j), completions as (i, j, k1, k2)
        ("P1", "OIL", (15, 20), [(15, 20, 1, 10)]),
        ("P2", "OIL", (26, 20), [(26, 20, 1, 6)]),
        ("I2", "WATER", (25, 20), [(25, 20, 5, 10)]),
        ("P3", "OIL", (20, 28), [(20, 28, 2, 9)]),
        ("I1", "WATER", (18, 13), [(18, 13, 4, 10)]),
        ("P4", "OIL", (36, 24), [(36, 24, 1, 8)]),
        ("I3", "WATER", (30, 29), [(30, 29, 3, 10)]),
        ("P5", "OIL", (31, 12), [(31, 12, 1, 2), (32, 13, 3, 5), (33, 14, 6, 8), (34, 15, 9, 10)]),
    ]
    welspecs = "".join(" '%s' 'G' %d %d 1* '%s' /\n" % (name, i, j, kind) for name, kind, (i, j), _ in wells)
    compdat = "".join(" '%s' %d %d %d %d 'OPEN' 1* 1* 0.5 /\n" % (name, i, j, k1, k2)
                      for name, _, _, rows in wells for i, j, k1, k2 in rows)
    wconprod = "".join(" '%s' 'OPEN' 'ORAT' 800 4* 1500 /\n" % name for name, kind, _, _ in wells if kind == "OIL")
    wconinje = "".join(" '%s' 'WATER' 'OPEN' 'RATE' 1200 1* 5000 /\n" % name
                       for name, kind, _, _ in wells if kind == "WATER")
    deck = """-- A dipping corner-point field in wide inactive padding, with a wedged-out layer, for the feature model.
RUNSPEC
TITLE
  DIPFIELD
DIMENS
  %d %d %d /
OIL
WATER
FIELD
START
  1 'JAN' 2021 /
WELLDIMS
  8 10 1 8 /
UNIFOUT
GRID
INIT
COORD
%s
ZCORN
%s
ACTNUM
%s
PORO
%s
NTG
%s
PERMX
%s
COPY
  'PERMX' 'PERMY' /
  'PERMX' 'PERMZ' /
/
MULTIPLY
  'PERMZ' 0.1 /
/
PROPS
PVTW
  3000 1.01 3e-6 0.5 0 /
PVDO
  1000 1.15 1.8
  3000 1.12 2.0
  5000 1.09 2.2 /
DENSITY
  50 63 0.06 /
ROCK
  3000 4e-6 /
SWOF
  0.2 0.0 1.0 0
  0.5 0.3 0.3 0
  0.8 1.0 0.0 0 /
SOLUTION
EQUIL
  6100 3000 7000 0 5000 0 /
SUMMARY
FOPR
FWPR
FWIR
FOIP
FPR
WBHP
/
SCHEDULE
RPTRST
  'BASIC=2' /
WELSPECS
%s/
COMPDAT
%s/
WCONPROD
%s/
WCONINJE
%s/
TSTEP
  5*20 /
END
""" % (nx, ny, nz, compress(fmt(coord), 6), compress(fmt(zcorn)), compress(actnum, 20), compress(poro),
       compress(ntg), compress(permx), welspecs, compdat, wconprod, wconinje)
    with open(os.path.join(target, "DIPFIELD.DATA"), "w") as out:
        out.write(deck)


def write_flow_figures(folder, deck):
    """Runs flow on a deck in a scratch folder and writes flow_figures.txt beside the deck."""
    import subprocess
    import tempfile
    import numpy as np
    from opm.io.ecl import EclFile, ESmry

    base = os.path.splitext(deck)[0]
    with tempfile.TemporaryDirectory() as run:
        subprocess.run(["flow", os.path.join(folder, deck), "--output-dir=" + run], check=True,
                       stdout=subprocess.DEVNULL)
        porv = sum(float(v) for v in EclFile(os.path.join(run, base + ".INIT"))["PORV"] if v > 0)
        with open(os.path.join(run, base + ".PRT")) as f:
            # The first field totals are the initial ones: oil in place is the first number.
            oil = next(float(line.split(":")[2].split()[0]) for line in f if line.startswith(":Currently   in place"))
        summary = ESmry(os.path.join(run, base + ".SMSPEC"))
        lines = ["active_pore_volume %.9g" % porv, "initial_oil_in_place %.9g" % oil]
        time = summary["TIME"]
        for day in (100, 500, 900):
            at = int(np.argmin(abs(time - day)))
            if abs(time[at] - day) > 1e-6:
                continue
            for vector in ("FOPR", "FWPR", "FGOR"):
                if vector in summary:
                    lines.append("%s_%d %.9g" % (vector, day, summary[vector][at]))
    with open(os.path.join(folder, "flow_figures.txt"), "w") as out:
        out.write("\n".join(lines) + "\n")


def main():
    shared = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "..", "shared", "data")
    make_cpreg()
    make_dipfield()
    make_spe9cp(shared)
    if shutil.which("flow"):
        write_flow_figures(os.path.join(DATA, "dipfield"), "DIPFIELD.DATA")
        write_flow_figures(os.path.join(DATA, "spe9cp"), "SPE9CP.DATA")


if __name__ == "__main__":
    main()
