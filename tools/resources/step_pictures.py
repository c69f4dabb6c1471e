"""Pictures: SVG made by the catalogue modules of resources/pictures (or kept
as .svg files under resources/pictures/svg/), rendered to PNG with rsvg-convert."""

import os

from product import Product, digest
from sources import SourceError, catalogue_modules, read_bytes, tree

VERSION = "pictures-1"


def products(sources: str):
    folder = os.path.join(sources, "pictures")
    svgs = {}
    for module in catalogue_modules(folder, "pictures"):
        made = getattr(module, "pictures", None)
        if made is None:
            continue
        for name, svg in made().items():
            if not name.endswith(".png"):
                raise SourceError(f"pictures/{module.__name__}: {name} does not end in .png")
            if name in svgs:
                raise SourceError(f"picture {name} is drawn twice")
            svgs[name] = svg
    for rel, path in tree(os.path.join(folder, "svg"), ".svg"):
        name = rel[:-4] + ".png"
        if name in svgs:
            raise SourceError(f"picture {name} is drawn twice")
        svgs[name] = read_bytes(path).decode("utf-8")
    for name, svg in sorted(svgs.items()):
        yield Product(name, digest(VERSION, svg), make=_renderer(name, svg), needs={"rsvg"}, cost=len(svg) / 4000)


def _renderer(name, svg):
    def render(target, tools):
        # The SVG stays beside the build state, handy when a picture looks wrong.
        kept = os.path.join(tools.work, "svg", name[:-4] + ".svg")
        os.makedirs(os.path.dirname(kept), exist_ok=True)
        with open(kept, "w", encoding="utf-8") as f:
            f.write(svg)
        tools.run("rsvg", "--format", "png", "--output", target, kept)
    return render
