"""Cut gems from parameters: one faceting for every outline, so a stone colour
and a cut are just two entries of data.

A cut is an outline around the centre (unit size, y down). The gem is faceted
the way a brilliant is seen from the front: a table (the outline shrunk), and
between table and outline a ring of star and girdle facets, each shaded by how
it faces the light from the top left. Then the deep outline, a glint and a
pearl sparkle.
"""

import math

from .palette import AMETHYST, DIAMOND, EMERALD, PEARL, RUBY, SAPPHIRE, SHADE, SKY, TOPAZ, Hue, gem_hue, mix
from .shapes import sparkle_path
from .svg import Doc, el, group, points

# Stones in the order of the game's stone numbers (1-based).
STONES = (RUBY, SAPPHIRE, EMERALD, AMETHYST, TOPAZ, DIAMOND)

LIGHT = (-0.55, -0.83)  # towards the light, y down


def _round(n=16):
    return [(math.cos(2 * math.pi * i / n - math.pi / 2), math.sin(2 * math.pi * i / n - math.pi / 2))
            for i in range(n)]


def _heart(n=26):
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        x = 16 * math.sin(t) ** 3
        y = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
        # y runs from -12 (the lobes) to 17 (the point): centred on the middle of that
        pts.append((x / 17.0, (y - 2.5) / 14.5))
    return pts


def _drop(n=22):
    """A pear with its point up."""
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        pts.append((0.88 * math.sin(t) * math.sin(t / 2) ** 0.9, -math.cos(t) * 0.98 + 0.02))
    return pts


def _cushion(n=20):
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n - math.pi / 2 + math.pi / n
        c, s = math.cos(a), math.sin(a)
        pts.append((0.92 * math.copysign(abs(c) ** 0.55, c), 0.92 * math.copysign(abs(s) ** 0.55, s)))
    return pts


def _star(arms=5, inner=0.56):
    pts = []
    for i in range(arms * 2):
        a = math.pi * i / arms - math.pi / 2
        r = 1.0 if i % 2 == 0 else inner
        pts.append((r * math.cos(a), r * math.sin(a) + 0.06))
    return pts


def _hexagon():
    pts = []
    for i in range(12):
        a = math.pi * i / 6 - math.pi / 2
        # corners on the even points, side midpoints between them
        r = 1.0 if i % 2 == 0 else math.cos(math.pi / 6)
        pts.append((0.95 * r * math.cos(a), 0.95 * r * math.sin(a)))
    return pts


def _marquise(n=12, half_width=0.62):
    """A boat shape: two circle arcs meeting in a point at the top and the bottom."""
    c = (1 - half_width ** 2) / (2 * half_width)     # the arcs' centres lie at (-c, 0) and (c, 0)
    r = c + half_width
    reach = math.asin(1 / r)
    right = [(-c + r * math.cos(a), r * math.sin(a))
             for a in (-reach + 2 * reach * i / n for i in range(n))]
    left = [(-x, -y) for x, y in right]
    return right + left


def _trillion(per_corner=7, corner=0.26):
    """A triangle with rounded corners, one point up."""
    pts = []
    for k in range(3):
        a = -math.pi / 2 + 2 * math.pi * k / 3
        # the corner's arc: a circle of radius `corner` set in from the corner
        cx, cy = (1 - corner * 2) * math.cos(a), (1 - corner * 2) * math.sin(a) + 0.1
        for i in range(per_corner):
            b = a - math.pi / 3 + (2 * math.pi / 3) * i / (per_corner - 1)
            pts.append((1.12 * (cx + corner * 1.55 * math.cos(b)), 1.12 * (cy + corner * 1.55 * math.sin(b))))
    return pts


# Cuts in the order of the game's shape numbers (1-based): outline, share of
# the outline the table takes.
CUTS = (
    ("round", _round(), 0.56),
    ("heart", _heart(), 0.55),
    ("drop", _drop(), 0.52),
    ("cushion", _cushion(), 0.58),
    ("star", _star(), 0.5),
    ("hexagon", _hexagon(), 0.58),
    ("marquise", _marquise(), 0.5),
    ("trillion", _trillion(), 0.54),
)


def _centroid(pts):
    area = cx = cy = 0.0
    for (x0, y0), (x1, y1) in zip(pts, pts[1:] + pts[:1]):
        cross = x0 * y1 - x1 * y0
        area += cross
        cx += (x0 + x1) * cross
        cy += (y0 + y1) * cross
    area *= 0.5
    return cx / (6 * area), cy / (6 * area)


def _unit(x, y):
    d = math.hypot(x, y) or 1.0
    return x / d, y / d


def facet_hue(colour: str) -> Hue:
    """Light, body and dark shades for facets; a near-white stone borrows sky blue
    for its dark facets so it still sparkles on a cream panel."""
    r, g, b = (int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5))
    if 0.3 * r + 0.59 * g + 0.11 * b < 0.8:
        return gem_hue(colour)
    return Hue(mix(colour, PEARL, 0.6), mix(colour, SKY.base, 0.3), mix(SKY.deep, SHADE, 0.15))


def _lit(hue, facing: float) -> str:
    """A shade of the gem for a facet facing the light by `facing` (-1 .. 1)."""
    facing = max(-1.0, min(1.0, facing))
    if facing >= 0:
        return mix(hue.base, hue.pale, facing * 0.85)
    return mix(hue.base, hue.deep, -facing * 0.85)


def outline(cut: int, cx: float, cy: float, size: float):
    """The outline points of cut number `cut` centred on (cx, cy), `size` across."""
    _, unit, _ = CUTS[cut - 1]
    r = size / 2
    return [(cx + x * r, cy + y * r) for x, y in unit]


def cut_gem(doc: Doc, cx: float, cy: float, size: float, colour: str, cut: int) -> str:
    """Gem of `colour` in cut number `cut` (1-based, see CUTS), about `size` px across."""
    hue = facet_hue(colour)
    _, unit, table_share = CUTS[cut - 1]
    r = size / 2
    outer = [(cx + x * r, cy + y * r) for x, y in unit]
    ux, uy = _centroid(unit)
    mx, my = cx + ux * r, cy + uy * r - size * 0.03  # the table sits a little high
    table = [(mx + (x - mx) * table_share, my + (y - my) * table_share) for x, y in outer]
    n = len(outer)
    facets = []
    for i in range(n):
        p0, p1 = outer[i], outer[(i + 1) % n]
        t0, t1 = table[i], table[(i + 1) % n]
        q = ((p0[0] + p1[0]) / 2, (p0[1] + p1[1]) / 2)
        ex, ey = p1[0] - p0[0], p1[1] - p0[1]
        nx, ny = _unit(ey, -ex)  # outward for outlines that run clockwise on screen
        if nx * (q[0] - mx) + ny * (q[1] - my) < 0:
            nx, ny = -nx, -ny
        v0 = _unit(p0[0] - mx, p0[1] - my)
        v1 = _unit(p1[0] - mx, p1[1] - my)
        face = nx * LIGHT[0] + ny * LIGHT[1]
        facets.append(([q, t1, t0], _lit(hue, face * 0.55 + 0.3)))            # star facet
        facets.append(([p0, q, t0], _lit(hue, v0[0] * LIGHT[0] + v0[1] * LIGHT[1] - 0.15)))
        facets.append(([q, p1, t1], _lit(hue, v1[0] * LIGHT[0] + v1[1] * LIGHT[1] + 0.05)))
    parts = [el("polygon", points=points(pts), fill=fill, stroke=fill, stroke_width=0.7, stroke_linejoin="round")
             for pts, fill in facets]
    # The table: a soft gradient with a lighter reflection, then a pale band across it.
    table_fill = doc.linear([(0, mix(hue.pale, PEARL, 0.35)), (0.55, mix(hue.pale, hue.base, 0.45)),
                             (1, hue.base)], x1=0, y1=0, x2=1, y2=1)
    parts.append(el("polygon", points=points(table), fill=table_fill, stroke=mix(hue.pale, PEARL, 0.3),
                    stroke_width=size * 0.012, stroke_linejoin="round"))
    inner = [(mx + (x - mx) * 0.55 - size * 0.03, my + (y - my) * 0.55 - size * 0.03) for x, y in table]
    parts.append(el("polygon", points=points(inner), fill=PEARL, fill_opacity=0.22, stroke_linejoin="round"))
    band = doc.clip(el("polygon", points=points(table)))
    w = size * 0.09
    parts.append(el("polygon", points=points([(mx - size * 0.05, my - size), (mx - size * 0.05 + w, my - size),
                                              (mx + size * 0.05 + w - size * 0.5, my + size),
                                              (mx + size * 0.05 - size * 0.5, my + size)]),
                    fill=PEARL, fill_opacity=0.35, clip_path=band))
    parts.append(el("polygon", points=points(outer), fill="none", stroke=hue.deep, stroke_width=size * 0.035,
                    stroke_linejoin="round"))
    gx, gy = min(table, key=lambda p: p[0] + p[1])
    parts.append(el("path", d=sparkle_path(gx + size * 0.07, gy + size * 0.07, size * 0.1), fill=PEARL))
    parts.append(el("circle", cx=gx + size * 0.07, cy=gy + size * 0.07, r=size * 0.02, fill=PEARL))
    return group(*parts)


def gem_glow(doc: Doc, cx: float, cy: float, size: float, colour: str) -> str:
    """A soft halo of the gem's own light behind it."""
    halo = doc.radial([(0, mix(colour, PEARL, 0.6), 0.55), (1, colour, 0)])
    return el("circle", cx=cx, cy=cy, r=size * 0.62, fill=halo)
