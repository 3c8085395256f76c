"""Cross-checks of exported include files with OPM's deck parser (python3-opm-common).

usage:
  table_check.py same DECK INCLUDE KEYWORD...  the include's keywords equal the deck's own, value by value
  table_check.py sat DECK INCLUDE              SWFN/SGFN/SOF3 of the include agree with the deck's SWOF/SGOF
  table_check.py rewrite DECK OUT DROP INCLUDE...
                                               writes OUT: the deck without the keywords of DROP (comma
                                               separated), the includes where the first of them stood
  table_check.py grid EGRID INCLUDE            the include's COORD and ZCORN equal the EGRID file's arrays
  table_check.py swatinit INCLUDE NX NY NZ      prints the number of SWATINIT values of the include
  table_check.py runs ORIGINAL.SMSPEC OTHER.SMSPEC
                                               for FOPR, FGOR and every producer's WBHP the largest
                                               difference at a report step over the vector's peak;
                                               the last line "WORST <value> <vector>"
  table_check.py values DECK INCLUDE KEYWORD   prints the keyword's records of the include, one record a line

The include is parsed in a deck made of DECK's RUNSPEC section and a PROPS section that includes it,
with the parser's default (strict) checks, so a terminator the parser refuses fails the check.
Each check prints "OK" on its last line when it passes, or what differs.
"""
import math
import sys

from opm.io.parser import Parser


def runspec_text(deck_path):
    lines = []
    with open(deck_path, errors="replace") as f:
        for line in f:
            if line.split()[:1] == ["GRID"]:
                break
            lines.append(line)
    return "".join(lines)


def parse_include(deck_path, include_path):
    text = runspec_text(deck_path) + "\nPROPS\nINCLUDE\n'%s' /\n" % include_path
    return Parser().parse_string(text)


def records(keyword):
    out = []
    for record in keyword:
        values = []
        for i in range(len(record)):
            try:
                values.extend(float(v) for v in record[i].get_raw_data_list())
            except Exception:
                pass
        out.append(values)
    return out


def close(a, b, rel=1e-5, absolute=1e-9):
    return abs(a - b) <= max(rel * max(abs(a), abs(b)), absolute)


def check_same(deck_path, include_path, names):
    deck = Parser().parse(deck_path)
    exported = parse_include(deck_path, include_path)
    failures = 0
    for name in names:
        want, got = records(deck[name]), records(exported[name])
        if len(want) != len(got):
            print("%s: %d records, deck %d" % (name, len(got), len(want)))
            failures += 1
            continue
        for r, (w, g) in enumerate(zip(want, got)):
            if len(w) != len(g) or not all(close(x, y) for x, y in zip(w, g)):
                print("%s record %d: %s, deck %s" % (name, r, g, w))
                failures += 1
        print("%s %d records" % (name, len(got)))
    print("OK" if failures == 0 else "FAILED")


def rows(values, width):
    return [values[i:i + width] for i in range(0, len(values), width)]


def interpolate(table, x, column):
    """Linear interpolation of a column of table rows sorted by their first value; None outside."""
    for a, b in zip(table, table[1:]):
        if a[0] <= x <= b[0]:
            if b[0] == a[0]:
                return a[column]
            return a[column] + (x - a[0]) * (b[column] - a[column]) / (b[0] - a[0])
    return None


def check_saturation(deck_path, include_path):
    deck = Parser().parse(deck_path)
    exported = parse_include(deck_path, include_path)
    swof = rows(records(deck["SWOF"])[0], 4)
    sgof = rows(records(deck["SGOF"])[0], 4)
    swc = swof[0][0]
    failures = 0
    checked = 0
    tol = 1e-6

    def expect(what, got, want):
        nonlocal failures, checked
        checked += 1
        if want is not None and abs(got - want) > tol:
            print("%s: %r, deck %r" % (what, got, want))
            failures += 1

    for sw, krw, pcow in rows(records(exported["SWFN"])[0], 3):
        expect("SWFN krw at %g" % sw, krw, interpolate(swof, sw, 1))
        expect("SWFN pcow at %g" % sw, pcow, interpolate(swof, sw, 3))
    for sg, krg, pcog in rows(records(exported["SGFN"])[0], 3):
        expect("SGFN krg at %g" % sg, krg, interpolate(sgof, sg, 1))
        expect("SGFN pcog at %g" % sg, pcog, interpolate(sgof, sg, 3))
    for so, krow, krog in rows(records(exported["SOF3"])[0], 3):
        expect("SOF3 krow at %g" % so, krow, interpolate(swof, 1.0 - so, 2))
        expect("SOF3 krog at %g" % so, krog, interpolate(sgof, 1.0 - swc - so, 2))
    print("%d values" % checked)
    print("OK" if failures == 0 else "FAILED")


def rewrite(deck_path, out_path, drop, includes):
    deck = Parser().parse(deck_path)
    drop = set(drop.split(","))
    placed = False
    with open(out_path, "w") as out:
        for keyword in deck:
            if keyword.name in drop:
                if not placed:
                    for include in includes:
                        out.write("INCLUDE\n'%s' /\n\n" % include)
                    placed = True
                continue
            out.write(keyword_text(keyword) + "\n")
    print("OK" if placed else "NOTHING DROPPED")


def keyword_text(keyword):
    """The keyword as deck text. The parser's own text rounds values to 10 digits, which moves
    SPE9's TOPS by 1e-6 ft and its producers' WBHP by 2e-3 of peak, so a keyword of one array of
    numbers is written with every digit."""
    try:
        values = keyword.get_raw_array() if len(keyword) == 1 else None
    except Exception:
        values = None
    if values is None or not all(math.isfinite(v) for v in values):
        return str(keyword)
    lines = [" ".join(repr(float(v)) for v in values[i:i + 6]) for i in range(0, len(values), 6)]
    return "\n".join([keyword.name] + lines + ["/"])


def check_grid(egrid_path, include_path):
    from opm.io.ecl import EclFile
    grid = EclFile(egrid_path)
    text = "RUNSPEC\nDIMENS\n1 1 1 /\nGRID\nINCLUDE\n'%s' /\n" % include_path
    deck = Parser().parse_string(text)
    failures = 0
    for name in ("COORD", "ZCORN"):
        want = [float(v) for v in grid[name]]
        got = list(deck[name].get_raw_array())
        bad = len(want) != len(got) or any(abs(a - b) > 5e-5 * max(1.0, abs(a)) for a, b in zip(want, got))
        print("%s %d values%s" % (name, len(got), " differ" if bad else ""))
        failures += bad
    print("OK" if failures == 0 else "FAILED")


def count_swatinit(include_path, nx, ny, nz):
    text = "RUNSPEC\nDIMENS\n%s %s %s /\nOIL\nWATER\nGRID\nPROPS\nINCLUDE\n'%s' /\n" % (nx, ny, nz, include_path)
    print(len(Parser().parse_string(text)["SWATINIT"].get_raw_array()))


def compare_runs(original_path, other_path):
    from opm.io.ecl import ESmry
    original, other = ESmry(original_path), ESmry(other_path)
    keys = ["FOPR", "FGOR"] + sorted(
        "WBHP:" + k[5:] for k in original.keys() if k.startswith("WOPR:") and max(original[k]) > 0)
    worst, worst_key = 0.0, ""
    for key in keys:
        a, b = original[key, True], other[key, True]
        peak = max(abs(v) for v in a) or 1.0
        miss = max(abs(x - y) for x, y in zip(a, b)) / peak if len(a) == len(b) else float("inf")
        print("%s %.3g" % (key, miss))
        if miss >= worst:
            worst, worst_key = miss, key
    print("WORST %r %s" % (worst, worst_key))


def print_values(deck_path, include_path, name):
    for record in records(parse_include(deck_path, include_path)[name]):
        print(" ".join(repr(v) for v in record))


if __name__ == "__main__":
    command = sys.argv[1]
    if command == "same":
        check_same(sys.argv[2], sys.argv[3], sys.argv[4:])
    elif command == "sat":
        check_saturation(sys.argv[2], sys.argv[3])
    elif command == "rewrite":
        rewrite(sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5:])
    elif command == "grid":
        check_grid(sys.argv[2], sys.argv[3])
    elif command == "swatinit":
        count_swatinit(*sys.argv[2:6])
    elif command == "runs":
        compare_runs(sys.argv[2], sys.argv[3])
    elif command == "values":
        print_values(sys.argv[2], sys.argv[3], sys.argv[4])
