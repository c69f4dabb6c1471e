"""Button icons, drawn in a 100 x 100 box centred on (0, 0), y down.

An icon is a set of solid shapes (painted white over a thick outline in the
button's deep shade) plus details cut in the deep shade on top.
"""

import math
from typing import NamedTuple

from .svg import el, fmt, group, points


class Icon(NamedTuple):
    shapes: list[str]
    details: list[str] = []


def draw(icon: Icon, cx, cy, size, fill, outline, width=7.0) -> str:
    """The icon scaled to `size` px at (cx, cy); `width` is the outline in icon units."""
    s = size / 100.0
    move = f"translate({fmt(cx)} {fmt(cy)}) scale({fmt(s)})"
    return group(
        group(*icon.shapes, fill=outline, stroke=outline, stroke_width=width * 2, stroke_linejoin="round",
              stroke_linecap="round"),
        group(*icon.shapes, fill=fill),
        group(*icon.details, fill=outline, color=outline),
        transform=move)


def _rrect(x, y, w, h, r, **kw):
    return el("rect", x=x, y=y, width=w, height=h, rx=r, ry=r, **kw)


def gear() -> Icon:
    teeth, outer, inner = 8, 40.0, 30.0
    pts = []
    for i in range(teeth):
        a = 2 * math.pi * i / teeth
        half = math.pi / teeth * 0.55
        for ang, rad in ((a - half * 1.25, inner), (a - half * 0.7, outer), (a + half * 0.7, outer),
                         (a + half * 1.25, inner)):
            pts.append((rad * math.cos(ang), rad * math.sin(ang)))
    ring = el("polygon", points=points(pts), stroke_linejoin="round")
    return Icon([ring], [el("circle", cx=0, cy=0, r=12)])


def cross() -> Icon:
    bar = _rrect(-10, -36, 20, 72, 10)
    return Icon([group(bar, transform="rotate(45)"), group(bar, transform="rotate(-45)")])


def house() -> Icon:
    roof = el("path", d="M-38,-2 L0,-36 L38,-2 Z", stroke_linejoin="round")
    body = _rrect(-27, -10, 54, 44, 6)
    chimney = _rrect(16, -34, 11, 20, 3)
    door = _rrect(-9, 10, 18, 24, 7)
    return Icon([chimney, roof, body], [door])


def _note_shapes():
    heads = [el("ellipse", cx=-20, cy=24, rx=13, ry=10, transform="rotate(-20 -20 24)"),
             el("ellipse", cx=20, cy=16, rx=13, ry=10, transform="rotate(-20 20 16)")]
    stems = [_rrect(-13, -24, 8, 48, 3), _rrect(27, -32, 8, 48, 3)]
    beam = el("polygon", points=points([(-13, -24), (35, -34), (35, -20), (-13, -10)]))
    return heads + stems + [beam]


def note() -> Icon:
    return Icon(_note_shapes())


def note_off() -> Icon:
    # The slash is cut in the outline shade with a white gap, so it reads over the note.
    slash = _rrect(-6, -50, 12, 100, 6, stroke="#FFFFFF", stroke_width=6, transform="rotate(-45)")
    return Icon(_note_shapes(), [slash])


def arrow() -> Icon:
    d = "M-30,-12 H2 V-30 L36,0 L2,30 V12 H-30 Z"
    return Icon([el("path", d=d, stroke_linejoin="round")])


def camera() -> Icon:
    body = _rrect(-38, -20, 76, 52, 12)
    top = _rrect(-16, -32, 32, 18, 6)
    lens = el("circle", cx=0, cy=6, r=16)
    glint = el("circle", cx=-4, cy=2, r=6, fill="#FFFFFF", fill_opacity=0.85)
    flash = el("circle", cx=26, cy=-9, r=4)
    return Icon([top, body], [lens, glint, flash])


def grid() -> Icon:
    tiles = [_rrect(x, y, 26, 26, 8) for x in (-34, 8) for y in (-34, 8)]
    return Icon(tiles)


def shop() -> Icon:
    body = _rrect(-30, -4, 60, 38, 5)
    awning = el("path", d="M-40,-8 L-32,-34 H32 L40,-8 Z", stroke_linejoin="round")
    scallops = [el("circle", cx=x, cy=-8, r=10) for x in (-30, -10, 10, 30)]
    stripes = [el("path", d=f"M{x - 2},-34 L{x - 5},-8 L{x + 5},-8 L{x + 2},-34 Z") for x in (-20, 20)]
    door = _rrect(-10, 10, 20, 24, 6)
    return Icon([body, awning] + scallops, stripes + [door])


def globe() -> Icon:
    ball = el("circle", cx=0, cy=0, r=38)
    lines = group(
        el("ellipse", cx=0, cy=0, rx=15, ry=38),
        el("line", x1=-38, y1=0, x2=38, y2=0),
        el("path", d="M-33,-19 Q0,-10 33,-19"),
        el("path", d="M-33,19 Q0,10 33,19"),
        el("line", x1=0, y1=-38, x2=0, y2=38),
        fill="none", stroke="currentColor", stroke_width=5)
    return Icon([ball], [lines])


def phone() -> Icon:
    body = _rrect(-24, -40, 48, 80, 12)
    screen = _rrect(-16, -30, 32, 54, 5)
    button = el("circle", cx=0, cy=32, r=4)
    return Icon([body], [screen, button])
