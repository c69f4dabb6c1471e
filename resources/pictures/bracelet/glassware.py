"""The second and third stages: the flask with its sieve, the heating station
(a toy stove under a ceramic basin, the sand and the melt in the basin) and
the streams the pour animations show."""

import math
import random

from art.palette import CORAL, CREAM, HONEY, LILAC, PEARL, SHADE, SKY, mix
from art.shapes import rounded_rect
from art.svg import Doc, el, fmt, group
from workbench.tools import _body as body

from .bangles import GLASS
from .station import BASIN_CANVAS, BASIN_MOUTH, FLASK_BULB, FLASK_CANVAS, SIEVE_CANVAS, STOVE_CANVAS

NECK = 34.0          # half width of the flask's neck


def _flask_d(w, h):
    bx, by, r = FLASK_BULB
    by = h - by                                   # y down
    top = 14
    a = math.asin(NECK / r)
    sx = bx + r * math.sin(a)
    sy = by - r * math.cos(a)
    return (f"M{fmt(bx - NECK)},{top} H{fmt(bx + NECK)} V{fmt(sy)} "
            f"A{fmt(r)},{fmt(r)} 0 1 1 {fmt(bx - NECK)},{fmt(sy)} Z")


def flask() -> str:
    """A round-bottomed glass flask, its mouth open at the top."""
    w, h = FLASK_CANVAS
    doc = Doc(w, h)
    glass = doc.linear([(0, mix(SKY.pale, PEARL, 0.4), 0.75), (1, SKY.pale, 0.85)], x1=0, y1=0, x2=1, y2=0.2)
    bx, by, r = FLASK_BULB
    return doc.add(group(
        el("path", d=_flask_d(w, h), fill=glass, stroke=SKY.deep, stroke_width=5, stroke_linejoin="round"),
        rounded_rect(bx - NECK - 8, 6, 2 * NECK + 16, 18, 9, fill=mix(SKY.pale, PEARL, 0.3), stroke=SKY.deep,
                     stroke_width=4.5),
        el("path", d=f"M{fmt(bx - r * 0.62)},{fmt(h - by + 10)} Q{fmt(bx - r * 0.7)},{fmt(h - by - r * 0.5)} "
                     f"{fmt(bx - r * 0.25)},{fmt(h - by - r * 0.72)}", fill="none", stroke=PEARL, stroke_width=9,
           stroke_linecap="round", stroke_opacity=0.85),
        el("line", x1=bx - NECK + 12, y1=40, x2=bx - NECK + 12, y2=h - by - r * 0.9, stroke=PEARL, stroke_width=6,
           stroke_linecap="round", stroke_opacity=0.7),
        # measuring lines on the bulb
        *(el("line", x1=bx + r * 0.3, y1=h - by + dy, x2=bx + r * 0.55, y2=h - by + dy, stroke=SKY.deep,
             stroke_width=3, stroke_linecap="round", stroke_opacity=0.5) for dy in (-20, 0, 20)),
        filter=doc.shadow(dy=4, blur=3))).text()


def flask_sand(w=150, h=64, seed=8) -> str:
    """The fine sand lying in the bottom of the bulb, shaped to it."""
    doc = Doc(w, h)
    rnd = random.Random(seed)
    r = FLASK_BULB[2] - 6
    d = f"M{fmt(w / 2 - 70)},14 Q{w / 2},4 {fmt(w / 2 + 70)},14 A{fmt(r)},{fmt(r)} 0 0 1 {fmt(w / 2 - 70)},14 Z"
    fill = doc.linear([(0, mix(CREAM, PEARL, 0.5)), (1, mix(CREAM, LILAC.pale, 0.7))])
    clip = doc.clip(el("path", d=d))
    specks = [el("circle", cx=rnd.uniform(8, w - 8), cy=rnd.uniform(10, h), r=rnd.uniform(1.3, 2.2),
                 fill=GLASS[rnd.randrange(len(GLASS))].base) for _ in range(60)]
    return doc.add(el("path", d=d, fill=fill), group(*specks, clip_path=clip)).text()


def sieve() -> str:
    """A honey-rimmed mesh bowl sitting in the flask's mouth."""
    w, h = SIEVE_CANVAS
    doc = Doc(w, h)
    clip = doc.clip(el("path", d=f"M14,22 Q{w / 2},{h + 16} {w - 14},22 Z"))
    mesh = [el("line", x1=x, y1=0, x2=x, y2=h, stroke=LILAC.deep, stroke_width=2, stroke_opacity=0.6)
            for x in range(20, w, 10)]
    mesh += [el("line", x1=0, y1=y, x2=w, y2=y, stroke=LILAC.deep, stroke_width=2, stroke_opacity=0.6)
             for y in range(24, h, 10)]
    return doc.add(group(
        el("path", d=f"M14,22 Q{w / 2},{h + 16} {w - 14},22 Z", fill=mix(LILAC.pale, PEARL, 0.4), fill_opacity=0.85),
        group(*mesh, clip_path=clip),
        el("path", d=f"M14,22 Q{w / 2},{h + 16} {w - 14},22", fill="none", stroke=LILAC.deep, stroke_width=4),
        el("ellipse", cx=w / 2, cy=22, rx=w / 2 - 10, ry=13, fill="none", stroke=HONEY.base, stroke_width=10),
        el("ellipse", cx=w / 2, cy=22, rx=w / 2 - 10, ry=13, fill="none", stroke=HONEY.deep, stroke_width=3),
        rounded_rect(w - 16, 12, 16, 14, 6, fill=HONEY.base, stroke=HONEY.deep, stroke_width=3),
        filter=doc.shadow(dy=3, blur=2))).text()


def stove() -> str:
    """A chunky toy stove with a ring of little flames under the basin."""
    w, h = STOVE_CANVAS
    doc = Doc(w, h)
    flames = []
    for i, x in enumerate(range(56, w - 40, 28)):
        tall = 30 if i % 2 else 24
        d = (f"M{x},{40} Q{x - 12},{40 - tall * 0.5} {x},{40 - tall} Q{x + 12},{40 - tall * 0.5} {x},{40} Z")
        flames.append(el("path", d=d, fill=CORAL.base, stroke=CORAL.deep, stroke_width=2.5, stroke_linejoin="round"))
        flames.append(el("path", d=f"M{x},{38} Q{x - 5},{38 - tall * 0.3} {x},{38 - tall * 0.6} "
                                   f"Q{x + 5},{38 - tall * 0.3} {x},{38} Z", fill=HONEY.pale))
    return doc.add(group(
        *flames,
        rounded_rect(20, 40, w - 40, 20, 10, fill=mix(LILAC.base, SHADE, 0.2), stroke=LILAC.deep, stroke_width=4),
        rounded_rect(28, 58, w - 56, h - 66, 26, fill=body(doc, CORAL), stroke=CORAL.deep, stroke_width=5),
        rounded_rect(44, 66, w - 88, 12, 6, fill=PEARL, fill_opacity=0.5),
        el("circle", cx=70, cy=h - 34, r=12, fill=HONEY.base, stroke=HONEY.deep, stroke_width=3.5),
        el("line", x1=70, y1=h - 44, x2=70, y2=h - 34, stroke=HONEY.deep, stroke_width=4, stroke_linecap="round"),
        el("circle", cx=w - 70, cy=h - 34, r=8, fill=HONEY.pale, stroke=HONEY.deep, stroke_width=3),
        filter=doc.shadow(dy=4, blur=3))).text()


def _mouth(h):
    mx, my, rx, ry = BASIN_MOUTH
    return mx, h - my, rx, ry


def basin() -> str:
    """A deep ceramic basin seen a little from above; its opening shows the dark inside."""
    w, h = BASIN_CANVAS
    doc = Doc(w, h)
    mx, my, rx, ry = _mouth(h)
    bowl = (f"M{fmt(mx - rx)},{fmt(my)} Q{fmt(mx - rx + 6)},{fmt(h - 10)} {fmt(mx)},{fmt(h - 8)} "
            f"Q{fmt(mx + rx - 6)},{fmt(h - 10)} {fmt(mx + rx)},{fmt(my)} Z")
    inside = doc.linear([(0, mix(LILAC.deep, SHADE, 0.45)), (1, mix(LILAC.base, LILAC.deep, 0.5))])
    return doc.add(group(
        el("path", d=bowl, fill=body(doc, LILAC), stroke=LILAC.deep, stroke_width=5, stroke_linejoin="round"),
        el("ellipse", cx=mx, cy=my, rx=rx, ry=ry, fill=inside, stroke=LILAC.deep, stroke_width=5),
        el("ellipse", cx=mx, cy=my, rx=rx + 2, ry=ry + 2, fill="none", stroke=HONEY.base, stroke_width=7),
        el("path", d=f"M{fmt(mx - rx * 0.78)},{fmt(my + 18)} Q{fmt(mx - rx * 0.7)},{fmt(my + 52)} "
                     f"{fmt(mx - rx * 0.4)},{fmt(h - 26)}", fill="none", stroke=PEARL, stroke_width=8,
           stroke_linecap="round", stroke_opacity=0.55),
        *(rounded_rect(x - 16, my + 8, 32, 14, 7, fill=HONEY.base, stroke=HONEY.deep, stroke_width=3)
          for x in (mx - rx - 4, mx + rx + 4)),
        filter=doc.shadow(dy=4, blur=3))).text()


def melt() -> str:
    """Molten glass filling the basin's opening, glowing."""
    w, h = int(BASIN_MOUTH[2] * 2), int(BASIN_MOUTH[3] * 2)
    doc = Doc(w, h)
    glow = doc.radial([(0, HONEY.pale), (0.55, HONEY.base), (1, mix(CORAL.base, HONEY.base, 0.3))], cx=0.45, cy=0.4)
    return doc.add(el("ellipse", cx=w / 2, cy=h / 2, rx=w / 2 - 4, ry=h / 2 - 3, fill=glow),
                   el("ellipse", cx=w * 0.38, cy=h * 0.38, rx=w * 0.16, ry=h * 0.14, fill=PEARL, fill_opacity=0.7),
                   el("circle", cx=w * 0.68, cy=h * 0.55, r=3.5, fill=HONEY.pale)).text()


def basin_sand() -> str:
    """Fine sand heaped in the basin's opening."""
    w, h = int(BASIN_MOUTH[2] * 2), int(BASIN_MOUTH[3] * 2) + 14
    doc = Doc(w, h)
    rnd = random.Random(12)
    d = f"M6,{h - 12} Q{w * 0.25},{h * 0.2} {w / 2},6 Q{w * 0.75},{h * 0.2} {w - 6},{h - 12} Q{w / 2},{h + 4} 6,{h - 12} Z"
    clip = doc.clip(el("path", d=d))
    specks = [el("circle", cx=rnd.uniform(10, w - 10), cy=rnd.uniform(8, h - 6), r=rnd.uniform(1.3, 2.2),
                 fill=GLASS[rnd.randrange(len(GLASS))].base) for _ in range(70)]
    return doc.add(el("path", d=d, fill=mix(CREAM, PEARL, 0.3), stroke=mix(LILAC.base, CREAM, 0.3), stroke_width=3),
                   group(*specks, clip_path=clip)).text()


def stream(kind: str, w=30, h=220) -> str:
    """A falling stream, drawn from its top: "sand" (grains), "melt" (glowing) or "water"."""
    doc = Doc(w, h)
    c = w / 2
    if kind == "sand":
        rnd = random.Random(3)
        grains = [el("circle", cx=c + rnd.uniform(-6, 6) * (0.4 + y / h), cy=y, r=rnd.uniform(2, 3.4),
                     fill=rnd.choice([mix(CREAM, LILAC.pale, 0.5)] * 3 + [g.base for g in GLASS]))
                  for y in range(4, h - 4, 5)]
        return doc.add(el("path", d=f"M{c - 5},0 L{c + 5},0 L{c + 9},{h} L{c - 9},{h} Z", fill=CREAM, fill_opacity=0.7),
                       *grains).text()
    if kind == "melt":
        fill = doc.linear([(0, HONEY.pale), (0.5, HONEY.base), (1, CORAL.base)], x1=0, y1=0, x2=1, y2=0)
        return doc.add(el("path", d=f"M{c - 9},0 Q{c - 4},{h / 2} {c - 6},{h} H{c + 6} Q{c + 4},{h / 2} {c + 9},0 Z",
                          fill=fill, stroke=CORAL.deep, stroke_width=2),
                       el("line", x1=c - 2, y1=6, x2=c - 2, y2=h - 10, stroke=PEARL, stroke_width=3,
                          stroke_opacity=0.7, stroke_linecap="round")).text()
    fill = doc.linear([(0, SKY.pale, 0.9), (0.5, SKY.base, 0.9), (1, SKY.pale, 0.9)], x1=0, y1=0, x2=1, y2=0)
    return doc.add(el("path", d=f"M{c - 10},0 Q{c - 5},{h / 2} {c - 7},{h} H{c + 7} Q{c + 5},{h / 2} {c + 10},0 Z",
                      fill=fill, stroke=SKY.deep, stroke_width=2),
                   el("line", x1=c - 3, y1=8, x2=c - 3, y2=h - 12, stroke=PEARL, stroke_width=3, stroke_linecap="round",
                      stroke_opacity=0.8)).text()


def splash() -> str:
    """Water bouncing off the hot mould."""
    doc = Doc(160, 70)
    drops = [el("ellipse", cx=80 + dx, cy=60 - dy, rx=7, ry=10, fill=SKY.base, stroke=SKY.deep, stroke_width=2.5,
                transform=f"rotate({fmt(dx * 0.6)} {fmt(80 + dx)} {fmt(60 - dy)})")
             for dx, dy in ((-60, 14), (-36, 36), (-12, 48), (14, 46), (38, 34), (62, 16))]
    return doc.add(el("ellipse", cx=80, cy=60, rx=62, ry=9, fill=SKY.pale, stroke=SKY.deep, stroke_width=2.5), *drops,
                   *(el("circle", cx=80 + dx - 2, cy=58 - dy, r=2.2, fill=PEARL) for dx, dy in ((-36, 36), (14, 46)))
                   ).text()
