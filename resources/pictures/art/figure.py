"""The people of the shop, drawn from a few parameters: one generator for the
shop owner and every customer.

A figure stands with her feet on (cx, by) and is `height` px tall. Its
pictures share one geometry (`Frame`), so the eyelids land exactly on the eyes
and the separate hands meet the elbows of the body picture. SVG space: y down.
"""

import math
from dataclasses import dataclass, field

from .decor import heart_d
from .palette import BLUSH, CORAL, CREAM, HONEY, INK, PEARL, SHADE, Hue, mix
from .shapes import gem
from .svg import Doc, el, fmt, group

LINE = 4.0          # plum-ink outline of characters
CHEEK = "#FF9EAF"


@dataclass(frozen=True)
class Look:
    """Who she is: colours, hair, clothes and a few extras."""
    height: float
    skin: str
    hair: str
    hair_style: str                  # a key of HAIR
    dress: Hue
    trim: Hue                        # shoes, ribbons, hair ties
    build: float = 1.0               # width of the body
    outfit: str = "dress"            # a key of OUTFITS
    extras: tuple = field(default=())  # keys of EXTRAS, on the clothes, in this order
    accessories: tuple = field(default=())  # keys of ACCESSORIES, over the face
    legs: str = ""                   # tights or trousers; skin when empty
    gem_colour: str = ""             # of the hairpin, necklace pendant ...


class Frame:
    """Where the parts of a figure are; every picture of her uses the same one."""

    def __init__(self, look: Look, cx: float, by: float):
        h = look.height
        self.look, self.cx, self.by, self.h = look, cx, by, h
        self.r = 0.17 * h                       # head radius
        self.hy = by - 0.795 * h                # head centre
        self.ys = self.hy + 0.9 * self.r        # shoulder line
        self.yhem = by - 0.16 * h               # hem of the dress
        self.sw = 0.25 * h * look.build         # shoulder width
        self.hw = 0.40 * h * look.build         # hem width
        self.eye_y = self.hy + 0.15 * self.r
        self.eye_dx = 0.36 * self.r
        self.eye_r = 0.105 * self.r
        self.hands_y = self.ys + 0.25 * h       # where hands held in front meet
        self.gift_w = 0.3 * h                   # a gift held in both hands

    def elbow(self, side: int):
        """Elbow of the upper arm on `side` (-1 left, +1 right, on screen)."""
        return self.cx + side * (self.sw / 2 + 0.035 * self.h), self.ys + 0.19 * self.h

    def shoulder(self, side: int):
        return self.cx + side * self.sw * 0.44, self.ys + 0.035 * self.h

    def eyes(self):
        return [(self.cx + s * self.eye_dx, self.eye_y) for s in (-1, 1)]


# ---------------------------------------------------------------- drawing kit

def outline(**kw):
    return dict(stroke=INK, stroke_width=LINE, stroke_linejoin="round", stroke_linecap="round", **kw)


def shaded(doc: Doc, d: str, fill: str, box, shade: str, strength=0.35, line=True) -> str:
    """A flat shape with one soft shade on its far (lower right) side."""
    x, y, w, h = box
    clip = doc.clip(el("path", d=d))
    soft = doc.blur(max(2.0, min(w, h) * 0.07))
    shadow = group(el("ellipse", cx=x + w * 1.0, cy=y + h * 0.8, rx=w * 0.52, ry=h * 0.8, fill=shade,
                      fill_opacity=strength, filter=soft), clip_path=clip)
    parts = [el("path", d=d, fill=fill), shadow]
    if line:
        parts.append(el("path", d=d, fill="none", **outline()))
    return group(*parts)


def ellipse_d(cx, cy, rx, ry) -> str:
    return (f"M{fmt(cx - rx)},{fmt(cy)} A{fmt(rx)},{fmt(ry)} 0 1 1 {fmt(cx + rx)},{fmt(cy)} "
            f"A{fmt(rx)},{fmt(ry)} 0 1 1 {fmt(cx - rx)},{fmt(cy)} Z")


def rrect_d(x, y, w, h, r) -> str:
    r = min(r, w / 2, h / 2)
    return (f"M{fmt(x + r)},{fmt(y)} H{fmt(x + w - r)} Q{fmt(x + w)},{fmt(y)} {fmt(x + w)},{fmt(y + r)} "
            f"V{fmt(y + h - r)} Q{fmt(x + w)},{fmt(y + h)} {fmt(x + w - r)},{fmt(y + h)} H{fmt(x + r)} "
            f"Q{fmt(x)},{fmt(y + h)} {fmt(x)},{fmt(y + h - r)} V{fmt(y + r)} Q{fmt(x)},{fmt(y)} {fmt(x + r)},{fmt(y)} Z")


def a_line_d(cx, top, bottom, top_w, bottom_w, bulge=0.0, scallops=0) -> str:
    """A rounded A-line shape: shoulders to hem, the sides bowing out by `bulge`."""
    tl, tr = cx - top_w / 2, cx + top_w / 2
    bl, br = cx - bottom_w / 2, cx + bottom_w / 2
    rt = top_w * 0.28
    rb = min(18.0, (bottom - top) * 0.12)
    mid = (top + bottom) / 2
    d = (f"M{fmt(tl)},{fmt(top + rt)} Q{fmt(tl)},{fmt(top)} {fmt(tl + rt)},{fmt(top)} H{fmt(tr - rt)} "
         f"Q{fmt(tr)},{fmt(top)} {fmt(tr)},{fmt(top + rt)} "
         f"Q{fmt((tr + br) / 2 + bulge)},{fmt(mid)} {fmt(br)},{fmt(bottom - rb)} "
         f"Q{fmt(br)},{fmt(bottom)} {fmt(br - rb)},{fmt(bottom)} ")
    if scallops:
        span = (br - rb) - (bl + rb)
        step = span / scallops
        for i in range(scallops):
            x0 = br - rb - i * step
            d += f"Q{fmt(x0 - step / 2)},{fmt(bottom + step * 0.45)} {fmt(x0 - step)},{fmt(bottom)} "
    else:
        d += f"H{fmt(bl + rb)} "
    d += (f"Q{fmt(bl)},{fmt(bottom)} {fmt(bl)},{fmt(bottom - rb)} "
          f"Q{fmt((tl + bl) / 2 - bulge)},{fmt(mid)} {fmt(tl)},{fmt(top + rt)} Z")
    return d


def limb(points, width, fill) -> str:
    """An arm or leg: a round-capped stroke with the ink outline around it."""
    d = "M" + " ".join(f"{fmt(x)},{fmt(y)}" for x, y in points[:1])
    if len(points) == 3:
        (x1, y1), (x2, y2) = points[1], points[2]
        d += f" Q{fmt(x1)},{fmt(y1)} {fmt(x2)},{fmt(y2)}"
    else:
        d += " L" + " ".join(f"{fmt(x)},{fmt(y)}" for x, y in points[1:])
    return group(el("path", d=d, fill="none", stroke=INK, stroke_width=width + 2 * LINE, stroke_linecap="round",
                    stroke_linejoin="round"),
                 el("path", d=d, fill="none", stroke=fill, stroke_width=width, stroke_linecap="round",
                    stroke_linejoin="round"))


def skin_shade(look: Look) -> str:
    return mix(look.skin, CORAL.deep, 0.28)


def hair_hue(look: Look) -> Hue:
    return Hue(mix(look.hair, PEARL, 0.35), look.hair, mix(look.hair, SHADE, 0.35))


def gloss(cx, cy, rx, ry, angle=-20.0, opacity=0.55) -> str:
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=PEARL, fill_opacity=opacity,
              transform=f"rotate({fmt(angle)} {fmt(cx)} {fmt(cy)})")


def shine_arc(cx, cy, r, start=200.0, end=250.0, width=6.0, opacity=0.5) -> str:
    """A white crescent stroke on the upper left of a round shape."""
    a0, a1 = math.radians(start), math.radians(end)
    x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
    x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
    return el("path", d=f"M{fmt(x0)},{fmt(y0)} A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x1)},{fmt(y1)}", fill="none",
              stroke=PEARL, stroke_width=width, stroke_linecap="round", stroke_opacity=opacity)


# ---------------------------------------------------------------- hair styles
# Each style draws a back part (behind the head) and a front part (over it).

def _head_back(doc, f: Frame, grow=1.1, drop=0.0) -> str:
    hh = hair_hue(f.look)
    r = f.r * grow
    d = ellipse_d(f.cx, f.hy - f.r * 0.04 + drop, r, r * 0.98)
    return shaded(doc, d, hh.base, (f.cx - r, f.hy - r, 2 * r, 2 * r), hh.deep)


def _fringe(doc, f: Frame, low=0.22, scallops=3, side=0.0, reach=1.04) -> str:
    """Hair over the top of the head down to a scalloped fringe `low` R above the eyes."""
    hh = hair_hue(f.look)
    r, cx, hy = f.r, f.cx, f.hy
    ear_y = hy + r * 0.1
    left, right = cx - r * reach, cx + r * reach
    edge = hy - r * low
    d = (f"M{fmt(left)},{fmt(ear_y)} "
         f"C{fmt(left)},{fmt(hy - r * 1.35)} {fmt(right)},{fmt(hy - r * 1.35)} {fmt(right)},{fmt(ear_y)} ")
    # Back along the fringe, right to left, a dip per lock; `side` sweeps it.
    points = [(right - r * 0.08, hy - r * 0.35)]
    span = (right - left - r * 0.16)
    for i in range(scallops):
        x1 = right - r * 0.08 - span * (i + 1) / scallops
        lift = side * (i + 0.5) / scallops
        points.append((x1, edge - lift * r * 0.35))
    d += f"Q{fmt(right)},{fmt(hy - r * 0.05)} {fmt(points[0][0])},{fmt(points[0][1])} "
    px, py = points[0]
    for x1, y1 in points[1:]:
        mx = (px + x1) / 2
        d += f"Q{fmt(mx)},{fmt(max(py, y1) + r * 0.26)} {fmt(x1)},{fmt(y1)} "
        px, py = x1, y1
    d += f"Q{fmt(left)},{fmt(hy - r * 0.05)} {fmt(left)},{fmt(ear_y)} Z"
    return group(shaded(doc, d, hh.base, (left, hy - r * 1.1, right - left, r * 1.2), hh.deep, 0.3),
                 shine_arc(cx, hy - r * 0.05, r * 0.86, 215, 262, r * 0.09, 0.45))


def _locks(doc, f: Frame, length=0.55) -> str:
    """Two locks in front of the ears."""
    hh = hair_hue(f.look)
    out = []
    for s in (-1, 1):
        x = f.cx + s * f.r * 0.93
        d = (f"M{fmt(x - s * f.r * 0.14)},{fmt(f.hy - f.r * 0.3)} "
             f"Q{fmt(x + s * f.r * 0.16)},{fmt(f.hy + f.r * 0.1)} {fmt(x + s * f.r * 0.04)},{fmt(f.hy + f.r * length)} "
             f"Q{fmt(x - s * f.r * 0.12)},{fmt(f.hy + f.r * 0.2)} {fmt(x - s * f.r * 0.14)},{fmt(f.hy - f.r * 0.3)} Z")
        out.append(el("path", d=d, fill=hh.base, **outline()))
    return group(*out)


def bun_back(doc, f):
    hh = hair_hue(f.look)
    br = f.r * 0.46
    bx, by = f.cx + f.r * 0.12, f.hy - f.r * 1.12
    bun = shaded(doc, ellipse_d(bx, by, br, br * 0.92), hh.base, (bx - br, by - br, 2 * br, 2 * br), hh.deep)
    return group(bun, shine_arc(bx, by, br * 0.7, 200, 260, br * 0.14, 0.45), _head_back(doc, f))


def bun_front(doc, f):
    pin_x, pin_y = f.cx + f.r * 0.55, f.hy - f.r * 1.02
    pin = group(el("path", d=f"M{fmt(pin_x - f.r * 0.05)},{fmt(pin_y + f.r * 0.2)} "
                              f"L{fmt(pin_x + f.r * 0.42)},{fmt(pin_y - f.r * 0.32)}",
                   stroke=HONEY.deep, stroke_width=9, stroke_linecap="round"),
                el("path", d=f"M{fmt(pin_x - f.r * 0.05)},{fmt(pin_y + f.r * 0.2)} "
                              f"L{fmt(pin_x + f.r * 0.42)},{fmt(pin_y - f.r * 0.32)}",
                   stroke=HONEY.base, stroke_width=4, stroke_linecap="round"),
                el("circle", cx=pin_x, cy=pin_y + f.r * 0.1, r=f.r * 0.17, fill=HONEY.base, stroke=HONEY.deep,
                   stroke_width=3),
                gem(doc, pin_x, pin_y + f.r * 0.08, f.r * 0.26, f.look.gem_colour or "#A35CFF"))
    return group(_fringe(doc, f, low=0.3, scallops=2, side=0.9), _locks(doc, f, 0.5), pin)


def pigtails_back(doc, f):
    hh = hair_hue(f.look)
    out = []
    for s in (-1, 1):
        root_x, root_y = f.cx + s * f.r * 0.92, f.hy - f.r * 0.35
        tip_x, tip_y = f.cx + s * f.r * 1.7, f.hy + f.r * 0.85
        d = (f"M{fmt(root_x)},{fmt(root_y - f.r * 0.25)} "
             f"C{fmt(root_x + s * f.r * 0.9)},{fmt(root_y - f.r * 0.35)} {fmt(tip_x + s * f.r * 0.35)},{fmt(tip_y - f.r * 0.6)} "
             f"{fmt(tip_x)},{fmt(tip_y)} "
             f"C{fmt(tip_x - s * f.r * 0.45)},{fmt(tip_y - f.r * 0.35)} {fmt(root_x + s * f.r * 0.05)},{fmt(root_y + f.r * 0.4)} "
             f"{fmt(root_x)},{fmt(root_y + f.r * 0.25)} Z")
        out.append(shaded(doc, d, hh.base, (min(root_x, tip_x), root_y - f.r * 0.4, f.r, f.r * 1.6), hh.deep))
    return group(*out, _head_back(doc, f, 1.08))


def pigtails_front(doc, f):
    ties = [group(el("circle", cx=f.cx + s * f.r * 1.0, cy=f.hy - f.r * 0.38, r=f.r * 0.17, fill=f.look.trim.base,
                     **outline()),
                  el("circle", cx=f.cx + s * f.r * 1.0 - f.r * 0.05, cy=f.hy - f.r * 0.44, r=f.r * 0.05, fill=PEARL,
                     fill_opacity=0.8))
            for s in (-1, 1)]
    return group(_fringe(doc, f, low=0.25, scallops=4), *ties)


def granny_back(doc, f):
    hh = hair_hue(f.look)
    br = f.r * 0.4
    bx, by = f.cx, f.hy - f.r * 1.06
    return group(shaded(doc, ellipse_d(bx, by, br * 1.1, br * 0.85), hh.base, (bx - br, by - br, 2 * br, 2 * br),
                        hh.deep),
                 _head_back(doc, f, 1.1))


def granny_front(doc, f):
    hh = hair_hue(f.look)
    waves = "".join(
        f"M{fmt(f.cx + s * f.r * 0.15)},{fmt(f.hy - f.r * 0.88)} "
        f"Q{fmt(f.cx + s * f.r * 0.6)},{fmt(f.hy - f.r * 0.7)} {fmt(f.cx + s * f.r * 0.78)},{fmt(f.hy - f.r * 0.3)} "
        for s in (-1, 1))
    return group(_fringe(doc, f, low=0.5, scallops=2, reach=1.06),
                 el("path", d=waves, fill="none", stroke=hh.deep, stroke_width=3, stroke_linecap="round"))


def cap_back(doc, f):
    hh = hair_hue(f.look)
    # A ponytail swinging out behind the head.
    tx, ty = f.cx + f.r * 1.55, f.hy + f.r * 0.55
    d = (f"M{fmt(f.cx + f.r * 0.7)},{fmt(f.hy - f.r * 0.55)} "
         f"C{fmt(f.cx + f.r * 1.6)},{fmt(f.hy - f.r * 0.9)} {fmt(tx + f.r * 0.25)},{fmt(ty - f.r * 0.7)} {fmt(tx)},{fmt(ty)} "
         f"C{fmt(tx - f.r * 0.2)},{fmt(ty - f.r * 0.45)} {fmt(f.cx + f.r * 1.1)},{fmt(f.hy - f.r * 0.1)} "
         f"{fmt(f.cx + f.r * 0.8)},{fmt(f.hy + f.r * 0.05)} Z")
    return group(shaded(doc, d, hh.base, (f.cx + f.r * 0.7, f.hy - f.r, f.r, f.r * 1.6), hh.deep),
                 _head_back(doc, f, 1.06))


def cap_front(doc, f):
    t = f.look.dress
    r, cx, hy = f.r, f.cx, f.hy
    tufts = _fringe(doc, f, low=0.25, scallops=3, reach=1.02)
    dome = (f"M{fmt(cx - r * 1.06)},{fmt(hy - r * 0.3)} C{fmt(cx - r * 1.06)},{fmt(hy - r * 1.45)} "
            f"{fmt(cx + r * 1.06)},{fmt(hy - r * 1.45)} {fmt(cx + r * 1.06)},{fmt(hy - r * 0.3)} "
            f"Q{fmt(cx)},{fmt(hy - r * 0.5)} {fmt(cx - r * 1.06)},{fmt(hy - r * 0.3)} Z")
    brim = (f"M{fmt(cx - r * 1.2)},{fmt(hy - r * 0.34)} Q{fmt(cx - r * 0.2)},{fmt(hy - r * 0.62)} "
            f"{fmt(cx + r * 0.75)},{fmt(hy - r * 0.38)} Q{fmt(cx + r * 0.2)},{fmt(hy - r * 0.12)} "
            f"{fmt(cx - r * 1.2)},{fmt(hy - r * 0.34)} Z")
    seam = f"M{fmt(cx)},{fmt(hy - r * 1.15)} Q{fmt(cx + r * 0.1)},{fmt(hy - r * 0.8)} {fmt(cx)},{fmt(hy - r * 0.48)}"
    return group(tufts,
                 shaded(doc, dome, t.base, (cx - r, hy - r * 1.4, 2 * r, r * 1.1), t.deep),
                 el("path", d=seam, fill="none", stroke=t.deep, stroke_width=3, stroke_linecap="round"),
                 el("circle", cx=cx, cy=hy - r * 1.16, r=r * 0.1, fill=t.deep, **outline()),
                 shine_arc(cx, hy - r * 0.5, r * 0.62, 205, 250, r * 0.09, 0.5),
                 el("path", d=brim, fill=t.deep, **outline()),
                 el("circle", cx=cx + r * 0.45, cy=hy - r * 0.82, r=r * 0.16, fill=PEARL, **outline()),
                 el("path", d=f"M{fmt(cx + r * 0.38)},{fmt(hy - r * 0.82)} L{fmt(cx + r * 0.52)},{fmt(hy - r * 0.82)}",
                    stroke=t.deep, stroke_width=3, stroke_linecap="round"))


def long_back(doc, f):
    hh = hair_hue(f.look)
    r, cx, hy = f.r, f.cx, f.hy
    bottom = hy + r * 1.35
    d = (f"M{fmt(cx - r * 1.12)},{fmt(hy - r * 0.2)} C{fmt(cx - r * 1.2)},{fmt(hy - r * 1.4)} "
         f"{fmt(cx + r * 1.2)},{fmt(hy - r * 1.4)} {fmt(cx + r * 1.12)},{fmt(hy - r * 0.2)} "
         f"Q{fmt(cx + r * 1.35)},{fmt(hy + r * 0.6)} {fmt(cx + r * 1.2)},{fmt(bottom)} ")
    for i in range(4):
        x0 = cx + r * 1.2 - r * 0.6 * i
        d += f"Q{fmt(x0 - r * 0.3)},{fmt(bottom + r * 0.22)} {fmt(x0 - r * 0.6)},{fmt(bottom)} "
    d += f"Q{fmt(cx - r * 1.35)},{fmt(hy + r * 0.6)} {fmt(cx - r * 1.12)},{fmt(hy - r * 0.2)} Z"
    return shaded(doc, d, hh.base, (cx - r * 1.3, hy - r, r * 2.6, r * 2.4), hh.deep)


def hat_front(doc, f):
    t = f.look.dress
    band = f.look.trim
    r, cx, hy = f.r, f.cx, f.hy
    fringe = _fringe(doc, f, low=0.3, scallops=2, side=-0.9)
    brim_y = hy - r * 0.62
    brim = ellipse_d(cx, brim_y, r * 1.8, r * 0.42)
    crown = (f"M{fmt(cx - r * 0.82)},{fmt(brim_y)} C{fmt(cx - r * 0.9)},{fmt(hy - r * 1.75)} "
             f"{fmt(cx + r * 0.9)},{fmt(hy - r * 1.75)} {fmt(cx + r * 0.82)},{fmt(brim_y)} Z")
    ribbon = (f"M{fmt(cx - r * 0.84)},{fmt(brim_y - r * 0.28)} Q{fmt(cx)},{fmt(brim_y - r * 0.38)} "
              f"{fmt(cx + r * 0.84)},{fmt(brim_y - r * 0.28)} L{fmt(cx + r * 0.83)},{fmt(brim_y - r * 0.04)} "
              f"Q{fmt(cx)},{fmt(brim_y - r * 0.12)} {fmt(cx - r * 0.83)},{fmt(brim_y - r * 0.04)} Z")
    fx, fy = cx + r * 0.58, brim_y - r * 0.2
    flower = group(*(el("circle", cx=fx + r * 0.15 * math.cos(a), cy=fy + r * 0.15 * math.sin(a), r=r * 0.12,
                        fill=band.pale, stroke=band.deep, stroke_width=2.5)
                     for a in (i * 2 * math.pi / 5 - math.pi / 2 for i in range(5))),
                   el("circle", cx=fx, cy=fy, r=r * 0.08, fill=HONEY.base, stroke=HONEY.deep, stroke_width=2))
    return group(fringe,
                 shaded(doc, brim, t.base, (cx - r * 1.8, brim_y - r * 0.4, r * 3.6, r * 0.8), t.deep, 0.3),
                 el("path", d=f"M{fmt(cx - r * 1.45)},{fmt(brim_y + r * 0.05)} Q{fmt(cx)},{fmt(brim_y + r * 0.42)} "
                               f"{fmt(cx + r * 1.45)},{fmt(brim_y + r * 0.05)}",
                    fill="none", stroke=t.deep, stroke_width=2.5, stroke_opacity=0.6),
                 shaded(doc, crown, t.base, (cx - r * 0.9, hy - r * 1.6, r * 1.8, r), t.deep, 0.3),
                 el("path", d=ribbon, fill=band.base, **outline()),
                 flower,
                 shine_arc(cx, brim_y - r * 0.05, r * 0.7, 200, 250, r * 0.1, 0.5))


def curly_back(doc, f):
    hh = hair_hue(f.look)
    r, cx, hy = f.r, f.cx, f.hy
    bumps = []
    for i in range(11):
        a = math.radians(-200 + i * 22)
        bumps.append(el("circle", cx=cx + r * 1.08 * math.cos(a), cy=hy - r * 0.05 + r * 1.02 * math.sin(a),
                        r=r * 0.36, fill=hh.base, **outline()))
    core = el("circle", cx=cx, cy=hy - r * 0.05, r=r * 1.12, fill=hh.base)
    clip = doc.clip(el("circle", cx=cx, cy=hy - r * 0.05, r=r * 1.3))
    return group(*bumps, core,
                 el("circle", cx=cx + r * 0.5, cy=hy + r * 0.3, r=r * 0.9, fill=hh.deep, fill_opacity=0.25,
                    clip_path=clip))


def curly_front(doc, f):
    hh = hair_hue(f.look)
    r, cx, hy = f.r, f.cx, f.hy
    curls = []
    for i in range(6):
        x = cx - r * 0.78 + r * 0.31 * i
        y = hy - r * 0.62 - r * 0.22 * math.sin(math.pi * i / 5)
        curls.append(el("circle", cx=x, cy=y, r=r * 0.27, fill=hh.base, **outline()))
    cap = el("path", d=f"M{fmt(cx - r * 1.0)},{fmt(hy - r * 0.3)} C{fmt(cx - r * 1.0)},{fmt(hy - r * 1.3)} "
                       f"{fmt(cx + r * 1.0)},{fmt(hy - r * 1.3)} {fmt(cx + r * 1.0)},{fmt(hy - r * 0.3)} Z",
             fill=hh.base)
    bow_x, bow_y = cx - r * 0.7, hy - r * 0.95
    t = f.look.trim
    bow = group(el("path", d=f"M{fmt(bow_x)},{fmt(bow_y)} L{fmt(bow_x - r * 0.34)},{fmt(bow_y - r * 0.2)} "
                             f"L{fmt(bow_x - r * 0.34)},{fmt(bow_y + r * 0.22)} Z "
                             f"M{fmt(bow_x)},{fmt(bow_y)} L{fmt(bow_x + r * 0.34)},{fmt(bow_y - r * 0.2)} "
                             f"L{fmt(bow_x + r * 0.34)},{fmt(bow_y + r * 0.22)} Z",
                   fill=t.base, **outline()),
                el("circle", cx=bow_x, cy=bow_y, r=r * 0.1, fill=t.deep, **outline()))
    return group(cap, *curls, shine_arc(cx, hy - r * 0.35, r * 0.8, 215, 255, r * 0.08, 0.4), bow)


HAIR = {
    "bun": (bun_back, bun_front),
    "pigtails": (pigtails_back, pigtails_front),
    "granny": (granny_back, granny_front),
    "cap": (cap_back, cap_front),
    "sunhat": (long_back, hat_front),
    "curly": (curly_back, curly_front),
}


# ---------------------------------------------------------------- clothes

def dress_outfit(doc, f: Frame, scallops=0):
    t = f.look.dress
    d = a_line_d(f.cx, f.ys, f.yhem, f.sw, f.hw, bulge=f.h * 0.01, scallops=scallops)
    body = doc.linear([(0, mix(t.pale, t.base, 0.5)), (0.5, t.base), (1, mix(t.base, t.deep, 0.4))])
    return shaded(doc, d, body, (f.cx - f.hw / 2, f.ys, f.hw, f.yhem - f.ys), t.deep, 0.35)


def scalloped_dress(doc, f):
    return dress_outfit(doc, f, scallops=5)


JACKET_LENGTH = 0.72   # of the way from the shoulders to a dress's hem


def jacket_outfit(doc, f: Frame):
    """A zipped sports jacket over leggings: shorter body, a pearl stripe."""
    t = f.look.dress
    hem = f.ys + (f.yhem - f.ys) * JACKET_LENGTH
    d = a_line_d(f.cx, f.ys, hem, f.sw, f.sw * 1.28, bulge=f.h * 0.015)
    body = doc.linear([(0, mix(t.pale, t.base, 0.5)), (0.5, t.base), (1, mix(t.base, t.deep, 0.4))])
    cuff = rrect_d(f.cx - f.sw * 0.64, hem - 12, f.sw * 1.28, 16, 8)
    return group(shaded(doc, d, body, (f.cx - f.sw * 0.64, f.ys, f.sw * 1.28, hem - f.ys), t.deep),
                 el("path", d=cuff, fill=t.deep, **outline()),
                 el("path", d=f"M{fmt(f.cx)},{fmt(f.ys + 6)} V{fmt(hem - 10)}", stroke=PEARL, stroke_width=6,
                    stroke_linecap="round"),
                 el("circle", cx=f.cx, cy=f.ys + f.h * 0.06, r=5, fill=HONEY.base, stroke=HONEY.deep, stroke_width=2))


# outfit -> (drawing, how far down the body it reaches, as a share of a dress)
OUTFITS = {"dress": (dress_outfit, 1.0), "scalloped": (scalloped_dress, 1.0), "jacket": (jacket_outfit, JACKET_LENGTH)}


def legs(doc, f: Frame) -> str:
    look = f.look
    colour = look.legs or look.skin
    gap = f.hw * 0.17
    top = f.ys + (f.yhem - f.ys) * OUTFITS[look.outfit][1] - 14
    foot = f.by - f.h * 0.035
    parts = []
    for s in (-1, 1):
        x = f.cx + s * gap
        parts.append(limb([(x, top), (x, foot)], f.h * 0.055, colour))
    if top < f.yhem - 20:
        # Short clothes: hips join the legs under the hem.
        w = 2 * gap + f.h * 0.055 + 2 * LINE
        hips = rrect_d(f.cx - w / 2, top - 4, w, f.h * 0.07, f.h * 0.03)
        parts.append(el("path", d=hips, fill=colour, **outline()))
        parts.append(el("path", d=f"M{fmt(f.cx)},{fmt(top + f.h * 0.02)} V{fmt(top + f.h * 0.066)}", stroke=INK,
                        stroke_width=LINE, stroke_linecap="round"))
    for s in (-1, 1):
        x = f.cx + s * (gap + f.h * 0.012)
        shoe = ellipse_d(x, f.by - f.h * 0.03, f.h * 0.05, f.h * 0.03)
        parts.append(shaded(doc, shoe, look.trim.deep, (x - 20, f.by - 30, 40, 30), SHADE, 0.25))
        parts.append(gloss(x - f.h * 0.018, f.by - f.h * 0.042, f.h * 0.018, f.h * 0.008, 0, 0.6))
    return group(*parts)


def neck(doc, f: Frame) -> str:
    w = f.r * 0.42
    d = rrect_d(f.cx - w / 2, f.hy + f.r * 0.7, w, f.ys - f.hy - f.r * 0.55, w * 0.3)
    return shaded(doc, d, f.look.skin, (f.cx - w / 2, f.hy + f.r * 0.7, w, f.r * 0.4), skin_shade(f.look), 0.6)


def sleeves(doc, f: Frame) -> str:
    t = f.look.dress
    out = []
    for s in (-1, 1):
        x, y = f.cx + s * (f.sw / 2 - f.h * 0.008), f.ys + f.h * 0.04
        rr = f.h * 0.058
        out.append(shaded(doc, ellipse_d(x, y, rr, rr * 0.92), t.base, (x - rr, y - rr, 2 * rr, 2 * rr), t.deep))
    return group(*out)


# ---------------------------------------------------------------- extras

def apron(doc, f: Frame) -> str:
    top = f.ys + f.h * 0.12
    d = a_line_d(f.cx, top, f.yhem - f.h * 0.02, f.sw * 0.72, f.hw * 0.66, bulge=f.h * 0.005)
    hx, hy = f.cx + f.sw * 0.16, top + f.h * 0.1
    s = f.h * 0.026
    heart = heart_d(hx, hy, s * 1.1)
    straps = "".join(f"M{fmt(f.cx + s_ * f.sw * 0.3)},{fmt(top + 4)} L{fmt(f.cx + s_ * f.sw * 0.38)},{fmt(f.ys + 4)} "
                     for s_ in (-1, 1))
    return group(el("path", d=straps, fill="none", stroke=CREAM, stroke_width=9, stroke_linecap="round"),
                 shaded(doc, d, CREAM, (f.cx - f.hw * 0.33, top, f.hw * 0.66, f.yhem - top), mix(CREAM, BLUSH.base, 0.6),
                        0.35),
                 el("path", d=heart, fill=BLUSH.base, stroke=BLUSH.deep, stroke_width=3, stroke_linejoin="round"),
                 el("circle", cx=hx - s * 0.7, cy=hy - s * 0.5, r=s * 0.35, fill=PEARL, fill_opacity=0.7))


def collar(doc, f: Frame) -> str:
    out = []
    for s in (-1, 1):
        x = f.cx + s * f.r * 0.25
        d = (f"M{fmt(f.cx)},{fmt(f.ys + 2)} Q{fmt(x + s * f.r * 0.35)},{fmt(f.ys - 4)} "
             f"{fmt(x + s * f.r * 0.3)},{fmt(f.ys + f.r * 0.2)} Q{fmt(x)},{fmt(f.ys + f.r * 0.38)} {fmt(f.cx)},{fmt(f.ys + 2)} Z")
        out.append(el("path", d=d, fill=PEARL, **outline()))
    return group(*out)


def buttons(doc, f: Frame) -> str:
    return group(*(el("circle", cx=f.cx, cy=f.ys + f.h * (0.08 + 0.07 * i), r=f.h * 0.011, fill=PEARL,
                      stroke=f.look.dress.deep, stroke_width=2.5) for i in range(3)))


def pearls(doc, f: Frame) -> str:
    out = []
    for i in range(9):
        t = i / 8
        x = f.cx - f.r * 0.42 + f.r * 0.84 * t
        y = f.ys + f.r * 0.08 + f.r * 0.28 * (1 - (2 * t - 1) ** 2)
        out.append(el("circle", cx=x, cy=y, r=f.h * 0.009, fill=PEARL, stroke=f.look.dress.deep, stroke_width=1.5))
    return group(*out)


def dots(doc, f: Frame) -> str:
    """Polka dots, staggered row by row, kept inside the widening dress."""
    out = []
    for row in range(3):
        t = 0.3 + 0.25 * row
        y = f.ys + (f.yhem - f.ys) * t
        half = f.sw / 2 + (f.hw - f.sw) / 2 * t - f.h * 0.04
        n = 3 + row
        for i in range(n):
            x = f.cx - half + 2 * half * (i + 0.5) / n
            out.append(el("circle", cx=x, cy=y, r=f.h * 0.012, fill=PEARL, fill_opacity=0.85))
    return group(*out)


def belt(doc, f: Frame) -> str:
    y = f.ys + f.h * 0.15
    w = f.sw + (f.hw - f.sw) * 0.3
    return group(el("path", d=rrect_d(f.cx - w / 2 + 2, y, w - 4, f.h * 0.03, 5), fill=f.look.trim.base, **outline()),
                 el("circle", cx=f.cx, cy=y + f.h * 0.015, r=f.h * 0.018, fill=f.look.trim.pale, **outline()))


EXTRAS = {"apron": apron, "collar": collar, "buttons": buttons, "pearls": pearls, "dots": dots, "belt": belt}


# ---------------------------------------------------------------- face

def face(doc, f: Frame) -> str:
    look, r, cx, hy = f.look, f.r, f.cx, f.hy
    brow = hair_hue(look).deep
    parts = []
    for x, y in f.eyes():
        parts.append(el("ellipse", cx=x, cy=y, rx=f.eye_r, ry=f.eye_r * 1.12, fill=INK))
        parts.append(el("circle", cx=x - f.eye_r * 0.32, cy=y - f.eye_r * 0.4, r=f.eye_r * 0.38, fill=PEARL))
        parts.append(el("path", d=f"M{fmt(x - r * 0.12)},{fmt(hy - r * 0.1)} Q{fmt(x)},{fmt(hy - r * 0.19)} "
                                  f"{fmt(x + r * 0.12)},{fmt(hy - r * 0.1)}",
                        fill="none", stroke=brow, stroke_width=3.5, stroke_linecap="round"))
    for s in (-1, 1):
        parts.append(el("ellipse", cx=cx + s * r * 0.6, cy=hy + r * 0.42, rx=r * 0.17, ry=r * 0.11, fill=CHEEK,
                        fill_opacity=0.6))
    mouth = (f"M{fmt(cx - r * 0.14)},{fmt(hy + r * 0.43)} Q{fmt(cx)},{fmt(hy + r * 0.62)} "
             f"{fmt(cx + r * 0.14)},{fmt(hy + r * 0.43)}")
    parts.append(el("path", d=mouth + " Z", fill=mix(CORAL.deep, INK, 0.2), stroke=INK, stroke_width=3,
                    stroke_linejoin="round"))
    parts.append(el("path", d=f"M{fmt(cx - r * 0.03)},{fmt(hy + r * 0.3)} Q{fmt(cx)},{fmt(hy + r * 0.33)} "
                              f"{fmt(cx + r * 0.03)},{fmt(hy + r * 0.3)}",
                    fill="none", stroke=skin_shade(look), stroke_width=3, stroke_linecap="round"))
    return group(*parts)


def glasses(doc, f: Frame) -> str:
    ring = f.eye_r * 2.5
    rim = mix(HONEY.deep, INK, 0.3)
    parts = [el("circle", cx=x, cy=y, r=ring, fill=PEARL, fill_opacity=0.25, stroke=rim, stroke_width=3.5)
             for x, y in f.eyes()]
    parts.append(el("path", d=f"M{fmt(f.cx - f.eye_dx + ring)},{fmt(f.eye_y - 2)} "
                              f"Q{fmt(f.cx)},{fmt(f.eye_y - ring * 0.5)} {fmt(f.cx + f.eye_dx - ring)},{fmt(f.eye_y - 2)}",
                    fill="none", stroke=rim, stroke_width=3.5, stroke_linecap="round"))
    for x, y in f.eyes():
        parts.append(shine_arc(x, y, ring * 0.7, 200, 245, 2.5, 0.8))
    return group(*parts)


ACCESSORIES = {"glasses": glasses}


def head(doc, f: Frame) -> str:
    look, r, cx, hy = f.look, f.r, f.cx, f.hy
    ears = []
    for s in (-1, 1):
        ex = cx + s * r * 0.95
        ears.append(el("circle", cx=ex, cy=hy + r * 0.12, r=r * 0.17, fill=look.skin, **outline()))
        ears.append(el("path", d=f"M{fmt(ex - s * r * 0.02)},{fmt(hy + r * 0.04)} Q{fmt(ex + s * r * 0.07)},{fmt(hy + r * 0.12)} "
                                 f"{fmt(ex - s * r * 0.02)},{fmt(hy + r * 0.2)}",
                       fill="none", stroke=skin_shade(look), stroke_width=3, stroke_linecap="round"))
    d = ellipse_d(cx, hy, r, r * 0.96)
    return group(*ears, shaded(doc, d, look.skin, (cx - r, hy - r, 2 * r, 2 * r), skin_shade(look), 0.45),
                 face(doc, f))


# ---------------------------------------------------------------- arms and hands

def hand_blob(x, y, rx, ry, angle, look: Look, fingers=0, finger_side=1) -> str:
    parts = [el("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=look.skin,
                transform=f"rotate({fmt(angle)} {fmt(x)} {fmt(y)})", **outline())]
    for i in range(fingers):
        off = (i - (fingers - 1) / 2) * ry * 0.55
        a = math.radians(angle)
        fx = x + finger_side * rx * 0.15 * math.cos(a) - off * math.sin(a)
        fy = y + finger_side * rx * 0.15 * math.sin(a) + off * math.cos(a)
        parts.append(el("path", d=f"M{fmt(fx)},{fmt(fy)} l{fmt(finger_side * rx * 0.65 * math.cos(a))},"
                                  f"{fmt(finger_side * rx * 0.65 * math.sin(a))}",
                        stroke=skin_shade(look), stroke_width=2.5, stroke_linecap="round"))
    return group(*parts)


def upper_arms(doc, f: Frame) -> str:
    w = f.h * 0.05
    return group(*(limb([f.shoulder(s), f.elbow(s)], w, f.look.skin) for s in (-1, 1)))


def arm_down(f: Frame, s: int) -> str:
    w = f.h * 0.05
    sx, sy = f.shoulder(s)
    hx, hy = f.cx + s * (f.sw / 2 + 0.045 * f.h), f.ys + 0.27 * f.h
    return group(limb([(sx, sy), (hx + s * f.h * 0.02, (sy + hy) / 2), (hx, hy)], w, f.look.skin),
                 hand_blob(hx, hy + f.h * 0.012, f.h * 0.03, f.h * 0.034, 0, f.look))


def arm_up(f: Frame, s: int, reach=(0.29, -0.1)) -> str:
    """An arm raised beside the head, the open hand up (waving or holding something up)."""
    w = f.h * 0.05
    sx, sy = f.shoulder(s)
    ex, ey = f.cx + s * (f.sw / 2 + 0.08 * f.h), f.ys + 0.08 * f.h
    hx, hy = f.cx + s * reach[0] * f.h, f.ys + reach[1] * f.h
    return group(limb([(sx, sy), (ex, ey), (hx, hy + f.h * 0.03)], w, f.look.skin),
                 hand_blob(hx, hy, f.h * 0.034, f.h * 0.04, s * 12, f.look),
                 el("ellipse", cx=hx - s * f.h * 0.036, cy=hy + f.h * 0.008, rx=f.h * 0.012, ry=f.h * 0.02,
                    fill=f.look.skin, transform=f"rotate({fmt(-s * 35)} {fmt(hx - s * f.h * 0.036)} {fmt(hy)})",
                    **outline()))


def arms_sides(doc, f):
    return group(arm_down(f, -1), arm_down(f, 1))


def arms_wave(doc, f):
    return group(arm_up(f, -1), arm_down(f, 1))


def arms_hold_up(doc, f):
    return group(arm_down(f, -1), arm_up(f, 1, reach=(0.27, 0.0)))


ARMS = {"sides": arms_sides, "wave": arms_wave, "hold_up": arms_hold_up, "none": upper_arms}


def hands(doc, f: Frame, style: str) -> str:
    """Forearms and hands in front of the body, from the elbows of `upper_arms`."""
    return HANDS[style](doc, f)


def hands_open(doc, f: Frame) -> str:
    """Empty hands held out, palms up, waiting for something."""
    w = f.h * 0.048
    out = []
    for s in (-1, 1):
        ex, ey = f.elbow(s)
        hx, hy = f.cx + s * f.h * 0.085, f.hands_y
        out.append(limb([(ex, ey), (hx + s * f.h * 0.03, hy + f.h * 0.005)], w, f.look.skin))
    for s in (-1, 1):
        hx, hy = f.cx + s * f.h * 0.075, f.hands_y - f.h * 0.004
        cup = (f"M{fmt(hx - s * f.h * 0.05)},{fmt(hy - f.h * 0.012)} "
               f"Q{fmt(hx - s * f.h * 0.045)},{fmt(hy + f.h * 0.035)} {fmt(hx + s * f.h * 0.01)},{fmt(hy + f.h * 0.03)} "
               f"Q{fmt(hx + s * f.h * 0.05)},{fmt(hy + f.h * 0.02)} {fmt(hx + s * f.h * 0.045)},{fmt(hy - f.h * 0.01)} "
               f"Q{fmt(hx)},{fmt(hy + f.h * 0.004)} {fmt(hx - s * f.h * 0.05)},{fmt(hy - f.h * 0.012)} Z")
        palm = mix(f.look.skin, PEARL, 0.25)
        out.append(el("path", d=cup, fill=palm, **outline()))
        # fingertips along the inner rim, the thumb on the outer side
        out.append(el("path", d=f"M{fmt(hx - s * f.h * 0.03)},{fmt(hy - f.h * 0.004)} "
                                  f"Q{fmt(hx - s * f.h * 0.005)},{fmt(hy + f.h * 0.008)} {fmt(hx + s * f.h * 0.025)},{fmt(hy - f.h * 0.002)}",
                        fill="none", stroke=skin_shade(f.look), stroke_width=2.5, stroke_linecap="round"))
        tx, ty = hx + s * f.h * 0.04, hy - f.h * 0.016
        out.append(el("ellipse", cx=tx, cy=ty, rx=f.h * 0.011, ry=f.h * 0.019, fill=f.look.skin,
                      transform=f"rotate({fmt(s * 30)} {fmt(tx)} {fmt(ty)})", **outline()))
    return group(*out)


def hands_hold(doc, f: Frame) -> str:
    """Hands on both sides of a gift of width `gift_w`, centred on (cx, hands_y)."""
    w = f.h * 0.048
    out = []
    for s in (-1, 1):
        ex, ey = f.elbow(s)
        hx, hy = f.cx + s * (f.gift_w / 2 + f.h * 0.005), f.hands_y - f.h * 0.01
        out.append(limb([(ex, ey), (hx + s * f.h * 0.02, hy + f.h * 0.02)], w, f.look.skin))
        out.append(hand_blob(hx, hy, f.h * 0.028, f.h * 0.042, 0, f.look))
        for i in range(3):
            y = hy - f.h * 0.022 + i * f.h * 0.02
            out.append(el("path", d=f"M{fmt(hx - s * f.h * 0.005)},{fmt(y)} l{fmt(-s * f.h * 0.02)},0",
                          stroke=skin_shade(f.look), stroke_width=2.5, stroke_linecap="round"))
    return group(*out)


def hands_rest(doc, f: Frame) -> str:
    """Forearms laid on a counter top at `hands_y`, hands flat."""
    w = f.h * 0.048
    out = []
    for s in (-1, 1):
        ex, ey = f.elbow(s)
        hx, hy = f.cx + s * f.h * 0.1, f.hands_y
        out.append(limb([(ex, ey), (hx + s * f.h * 0.03, hy)], w, f.look.skin))
        out.append(hand_blob(hx, hy, f.h * 0.045, f.h * 0.026, 0, f.look, fingers=3, finger_side=-s))
    return group(*out)


HANDS = {"open": hands_open, "hold": hands_hold, "rest": hands_rest}


# ---------------------------------------------------------------- whole pictures

def figure(doc: Doc, f: Frame, arms: str = "none", shadow=True) -> str:
    """The figure with open eyes: everything but hands held in front."""
    look = f.look
    back, front = HAIR[look.hair_style]
    parts = []
    if shadow:
        parts.append(el("ellipse", cx=f.cx, cy=f.by - 4, rx=f.hw * 0.62, ry=f.h * 0.022, fill=SHADE,
                        fill_opacity=0.2))
    parts += [back(doc, f), legs(doc, f), neck(doc, f), OUTFITS[look.outfit][0](doc, f)]
    parts += [EXTRAS[name](doc, f) for name in look.extras]
    parts += [ARMS[arms](doc, f), sleeves(doc, f), head(doc, f), front(doc, f)]
    parts += [ACCESSORIES[name](doc, f) for name in look.accessories]
    return group(*parts)


def eyelids(doc: Doc, f: Frame) -> str:
    """Closed lids exactly over the open eyes: skin with a curved lash line."""
    parts = []
    for s, (x, y) in zip((-1, 1), f.eyes()):
        er = f.eye_r
        parts.append(el("ellipse", cx=x, cy=y, rx=er * 1.75, ry=er * 1.7, fill=f.look.skin))
        parts.append(el("path", d=f"M{fmt(x - er * 1.35)},{fmt(y - er * 0.05)} Q{fmt(x)},{fmt(y + er * 1.25)} "
                                  f"{fmt(x + er * 1.35)},{fmt(y - er * 0.05)}",
                        fill="none", stroke=INK, stroke_width=3.5, stroke_linecap="round"))
        parts.append(el("path", d=f"M{fmt(x + s * er * 1.2)},{fmt(y + er * 0.2)} l{fmt(s * er * 0.55)},{fmt(er * 0.3)}",
                        stroke=INK, stroke_width=3, stroke_linecap="round"))
    return group(*parts)
