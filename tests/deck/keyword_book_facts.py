"""Checks db/keywordBook.xml against the per-keyword facts it is generated from: the book is what
the generator makes of them, every keyword whose last record repeats ends in a list, every
optional record is marked so, and every alternating keyword has the header-and-table form.
Usage: keyword_book_facts.py FACTS_FOLDER BOOK GENERATOR. Exit 77 when the facts are absent."""
import importlib.util
import os
import sys
import tempfile
import xml.etree.ElementTree as ET

facts_folder, book_path, generator_path = sys.argv[1:4]
if not os.path.isdir(facts_folder):
    print(f"no facts at {facts_folder}")
    sys.exit(77)

spec = importlib.util.spec_from_file_location("generator", generator_path)
generator = importlib.util.module_from_spec(spec)
spec.loader.exec_module(generator)

failures = []
with tempfile.TemporaryDirectory() as folder:
    fresh = os.path.join(folder, "book.xml")
    sys.argv = [generator_path, facts_folder, fresh]
    generator.main()
    with open(fresh, encoding="utf-8") as a, open(book_path, encoding="utf-8") as b:
        if a.read() != b.read():
            failures.append("db/keywordBook.xml is not what tools/make_keyword_book.py makes of the facts")

book = {element.tag: element for element in ET.parse(book_path).getroot()}
defs = generator.load_all(facts_folder)
for name, d in sorted(defs.items()):
    entry = book.get(name)
    if entry is None:
        continue
    records = entry.findall("record")
    if "records" in d and "size" not in d and name not in generator.VFP_FORMULA:
        kinds = [r.get("type") for r in records]
        if len(records) != len(d["records"]) or kinds[-1] not in ("multiline", "multitable") \
                or records[-1].get("Loop") != "auto" or any(k != "singleline" for k in kinds[:-1]):
            failures.append(f"{name}: its last record repeats, the book has {kinds}")
    if d.get("min_size") == 0 and not all(r.get("Optional") == "true" for r in records):
        failures.append(f"{name}: its record is optional, the book does not say so")
    if "alternating_records" in d:
        sub = records[0].findall("record") if records and records[0].get("type") == "user" else []
        if len(records) != 1 or [r.get("type") for r in sub] not in (["singleline", "multitable"], ["singleline", "multiline"]) \
                or sub[1].get("Control") != "=1":
            failures.append(f"{name}: alternating records, the book has no header-and-table form")

for failure in failures:
    print(failure)
print(f"{len(defs)} keyword facts checked, {len(failures)} failures")
sys.exit(1 if failures else 0)
