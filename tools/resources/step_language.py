"""Language tables: one JSON object of id -> text per language under
resources/language/ (named by the language's file word), written as the XML
property lists "language/language_<word>.xml": an array of {id, info} dicts."""

import json
import os
import plistlib

from product import Product, digest, writer
from sources import problem, read_bytes, tree

# Every table must hold the same ids as this one.
REFERENCE = "yingyu"


def products(sources: str):
    tables = {}
    for rel, path in tree(os.path.join(sources, "language"), ".json"):
        word = rel[:-5]
        try:
            table = json.loads(read_bytes(path).decode("utf-8"))
        except (UnicodeDecodeError, ValueError) as e:
            problem(f"language/{rel}: not JSON ({e})")
            continue
        if not isinstance(table, dict) or not all(isinstance(v, str) and v for v in table.values()):
            problem(f"language/{rel}: must be an object of id -> non-empty text")
            continue
        tables[word] = table
    reference = tables.get(REFERENCE)
    for word, table in sorted(tables.items()):
        if reference is not None and set(table) != set(reference):
            lacks = sorted(set(reference) - set(table))
            extra = sorted(set(table) - set(reference))
            problem(f"language/{word}.json: ids differ from {REFERENCE}.json (missing {lacks}, extra {extra})")
            continue
        data = plist(table)
        yield Product(f"language/language_{word}.xml", digest("language", data), make=writer(data), cost=0.01)


def plist(table: dict) -> bytes:
    entries = [{"id": k, "info": v} for k, v in table.items()]
    return plistlib.dumps(entries, fmt=plistlib.FMT_XML, sort_keys=True)
