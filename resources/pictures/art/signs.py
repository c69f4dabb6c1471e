"""Bold marks for buttons, drawn as paths in a 100 x 100 box centred on (0, 0),
y down: play, tick, make again, star. Like art/icons.py they come out white
over a thick outline in the button's deep shade, but a mark may also be a
stroke (a tick is a line, not an area)."""

import math
from typing import NamedTuple

from .svg import el, fmt, group


class Part(NamedTuple):
    d: str
    filled: bool       # an area (rounded by `width`) or only a line of `width`
    width: float


def draw(parts, cx, cy, size, fill, outline, rim=7.0) -> str:
    """The mark scaled to `size` px at (cx, cy); `rim` is the outline in mark units."""
    def layer(colour, extra):
        return group(*(el("path", d=p.d, fill=colour if p.filled else "none", stroke=colour,
                          stroke_width=p.width + extra, stroke_linecap="round", stroke_linejoin="round")
                       for p in parts))
    return group(layer(outline, 2 * rim), layer(fill, 0),
                 transform=f"translate({fmt(cx)} {fmt(cy)}) scale({fmt(size / 100.0)})")


def play():
    return [Part("M-20,-32 L36,0 L-20,32 Z", True, 14)]


def tick():
    return [Part("M-34,2 L-10,26 L36,-26", False, 20)]


def again():
    """A round arrow going clockwise almost all the way round."""
    r = 27
    a0, a1 = math.radians(-50), math.radians(215)
    x0, y0 = r * math.cos(a0), r * math.sin(a0)
    x1, y1 = r * math.cos(a1), r * math.sin(a1)
    arc = Part(f"M{fmt(x0)},{fmt(y0)} A{r},{r} 0 1 1 {fmt(x1)},{fmt(y1)}", False, 15)
    # The head sits on the arc's end and points on along it.
    tx, ty = -math.sin(a1), math.cos(a1)       # direction of travel (clockwise on screen)
    nx, ny = math.cos(a1), math.sin(a1)        # outwards
    tip = (x1 + tx * 22, y1 + ty * 22)
    out = (x1 + nx * 18, y1 + ny * 18)
    inn = (x1 - nx * 18, y1 - ny * 18)
    head = Part(f"M{fmt(tip[0])},{fmt(tip[1])} L{fmt(out[0])},{fmt(out[1])} L{fmt(inn[0])},{fmt(inn[1])} Z", True, 6)
    return [arc, head]


def star(points_=5, outer=40.0, inner=19.0):
    pts = []
    for i in range(2 * points_):
        r = outer if i % 2 == 0 else inner
        a = math.radians(-90 + 180 * i / points_)
        pts.append(f"{fmt(r * math.cos(a))},{fmt(r * math.sin(a) + 3)}")
    return [Part("M" + " L".join(pts) + " Z", True, 8)]
