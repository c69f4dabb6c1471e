"""Particle descriptions: XML property lists under resources/particles/, checked
and copied into the runtime folder "particle/"."""

import os
import plistlib

from product import Product, digest, writer
from sources import problem, read_bytes, tree


def products(sources: str):
    for rel, path in tree(os.path.join(sources, "particles"), ".plist"):
        data = read_bytes(path)
        try:
            doc = plistlib.loads(data, fmt=plistlib.FMT_XML)
        except Exception as e:
            problem(f"particles/{rel}: not an XML property list ({e})")
            continue
        if not isinstance(doc, dict):
            problem(f"particles/{rel}: the root must be a dict")
            continue
        yield Product("particle/" + rel, digest("particle", data), make=writer(data), cost=0.01)
