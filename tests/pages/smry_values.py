"""Prints summary vectors as OPM's ESmry reads them, one line per key: the key, then every value
as the exact decimal of its double (float32 values widened), blank-separated.

usage: smry_values.py CASE.SMSPEC KEY [KEY ...]
"""
import sys

from opm.io.ecl import ESmry

summary = ESmry(sys.argv[1])
for key in sys.argv[2:]:
    print(key, " ".join(repr(float(v)) for v in summary[key]))
