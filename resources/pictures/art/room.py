"""The inside of the little shop: wallpaper, wainscot, wooden floor, windows,
doors, shelves and lamps. Shared by every screen that plays in the shop."""

import math
import random

from .jewellery import KINDS, ring
from .palette import BLUSH, CORAL, CREAM, HONEY, LILAC, MINT, PEARL, SHADE, SKY, Hue, mix
from .shapes import bokeh, flat_shadow, gem, rounded_rect, sparkle
from .svg import Doc, el, fmt, group

WOOD = Hue(mix(HONEY.pale, CORAL.pale, 0.5), mix(HONEY.base, CORAL.base, 0.4), mix(HONEY.deep, CORAL.deep, 0.5))
FRAME = dict(stroke=LILAC.deep, stroke_width=5, stroke_linejoin="round")


def wall(doc: Doc, w, h, floor_y) -> str:
    paper = doc.linear([(0, mix(BLUSH.pale, PEARL, 0.35)), (1, BLUSH.pale)])
    stripes = [el("rect", x=x, y=0, width=26, height=floor_y, fill=PEARL, fill_opacity=0.4) for x in range(14, w, 60)]
    posies = []
    for i, x in enumerate(range(44, w, 60)):
        for j, y in enumerate(range(40 + 40 * (i % 2), int(floor_y) - 100, 80)):
            posies.append(el("circle", cx=x + 13, cy=y, r=3.2, fill=BLUSH.base, fill_opacity=0.5))
    return group(el("rect", width=w, height=floor_y, fill=paper), *stripes, *posies)


def ceiling_trim(doc: Doc, w) -> str:
    return group(el("rect", width=w, height=24, fill=LILAC.base),
                 el("rect", y=20, width=w, height=6, fill=LILAC.deep),
                 *(el("circle", cx=x, cy=26, r=9, fill=LILAC.base, stroke=LILAC.deep, stroke_width=3)
                   for x in range(20, w + 20, 40)))


def bunting(doc: Doc, x0, x1, y, sag, n) -> str:
    """A string of little pennants in the palette's colours."""
    hues = [BLUSH, HONEY, MINT, SKY, LILAC, CORAL]
    parts = [el("path", d=f"M{fmt(x0)},{fmt(y)} Q{fmt((x0 + x1) / 2)},{fmt(y + 2 * sag)} {fmt(x1)},{fmt(y)}",
                fill="none", stroke=LILAC.deep, stroke_width=3)]
    for i in range(n):
        t0, t1 = (i + 0.15) / n, (i + 0.85) / n
        pts = []
        for t in (t0, t1):
            pts.append((x0 + (x1 - x0) * t, y + sag * 4 * t * (1 - t)))
        mid = ((pts[0][0] + pts[1][0]) / 2, (pts[0][1] + pts[1][1]) / 2 + 34)
        hue = hues[i % len(hues)]
        parts.append(el("path", d=f"M{fmt(pts[0][0])},{fmt(pts[0][1])} L{fmt(pts[1][0])},{fmt(pts[1][1])} "
                                  f"L{fmt(mid[0])},{fmt(mid[1])} Z",
                        fill=hue.base, stroke=hue.deep, stroke_width=3, stroke_linejoin="round"))
    return group(*parts, filter=doc.shadow(dy=3, blur=2, opacity=0.2))


def wainscot(doc: Doc, w, top, floor_y) -> str:
    panels = []
    for x in range(16, w - 40, 128):
        panels.append(rounded_rect(x, top + 22, 104, floor_y - top - 40, 14, fill="none", stroke=LILAC.base,
                                   stroke_width=4))
    return group(el("rect", y=top, width=w, height=floor_y - top, fill=LILAC.pale),
                 *panels,
                 el("rect", y=top - 6, width=w, height=14, fill=CREAM, stroke=LILAC.deep, stroke_width=3),
                 el("rect", y=floor_y - 14, width=w, height=14, fill=CREAM, stroke=LILAC.deep, stroke_width=3))


def floor(doc: Doc, w, h, floor_y, seed=3) -> str:
    boards = doc.linear([(0, WOOD.base), (1, mix(WOOD.base, WOOD.deep, 0.5))])
    rnd = random.Random(seed)
    parts = [el("rect", y=floor_y, width=w, height=h - floor_y, fill=boards)]
    y, step = floor_y, 26.0
    while y < h:
        y2 = y + step
        parts.append(el("line", x1=0, y1=y2, x2=w, y2=y2, stroke=WOOD.deep, stroke_width=2.5, stroke_opacity=0.5))
        offset = rnd.uniform(0, 160)
        for x in range(int(offset), w, 220):
            parts.append(el("line", x1=x, y1=y + 3, x2=x, y2=y2 - 3, stroke=WOOD.deep, stroke_width=2.5,
                            stroke_opacity=0.45))
        parts.append(el("line", x1=0, y1=y + 4, x2=w, y2=y + 4, stroke=PEARL, stroke_width=2, stroke_opacity=0.18))
        y, step = y2, step * 1.18
    return group(*parts)


def rug(doc: Doc, cx, cy, rx, ry) -> str:
    return group(el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=BLUSH.base, stroke=BLUSH.deep, stroke_width=4),
                 el("ellipse", cx=cx, cy=cy, rx=rx * 0.8, ry=ry * 0.72, fill="none", stroke=BLUSH.pale,
                    stroke_width=5, stroke_dasharray="14 10"),
                 el("ellipse", cx=cx, cy=cy, rx=rx * 0.5, ry=ry * 0.42, fill=mix(BLUSH.base, BLUSH.pale, 0.4)))


def arched_window(doc: Doc, x, y, w, h, view=None) -> str:
    """A window with a round top, sky outside, blush curtains."""
    r = w / 2
    outline_d = (f"M{fmt(x)},{fmt(y + h)} V{fmt(y + r)} A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x + w)},{fmt(y + r)} "
                 f"V{fmt(y + h)} Z")
    sky = doc.linear([(0, SKY.base), (0.7, SKY.pale), (1, mix(SKY.pale, PEARL, 0.5))])
    clip = doc.clip(el("path", d=outline_d))
    outside = group(el("rect", x=x, y=y, width=w, height=h, fill=sky),
                    el("circle", cx=x + w * 0.72, cy=y + h * 0.3, r=w * 0.12, fill=HONEY.pale),
                    *(el("ellipse", cx=x + w * cx_, cy=y + h * cy_, rx=w * rx_, ry=w * rx_ * 0.45, fill=PEARL,
                         fill_opacity=0.9) for cx_, cy_, rx_ in ((0.3, 0.42, 0.16), (0.42, 0.38, 0.12), (0.8, 0.6, 0.1))),
                    el("ellipse", cx=x + w * 0.5, cy=y + h * 1.02, rx=w * 0.7, ry=h * 0.22, fill=MINT.base),
                    el("ellipse", cx=x + w * 0.15, cy=y + h * 0.95, rx=w * 0.35, ry=h * 0.2, fill=MINT.deep,
                       fill_opacity=0.6),
                    view or "",
                    clip_path=clip)
    mullions = group(el("line", x1=x + w / 2, y1=y, x2=x + w / 2, y2=y + h, stroke=CREAM, stroke_width=9),
                     el("line", x1=x, y1=y + h * 0.55, x2=x + w, y2=y + h * 0.55, stroke=CREAM, stroke_width=9))
    glare = el("path", d=f"M{fmt(x + w * 0.16)},{fmt(y + h * 0.8)} L{fmt(x + w * 0.38)},{fmt(y + h * 0.2)}",
               stroke=PEARL, stroke_width=10, stroke_opacity=0.35, stroke_linecap="round")
    frame = el("path", d=outline_d, fill="none", stroke=CREAM, stroke_width=16)
    frame_line = el("path", d=outline_d, fill="none", **FRAME)
    sill = rounded_rect(x - 22, y + h - 4, w + 44, 20, 8, fill=CREAM, **FRAME)
    return group(outside, glare, mullions, frame, frame_line, sill, curtains(doc, x, y, w, h))


def curtains(doc: Doc, x, y, w, h) -> str:
    out = []
    for side in (-1, 1):
        edge = x if side < 0 else x + w
        top = y - 14
        d = (f"M{fmt(edge - side * 34)},{fmt(top)} L{fmt(edge + side * 20)},{fmt(top)} "
             f"Q{fmt(edge + side * 6)},{fmt(y + h * 0.45)} {fmt(edge + side * 26)},{fmt(y + h + 10)} "
             f"L{fmt(edge - side * 10)},{fmt(y + h + 10)} Q{fmt(edge + side * 8)},{fmt(y + h * 0.6)} "
             f"{fmt(edge - side * 34)},{fmt(top)} Z")
        body = doc.linear([(0, BLUSH.base), (1, mix(BLUSH.base, BLUSH.deep, 0.5))])
        out.append(el("path", d=d, fill=body, stroke=BLUSH.deep, stroke_width=4, stroke_linejoin="round"))
        out.append(el("ellipse", cx=edge + side * 6, cy=y + h * 0.58, rx=18, ry=8, fill=HONEY.base,
                      stroke=HONEY.deep, stroke_width=3))
    rod = group(el("line", x1=x - 50, y1=y - 16, x2=x + w + 50, y2=y - 16, stroke=HONEY.deep, stroke_width=7,
                   stroke_linecap="round"),
                *(el("circle", cx=cx, cy=y - 16, r=9, fill=HONEY.base, stroke=HONEY.deep, stroke_width=3)
                  for cx in (x - 52, x + w + 52)))
    return group(rod, *out)


def door(doc: Doc, x, y, w, h, hue=CORAL) -> str:
    r = w / 2
    outline_d = f"M{fmt(x)},{fmt(y + h)} V{fmt(y + r)} A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x + w)},{fmt(y + r)} V{fmt(y + h)} Z"
    body = doc.linear([(0, mix(hue.pale, hue.base, 0.5)), (1, hue.deep)])
    inner = r * 0.62
    wx, wy = x + w / 2, y + r * 0.95
    glass = doc.linear([(0, SKY.pale), (1, SKY.base)])
    panel = rounded_rect(x + w * 0.18, y + h * 0.55, w * 0.64, h * 0.34, 14, fill="none", stroke=hue.deep,
                         stroke_width=4, stroke_opacity=0.7)
    return group(
        el("path", d=outline_d, fill=CREAM, stroke=LILAC.deep, stroke_width=5),
        el("path", d=f"M{fmt(x + 12)},{fmt(y + h)} V{fmt(y + r)} A{fmt(r - 12)},{fmt(r - 12)} 0 0 1 {fmt(x + w - 12)},{fmt(y + r)} "
                     f"V{fmt(y + h)} Z", fill=body, stroke=hue.deep, stroke_width=4),
        el("circle", cx=wx, cy=wy, r=inner, fill=glass, stroke=CREAM, stroke_width=8),
        el("circle", cx=wx, cy=wy, r=inner + 4, fill="none", stroke=hue.deep, stroke_width=3),
        el("path", d=f"M{fmt(wx - inner * 0.5)},{fmt(wy + inner * 0.1)} L{fmt(wx - inner * 0.05)},{fmt(wy - inner * 0.55)}",
           stroke=PEARL, stroke_width=6, stroke_linecap="round", stroke_opacity=0.6),
        panel,
        el("circle", cx=x + w * 0.8, cy=y + h * 0.52, r=9, fill=HONEY.base, stroke=HONEY.deep, stroke_width=3),
        el("circle", cx=x + w * 0.8 - 3, cy=y + h * 0.52 - 3, r=3, fill=PEARL))


def lamp(doc: Doc, x, top, drop, r=34) -> str:
    """A honey dome lamp on a cord, with a warm glow."""
    glow = doc.radial([(0, HONEY.pale, 0.85), (0.5, HONEY.pale, 0.35), (1, HONEY.pale, 0)])
    shade = doc.linear([(0, HONEY.pale), (0.5, HONEY.base), (1, HONEY.deep)])
    cy = top + drop
    dome = f"M{fmt(x - r)},{fmt(cy)} A{fmt(r)},{fmt(r * 0.9)} 0 0 1 {fmt(x + r)},{fmt(cy)} Z"
    return group(el("circle", cx=x, cy=cy + 18, r=r * 3.2, fill=glow),
                 el("line", x1=x, y1=top, x2=x, y2=cy - r * 0.8, stroke=LILAC.deep, stroke_width=3),
                 el("circle", cx=x, cy=cy + 6, r=r * 0.36, fill=PEARL, stroke=HONEY.deep, stroke_width=3),
                 el("path", d=dome, fill=shade, stroke=HONEY.deep, stroke_width=4, stroke_linejoin="round"),
                 el("path", d=f"M{fmt(x - r * 0.6)},{fmt(cy - r * 0.3)} Q{fmt(x - r * 0.4)},{fmt(cy - r * 0.7)} "
                              f"{fmt(x)},{fmt(cy - r * 0.8)}", fill="none", stroke=PEARL, stroke_width=4,
                    stroke_linecap="round", stroke_opacity=0.7))


def shelf(doc: Doc, x, y, w) -> str:
    """A cream wall shelf on two honey brackets; things stand on y."""
    return group(
        *(el("path", d=f"M{fmt(bx)},{fmt(y + 12)} V{fmt(y + 44)} Q{fmt(bx)},{fmt(y + 14)} {fmt(bx + side * 30)},{fmt(y + 12)} Z",
             fill=HONEY.base, stroke=HONEY.deep, stroke_width=3, stroke_linejoin="round")
          for bx, side in ((x + 40, 1), (x + w - 40, -1))),
        rounded_rect(x, y, w, 16, 6, fill=CREAM, **FRAME),
        filter=doc.shadow(dy=4, blur=3, opacity=0.2))


def bust(doc: Doc, x, base, kind_index, hue=LILAC) -> str:
    """A little velvet neck stand showing a piece of jewellery."""
    body = doc.linear([(0, hue.base), (1, hue.deep)])
    d = (f"M{fmt(x - 26)},{fmt(base)} Q{fmt(x - 24)},{fmt(base - 40)} {fmt(x - 12)},{fmt(base - 60)} "
         f"Q{fmt(x - 40)},{fmt(base - 70)} {fmt(x - 34)},{fmt(base - 84)} L{fmt(x + 34)},{fmt(base - 84)} "
         f"Q{fmt(x + 40)},{fmt(base - 70)} {fmt(x + 12)},{fmt(base - 60)} Q{fmt(x + 24)},{fmt(base - 40)} "
         f"{fmt(x + 26)},{fmt(base)} Z")
    return group(el("path", d=d, fill=body, stroke=hue.deep, stroke_width=3, stroke_linejoin="round"),
                 rounded_rect(x - 30, base - 6, 60, 10, 5, fill=HONEY.base, stroke=HONEY.deep, stroke_width=2.5),
                 KINDS[kind_index](doc, x, base - 66, 60))


def jar(doc: Doc, x, base, colours, seed) -> str:
    """A glass jar of loose gems."""
    rnd = random.Random(seed)
    glass = doc.linear([(0, PEARL, 0.55), (1, SKY.pale, 0.55)], x1=0, y1=0, x2=1, y2=0)
    gems = [gem(doc, x + rnd.uniform(-18, 18), base - 14 - rnd.uniform(0, 26), 18, rnd.choice(colours), outline=False)
            for _ in range(7)]
    return group(*gems,
                 rounded_rect(x - 28, base - 62, 56, 62, 16, fill=glass, stroke=SKY.deep, stroke_width=3),
                 rounded_rect(x - 22, base - 74, 44, 14, 6, fill=CORAL.base, stroke=CORAL.deep, stroke_width=3),
                 el("path", d=f"M{fmt(x - 18)},{fmt(base - 50)} V{fmt(base - 18)}", stroke=PEARL, stroke_width=5,
                    stroke_linecap="round", stroke_opacity=0.8))


def ring_box(doc: Doc, x, base, hue=BLUSH) -> str:
    return group(rounded_rect(x - 30, base - 56, 60, 30, 10, fill=hue.deep, stroke=mix(hue.deep, SHADE, 0.3),
                              stroke_width=3),
                 rounded_rect(x - 32, base - 30, 64, 30, 8, fill=hue.base, stroke=hue.deep, stroke_width=3),
                 el("ellipse", cx=x, cy=base - 30, rx=24, ry=6, fill=hue.pale),
                 ring(doc, x, base - 44, 42))


def plant(doc: Doc, x, base, size=1.0) -> str:
    s = size
    leaves = []
    for i, (a, l) in enumerate(((-60, 62), (-30, 78), (0, 86), (28, 74), (58, 60), (-12, 56), (14, 52))):
        rad = math.radians(a - 90)
        tx, ty = x + l * s * math.cos(rad), base - 40 * s + l * s * math.sin(rad)
        leaves.append(el("path", d=f"M{fmt(x)},{fmt(base - 40 * s)} Q{fmt((x + tx) / 2 - 14 * s)},{fmt((base - 40 * s + ty) / 2)} "
                                   f"{fmt(tx)},{fmt(ty)} Q{fmt((x + tx) / 2 + 14 * s)},{fmt((base - 40 * s + ty) / 2)} "
                                   f"{fmt(x)},{fmt(base - 40 * s)} Z",
                         fill=MINT.base if i % 2 else mix(MINT.base, MINT.deep, 0.4), stroke=MINT.deep,
                         stroke_width=3, stroke_linejoin="round"))
    pot = (f"M{fmt(x - 30 * s)},{fmt(base - 44 * s)} H{fmt(x + 30 * s)} L{fmt(x + 22 * s)},{fmt(base)} "
           f"H{fmt(x - 22 * s)} Z")
    return group(*leaves,
                 el("path", d=pot, fill=CORAL.base, stroke=CORAL.deep, stroke_width=4, stroke_linejoin="round"),
                 rounded_rect(x - 34 * s, base - 50 * s, 68 * s, 14 * s, 6 * s, fill=CORAL.base, stroke=CORAL.deep,
                              stroke_width=4))


def mirror(doc: Doc, cx, cy, rx, ry) -> str:
    glass = doc.linear([(0, PEARL), (1, SKY.pale)], x1=0, y1=0, x2=1, y2=1)
    return group(el("ellipse", cx=cx, cy=cy, rx=rx + 12, ry=ry + 12, fill=HONEY.base, stroke=HONEY.deep,
                    stroke_width=4),
                 *(el("circle", cx=cx + (rx + 12) * math.cos(a), cy=cy + (ry + 12) * math.sin(a), r=6,
                      fill=HONEY.pale, stroke=HONEY.deep, stroke_width=2)
                   for a in (i * math.pi / 5 for i in range(10))),
                 el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=glass, stroke=HONEY.deep, stroke_width=3),
                 el("path", d=f"M{fmt(cx - rx * 0.5)},{fmt(cy + ry * 0.2)} L{fmt(cx - rx * 0.05)},{fmt(cy - ry * 0.55)}",
                    stroke=PEARL, stroke_width=8, stroke_linecap="round"),
                 el("path", d=f"M{fmt(cx - rx * 0.2)},{fmt(cy + ry * 0.45)} L{fmt(cx + rx * 0.2)},{fmt(cy - ry * 0.2)}",
                    stroke=PEARL, stroke_width=5, stroke_linecap="round"),
                 filter=doc.shadow(dy=4, blur=3, opacity=0.2))


def glow_spots(doc: Doc, w, h, seed, n=14) -> str:
    rnd = random.Random(seed)
    return bokeh(doc, [(rnd.uniform(0, w), rnd.uniform(30, h * 0.6), rnd.uniform(18, 50), rnd.uniform(0.15, 0.35))
                       for _ in range(n)])


def twinkles(doc: Doc, spots) -> str:
    return group(*(sparkle(doc, x, y, r, HONEY.pale if i % 2 else PEARL, opacity=0.9) for i, (x, y, r) in enumerate(spots)))


def floor_shadow(cx, cy, rx, ry=None) -> str:
    return flat_shadow(cx, cy, rx, ry or rx * 0.16, opacity=0.18)
