"""Prints the well controls of the last WCONINJE and WCONPROD of a deck, as OPM's parser reads
them: one line "KEYWORD WELL RATE" per record (the water rate of WCONINJE, the liquid rate of
WCONPROD). usage: well_controls.py DECK"""
import sys

from opm.io.parser import Parser

deck = Parser().parse(sys.argv[1])
for name, item in (("WCONINJE", 4), ("WCONPROD", 6)):
    keyword = [k for k in deck if k.name == name][-1]
    for record in keyword:
        print(name, record[0].get_str(0), repr(record[item].get_uda(0).get_double()))
