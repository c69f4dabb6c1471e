"""The glass studio behind the bracelet: the workshop room of every workshop
(workbench/room.py) in sky tones, a round window with the sun in it, and a
shelf of glass vases and bottles. The middle stays quiet for the machines."""

import random

from art.palette import CREAM, HONEY, LILAC, MINT, PEARL, SKY, mix
from art.shapes import sparkle
from art.svg import Doc, el, fmt, group
from workbench import room
from workbench.room import Wall, shelf_board

from .bangles import GLASS


def _window(doc: Doc, cx, cy, r) -> str:
    sky = doc.linear([(0, SKY.base), (0.8, SKY.pale), (1, mix(SKY.pale, PEARL, 0.5))])
    clip = doc.clip(el("circle", cx=cx, cy=cy, r=r))
    view = group(el("rect", x=cx - r, y=cy - r, width=2 * r, height=2 * r, fill=sky),
                 el("circle", cx=cx + r * 0.35, cy=cy - r * 0.3, r=r * 0.22, fill=HONEY.pale),
                 el("ellipse", cx=cx - r * 0.3, cy=cy - r * 0.1, rx=r * 0.32, ry=r * 0.13, fill=PEARL, fill_opacity=0.9),
                 el("ellipse", cx=cx, cy=cy + r * 1.05, rx=r * 1.2, ry=r * 0.55, fill=MINT.base),
                 clip_path=clip)
    bars = group(el("line", x1=cx, y1=cy - r, x2=cx, y2=cy + r, stroke=CREAM, stroke_width=8),
                 el("line", x1=cx - r, y1=cy, x2=cx + r, y2=cy, stroke=CREAM, stroke_width=8))
    return group(view, bars, el("circle", cx=cx, cy=cy, r=r, fill="none", stroke=CREAM, stroke_width=16),
                 el("circle", cx=cx, cy=cy, r=r + 8, fill="none", stroke=LILAC.deep, stroke_width=4),
                 el("path", d=f"M{fmt(cx - r * 0.6)},{fmt(cy + r * 0.3)} L{fmt(cx - r * 0.2)},{fmt(cy - r * 0.5)}",
                    stroke=PEARL, stroke_width=9, stroke_opacity=0.4, stroke_linecap="round"),
                 filter=doc.shadow(dy=4, blur=3, opacity=0.2))


def _vase(doc: Doc, x, base, w, h, hue, kind) -> str:
    """A glass vase or bottle standing on a shelf at `base` (y down)."""
    fill = doc.linear([(0, mix(hue.pale, PEARL, 0.3), 0.9), (1, hue.base, 0.9)], x1=0, y1=0, x2=1, y2=0.3)
    if kind == 0:     # a round bottle with a long neck
        d = (f"M{fmt(x - w * 0.16)},{fmt(base - h)} H{fmt(x + w * 0.16)} V{fmt(base - h * 0.62)} "
             f"A{fmt(w / 2)},{fmt(h * 0.32)} 0 1 1 {fmt(x - w * 0.16)},{fmt(base - h * 0.62)} Z")
    elif kind == 1:   # a tall vase, wide at the shoulder
        d = (f"M{fmt(x - w * 0.3)},{fmt(base - h)} H{fmt(x + w * 0.3)} Q{fmt(x + w * 0.1)},{fmt(base - h * 0.8)} "
             f"{fmt(x + w / 2)},{fmt(base - h * 0.45)} Q{fmt(x + w * 0.45)},{fmt(base)} {fmt(x)},{fmt(base)} "
             f"Q{fmt(x - w * 0.45)},{fmt(base)} {fmt(x - w / 2)},{fmt(base - h * 0.45)} "
             f"Q{fmt(x - w * 0.1)},{fmt(base - h * 0.8)} {fmt(x - w * 0.3)},{fmt(base - h)} Z")
    else:             # a little round jar
        d = (f"M{fmt(x - w * 0.3)},{fmt(base - h)} H{fmt(x + w * 0.3)} V{fmt(base - h * 0.82)} "
             f"Q{fmt(x + w / 2)},{fmt(base - h * 0.75)} {fmt(x + w / 2)},{fmt(base - h * 0.4)} "
             f"Q{fmt(x + w / 2)},{fmt(base)} {fmt(x)},{fmt(base)} Q{fmt(x - w / 2)},{fmt(base)} "
             f"{fmt(x - w / 2)},{fmt(base - h * 0.4)} Q{fmt(x - w / 2)},{fmt(base - h * 0.75)} "
             f"{fmt(x - w * 0.3)},{fmt(base - h * 0.82)} Z")
    return group(el("path", d=d, fill=fill, stroke=hue.deep, stroke_width=3.5, stroke_linejoin="round"),
                 el("path", d=f"M{fmt(x - w * 0.22)},{fmt(base - h * 0.5)} Q{fmt(x - w * 0.3)},{fmt(base - h * 0.25)} "
                              f"{fmt(x - w * 0.12)},{fmt(base - h * 0.12)}", fill="none", stroke=PEARL,
                    stroke_width=4, stroke_linecap="round", stroke_opacity=0.8))


def _shelf(doc: Doc, x, y, w, seed) -> str:
    rnd = random.Random(seed)
    things, cx, i = [], x + 30, 0
    while cx < x + w - 26:
        kind = i % 3
        size = (46, 84) if kind == 0 else (52, 78) if kind == 1 else (48, 50)
        things.append(_vase(doc, cx, y, size[0], size[1], GLASS[(seed + i) % len(GLASS)], kind))
        cx += size[0] + rnd.uniform(14, 22)
        i += 1
    return shelf_board(doc, x, y, w, *things)


STUDIO_WALL = Wall(mix(SKY.pale, PEARL, 0.3), mix(SKY.pale, LILAC.pale, 0.5), LILAC.pale, MINT)


def background() -> str:
    return room.background(STUDIO_WALL, lambda doc: [
        _window(doc, 236, 196, 86),
        _shelf(doc, 770, 150, 226, 1),
        sparkle(doc, 330, 90, 11, PEARL), sparkle(doc, 700, 110, 9, HONEY.pale), sparkle(doc, 150, 330, 8, PEARL)])
