#!/usr/bin/python3
"""Dumps every array of ECLIPSE binary files as python3-opm-common's EclFile reads them.

Usage: ecl_dump.py OUTDIR FILE...

For file number n (from 0) it writes OUTDIR/n.idx, one line per array:
    keyword<TAB>type<TAB>count<TAB>offset<TAB>length
and OUTDIR/n.bin, the arrays' values back to back in a canonical form (offset and length in
bytes): INTE as int32, REAL as float32, DOUB as float64 (all little-endian), LOGI as one byte
0 or 1, CHAR as the strings joined by newlines. Types EclFile cannot give values for (MESS,
C0nn) get length 0. The record reader's tests compare their own reading with this.
"""
import os
import sys

import numpy as np
from opm.io.ecl import EclFile, eclArrType


def canonical(values, array_type):
    if array_type == eclArrType.INTE:
        return np.asarray(values, dtype='<i4').tobytes()
    if array_type == eclArrType.REAL:
        return np.asarray(values, dtype='<f4').tobytes()
    if array_type == eclArrType.DOUB:
        return np.asarray(values, dtype='<f8').tobytes()
    if array_type == eclArrType.LOGI:
        return np.asarray(values, dtype=bool).astype(np.uint8).tobytes()
    if array_type == eclArrType.CHAR:
        return '\n'.join(values).encode('utf-8')
    return b''


def main():
    out_dir = sys.argv[1]
    for number, path in enumerate(sys.argv[2:]):
        ecl = EclFile(path)
        with open(os.path.join(out_dir, '%d.bin' % number), 'wb') as data, \
                open(os.path.join(out_dir, '%d.idx' % number), 'w') as index:
            offset = 0
            for i, (name, array_type, count) in enumerate(ecl.arrays):
                blob = b''
                if count > 0 and array_type not in (eclArrType.MESS, eclArrType.C0nn):
                    blob = canonical(ecl[i], array_type)
                data.write(blob)
                type_name = str(array_type).split('.')[-1]
                index.write('%s\t%s\t%d\t%d\t%d\n' % (name, type_name, count, offset, len(blob)))
                offset += len(blob)


if __name__ == '__main__':
    main()
