"""Scene files: JSON sources under resources/scenes/, checked and copied as .csb.

Every sprite and bar without a "size" gets its picture's size written in, so
that a picture missing at run time still leaves a node of the layout's size: a
button whose picture is gone can still be seen in a dump and tapped.

A layout whose numbers come from the pictures (slots on a drawn chain, where a
drawn jaw meets a stone) is made by a catalogue module instead: a top-level
resources/scenes/*.py whose `scenes()` returns {runtime name: scene dict}. It
may import the drawing packages of resources/pictures/.
"""

import json
import os
import sys

import step_pictures
from product import Product, digest, writer
from sources import catalogue_modules, listing, problem, read_bytes, tree

FORMAT = "trinketta-scene/1"


def products(sources: str):
    folder = os.path.join(sources, "scenes")
    sizes = step_pictures.sizes(sources)
    for rel, path in tree(folder, ".json"):
        data = read_bytes(path)
        fault = check(data)
        if fault:
            problem(f"scenes/{rel}: {fault}")
            continue
        data = with_sizes(data, sizes)
        name = rel[:-5] + ".csb"
        yield Product(name, digest("scene", data), make=writer(data), cost=0.01)
    pictures = os.path.join(sources, "pictures")
    if pictures not in sys.path:
        sys.path.insert(0, pictures)
    for module in catalogue_modules(folder, "scenes"):
        for name, doc in listing(module, "scenes", "scenes").items():
            data = (json.dumps(doc, indent=1) + "\n").encode("utf-8")
            fault = check(data) or ("" if name.endswith(".csb") else "does not end in .csb")
            if fault:
                problem(f"scenes/{os.path.basename(module.__file__)}: {name}: {fault}")
                continue
            data = with_sizes(data, sizes)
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


# Where a bare picture name is found at run time besides the resource root.
SEARCH_PATHS = ("", "common/", "particle/")


def with_sizes(data: bytes, sizes: dict) -> bytes:
    """The scene file with the picture's size on every sprite and bar that has none."""
    doc = json.loads(data.decode("utf-8"))
    changed = False
    nodes = [doc["root"]]
    while nodes:
        node = nodes.pop()
        if not isinstance(node, dict):
            continue
        picture = node.get("picture")
        if node.get("type") in ("sprite", "progress") and "size" not in node and isinstance(picture, str):
            size = next((sizes[p + picture] for p in SEARCH_PATHS if p + picture in sizes), None)
            if size:
                node["size"] = [int(v) if float(v).is_integer() else v for v in size]
                changed = True
        children = node.get("children")
        if isinstance(children, list):
            nodes.extend(children)
    return (json.dumps(doc, indent=1, ensure_ascii=False) + "\n").encode("utf-8") if changed else data
