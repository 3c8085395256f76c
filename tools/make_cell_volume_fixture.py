#!/usr/bin/python3
"""Writes the distorted corner-point grid whose cell volumes the tests compare with OPM's
(tests/data/cellvol).

    /usr/bin/python3 tools/make_cell_volume_fixture.py

CELLVOL.DATA: a 16 x 12 x 5 dipping corner-point grid in map coordinates (rotated MAPAXES), slanted
and jittered pillars, corners moved one by one (no face is planar), a fault throw between
columns 8 and 9, collapsed cells (top on bottom at all four pillars, on a non-planar surface),
cells pinched at one or two pillars, one inverted cell, and inactive padding around the field.
Every coordinate is a multiple of 1/64, so the deck's text and the single-precision EGRID hold
the same values.

CELLVOL_VOLUMES.txt: one line per cell, OPM's EGrid.cellvolumes() of that grid, computed from an
EGRID this script writes with opm.io.ecl.EclOutput (and removes again). Needs python3-opm-common.
"""
import os
import random
import tempfile

import numpy as np
from opm.io.ecl import EclOutput, EGrid

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "tests", "data", "cellvol")
NX, NY, NZ = 16, 12, 5


def q(value):
    """The nearest multiple of 1/64: exact in single precision and in six decimals."""
    return round(value * 64) / 64


def text(value):
    t = "%.6f" % value
    return t.rstrip("0").rstrip(".")


def lines(values, per_line=8):
    items = [text(v) for v in values]
    return "\n".join(" ".join(items[k:k + per_line]) for k in range(0, len(items), per_line)) + " /\n"


def main():
    rng = random.Random(20261231)
    coord = []
    for j in range(NY + 1):
        for i in range(NX + 1):
            x = q(i * 250 + rng.uniform(-40, 40))
            y = q(j * 200 + rng.uniform(-30, 30))
            coord += [x, y, 7000.0, q(x + 30 + rng.uniform(-25, 25)), q(y - 20 + rng.uniform(-25, 25)), 9000.0]

    # ZCORN order: K, then top/bottom, then J, then the two J sides, then I, then the two I sides.
    z = np.zeros((NZ, 2, NY, 2, NX, 2))
    for k in range(NZ):
        for j in range(NY):
            for i in range(NX):
                throw = 40 if i >= 8 else 0
                for b in range(2):
                    for a in range(2):
                        top = 8000 + 15 * (i + a) + 8 * (j + b) + throw + 25 * k + rng.uniform(-3, 3)
                        z[k, 0, j, b, i, a] = q(top)
                        z[k, 1, j, b, i, a] = q(top + rng.uniform(8, 30))
    collapsed = [(5, 4, 2), (6, 4, 2), (9, 7, 1), (11, 3, 4), (0, 0, 0)]
    for i, j, k in collapsed:
        z[k, 1, j, :, i, :] = z[k, 0, j, :, i, :]
    for i, j, k, pillars in [(4, 6, 3, [(0, 0)]), (10, 5, 0, [(0, 0), (1, 0)]), (12, 8, 2, [(1, 1), (0, 1)])]:
        for b, a in pillars:
            z[k, 1, j, b, i, a] = z[k, 0, j, b, i, a]
    i, j, k = 7, 8, 3
    z[k, 1, j, :, i, :] = z[k, 0, j, :, i, :] - 6  # bottom above top
    zcorn = [float(v) for v in z.flatten()]

    actnum = []
    for k in range(NZ):
        for j in range(NY):
            for i in range(NX):
                field = 3 <= i < NX - 3 and 2 <= j < NY - 2
                actnum.append(1 if field and (i, j, k) not in collapsed[:2] else 0)

    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "CELLVOL.EGRID")
        out = EclOutput(path)
        out.write("FILEHEAD", np.array([3, 2007, 0, 0, 0, 0, 1] + [0] * 93, dtype=np.int32))
        out.write("GRIDHEAD", np.array([1, NX, NY, NZ] + [0] * 96, dtype=np.int32))
        out.write("COORD", np.array(coord, dtype=np.float32))
        out.write("ZCORN", np.array(zcorn, dtype=np.float32))
        out.write("ACTNUM", np.ones(NX * NY * NZ, dtype=np.int32))
        out.write("ENDGRID", np.array([], dtype=np.int32))
        del out
        volumes = EGrid(path).cellvolumes()

    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, "CELLVOL.DATA"), "w") as deck:
        deck.write("-- A distorted corner-point grid: written by tools/make_cell_volume_fixture.py.\n")
        deck.write("RUNSPEC\nDIMENS\n %d %d %d /\nOIL\nWATER\nFIELD\nGRID\n" % (NX, NY, NZ))
        deck.write("MAPAXES\n 510500 6702598.0762 512000 6700000 514598.0762 6701500 /\n")
        deck.write("COORD\n" + lines(coord, 6))
        deck.write("ZCORN\n" + lines(zcorn))
        deck.write("ACTNUM\n" + lines(actnum, 16))
        deck.write("PORO\n %d*0.2 /\nPROPS\nSCHEDULE\nEND\n" % (NX * NY * NZ))
    with open(os.path.join(OUT, "CELLVOL_VOLUMES.txt"), "w") as ref:
        for v in volumes:
            ref.write("%.17g\n" % v)
    print("cells %d, active %d, collapsed %d" % (len(volumes), sum(actnum), sum(1 for v in volumes if v < 1e-6)))


if __name__ == "__main__":
    main()
