"""Exit 0 when the simulator's own parser reads each written deck to the same keywords and values
as the original deck; 2 when opm-common is not installed. Usage: original written..."""
import sys

try:
    from opm.io.parser import ParseContext, Parser
except ImportError:
    sys.exit(2)


def keywords(path):
    return [(kw.name, str(kw)) for kw in Parser().parse(path, ParseContext())]


original = keywords(sys.argv[1])
failed = False
for written in sys.argv[2:]:
    try:
        back = keywords(written)
    except Exception as error:  # the parser's own message says where it stopped
        print(f"{written}: {error}")
        failed = True
        continue
    for i, (a, b) in enumerate(zip(original, back)):
        if a != b:
            print(f"{written}: keyword {i} {a[0]} reads as {b[0]}: {b[1][:200]!r}")
            failed = True
            break
    if len(original) != len(back):
        print(f"{written}: {len(back)} keywords, the original has {len(original)}")
        failed = True
sys.exit(1 if failed else 0)
