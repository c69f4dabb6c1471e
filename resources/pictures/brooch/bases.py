"""The brooch bases: a metal plate with raised wires round its cells, the
enamel paste that fills a cell, the glossy baked enamel of each cell in each
colour, and the grey film the oven leaves, which the sandpaper takes off.

Every picture of a base shares one canvas (PIECE_SIZE), so its cells, baked
layers, wires and film all sit at the base's centre. A cell is one or more
shapes; cells listed later lie over earlier ones (a spot on a wing). The
cells are filled in the order listed, and their number is the slot's tag.
"""

import math
from typing import NamedTuple

from art.palette import CREAM, HONEY, MUTED, PEARL, PINK_GOLD, ROSE_GOLD, SHADE, SILVER, Hue, mix
from art.svg import Doc, el, fmt, group

# The base node, which is also the gift box's place for a brooch (100 : 84).
PIECE_SIZE = (340, 286)
W, H = PIECE_SIZE

# The colours of the colour picker, as the enamel bakes in them (the paste is tinted the same red, green, blue).
COLOURS = ((17, 224, 255), (27, 17, 255), (185, 17, 255), (17, 255, 106), (255, 225, 17), (255, 47, 17),
           (255, 17, 105))


def colour_hex(n: int) -> str:
    r, g, b = COLOURS[n - 1]
    return f"#{r:02X}{g:02X}{b:02X}"


class Shape(NamedTuple):
    d: str
    box: tuple  # x0, y0, x1, y1


def _circle(cx, cy, r) -> Shape:
    return Shape(f"M{fmt(cx - r)},{fmt(cy)} A{fmt(r)},{fmt(r)} 0 1 0 {fmt(cx + r)},{fmt(cy)} "
            f"A{fmt(r)},{fmt(r)} 0 1 0 {fmt(cx - r)},{fmt(cy)} Z", (cx - r, cy - r, cx + r, cy + r))


def _points(pts) -> Shape:
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    return Shape("M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in pts) + " Z", (min(xs), min(ys), max(xs), max(ys)))


def _ellipse(cx, cy, rx, ry, turn=0.0, n=36) -> Shape:
    a = math.radians(turn)
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        x, y = rx * math.cos(t), ry * math.sin(t)
        pts.append((cx + x * math.cos(a) - y * math.sin(a), cy + x * math.sin(a) + y * math.cos(a)))
    return _points(pts)


def _heart(cx, cy, s) -> Shape:
    """A round heart `s` wide, its middle at (cx, cy)."""
    k = s / 2
    return Shape(f"M{fmt(cx)},{fmt(cy + k * 0.95)} "
            f"C{fmt(cx - k * 0.45)},{fmt(cy + k * 0.6)} {fmt(cx - k)},{fmt(cy + k * 0.15)} {fmt(cx - k)},{fmt(cy - k * 0.3)} "
            f"C{fmt(cx - k)},{fmt(cy - k * 0.75)} {fmt(cx - k * 0.6)},{fmt(cy - k * 0.95)} {fmt(cx - k * 0.5)},{fmt(cy - k * 0.95)} "
            f"C{fmt(cx - k * 0.2)},{fmt(cy - k * 0.95)} {fmt(cx)},{fmt(cy - k * 0.75)} {fmt(cx)},{fmt(cy - k * 0.5)} "
            f"C{fmt(cx)},{fmt(cy - k * 0.75)} {fmt(cx + k * 0.2)},{fmt(cy - k * 0.95)} {fmt(cx + k * 0.5)},{fmt(cy - k * 0.95)} "
            f"C{fmt(cx + k * 0.6)},{fmt(cy - k * 0.95)} {fmt(cx + k)},{fmt(cy - k * 0.75)} {fmt(cx + k)},{fmt(cy - k * 0.3)} "
            f"C{fmt(cx + k)},{fmt(cy + k * 0.15)} {fmt(cx + k * 0.45)},{fmt(cy + k * 0.6)} {fmt(cx)},{fmt(cy + k * 0.95)} Z",
                 (cx - k, cy - k * 0.95, cx + k, cy + k * 0.95))


def _star(cx, cy, outer, inner, n=5) -> Shape:
    pts = []
    for i in range(2 * n):
        r = outer if i % 2 == 0 else inner
        a = math.radians(-90 + 180 * i / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return _points(pts)


class Base(NamedTuple):
    name: str
    metal: Hue
    cells: tuple        # per slot (tag 1, 2, ...): its shapes
    wires: tuple = ()   # extra wires drawn on the plate (a butterfly's feelers)


CX, CY = W / 2, H / 2


def _flower() -> Base:
    petals = tuple(_circle(CX + 70 * math.cos(math.radians(-90 + 72 * i)),
                           CY - 8 + 70 * math.sin(math.radians(-90 + 72 * i)), 40) for i in range(5))
    centre = (_circle(CX, CY - 8, 28),)
    leaves = (_ellipse(84, 240, 34, 15, turn=-28), _ellipse(W - 84, 240, 34, 15, turn=28))
    return Base("flower", HONEY, (petals, centre, leaves))


def _butterfly() -> Base:
    upper = (_ellipse(96, 112, 62, 50, turn=-25), _ellipse(W - 96, 112, 62, 50, turn=25))
    lower = (_ellipse(116, 206, 40, 34, turn=20), _ellipse(W - 116, 206, 40, 34, turn=-20))
    spots = (_circle(92, 108, 18), _circle(W - 92, 108, 18), _circle(118, 208, 11), _circle(W - 118, 208, 11))
    body = (Shape(f"M{fmt(CX - 12)},86 A12,12 0 0 1 {fmt(CX + 12)},86 V224 A12,12 0 0 1 {fmt(CX - 12)},224 Z",
                  (CX - 12, 74, CX + 12, 236)),)
    feelers = (f"M{fmt(CX - 4)},80 Q{fmt(CX - 20)},40 {fmt(CX - 46)},28", f"M{fmt(CX + 4)},80 Q{fmt(CX + 20)},40 {fmt(CX + 46)},28")
    return Base("butterfly", SILVER, (upper, lower, spots, body), feelers)


def _heart_base() -> Base:
    # 0.95 of its width tall, with the rim's stroke and the shadow under it: 250 wide is the most the canvas
    # holds whole, top and bottom.
    return Base("heart", ROSE_GOLD, ((_heart(CX, CY, 250),), (_heart(CX, CY - 4, 148),), (_heart(CX, CY - 8, 60),)))


def _star_base() -> Base:
    return Base("star", PINK_GOLD, ((_circle(CX, CY - 2, 120),), (_star(CX, CY + 4, 104, 46),), (_circle(CX, CY + 4, 24),)))


BASES = (_flower(), _butterfly(), _heart_base(), _star_base())


def slots(base: int) -> int:
    return len(BASES[base - 1].cells)


def _shape(shapes, **kw) -> str:
    return el("path", d=" ".join(s.d for s in shapes), **kw)


def _all_paths(b: Base):
    return [s.d for cell in b.cells for s in cell]


def _metal(doc: Doc, hue: Hue) -> str:
    return doc.linear([(0, mix(hue.pale, PEARL, 0.3)), (0.35, hue.base), (0.6, mix(hue.pale, hue.base, 0.5)),
                       (1, hue.deep)], x1=0, y1=0, x2=0.3, y2=1)


def plate(n: int) -> str:
    """The base itself: a metal plate round every cell, each cell a soft hollow waiting for its enamel."""
    b = BASES[n - 1]
    doc = Doc(W, H)
    metal = _metal(doc, b.metal)
    hollow = doc.linear([(0, mix(b.metal.deep, SHADE, 0.25)), (1, mix(b.metal.base, b.metal.deep, 0.4))])
    rim = [el("path", d=p, fill=metal, stroke=metal, stroke_width=22, stroke_linejoin="round") for p in _all_paths(b)]
    edge = [el("path", d=p, fill="none", stroke=b.metal.deep, stroke_width=26, stroke_linejoin="round")
            for p in _all_paths(b)]
    feelers = [el("path", d=d, fill="none", stroke=b.metal.deep, stroke_width=9, stroke_linecap="round")
               for d in b.wires] + [el("path", d=d, fill="none", stroke=b.metal.base, stroke_width=5,
                                       stroke_linecap="round") for d in b.wires]
    ends = []
    for d in b.wires:
        x, y = d.split()[-1].split(",")
        ends.append(el("circle", cx=x, cy=y, r=8, fill=b.metal.base, stroke=b.metal.deep, stroke_width=3))
    cells = [el("path", d=p, fill=hollow, fill_opacity=0.55) for p in _all_paths(b)]
    return doc.add(group(*edge, *rim, *feelers, *ends, filter=doc.shadow(dy=4, blur=3)), *cells).text()


def wires(n: int) -> str:
    """The raised wires round every cell, drawn over the enamel."""
    b = BASES[n - 1]
    doc = Doc(W, H)
    out = []
    for p in _all_paths(b):
        out.append(el("path", d=p, fill="none", stroke=b.metal.deep, stroke_width=7, stroke_linejoin="round"))
        out.append(el("path", d=p, fill="none", stroke=mix(b.metal.pale, b.metal.base, 0.4), stroke_width=3.5,
                      stroke_linejoin="round"))
    return doc.add(*out).text()


def paste(n: int, slot: int) -> str:
    """The enamel paste of one cell, white so that its colour tints it: soft and grainy."""
    b = BASES[n - 1]
    doc = Doc(W, H)
    clip = doc.clip(_shape(b.cells[slot - 1]))
    # Seeded by the cell, so every build draws the same grains.
    grains = []
    for i in range(90):
        x = (i * 37 + slot * 11 + n * 7) % W
        y = (i * 53 + slot * 29 + n * 13) % H
        grains.append(el("circle", cx=x, cy=y, r=2 + i % 3, fill="#E4DAEC", fill_opacity=0.8))
    return doc.add(_shape(b.cells[slot - 1], fill=PEARL), group(*grains, clip_path=clip)).text()


def baked(n: int, colour: int, slot: int) -> str:
    """One cell's enamel after the oven: glassy, in its colour, with a bright gloss on the upper left."""
    b = BASES[n - 1]
    doc = Doc(W, H)
    c = colour_hex(colour)
    body = doc.linear([(0, mix(c, PEARL, 0.45)), (0.5, c), (1, mix(c, SHADE, 0.3))])
    clip = doc.clip(_shape(b.cells[slot - 1]))
    gloss = []
    for shape in b.cells[slot - 1]:
        # A gloss on every shape of the cell: a pale crescent towards its upper left.
        x0, y0, x1, y1 = shape.box
        gloss.append(el("ellipse", cx=x0 + (x1 - x0) * 0.38, cy=y0 + (y1 - y0) * 0.3, rx=(x1 - x0) * 0.28,
                        ry=(y1 - y0) * 0.16, fill=PEARL, fill_opacity=0.55,
                        transform=f"rotate(-25 {fmt(x0 + (x1 - x0) * 0.38)} {fmt(y0 + (y1 - y0) * 0.3)})"))
    return doc.add(_shape(b.cells[slot - 1], fill=body),
                   group(*gloss, clip_path=clip)).text()


def residue(n: int) -> str:
    """The dull grey film over the baked base: a thick plum-grey coat, mottled dark and pale, with dark grit.
    The sandpaper takes it off by fading it, so it is strong enough that the last fifth of it still dulls the
    enamel and its grit still shows."""
    b = BASES[n - 1]
    doc = Doc(W, H)
    film = mix(SILVER.base, MUTED.deep, 0.45)
    cover = [el("path", d=p, fill=film, stroke=film, stroke_width=22, stroke_linejoin="round") for p in _all_paths(b)]
    # A clip path takes shapes only, no group and no stroke: the mottling covers the cells, the film the rims.
    clip = doc.clip("".join(el("path", d=p) for p in _all_paths(b)))
    dark = doc.radial([(0, mix(MUTED.deep, SHADE, 0.4), 0.85), (1, mix(MUTED.deep, SHADE, 0.4), 0)])
    pale = doc.radial([(0, mix(SILVER.pale, CREAM, 0.5), 0.8), (1, mix(SILVER.pale, CREAM, 0.5), 0)])
    clouds, specks = [], []
    for i in range(26):
        x = (i * 71 + 23) % W
        y = (i * 43 + 17) % H
        clouds.append(el("circle", cx=x, cy=y, r=30 + (i * 7) % 18, fill=dark if i % 2 else pale))
    for i in range(90):
        specks.append(el("circle", cx=(i * 29 + 5) % W, cy=(i * 61 + 11) % H, r=2 + i % 3, fill=SHADE,
                         fill_opacity=0.9))
    return doc.add(group(*cover), group(*clouds, *specks, clip_path=clip)).text()


# Sample colours of each base's option: the brooch as it could look.
_SAMPLES = ((5, 7, 4), (1, 3, 5, 6), (7, 3, 5), (2, 5, 6))


def finished(doc: Doc, n: int, x, y, scale) -> str:
    """A finished brooch, for the pickers: placed with its top-left corner at (x, y), `scale` of its size."""
    b = BASES[n - 1]
    parts = []
    for slot, cell in enumerate(b.cells, start=1):
        c = colour_hex(_SAMPLES[n - 1][slot - 1])
        fill = doc.linear([(0, mix(c, PEARL, 0.45)), (0.5, c), (1, mix(c, SHADE, 0.3))])
        parts.append(_shape(cell, fill=fill))
    metal = _metal(doc, b.metal)
    rim = [el("path", d=p, fill=metal, stroke=b.metal.deep, stroke_width=24, stroke_linejoin="round")
           for p in _all_paths(b)]
    lines = [el("path", d=p, fill="none", stroke=b.metal.deep, stroke_width=7) for p in _all_paths(b)]
    feelers = [el("path", d=d, fill="none", stroke=b.metal.deep, stroke_width=8, stroke_linecap="round")
               for d in b.wires]
    return group(*rim, *feelers, *parts, *lines, transform=f"translate({fmt(x)} {fmt(y)}) scale({fmt(scale)})")


ICON = 110


def option(n: int) -> str:
    """A base picker option: the brooch the base makes."""
    doc = Doc(ICON, ICON)
    scale = (ICON - 8) / W
    return doc.add(group(finished(doc, n, 4, (ICON - H * scale) / 2, scale),
                         filter=doc.shadow(dy=3, blur=2, opacity=0.25))).text()


def paint_pot(colour: int) -> str:
    """A colour picker option: a little round pot of enamel powder in the colour."""
    doc = Doc(84, 96)
    c = colour_hex(colour)
    glass_fill = doc.linear([(0, mix(PEARL, c, 0.1), 0.9), (1, mix(PEARL, c, 0.3), 0.9)])
    powder = doc.linear([(0, mix(c, PEARL, 0.35)), (1, mix(c, SHADE, 0.2))])
    return doc.add(group(
        el("path", d="M14,36 Q10,88 42,90 Q74,88 70,36 Z", fill=glass_fill, stroke=mix(c, SHADE, 0.35),
           stroke_width=4, stroke_linejoin="round"),
        el("path", d="M17,52 Q20,84 42,85 Q64,84 67,52 Q42,42 17,52 Z", fill=powder),
        el("ellipse", cx=42, cy=36, rx=30, ry=9, fill=mix(PEARL, c, 0.15), stroke=mix(c, SHADE, 0.35),
           stroke_width=4),
        el("path", d="M24,56 Q24,74 32,80", fill="none", stroke=PEARL, stroke_width=5, stroke_linecap="round",
           stroke_opacity=0.7),
        el("circle", cx=60, cy=20, r=9, fill=c, stroke=mix(c, SHADE, 0.35), stroke_width=3),
        el("circle", cx=57, cy=17, r=3, fill=PEARL, fill_opacity=0.8),
        filter=doc.shadow(dy=3, blur=2))).text()
