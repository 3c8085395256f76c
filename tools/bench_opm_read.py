#!/usr/bin/python3
"""Times python3-opm-common's EclFile loading every array of ECLIPSE binary files.

Usage: bench_opm_read.py [--repeat N] FILE...

Prints one line per file: "<path> <bytes> <best seconds> <MB/s>", the best of N runs (3 by
default) from the page cache. The record reader's benchmark runs this beside its own figures.
"""
import os
import sys
import time

from opm.io.ecl import EclFile, eclArrType

SKIPPED = (eclArrType.MESS, eclArrType.C0nn)


def load_all(path):
    ecl = EclFile(path)
    for i, (_, array_type, count) in enumerate(ecl.arrays):
        if count > 0 and array_type not in SKIPPED:
            ecl[i]


def main():
    args = sys.argv[1:]
    repeat = 3
    if args[:1] == ['--repeat']:
        repeat = int(args[1])
        args = args[2:]
    for path in args:
        size = os.path.getsize(path)
        with open(path, 'rb') as warm:
            while warm.read(1 << 24):
                pass
        best = float('inf')
        for _ in range(repeat):
            start = time.perf_counter()
            load_all(path)
            best = min(best, time.perf_counter() - start)
        print('%s %d %.6f %.1f' % (path, size, best, size / best / 1e6), flush=True)


if __name__ == '__main__':
    main()
