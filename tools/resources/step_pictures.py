"""Pictures: SVG made by the catalogue modules of resources/pictures (or kept
as .svg files under resources/pictures/svg/), rendered to PNG with rsvg-convert.
A catalogue name ending in .svg is written as the SVG itself (the scalable icon)."""

import os
import re

from product import Product, digest, writer
from sources import catalogue_modules, listing, problem, read_bytes, tree

VERSION = "pictures-1"


def products(sources: str):
    for name, svg in sorted(_svgs(sources).items()):
        if name.endswith(".svg"):
            yield Product(name, digest(VERSION, svg), make=writer(svg.encode("utf-8")), cost=0.01)
            continue
        yield Product(name, digest(VERSION, svg), make=_renderer(name, svg), needs={"rsvg"}, cost=len(svg) / 4000)


def sizes(sources: str) -> dict:
    """{runtime name: (width, height)} of every picture, from its SVG's root element."""
    found = {}
    for name, svg in _svgs(sources).items():
        root = re.search(r"<svg\b[^>]*>", svg)
        w = re.search(r'\swidth="([0-9.]+)"', root.group(0)) if root else None
        h = re.search(r'\sheight="([0-9.]+)"', root.group(0)) if root else None
        if w and h:
            found[name] = (float(w.group(1)), float(h.group(1)))
    return found


_CACHE = {}


def _svgs(sources: str) -> dict:
    if sources in _CACHE:
        return _CACHE[sources]
    folder = os.path.join(sources, "pictures")
    svgs = {}
    for module in catalogue_modules(folder, "pictures"):
        for name, svg in listing(module, "pictures", "pictures").items():
            if not name.endswith((".png", ".svg")) or name in svgs:
                problem(f"pictures/{os.path.basename(module.__file__)}: {name} "
                        + ("is drawn twice" if name in svgs else "ends in neither .png nor .svg"))
                continue
            svgs[name] = svg
    for rel, path in tree(os.path.join(folder, "svg"), ".svg"):
        name = rel[:-4] + ".png"
        if name in svgs:
            problem(f"picture {name} is drawn twice")
            continue
        svgs[name] = read_bytes(path).decode("utf-8", "replace")
    _CACHE[sources] = svgs
    return svgs


def _renderer(name, svg):
    def render(target, tools):
        # The SVG stays beside the build state, handy when a picture looks wrong.
        kept = os.path.join(tools.work, "svg", name[:-4] + ".svg")
        os.makedirs(os.path.dirname(kept), exist_ok=True)
        with open(kept, "w", encoding="utf-8") as f:
            f.write(svg)
        tools.run("rsvg", "--format", "png", "--output", target, kept)
    return render
