"""Dumps summary and restart arrays of real result files with the OPM readers, for the
cross-check tests. Every array is reduced to its length and an exact checksum of its float32 bit
patterns: sum over i of bits[i] * (i + 1), modulo 2**64.

usage: opm_dump.py smry CASE.SMSPEC | opm_dump.py rst FILE [FILE ...]
"""
import sys

import numpy as np
from opm.io.ecl import ERst, ESmry


def checksum(values):
    bits = np.ascontiguousarray(np.asarray(values, dtype=np.float32)).view(np.uint32).astype(np.uint64)
    weights = np.arange(1, bits.size + 1, dtype=np.uint64)
    with np.errstate(over="ignore"):
        return int(np.sum(bits * weights, dtype=np.uint64))


def dump_summary(path):
    summary = ESmry(path)
    for key in summary.keys():
        values = summary[key]
        print("S", key, len(values), checksum(values))


def dump_restart(paths):
    for path in paths:
        restart = ERst(path)
        for step in restart.report_steps:
            names = [entry[0] for entry in restart.arrays(step)]
            time = float(restart["DOUBHEAD", step][0])
            head = restart["INTEHEAD", step]
            print("T", repr(time), int(head[66]), int(head[65]), int(head[64]))
            inside = False
            for name in names:
                if name == "STARTSOL":
                    inside = True
                elif name == "ENDSOL":
                    inside = False
                elif inside:
                    values = restart[name, step]
                    print("A", name, len(values), checksum(values))


if __name__ == "__main__":
    if sys.argv[1] == "smry":
        dump_summary(sys.argv[2])
    else:
        dump_restart(sys.argv[2:])
