#!/usr/bin/python3
"""Writes a large corner-point case (BASE.EGRID and BASE.INIT) for the memory and speed
benchmarks of map pages: a faulted, folded grid of NX x NY x NZ cells, most of them inactive
padding round an elliptical reservoir, as field grids are.

Usage: /usr/bin/python3 tools/make_cornerpoint_case.py BASE [NX NY NZ]
Default 200 x 200 x 150 = 6,000,000 cells with about 1.3 million active. Needs numpy and
python3-opm-common (opm.io.ecl.EclOutput); run it with Debian's /usr/bin/python3.
"""
import os
import sys

import numpy as np
from opm.io.ecl import EclOutput


def pillars(nx, ny, cell=50.0):
    # Pillars lean and wander a little so that no two cells are quite alike on screen.
    i, j = np.meshgrid(np.arange(nx + 1, dtype=np.float64), np.arange(ny + 1, dtype=np.float64))
    x = i * cell + 0.2 * cell * np.sin(j * 0.37) * np.cos(i * 0.11)
    y = j * cell + 0.2 * cell * np.cos(i * 0.29) * np.sin(j * 0.13)
    return x, y


def top_depth(x, y):
    # A dome with a ripple.
    cx, cy = x.max() / 2, y.max() / 2
    r2 = ((x - cx) / cx) ** 2 + ((y - cy) / cy) ** 2
    return 2000.0 + 150.0 * r2 + 8.0 * np.sin(x / 300.0) * np.cos(y / 410.0)


def main():
    if len(sys.argv) not in (2, 5):
        print(__doc__)
        return 2
    base = sys.argv[1]
    nx, ny, nz = (int(v) for v in sys.argv[2:5]) if len(sys.argv) == 5 else (200, 200, 150)
    os.makedirs(os.path.dirname(os.path.abspath(base)), exist_ok=True)
    dz = 2.0
    x, y = pillars(nx, ny)
    top = top_depth(x, y)
    coord = np.empty((ny + 1, nx + 1, 6), dtype=np.float32)
    coord[..., 0], coord[..., 1], coord[..., 2] = x, y, top.min() - 10.0
    coord[..., 3], coord[..., 4], coord[..., 5] = x, y, top.max() + nz * dz + 100.0

    # ZCORN runs i fastest with the two corners of a cell along i side by side, then the two
    # rows of corners along j, then the top and the bottom face of each layer.
    corner = np.empty((2 * ny, 2 * nx), dtype=np.float64)
    for jj in range(2):
        for ii in range(2):
            corner[jj::2, ii::2] = top[jj:ny + jj, ii:nx + ii]
    # A fault across the middle: the cells east of it sit 12 m deeper.
    corner[:, nx:] += 12.0
    layers = np.arange(nz, dtype=np.float64)[:, None, None, None] * dz
    zcorn = np.empty((nz, 2, 2 * ny, 2 * nx), dtype=np.float32)
    zcorn[:, 0] = corner[None] + layers[:, 0]
    zcorn[:, 1] = corner[None] + layers[:, 0] + dz

    # Active cells: an ellipse of columns, thinning with depth, cut by the fault's damage zone.
    i, j = np.meshgrid(np.arange(nx), np.arange(ny))
    ellipse = ((i - nx / 2 + 0.5) / (0.365 * nx)) ** 2 + ((j - ny / 2 + 0.5) / (0.2 * ny)) ** 2
    k = np.arange(nz)[:, None, None]
    actnum = (ellipse[None] <= 1.0 - 0.1 * k / nz).astype(np.int32)
    actnum[:, :, nx // 2] = 0
    active = int(actnum.sum())

    egrid = EclOutput(base + ".EGRID")
    filehead = np.zeros(100, dtype=np.int32)
    filehead[0], filehead[1], filehead[6] = 3, 2007, 1
    egrid.write("FILEHEAD", filehead)
    egrid.write("MAPUNITS", ["METRES"])
    egrid.write("GRIDUNIT", ["METRES", ""])
    gridhead = np.zeros(100, dtype=np.int32)
    gridhead[0:4] = (1, nx, ny, nz)
    egrid.write("GRIDHEAD", gridhead)
    egrid.write("COORD", coord.reshape(-1))
    egrid.write("ZCORN", zcorn.reshape(-1))
    egrid.write("ACTNUM", actnum.reshape(-1))
    egrid.write("ENDGRID", np.zeros(0, dtype=np.int32))
    del egrid

    flat = actnum.reshape(-1).astype(bool)
    depth = (np.arange(nz, dtype=np.float32)[:, None, None] * np.ones((1, ny, nx), dtype=np.float32)).reshape(-1)
    poro = (0.12 + 0.1 * np.sin(np.arange(nx * ny * nz, dtype=np.float32) * 0.001) ** 2).astype(np.float32)
    porv = np.where(flat, 50.0 * 50.0 * dz * poro, 0.0).astype(np.float32)
    init = EclOutput(base + ".INIT")
    intehead = np.zeros(411, dtype=np.int32)
    intehead[1], intehead[2] = 201802, 1
    intehead[8:12] = (nx, ny, nz, active)
    intehead[14], intehead[94] = 3, 100
    intehead[64:67] = (1, 1, 2020)
    init.write("INTEHEAD", intehead)
    init.write("LOGIHEAD", np.zeros(121, dtype=bool))
    init.write("DOUBHEAD", np.zeros(229, dtype=np.float64))
    init.write("PORV", porv)
    init.write("DEPTH", (2000.0 + depth * dz)[flat].astype(np.float32))
    init.write("PORO", poro[flat])
    init.write("PERMX", (100.0 + 900.0 * poro[flat]).astype(np.float32))
    del init
    print(f"{base}: {nx} x {ny} x {nz} = {nx * ny * nz} cells, {active} active")
    return 0


if __name__ == "__main__":
    sys.exit(main())
