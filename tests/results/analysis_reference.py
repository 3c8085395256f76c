"""Independent reference for the flow-field indices and the Lorenz curves of a case.

    analysis_reference.py CASE_BASE OIL_POTENTIAL_LIMIT INTENSITY_LIMIT OUTPUT

Reads the case's INIT and UNRST with OPM's readers, computes with numpy in single precision
SYYQL, SDLXQDN, SDLXQD, BLLC and the Lorenz F, Phi and coefficient at every report step, and,
when scipy is there, the 4-connected patches of classes 1 and 3 in every layer with
scipy.ndimage.label. Writes one line per array and step: NAME STEP value value ...
"""
import sys

import numpy as np
from opm.io.ecl import EGrid, EclFile, ERst

try:
    from scipy import ndimage
except ImportError:
    ndimage = None

f32 = np.float32


def main(base, p_limit, q_limit, output):
    init = EclFile(base + ".INIT")
    grid = EGrid(base + ".EGRID")
    rst = ERst(base + ".UNRST")
    nx, ny, nz = grid.dimension
    dz = np.array(init["DZ"], dtype=f32)
    poro = np.array(init["PORO"], dtype=f32)
    permx = np.array(init["PERMX"], dtype=f32)
    kmax = permx.max()
    norm = np.log(f32(max(kmax, f32(1))))
    perm_factor = np.zeros_like(permx) if norm == 0 else np.log(np.maximum(permx, f32(1))) / norm

    actnum = EclFile(base + ".EGRID")["ACTNUM"]
    active_global = [g for g in range(nx * ny * nz) if actnum[g] > 0]
    lines = []

    def put(name, step, values):
        lines.append(name + " " + str(step) + " " + " ".join(repr(float(v)) for v in values))

    for step in rst.report_steps:
        a = {n: np.array(rst[n, step], dtype=f32) for n in (
            "OIL_DEN", "BO", "SOIL", "OILKR", "WATKR", "OIL_VISC", "WAT_VISC", "FLOOILI+", "FLOOILJ+",
            "FLOOILK+", "FLOWATI+", "FLOWATJ+", "FLOWATK+", "RPORV", "TIME_BEG", "TIME_END")}
        with np.errstate(divide="ignore", invalid="ignore"):
            lw = np.where(a["WAT_VISC"] == 0, f32(0), a["WATKR"] / a["WAT_VISC"]).astype(f32)
            lo = (a["OILKR"] / np.where(a["OIL_VISC"] == 0, f32(1), a["OIL_VISC"])).astype(f32)
            tot = (lo + lw).astype(f32)
            frac = np.where(tot == 0, f32(0), lo / np.where(tot == 0, f32(1), tot)).astype(f32)
            frac = np.where(a["OIL_VISC"] == 0, f32(0), frac * a["SOIL"]).astype(f32)
            v = (frac * perm_factor).astype(f32)
            pot = ((((v * f32(100)) * dz) * poro) * f32(0.001)) * a["OIL_DEN"]
            pot = np.where(a["BO"] == 0, f32(0), pot / np.where(a["BO"] == 0, f32(1), a["BO"])).astype(f32)
            qx = (np.abs(a["FLOOILI+"]) + np.abs(a["FLOWATI+"])).astype(f32)
            qy = (np.abs(a["FLOOILJ+"]) + np.abs(a["FLOWATJ+"])).astype(f32)
            s = (qx * qx + qy * qy).astype(f32)
            if nz > 1:
                qz = (np.abs(a["FLOOILK+"]) + np.abs(a["FLOWATK+"])).astype(f32)
                s = (s + qz * qz).astype(f32)
            rporv = a["RPORV"]
            inten = np.where(rporv == 0, f32(0), np.sqrt(s) / np.where(rporv == 0, f32(1), rporv)).astype(f32)
            logq = np.where(inten == 0, f32(0), np.log(np.where(inten == 0, f32(1), inten))).astype(f32)
        cls = np.where(pot.astype(float) < p_limit,
                       np.where(logq.astype(float) >= q_limit, 2, 1),
                       np.where(logq.astype(float) >= q_limit, 4, 3)).astype(f32)
        put("SYYQL", step, pot)
        put("SDLXQDN", step, inten)
        put("SDLXQD", step, logq)
        put("BLLC", step, cls)

        if ndimage is not None:
            for name, wanted in (("SYYFSDL", 1), ("SYYFSDH", 3)):
                labels = np.zeros(len(pot), dtype=f32)
                for k in range(nz):
                    mask = np.zeros((ny, nx), dtype=bool)
                    where = {}
                    for a_index, g in enumerate(active_global):
                        if g // (nx * ny) == k:
                            i, j = g % nx, (g // nx) % ny
                            mask[j, i] = cls[a_index] == wanted
                            where[(j, i)] = a_index
                    lab, _ = ndimage.label(mask, structure=[[0, 1, 0], [1, 1, 1], [0, 1, 0]])
                    for (j, i), a_index in where.items():
                        labels[a_index] = lab[j, i]
                put(name, step, labels)

        tau = (a["TIME_END"] + a["TIME_BEG"]).astype(f32)
        order = np.argsort(tau, kind="stable")
        pv = rporv[order]
        t = tau[order]
        q = np.where(t == 0, f32(0), pv / np.where(t == 0, f32(1), t)).astype(f32)
        phi = np.cumsum(pv, dtype=f32)
        fl = np.cumsum(q, dtype=f32)
        n = len(tau)
        if phi[-1] == 0 or fl[-1] == 0:
            phi = np.zeros(n, dtype=f32)
            fl = np.zeros(n, dtype=f32)
            lc = f32(0)
        else:
            phi = (phi / phi[-1]).astype(f32)
            fl = (fl / fl[-1]).astype(f32)
            area = f32(0)
            for k in range(1, n):
                area = f32(area + f32(f32(abs(phi[k] - phi[k - 1])) * f32(fl[k] + fl[k - 1])) * f32(0.5))
            lc = f32((area - fl[-1] * phi[-1] * f32(0.5)) * f32(2))
        put("LORZF", step, fl)
        put("LORZPHI", step, phi)
        put("LORZCOEF", step, [lc] * n)

    with open(output, "w") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main(sys.argv[1], float(sys.argv[2]), float(sys.argv[3]), sys.argv[4])
