"""Scene files: JSON sources under resources/scenes/, checked and copied as .csb."""

import json
import os

from product import Product, digest, writer
from sources import SourceError, read_bytes, tree

FORMAT = "trinketta-scene/1"


def products(sources: str):
    for rel, path in tree(os.path.join(sources, "scenes"), ".json"):
        data = read_bytes(path)
        check(rel, data)
        name = rel[:-5] + ".csb"
        yield Product(name, digest("scene", data), make=writer(data), cost=0.01)


def check(rel: str, data: bytes):
    try:
        doc = json.loads(data.decode("utf-8"))
    except (UnicodeDecodeError, ValueError) as e:
        raise SourceError(f"scenes/{rel}: not JSON ({e})")
    if not isinstance(doc, dict) or doc.get("format") != FORMAT:
        raise SourceError(f'scenes/{rel}: "format" must be "{FORMAT}"')
    if not isinstance(doc.get("root"), dict):
        raise SourceError(f'scenes/{rel}: no "root" node')
