#!/usr/bin/env python3
"""Generate db/keywordBook.xml from the per-keyword JSON facts.

Usage: make_keyword_book.py KEYWORD_FOLDER OUTPUT_XML

The folder holds one JSON file per deck keyword (sections, records, items, value types, sizes).
Each keyword becomes one element of the book; its records get the kinds the deck reader needs:
  - a fixed number of records          -> "singleline" records ("Optional" when the facts allow
                                          the keyword without one)
  - records whose last one repeats       -> the header records as "singleline", then the last one
                                          as a list ended by an empty record
  - a list ended by an empty record    -> "multiline" with Loop "auto"
  - a list counted by a dimension item -> "multiline" (or "multitable" for tables) with Loop "keyword"
  - several tables, each a list        -> "user" record counted by the dimension item, whose
                                          sub-keyword holds one "multitable" list
  - alternating header and table       -> "user" record counted by the dimension item, whose
                                          sub-keyword holds the header record and a one-record table
Items of free text (conditions, expressions) are "raw": kept exactly as written.
  - a cell array                       -> "gridproperty"
  - VFP tables                         -> header records, then "multigrid" rows counted by a formula
SUMMARY vectors are described by one-letter pattern families ("W____") plus plain keywords for
names that no family covers.
"""

import json
import os
import re
import sys
from xml.sax.saxutils import escape, quoteattr

SECTIONS = ["RUNSPEC", "GRID", "EDIT", "PROPS", "REGIONS", "SOLUTION", "SUMMARY", "SCHEDULE"]

# One-letter SUMMARY families: the probe definition that describes them.
FAMILIES = {
    "A": "AQUIFER_PROBE_ANALYTIC",
    "B": "BLOCK_PROBE",
    "C": "CONNECTION_PROBE",
    "F": "FIELD_PROBE",
    "G": "GROUP_PROBE",
    "R": "REGION_PROBE",
    "S": "SEGMENT_PROBE",
    "W": "WELL_PROBE",
}

# VFP tables: header records, then one row per combination of the axes named by the formula
# (record numbers of the axis records, counted from 1).
VFP_FORMULA = {"VFPPROD": "cnt(3,4,5,6)", "VFPINJ": "cnt(3)"}

# Sizes given as a rule rather than a dimension item.
SPECIAL_SIZES = {"SPECIAL_CASE_ROCK": {"keyword": "TABDIMS", "item": "NTPVT"}}


def load_json(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    if not text.strip():
        return None
    # A few files carry raw line breaks inside strings or numbers such as "1.e-01".
    text = re.sub(r"(\d)\.([eE])", r"\1.0\2", text)
    try:
        return json.loads(text, strict=False)
    except json.JSONDecodeError:
        # Missing commas between members on consecutive lines.
        fixed = re.sub(r'("|\d|\]|\})\s*\n(\s*")', r"\1,\n\2", text)
        try:
            return json.loads(fixed, strict=False)
        except json.JSONDecodeError as error:
            print(f"skipped {path}: {error}", file=sys.stderr)
            return None


def load_all(folder):
    defs = {}
    for root, _, files in sorted(os.walk(folder)):
        for name in sorted(files):
            data = load_json(os.path.join(root, name))
            if not data or "name" not in data:
                continue
            # The first definition of a name wins; the folders sort black-oil first.
            defs.setdefault(data["name"], data)
    return defs


def item_type(item):
    vt = item.get("value_type", "")
    if vt == "RAW_STRING":
        return "raw"
    if vt == "STRING":
        return "string"
    if vt in ("INT", "DOUBLE", "UDA"):
        return "number"
    return ""


def item_note(item):
    parts = []
    if "default" in item:
        parts.append(f"default {item['default']}")
    dim = item.get("dimension")
    if isinstance(dim, str) and dim not in ("1", ""):
        parts.append(dim)
    if item.get("description"):
        parts.append(item["description"])
    return "; ".join(str(p) for p in parts)


def item_xml(name, type_text, once=False, note="", indent="      "):
    attrs = f"name={quoteattr(name)}"
    if type_text:
        attrs += f" type={quoteattr(type_text)}"
    if once:
        attrs += ' once="true"'
    if note:
        return f"{indent}<item {attrs}><note>{escape(note)}</note></item>\n"
    return f"{indent}<item {attrs}/>\n"


def has_all(items):
    return any(i.get("size_type") == "ALL" for i in items)


def table_columns(items):
    """Items of a table row: the leading items stand once, the ALL item spreads into columns."""
    cols = []
    spread = False
    for it in items:
        if it.get("size_type") == "ALL":
            dim = it.get("dimension")
            count = len(dim) if isinstance(dim, list) else 1
            for k in range(count):
                cols.append((f"{it['name']}_{k + 1}" if count > 1 else it["name"],
                             item_type(it), False, item_note(it)))
            spread = True
        else:
            cols.append((it["name"], item_type(it), True, item_note(it)))
    if not spread:
        cols = [(n, t, False, note) for n, t, _, note in cols]
    return cols


def items_xml(items, indent):
    return "".join(item_xml(i["name"], item_type(i), False, item_note(i), indent) for i in items)


def control_of(size, defs):
    """Loop attributes for a list counted by a dimension item of another keyword."""
    kw = size["keyword"]
    target = defs.get(kw, {})
    if "items" in target:
        records = [target["items"]]
    else:
        records = target.get("records", [])
    for r, items in enumerate(records, start=1):
        for i, it in enumerate(items, start=1):
            if it.get("name") == size["item"]:
                return f'Loop="keyword" Control={quoteattr(kw)} ControlRecordNo="{r}" ControlItemNo="{i}"'
    return f'Loop="keyword" Control={quoteattr(kw)} ControlRecordNo="1" ControlItemNo="1"'


def singleline_xml(items, indent, mode=None, optional=False):
    attrs = 'type="singleline"'
    if optional:
        attrs += ' Optional="true"'
    if mode:
        attrs += f' Mode="{mode}"'
    elif has_all(items):
        attrs += ' Mode="lineastable"'
    return f"{indent}<record {attrs}>\n{items_xml(items, indent + '  ')}{indent}</record>\n"


def is_raw(items):
    return any(i.get("value_type") == "RAW_STRING" for i in items)


def list_xml(items, loop, indent):
    # Free text is one run of words a row, never spread into columns.
    if has_all(items) and not is_raw(items):
        cols = table_columns(items)
        body = "".join(item_xml(n, t, o, note, indent + "  ") for n, t, o, note in cols)
        return f'{indent}<record type="multitable" {loop}>\n{body}{indent}</record>\n'
    return f'{indent}<record type="multiline" {loop}>\n{items_xml(items, indent + "  ")}{indent}</record>\n'


def records_xml(name, d, defs):
    indent = "    "
    if name in VFP_FORMULA:
        recs = d.get("records", [])
        out = "".join(singleline_xml(r, indent) for r in recs[:-1])
        out += (f'{indent}<record type="multigrid" Loop="formula" Control="{VFP_FORMULA[name]}" Cols="6">\n'
                f'{indent}</record>\n')
        return out
    if "data" in d:
        data = d["data"]
        return (f'{indent}<record type="gridproperty" Cols="8">\n'
                + item_xml("DATA", item_type(data), False, item_note(data), indent + "  ")
                + f"{indent}</record>\n")
    size = d.get("size")
    if isinstance(size, str):
        size = SPECIAL_SIZES.get(size, size)
    if "num_tables" in d and "items" in d:
        loop = control_of(d["num_tables"], defs)
        return (f'{indent}<record type="user" {loop}>\n'
                + list_xml(d["items"], 'Loop="auto"', indent + "  ")
                + f"{indent}</record>\n")
    if "records" in d:
        recs = d["records"]
        if size is None:
            # The last record repeats until an empty one.
            return "".join(singleline_xml(r, indent) for r in recs[:-1]) + list_xml(recs[-1], 'Loop="auto"', indent)
        count = size if isinstance(size, int) and size > 0 else len(recs)
        out = ""
        for r in range(count):
            out += singleline_xml(recs[min(r, len(recs) - 1)], indent)
        return out
    if "alternating_records" in d and isinstance(size, dict):
        # Per table a header record, then the table's values as one record.
        header, table = d["alternating_records"][0], d["alternating_records"][-1]
        return (f'{indent}<record type="user" {control_of(size, defs)}>\n'
                + singleline_xml(header, indent + "  ")
                + list_xml(table, 'Loop="formula" Control="=1"', indent + "  ")
                + f"{indent}</record>\n")
    for key in ("alternating_records", "records_set"):
        if key in d:
            items = [it for rec in d[key] for it in rec]
            loop = control_of(size, defs) if isinstance(size, dict) else 'Loop="auto"'
            return list_xml(items, loop, indent)
    items = d.get("items")
    if not items:
        return ""
    if size is None:
        return list_xml(items, 'Loop="auto"', indent)
    if isinstance(size, dict):
        return list_xml(items, control_of(size, defs), indent)
    if isinstance(size, int):
        if size == 0:
            return ""
        mode = "nextline" if name == "TITLE" else None
        optional = d.get("min_size") == 0
        return "".join(singleline_xml(items, indent, mode, optional) for _ in range(size))
    return list_xml(items, 'Loop="auto"', indent)


def keyword_xml(name, d, defs, type_text=None, records=None):
    recs = records_xml(name, d, defs) if records is None else records
    attrs = ""
    if type_text:
        attrs += f' type="{type_text}"'
    if not recs:
        attrs += ' norecord="true"'
    if name == "END":
        attrs += ' endrun="true"'
    note_parts = []
    secs = d.get("sections", [])
    if secs:
        note_parts.append("Sections: " + " ".join(secs))
    for key in ("description", "comment"):
        if d.get(key):
            note_parts.append(" ".join(str(d[key]).split()))
    note = f"    <note>{escape('. '.join(note_parts))}</note>\n" if note_parts else ""
    return f"  <{name}{attrs}>\n{note}{recs}  </{name}>\n"


XML_NAME = re.compile(r"^[A-Za-z_][A-Za-z0-9_.-]*$")


def main():
    folder, output = sys.argv[1], sys.argv[2]
    defs = load_all(folder)
    out = ['<?xml version="1.0" encoding="UTF-8"?>\n',
           "<!-- Generated by tools/make_keyword_book.py; edit the generator, not this file. -->\n",
           '<keywordBook version="1">\n']
    written = set()

    def emit(name, d, **kw):
        if name in written or not XML_NAME.match(name):
            return
        written.add(name)
        out.append(keyword_xml(name, d, defs, **kw))

    for name in SECTIONS:
        emit(name, defs.get(name, {"sections": [name]}), type_text="section", records="")
    inc = defs["INCLUDE"]
    emit("INCLUDE", inc, type_text="include",
         records='    <record type="singleline" Operation="include">\n'
                 '      <item name="IncludeFile" type="file"/>\n'
                 "    </record>\n")
    # The RUNSPEC keyword CPR is kept as CPR_ so that SUMMARY's CPR (connection pressure) stays plain.
    # Its record is empty and may be left out.
    emit("CPR_", {"sections": ["RUNSPEC"]}, records='    <record type="singleline" Optional="true"/>\n')
    for letter, probe in FAMILIES.items():
        emit(letter + "____", defs[probe])

    probes = {}
    for name, d in defs.items():
        if "deck_names" in d or "deck_name_regex" in d:
            probes[name] = d
            continue
        if "_" in name:
            continue  # a group definition, not a deck keyword
        emit(name, d)
    for name, d in probes.items():
        regex = d.get("deck_name_regex", "")
        prefix = re.match(r"[A-Z]+", regex)
        if "deck_names" not in d and prefix and len(prefix.group(0)) >= 3:
            # A family named by a fixed prefix, such as the tracer forms TVDPxxxx.
            emit(prefix.group(0) + "_", d)
        for deck_name in d.get("deck_names", []):
            family = FAMILIES.get(deck_name[:1])
            if family == name and deck_name not in defs:
                continue  # the family pattern reads it
            emit(deck_name, d)
    out.append("</keywordBook>\n")
    with open(output, "w", encoding="utf-8") as f:
        f.writelines(out)
    print(f"{len(written)} keywords written to {output}")


if __name__ == "__main__":
    main()
