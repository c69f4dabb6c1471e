"""Scene files: JSON sources under resources/scenes/, checked and copied as .csb."""

import json
import os

from product import Product, digest, writer
from sources import problem, read_bytes, tree

FORMAT = "trinketta-scene/1"


def products(sources: str):
    for rel, path in tree(os.path.join(sources, "scenes"), ".json"):
        data = read_bytes(path)
        fault = check(data)
        if fault:
            problem(f"scenes/{rel}: {fault}")
            continue
        name = rel[:-5] + ".csb"
        yield Product(name, digest("scene", data), make=writer(data), cost=0.01)


def check(data: bytes) -> str:
    """What is wrong with a scene file, or "" when it can be used."""
    try:
        doc = json.loads(data.decode("utf-8"))
    except (UnicodeDecodeError, ValueError) as e:
        return f"not JSON ({e})"
    if not isinstance(doc, dict) or doc.get("format") != FORMAT:
        return f'"format" must be "{FORMAT}"'
    if not isinstance(doc.get("root"), dict):
        return 'no "root" node'
    return ""
