"""The ring bases: each a band in its own metal with a head on top, and the
diamond as each base holds it, in every cut.

A base covers the ring node (PIECE_SIZE). Its body "jiezhi" is the band and
the seat under the diamond (and whatever of the head lies behind it); the
setting "zhushi" is the diamond with the base's claws, rim or halo over it,
drawn on one square canvas for every cut, so the diamond lands on the seat
whichever cut was chosen. The decoration slots sit on the band's front at
fixed angles.
"""

import math
from typing import Callable, NamedTuple

from art.cut_gems import cut_gem, outline
from art.palette import BLUSH, CREAM, DIAMOND, HONEY, LILAC, MINT, PEARL, PINK_GOLD, SILVER, Hue, mix
from art.shapes import rounded_rect
from art.svg import Doc, el, fmt, group, points

# The ring is drawn in a frame of 374 x 340 and shown this much larger, so that
# the decorations on its band read well.
SCALE = 1.25
FRAME = (374, 340)

# The ring node: its size, which is the gift box's place for a ring (1.1 : 1), and where it stands.
PIECE_SIZE = (round(FRAME[0] * SCALE), round(FRAME[1] * SCALE))
PIECE_AT = (470.0, 394.0)
W, H = PIECE_SIZE

# In the frame, y down:
BAND_AT = (187.0, 214.0)          # centre of the band
BAND_R = (124.0, 110.0)           # outer radii
BAND_WIDTH = 32.0                 # across the band at its front (the bottom)
HEAD = (187.0, 92.0)              # the diamond's centre on the seat
SETTING = 200                     # the setting's square canvas
DIAMOND_SIZE = 118                # the diamond across, inside it

SLOT_SCALE = 0.62 * SCALE         # a decoration (a 72 px list icon) on the band


def _metal(doc: Doc, hue: Hue, across=False):
    """A bright metal: pale to base to deep, with a second light band."""
    stops = [(0, mix(hue.pale, PEARL, 0.3)), (0.3, hue.base), (0.55, mix(hue.pale, hue.base, 0.4)),
             (0.8, hue.base), (1, hue.deep)]
    return doc.linear(stops, x1=0, y1=0, x2=1 if across else 0.35, y2=0 if across else 1)


def band_point(angle: float):
    """A point on the middle of the band at `angle` degrees (y down, clockwise from +x)."""
    a = math.radians(angle)
    rx, ry = BAND_R[0] - BAND_WIDTH / 2, BAND_R[1] - BAND_WIDTH / 2
    # The hole sits a little high, so the band is thicker at the front: follow its middle.
    lift = 6.0 * (1 - math.sin(a)) / 2
    return BAND_AT[0] + rx * math.cos(a), BAND_AT[1] + ry * math.sin(a) - lift


def _band(doc: Doc, hue: Hue, twist: bool = False) -> str:
    cx, cy = BAND_AT
    rx, ry = BAND_R
    hole = (rx - BAND_WIDTH + 4, ry - BAND_WIDTH + 2)
    hole_y = cy - 8
    d = (f"M{fmt(cx - rx)},{fmt(cy)} A{fmt(rx)},{fmt(ry)} 0 1 0 {fmt(cx + rx)},{fmt(cy)} "
         f"A{fmt(rx)},{fmt(ry)} 0 1 0 {fmt(cx - rx)},{fmt(cy)} Z "
         f"M{fmt(cx - hole[0])},{fmt(hole_y)} A{fmt(hole[0])},{fmt(hole[1])} 0 1 1 {fmt(cx + hole[0])},{fmt(hole_y)} "
         f"A{fmt(hole[0])},{fmt(hole[1])} 0 1 1 {fmt(cx - hole[0])},{fmt(hole_y)} Z")
    inner_face = doc.linear([(0, hue.deep), (0.5, mix(hue.base, hue.deep, 0.5)), (1, hue.base)])
    parts = [
        el("path", d=d, fill=_metal(doc, hue), fill_rule="evenodd", stroke=hue.deep, stroke_width=5,
           stroke_linejoin="round"),
        # The inside of the band shows as a darker strip along the top of the hole.
        el("path", d=f"M{fmt(cx - hole[0] + 3)},{fmt(hole_y + 4)} A{fmt(hole[0] - 3)},{fmt(hole[1] - 3)} 0 0 1 "
                     f"{fmt(cx + hole[0] - 3)},{fmt(hole_y + 4)} A{fmt(hole[0] - 3)},{fmt(hole[1] - 12)} 0 0 0 "
                     f"{fmt(cx - hole[0] + 3)},{fmt(hole_y + 4)} Z", fill=inner_face, fill_opacity=0.55),
        # one glossy crescent on the upper left
        el("path", d=f"M{fmt(cx - rx + 14)},{fmt(cy - 10)} A{fmt(rx - 14)},{fmt(ry - 14)} 0 0 1 "
                     f"{fmt(cx - rx * 0.45)},{fmt(cy - ry + 22)}", fill="none", stroke=PEARL, stroke_width=7,
           stroke_linecap="round", stroke_opacity=0.7),
    ]
    if twist:
        for i in range(36):
            a = 10 * i
            x0, y0 = band_point(a)
            t = math.radians(a)
            dx, dy = math.cos(t) * BAND_WIDTH * 0.42, math.sin(t) * BAND_WIDTH * 0.42
            parts.append(el("line", x1=x0 - dx + 5, y1=y0 - dy - 4, x2=x0 + dx - 5, y2=y0 + dy + 4, stroke=hue.deep,
                            stroke_width=3, stroke_opacity=0.45, stroke_linecap="round"))
    return group(*parts)


def _seat(doc: Doc, hue: Hue, width: float = 64) -> str:
    """The cup on top of the band the diamond sits in."""
    x, y = HEAD[0], HEAD[1] + DIAMOND_SIZE * 0.36
    top, bottom = width / 2, width * 0.3
    d = (f"M{fmt(x - top)},{fmt(y)} L{fmt(x + top)},{fmt(y)} L{fmt(x + bottom)},{fmt(y + 30)} "
         f"Q{fmt(x)},{fmt(y + 42)} {fmt(x - bottom)},{fmt(y + 30)} Z")
    return group(el("path", d=d, fill=_metal(doc, hue, across=True), stroke=hue.deep, stroke_width=4.5,
                    stroke_linejoin="round"),
                 el("line", x1=x - top + 8, y1=y + 8, x2=x + top - 8, y2=y + 8, stroke=PEARL, stroke_width=3,
                    stroke_opacity=0.6, stroke_linecap="round"))


def _petals(doc: Doc, hue: Hue) -> str:
    """Five petals behind the diamond."""
    fill = doc.radial([(0, PEARL), (0.6, hue.pale), (1, hue.base)], cx=0.5, cy=0.8, r=0.8)
    out = []
    for i in range(5):
        a = -90 + 72 * i + 36
        t = math.radians(a)
        x, y = HEAD[0] + 58 * math.cos(t), HEAD[1] + 58 * math.sin(t)
        out.append(el("ellipse", cx=x, cy=y, rx=40, ry=28, fill=fill, stroke=hue.deep, stroke_width=4,
                      transform=f"rotate({fmt(a)} {fmt(x)} {fmt(y)})"))
    return group(*out)


def _leaves(doc: Doc) -> str:
    fill = doc.linear([(0, MINT.pale), (1, MINT.base)])
    out = []
    for side in (-1, 1):
        x, y = HEAD[0] + side * 62, HEAD[1] + 70
        out.append(el("ellipse", cx=x, cy=y, rx=26, ry=12, fill=fill, stroke=MINT.deep, stroke_width=3.5,
                      transform=f"rotate({fmt(side * 28)} {fmt(x)} {fmt(y)})"))
    return group(*out)


# --- what holds the diamond, per cut --------------------------------------------------

def _toward(pts, centre, angle):
    """The outline point in the direction of `angle` (degrees, y down) from the centre."""
    a = math.radians(angle)
    return max(pts, key=lambda p: ((p[0] - centre[0]) * math.cos(a) + (p[1] - centre[1]) * math.sin(a))
               / (math.hypot(p[0] - centre[0], p[1] - centre[1]) or 1))


def _claws(hue: Hue, angles, size=13.0):
    def draw(doc: Doc, cx, cy, pts) -> str:
        out = []
        for angle in angles:
            x, y = _toward(pts, (cx, cy), angle)
            out.append(el("ellipse", cx=x, cy=y, rx=size * 0.62, ry=size, fill=_metal(doc, hue), stroke=hue.deep,
                          stroke_width=3.5, transform=f"rotate({fmt(angle + 90)} {fmt(x)} {fmt(y)})"))
            out.append(el("circle", cx=x - 2, cy=y - 3, r=2.6, fill=PEARL, fill_opacity=0.85))
        return group(*out)
    return draw


def _offset(pts, cx, cy, by):
    out = []
    for x, y in pts:
        d = math.hypot(x - cx, y - cy) or 1
        out.append((x + (x - cx) / d * by, y + (y - cy) / d * by))
    return out


def _spread(pts, count):
    """`count` points at even steps along a closed outline."""
    edges = list(zip(pts, pts[1:] + pts[:1]))
    lengths = [math.hypot(b[0] - a[0], b[1] - a[1]) for a, b in edges]
    total = sum(lengths)
    out, walked, i = [], 0.0, 0
    for k in range(count):
        target = total * k / count
        while walked + lengths[i] < target:
            walked += lengths[i]
            i += 1
        (ax, ay), (bx, by) = edges[i]
        t = (target - walked) / (lengths[i] or 1)
        out.append((ax + (bx - ax) * t, ay + (by - ay) * t))
    return out


def _halo(hue: Hue):
    """A ring of small pearls around the diamond, and four fine claws."""
    claws = _claws(hue, (-135, -45, 45, 135), size=10)

    def draw(doc: Doc, cx, cy, pts) -> str:
        sheen = doc.radial([(0, PEARL), (0.55, CREAM), (1, mix(LILAC.pale, LILAC.base, 0.4))], cx=0.36, cy=0.32,
                           r=0.75)
        beads = [group(el("circle", cx=x, cy=y, r=8.5, fill=sheen, stroke=hue.deep, stroke_width=3),
                       el("circle", cx=x - 2.5, cy=y - 2.5, r=2.4, fill=PEARL))
                 for x, y in _spread(_offset(pts, cx, cy, 13), 18)]
        return group(*beads, claws(doc, cx, cy, pts))
    return draw


def _rim(hue: Hue):
    """A smooth metal rim all the way round the diamond's edge."""
    def draw(doc: Doc, cx, cy, pts) -> str:
        line = points(_offset(pts, cx, cy, 3))
        return group(el("polygon", points=line, fill="none", stroke=hue.deep, stroke_width=17, stroke_linejoin="round"),
                     el("polygon", points=line, fill="none", stroke=_metal(doc, hue), stroke_width=10,
                        stroke_linejoin="round"),
                     el("polygon", points=points(_offset(pts, cx, cy, 4)), fill="none", stroke=PEARL,
                        stroke_opacity=0.55, stroke_width=2.5, stroke_linejoin="round", stroke_dasharray="18 30"))
    return draw


def _beads(hue: Hue, count: int):
    """Little metal beads holding the diamond at even steps round its edge."""
    def draw(doc: Doc, cx, cy, pts) -> str:
        out = []
        for x, y in _spread(pts, count):
            out.append(el("circle", cx=x, cy=y, r=8, fill=_metal(doc, hue), stroke=hue.deep, stroke_width=3))
            out.append(el("circle", cx=x - 2.2, cy=y - 2.2, r=2.2, fill=PEARL, fill_opacity=0.9))
        return group(*out)
    return draw


class Base(NamedTuple):
    name: str
    metal: Hue
    body: Callable[[Doc], list]           # behind the diamond, besides the band
    holder: Callable                      # over the diamond: (doc, cx, cy, outline points) -> svg
    slots: tuple                          # band angles of the decoration slots, in slot order
    twist: bool = False


# In the order of the base numbers (tags) 1..4.
BASES = (
    Base("gold solitaire", HONEY, lambda doc: [_seat(doc, HONEY)], _claws(HONEY, (-135, -45, 45, 135)),
         (200, 340, 90)),
    Base("pink gold halo", PINK_GOLD, lambda doc: [_seat(doc, PINK_GOLD, 80)], _halo(PINK_GOLD),
         (195, 345, 125, 55)),
    Base("silver twist", SILVER, lambda doc: [_seat(doc, SILVER, 72)], _rim(SILVER), (205, 335), twist=True),
    Base("lilac flower", LILAC, lambda doc: [_leaves(doc), _petals(doc, BLUSH), _seat(doc, HONEY, 56)],
         _beads(HONEY, 5), (200, 340, 135, 90, 45)),
)


def slot_points(base: int):
    """Centres of the decoration slots of base n (1-based), in slot order, y down in the picture."""
    return [_shown(band_point(a)) for a in BASES[base - 1].slots]


def setting_point():
    """Where the setting sits, y down in the picture."""
    return _shown(HEAD)


def _shown(point):
    return point[0] * SCALE, point[1] * SCALE


def to_design(point):
    """A point of the base picture in the base node's own space (y up)."""
    return point[0], H - point[1]


def _body_parts(doc: Doc, n: int):
    base = BASES[n - 1]
    return [_band(doc, base.metal, base.twist), *base.body(doc)]


def _setting_parts(doc: Doc, n: int, cut: int, cx: float, cy: float, size: float = DIAMOND_SIZE):
    base = BASES[n - 1]
    pts = outline(cut, cx, cy, size)
    return [cut_gem(doc, cx, cy, size, DIAMOND, cut), base.holder(doc, cx, cy, pts)]


def _enlarged(*parts) -> str:
    return group(*parts, transform=f"scale({fmt(SCALE)})")


def body_picture(n: int) -> str:
    """Base n's band and seat on the whole ring canvas, the diamond left out."""
    doc = Doc(W, H)
    return doc.add(group(_enlarged(*_body_parts(doc, n)), filter=doc.shadow(dy=4, blur=3, opacity=0.22))).text()


def setting_picture(n: int, cut: int) -> str:
    """The diamond in cut `cut` as base n holds it."""
    size = round(SETTING * SCALE)
    doc = Doc(size, size)
    c = SETTING / 2
    return doc.add(group(_enlarged(*_setting_parts(doc, n, cut, c, c)),
                         filter=doc.shadow(dy=3, blur=2.5, opacity=0.25))).text()


THUMB = (128, 108)


def thumbnail(n: int) -> str:
    """Base n as a picker option: the ring small, a round diamond in its setting."""
    doc = Doc(*THUMB)
    w, h = THUMB
    scale = 0.28
    ox, oy = (w - FRAME[0] * scale) / 2, (h - FRAME[1] * scale) / 2 + 2
    tile = doc.linear([(0, PEARL), (1, mix(CREAM, LILAC.pale, 0.6))])
    ring = group(*_body_parts(doc, n), *_setting_parts(doc, n, 1, *HEAD),
                 transform=f"translate({fmt(ox)} {fmt(oy)}) scale({scale})")
    return doc.add(rounded_rect(3, 3, w - 6, h - 6, 26, fill=tile, stroke=LILAC.base, stroke_width=3), ring).text()
