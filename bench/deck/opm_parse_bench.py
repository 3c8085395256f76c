"""Times python3-opm-common's deck Parser on the given decks: prints "path seconds" per deck
(the best of several parses)."""
import sys
import time

import opm.io
from opm.io.parser import ParseContext, Parser

# Norne carries an extra "/" after TUNING and names a grid include that is not here.
CONTEXT = [(key, opm.io.action.ignore)
           for key in ("PARSE_MISSING_INCLUDE", "PARSE_EXTRA_RECORDS", "PARSE_RANDOM_SLASH")]

for path in sys.argv[1:]:
    parser = Parser()
    best = float("inf")
    for _ in range(5):
        start = time.perf_counter()
        deck = parser.parse(path, ParseContext(CONTEXT))
        best = min(best, time.perf_counter() - start)
    print(path, best, len(deck), flush=True)
