"""The five kinds of jewellery as small pictures: necklace, earrings, bracelet,
ring and brooch. Each draws centred on (cx, cy) at about `size` px."""

import math

from .palette import AMETHYST, DIAMOND, EMERALD, HONEY, PEARL, RUBY, SAPPHIRE, TOPAZ, gem_hue, mix
from .shapes import gem, sparkle
from .svg import Doc, el, fmt, group


def _gold(doc: Doc):
    return doc.linear([(0, HONEY.pale), (0.45, HONEY.base), (1, HONEY.deep)], x1=0, y1=0, x2=1, y2=1)


def _bead(cx, cy, r, colour=HONEY.base, rim=HONEY.deep) -> str:
    return group(el("circle", cx=cx, cy=cy, r=r, fill=colour, stroke=rim, stroke_width=max(1.5, r * 0.32)),
                 el("circle", cx=cx - r * 0.32, cy=cy - r * 0.32, r=r * 0.32, fill=PEARL, fill_opacity=0.9))


def _drop(doc: Doc, cx, top, w, colour) -> str:
    """A teardrop gem hanging from its top point."""
    g = gem_hue(colour)
    h = w * 1.4
    d = (f"M{fmt(cx)},{fmt(top)} C{fmt(cx + w * 0.2)},{fmt(top + h * 0.3)} {fmt(cx + w / 2)},{fmt(top + h * 0.45)} "
         f"{fmt(cx + w / 2)},{fmt(top + h * 0.68)} A{fmt(w / 2)},{fmt(w / 2)} 0 0 1 {fmt(cx - w / 2)},{fmt(top + h * 0.68)} "
         f"C{fmt(cx - w / 2)},{fmt(top + h * 0.45)} {fmt(cx - w * 0.2)},{fmt(top + h * 0.3)} {fmt(cx)},{fmt(top)} Z")
    body = doc.linear([(0, g.pale), (0.5, g.base), (1, g.deep)], x1=0, y1=0, x2=1, y2=1)
    return group(el("path", d=d, fill=body, stroke=g.deep, stroke_width=w * 0.07, stroke_linejoin="round"),
                 el("ellipse", cx=cx - w * 0.16, cy=top + h * 0.6, rx=w * 0.1, ry=w * 0.2, fill=PEARL,
                    fill_opacity=0.75, transform=f"rotate(20 {fmt(cx - w * 0.16)} {fmt(top + h * 0.6)})"))


def necklace(doc: Doc, cx, cy, size) -> str:
    """A bead chain hanging in a U from its two top ends, a gem pendant at the bottom."""
    s = size / 100
    beads = []
    n = 19
    for i in range(n):
        t = 2 * i / (n - 1) - 1                 # -1 .. 1 along the chain
        x = cx + 40 * s * math.sin(t * math.pi / 2 * 1.05)
        y = cy - 38 * s + 46 * s * math.cos(t * math.pi / 2) ** 0.8
        if abs(t) > 0.08:                       # leave room for the bail
            beads.append(_bead(x, y, 4.2 * s))
    bail = el("circle", cx=cx, cy=cy + 10 * s, r=5 * s, fill=HONEY.base, stroke=HONEY.deep, stroke_width=2.2 * s)
    pendant = gem(doc, cx, cy + 26 * s, 34 * s, RUBY)
    return group(*beads, bail, pendant)


def earrings(doc: Doc, cx, cy, size) -> str:
    s = size / 100
    out = []
    for side in (-1, 1):
        x = cx + side * 22 * s
        out.append(el("path", d=f"M{fmt(x - 6 * s)},{fmt(cy - 30 * s)} A{fmt(7 * s)},{fmt(7 * s)} 0 1 1 {fmt(x)},{fmt(cy - 18 * s)}",
                      fill="none", stroke=HONEY.deep, stroke_width=4.5 * s, stroke_linecap="round"))
        out.append(el("path", d=f"M{fmt(x - 6 * s)},{fmt(cy - 30 * s)} A{fmt(7 * s)},{fmt(7 * s)} 0 1 1 {fmt(x)},{fmt(cy - 18 * s)}",
                      fill="none", stroke=HONEY.base, stroke_width=2 * s, stroke_linecap="round"))
        out.append(_bead(x, cy - 15 * s, 4.5 * s))
        out.append(_drop(doc, x, cy - 11 * s, 24 * s, SAPPHIRE))
    return group(*out)


def bracelet(doc: Doc, cx, cy, size) -> str:
    s = size / 100
    colours = [RUBY, TOPAZ, EMERALD, SAPPHIRE, AMETHYST]
    back, front = [], []
    n = 16
    for i in range(n):
        a = 2 * math.pi * i / n
        x, y = cx + 40 * s * math.cos(a), cy + 17 * s * math.sin(a)
        r = (7.5 + 1.8 * math.sin(a)) * s
        g = gem_hue(colours[i % len(colours)])
        bead = _bead(x, y, r, g.base, g.deep)
        (front if math.sin(a) > 0 else back).append((y, bead))
    band = el("ellipse", cx=cx, cy=cy, rx=40 * s, ry=17 * s, fill="none", stroke=HONEY.deep, stroke_width=3 * s)
    return group(*(b for _, b in sorted(back)), band, *(b for _, b in sorted(front)))


def ring(doc: Doc, cx, cy, size) -> str:
    s = size / 100
    gold = _gold(doc)
    ry = 30 * s
    band = group(el("ellipse", cx=cx, cy=cy + 12 * s, rx=32 * s, ry=ry, fill="none", stroke=HONEY.deep,
                    stroke_width=13 * s),
                 el("ellipse", cx=cx, cy=cy + 12 * s, rx=32 * s, ry=ry, fill="none", stroke=gold, stroke_width=8 * s),
                 el("path", d=f"M{fmt(cx - 26 * s)},{fmt(cy + 2 * s)} A{fmt(32 * s)},{fmt(ry)} 0 0 1 {fmt(cx - 8 * s)},{fmt(cy - 16 * s)}",
                    fill="none", stroke=PEARL, stroke_width=2.5 * s, stroke_linecap="round", stroke_opacity=0.8))
    setting = el("path", d=f"M{fmt(cx - 14 * s)},{fmt(cy - 20 * s)} L{fmt(cx + 14 * s)},{fmt(cy - 20 * s)} "
                           f"L{fmt(cx + 8 * s)},{fmt(cy - 12 * s)} L{fmt(cx - 8 * s)},{fmt(cy - 12 * s)} Z",
                 fill=HONEY.base, stroke=HONEY.deep, stroke_width=2.5 * s, stroke_linejoin="round")
    return group(band, setting, gem(doc, cx, cy - 30 * s, 40 * s, DIAMOND))


def brooch(doc: Doc, cx, cy, size) -> str:
    s = size / 100
    petals = []
    for i in range(6):
        a = math.radians(i * 60 - 90)
        x, y = cx + 23 * s * math.cos(a), cy + 23 * s * math.sin(a)
        petals.append(group(
            el("ellipse", cx=x, cy=y, rx=15 * s, ry=11 * s, fill=mix(PEARL, AMETHYST, 0.15), stroke=HONEY.deep,
               stroke_width=3 * s, transform=f"rotate({fmt(i * 60)} {fmt(x)} {fmt(y)})"),
            el("circle", cx=x - 4 * s, cy=y - 3 * s, r=3.5 * s, fill=PEARL)))
    leaves = [el("ellipse", cx=cx + side * 26 * s, cy=cy + 30 * s, rx=13 * s, ry=6 * s, fill=EMERALD,
                 stroke=gem_hue(EMERALD).deep, stroke_width=2.5 * s,
                 transform=f"rotate({fmt(side * -35)} {fmt(cx + side * 26 * s)} {fmt(cy + 30 * s)})")
              for side in (-1, 1)]
    centre = el("circle", cx=cx, cy=cy, r=19 * s, fill=HONEY.base, stroke=HONEY.deep, stroke_width=3 * s)
    return group(*leaves, *petals, centre, gem(doc, cx, cy + 2 * s, 26 * s, AMETHYST, outline=False))


# kind 1..5 in the order of the game: necklace, earrings, bracelet, ring, brooch
KINDS = (necklace, earrings, bracelet, ring, brooch)


def with_sparkles(doc: Doc, cx, cy, size) -> str:
    s = size / 100
    return group(sparkle(doc, cx + 42 * s, cy - 36 * s, 9 * s, HONEY.base),
                 sparkle(doc, cx - 44 * s, cy + 28 * s, 6 * s, PEARL))
