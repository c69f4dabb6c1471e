"""The earrings workshop's tools as chunky toys: the spirit lamp with its wick
and flame, the ring stand, the little pouring pot and the amber in it, the
dish of raw amber, the match and the hair dryer.

A dragged tool follows the finger at 80 % of its width and 20 % of its height
(from the bottom left) and works at a share of its picture away from the
finger. The pictures put the working parts there:

    amber, pot   works at the middle of the picture
    match        its head at (19, 12) px, where its glow rides: a 190 x 24 stick
    dryer        held by its anchor (DRYER_ANCHOR); it works 0.3 w to the left of
                 it, just in front of the nozzle, which sits at (0.08 w, 0.92 h)
                 where the stream of air rides
"""

import random

from art.palette import BLUSH, CORAL, CREAM, HONEY, LILAC, MINT, PEARL, SKY, Hue, mix
from art.shapes import rounded_rect
from art.svg import Doc, el, fmt, group, points

from .amber import AMBER
from .station import CUP_MOUTH, CUP_SIZE, LAMP_COLLAR, LAMP_SIZE, STAND_SIZE, WICK_SIZE


def _body(doc: Doc, hue: Hue):
    return doc.linear([(0, mix(hue.pale, hue.base, 0.3)), (0.55, hue.base), (1, hue.deep)])


# --- the spirit lamp ---------------------------------------------------------------

def lamp() -> str:
    """A round glass bottle of lilac spirit with a honey collar; the wick and flame are their own pictures."""
    w, h = LAMP_SIZE
    doc = Doc(w, h)
    glass = doc.linear([(0, PEARL, 0.9), (1, SKY.pale, 0.85)], x1=0, y1=0, x2=1, y2=0)
    spirit = doc.linear([(0, mix(LILAC.pale, LILAC.base, 0.4)), (1, LILAC.base)])
    cx = w / 2
    collar_top = h - LAMP_COLLAR
    return doc.add(group(
        el("ellipse", cx=cx, cy=h - 48, rx=66, ry=44, fill=glass, stroke=SKY.deep, stroke_width=5),
        el("path", d=f"M{fmt(cx - 60)},{fmt(h - 46)} Q{fmt(cx)},{fmt(h - 58)} {fmt(cx + 60)},{fmt(h - 46)} "
                     f"A62,40 0 0 1 {fmt(cx - 60)},{fmt(h - 46)} Z", fill=spirit),
        el("path", d=f"M{fmt(cx - 44)},{fmt(h - 70)} Q{fmt(cx - 36)},{fmt(h - 84)} {fmt(cx - 18)},{fmt(h - 88)}",
           fill="none", stroke=PEARL, stroke_width=7, stroke_linecap="round", stroke_opacity=0.85),
        rounded_rect(cx - 24, collar_top, 48, h - 90 - collar_top + 6, 10, fill=_body(doc, HONEY),
                     stroke=HONEY.deep, stroke_width=4),
        rounded_rect(cx - 32, h - 96, 64, 14, 7, fill=HONEY.base, stroke=HONEY.deep, stroke_width=4),
        filter=doc.shadow(dy=4, blur=3))).text()


def wick() -> str:
    w, h = WICK_SIZE
    doc = Doc(w, h)
    return doc.add(rounded_rect(6, 4, 12, h - 6, 6, fill=CREAM, stroke=mix(HONEY.deep, CORAL.deep, 0.4),
                                stroke_width=3),
                   el("ellipse", cx=12, cy=7, rx=5, ry=4, fill=mix(CORAL.deep, "#5A3470", 0.4))).text()


FLAME = (60, 90)


def flame() -> str:
    """A soft teardrop flame, coral outside, honey and pearl within; its foot is the picture's bottom middle."""
    w, h = FLAME
    doc = Doc(w, h)
    glow = doc.radial([(0, HONEY.pale, 0.8), (1, HONEY.pale, 0)])

    def drop(scale, fill):
        cx, bottom = w / 2, h - 6
        top = bottom - (h - 14) * scale
        half = w * 0.36 * scale
        return el("path", d=f"M{fmt(cx)},{fmt(top)} C{fmt(cx + half * 0.4)},{fmt(top + (bottom - top) * 0.35)} "
                             f"{fmt(cx + half)},{fmt(bottom - half * 1.2)} {fmt(cx + half)},{fmt(bottom - half)} "
                             f"A{fmt(half)},{fmt(half)} 0 0 1 {fmt(cx - half)},{fmt(bottom - half)} "
                             f"C{fmt(cx - half)},{fmt(bottom - half * 1.2)} {fmt(cx - half * 0.4)},"
                             f"{fmt(top + (bottom - top) * 0.35)} {fmt(cx)},{fmt(top)} Z", fill=fill)
    return doc.add(el("ellipse", cx=w / 2, cy=h - 30, rx=w / 2, ry=34, fill=glow),
                   drop(1.0, CORAL.base), drop(0.72, HONEY.base), drop(0.42, PEARL)).text()


def stand() -> str:
    """A honey ring stand on three legs; the pot sits on its ring, the lamp stands under it."""
    w, h = STAND_SIZE
    doc = Doc(w, h)
    metal = HONEY
    ring_y = 20
    legs = [((w / 2 - 96, ring_y + 4), (w / 2 - 112, h - 8)), ((w / 2 + 96, ring_y + 4), (w / 2 + 112, h - 8))]
    parts = []
    for (x0, y0), (x1, y1) in legs:
        for colour, width in ((metal.deep, 13), (metal.base, 6)):
            parts.append(el("line", x1=x0, y1=y0, x2=x1, y2=y1, stroke=colour, stroke_width=width,
                            stroke_linecap="round"))
        parts.append(el("ellipse", cx=x1, cy=y1, rx=14, ry=6, fill=metal.base, stroke=metal.deep, stroke_width=3))
    parts.append(el("ellipse", cx=w / 2, cy=ring_y, rx=98, ry=12, fill="none", stroke=metal.deep, stroke_width=13))
    parts.append(el("ellipse", cx=w / 2, cy=ring_y, rx=98, ry=12, fill="none", stroke=metal.base, stroke_width=6))
    return doc.add(group(*parts, filter=doc.shadow(dy=3, blur=2.5, opacity=0.2))).text()


# --- the pouring pot --------------------------------------------------------------------

MOUTH_RX, MOUTH_RY = 60.0, 15.0


def _pot_outline(w, h, mouth_y):
    cx = w / 2
    return (f"M{fmt(cx - MOUTH_RX)},{fmt(mouth_y)} C{fmt(cx - MOUTH_RX - 4)},{fmt(h - 30)} {fmt(cx - 44)},{fmt(h - 8)} "
            f"{fmt(cx)},{fmt(h - 8)} C{fmt(cx + 44)},{fmt(h - 8)} {fmt(cx + MOUTH_RX + 4)},{fmt(h - 30)} "
            f"{fmt(cx + MOUTH_RX)},{fmt(mouth_y)}")


def pot_back() -> str:
    """The pot seen from the front: the sky enamel body, the spout on the left, the handle on the right and the dark
    inside of its mouth; the amber goes over this and the pot's front wall over the amber."""
    w, h = CUP_SIZE
    doc = Doc(w, h)
    cx, my = w / 2, h - CUP_MOUTH[1]
    body = _body(doc, SKY)
    inside = doc.linear([(0, SKY.deep), (1, mix(SKY.deep, "#3A1F4A", 0.35))])
    spout = (f"M{fmt(cx - MOUTH_RX + 6)},{fmt(my - 6)} L{fmt(cx - MOUTH_RX - 22)},{fmt(my - 14)} "
             f"Q{fmt(cx - MOUTH_RX - 26)},{fmt(my - 4)} {fmt(cx - MOUTH_RX - 14)},{fmt(my + 6)} "
             f"L{fmt(cx - MOUTH_RX + 4)},{fmt(my + 14)} Z")
    handle = (f"M{fmt(cx + MOUTH_RX - 2)},{fmt(my + 12)} C{fmt(cx + MOUTH_RX + 30)},{fmt(my + 6)} "
              f"{fmt(cx + MOUTH_RX + 30)},{fmt(my + 52)} {fmt(cx + MOUTH_RX - 6)},{fmt(my + 56)}")
    return doc.add(group(
        el("path", d=handle, fill="none", stroke=SKY.deep, stroke_width=14, stroke_linecap="round"),
        el("path", d=handle, fill="none", stroke=SKY.base, stroke_width=7, stroke_linecap="round"),
        el("path", d=spout, fill=body, stroke=SKY.deep, stroke_width=4, stroke_linejoin="round"),
        el("path", d=_pot_outline(w, h, my) + " Z", fill=body, stroke=SKY.deep, stroke_width=5,
           stroke_linejoin="round"),
        el("ellipse", cx=cx, cy=my, rx=MOUTH_RX, ry=MOUTH_RY, fill=inside, stroke=SKY.deep, stroke_width=5),
        filter=doc.shadow(dy=4, blur=3))).text()


def pot_front() -> str:
    """The pot's front wall and lip, drawn over what is inside it."""
    w, h = CUP_SIZE
    doc = Doc(w, h)
    cx, my = w / 2, h - CUP_MOUTH[1]
    body = _body(doc, SKY)
    front = _pot_outline(w, h, my) + f" A{fmt(MOUTH_RX)},{fmt(MOUTH_RY)} 0 0 1 {fmt(cx - MOUTH_RX)},{fmt(my)} Z"
    dots = [el("circle", cx=cx + dx, cy=my + dy, r=5, fill=PEARL, fill_opacity=0.75)
            for dx, dy in ((-30, 44), (0, 52), (30, 44))]
    return doc.add(
        el("path", d=front, fill=body, stroke=SKY.deep, stroke_width=5, stroke_linejoin="round"),
        el("path", d=f"M{fmt(cx - MOUTH_RX)},{fmt(my)} A{fmt(MOUTH_RX)},{fmt(MOUTH_RY)} 0 0 0 {fmt(cx + MOUTH_RX)},"
                     f"{fmt(my)}", fill="none", stroke=SKY.pale, stroke_width=4),
        el("path", d=f"M{fmt(cx - 44)},{fmt(my + 26)} Q{fmt(cx - 40)},{fmt(my + 50)} {fmt(cx - 22)},{fmt(my + 62)}",
           fill="none", stroke=PEARL, stroke_width=6, stroke_linecap="round", stroke_opacity=0.7),
        *dots).text()


def chunk_heap(doc: Doc, cx, cy, spread, seed, n=7) -> str:
    rnd = random.Random(seed)
    fill = doc.linear([(0, AMBER.pale), (0.55, AMBER.base), (1, AMBER.deep)], x1=0, y1=0, x2=1, y2=1)
    out = []
    for i in range(n):
        x = cx + rnd.uniform(-spread, spread)
        y = cy + rnd.uniform(-spread * 0.35, spread * 0.2) + abs(x - cx) * 0.25
        r = rnd.uniform(11, 17)
        pts = [(x + r * rnd.uniform(0.75, 1.1) * c, y + r * rnd.uniform(0.7, 1.0) * s)
               for c, s in ((1, 0), (0.5, -0.87), (-0.5, -0.87), (-1, 0), (-0.5, 0.87), (0.5, 0.87))]
        out.append(el("polygon", points=points(pts), fill=fill, stroke=AMBER.deep, stroke_width=3,
                      stroke_linejoin="round"))
        out.append(el("circle", cx=x - r * 0.3, cy=y - r * 0.3, r=r * 0.22, fill=PEARL, fill_opacity=0.8))
    return group(*out)


CHUNKS = (120, 56)


def chunks() -> str:
    """A little heap of raw amber, as it lies in the pot and on its dish."""
    w, h = CHUNKS
    doc = Doc(w, h)
    return doc.add(chunk_heap(doc, w / 2, h / 2 + 4, w * 0.32, 7)).text()


MOLTEN = (124, 36)


def molten() -> str:
    """The molten amber's surface in the pot's mouth."""
    w, h = MOLTEN
    doc = Doc(w, h)
    fill = doc.radial([(0, mix(AMBER.pale, PEARL, 0.3)), (0.7, AMBER.base), (1, AMBER.deep)], cx=0.45, cy=0.4)
    return doc.add(el("ellipse", cx=w / 2, cy=h / 2, rx=w / 2 - 3, ry=h / 2 - 3, fill=fill, stroke=AMBER.deep,
                      stroke_width=3),
                   el("ellipse", cx=w * 0.38, cy=h * 0.4, rx=w * 0.18, ry=h * 0.14, fill=PEARL, fill_opacity=0.6),
                   *[el("circle", cx=w * x, cy=h * y, r=3, fill="none", stroke=PEARL, stroke_width=1.8)
                     for x, y in ((0.66, 0.52), (0.74, 0.36), (0.3, 0.62))]).text()


DISH = (150, 60)


def dish() -> str:
    """The cream dish the raw amber waits on."""
    w, h = DISH
    doc = Doc(w, h)
    rim = doc.linear([(0, PEARL), (1, mix(CREAM, BLUSH.pale, 0.7))])
    return doc.add(group(
        el("ellipse", cx=w / 2, cy=h / 2 + 4, rx=w / 2 - 4, ry=h / 2 - 10, fill=rim, stroke=BLUSH.deep, stroke_width=4),
        el("ellipse", cx=w / 2, cy=h / 2 + 2, rx=w / 2 - 26, ry=h / 2 - 20, fill=BLUSH.pale, stroke=BLUSH.base,
           stroke_width=3),
        filter=doc.shadow(dy=3, blur=2.5))).text()


STREAM = (22, 120)


def stream() -> str:
    """The thread of amber running out of the spout; it grows from its top."""
    w, h = STREAM
    doc = Doc(w, h)
    fill = doc.linear([(0, AMBER.base), (0.5, AMBER.pale), (1, AMBER.base)], x1=0, y1=0, x2=1, y2=0)
    return doc.add(el("path", d=f"M4,0 H{w - 4} Q{w - 7},{h * 0.6} {w - 3},{h - 8} A8,8 0 0 1 3,{h - 8} "
                                f"Q7,{h * 0.6} 4,0 Z", fill=fill, stroke=AMBER.deep, stroke_width=2.5),
                   el("line", x1=w * 0.4, y1=6, x2=w * 0.4, y2=h - 16, stroke=PEARL, stroke_width=2.5,
                      stroke_linecap="round", stroke_opacity=0.7)).text()


# --- the match ----------------------------------------------------------------------------

MATCH = (190, 24)
MATCH_HEAD = (19.0, 12.0)


def match() -> str:
    w, h = MATCH
    doc = Doc(w, h)
    wood = doc.linear([(0, HONEY.pale), (1, mix(HONEY.base, CORAL.base, 0.2))])
    hx, hy = MATCH_HEAD[0], h - MATCH_HEAD[1]
    return doc.add(
        rounded_rect(hx + 4, h / 2 - 5, w - hx - 8, 10, 5, fill=wood, stroke=HONEY.deep, stroke_width=2.5),
        el("ellipse", cx=hx, cy=hy, rx=17, ry=10.5, fill=CORAL.base, stroke=CORAL.deep, stroke_width=3),
        el("ellipse", cx=hx - 4, cy=hy - 4, rx=6, ry=3, fill=PEARL, fill_opacity=0.7)).text()


# --- the hair dryer -----------------------------------------------------------------------------

DRYER = (180, 150)
DRYER_NOZZLE = (0.08, 0.92)          # share of the picture, from the bottom left
DRYER_ANCHOR = (0.22, 0.9)


def dryer() -> str:
    """A mint hair dryer blowing to the left: the nozzle at the top left, the round motor behind it, the handle
    hanging down on the right."""
    w, h = DRYER
    doc = Doc(w, h)
    nx, ny = DRYER_NOZZLE[0] * w, (1 - DRYER_NOZZLE[1]) * h
    body = _body(doc, MINT)
    motor = (116.0, 48.0)
    barrel = (f"M{fmt(nx)},{fmt(ny - 10)} L{fmt(motor[0] - 10)},{fmt(motor[1] - 40)} "
              f"L{fmt(motor[0] - 10)},{fmt(motor[1] + 30)} L{fmt(nx)},{fmt(ny + 12)} Z")
    handle = rounded_rect(-17, 0, 34, 84, 16, fill=_body(doc, BLUSH), stroke=BLUSH.deep, stroke_width=4.5,
                          transform=f"translate({fmt(motor[0] + 14)} {fmt(motor[1] + 20)}) rotate(-18)")
    vents = [el("line", x1=motor[0] + dx - 14, y1=motor[1] + dy, x2=motor[0] + dx + 14, y2=motor[1] + dy,
                stroke=MINT.deep, stroke_width=4, stroke_linecap="round", stroke_opacity=0.6)
             for dx, dy in ((8, -12), (12, 0), (8, 12))]
    return doc.add(group(
        handle,
        el("path", d=barrel, fill=body, stroke=MINT.deep, stroke_width=4.5, stroke_linejoin="round"),
        el("ellipse", cx=nx + 2, cy=ny + 1, rx=7, ry=12, fill=HONEY.base, stroke=HONEY.deep, stroke_width=3.5),
        el("circle", cx=motor[0], cy=motor[1], r=42, fill=body, stroke=MINT.deep, stroke_width=5),
        el("circle", cx=motor[0], cy=motor[1], r=26, fill=MINT.pale, stroke=MINT.deep, stroke_width=3.5),
        *vents,
        el("path", d=f"M{fmt(motor[0] - 30)},{fmt(motor[1] - 22)} Q{fmt(motor[0] - 18)},{fmt(motor[1] - 38)} "
                     f"{fmt(motor[0] + 2)},{fmt(motor[1] - 38)}", fill="none", stroke=PEARL, stroke_width=6,
           stroke_linecap="round", stroke_opacity=0.75),
        el("circle", cx=motor[0] + 14 + 8, cy=motor[1] + 62, r=7, fill=HONEY.base, stroke=HONEY.deep, stroke_width=3),
        filter=doc.shadow(dy=4, blur=3))).text()


def air() -> str:
    """A soft streak of warm air, white so the particle colours tint it."""
    doc = Doc(40, 16)
    fill = doc.linear([(0, PEARL, 0), (0.5, PEARL, 0.9), (1, PEARL, 0)], x1=0, y1=0, x2=1, y2=0)
    return doc.add(el("ellipse", cx=20, cy=8, rx=19, ry=6, fill=fill)).text()


def ember() -> str:
    """A round warm glow for the match's flame particles."""
    doc = Doc(32, 32)
    glow = doc.radial([(0, PEARL, 1), (0.45, PEARL, 0.6), (1, PEARL, 0)])
    return doc.add(el("circle", cx=16, cy=16, r=16, fill=glow)).text()
