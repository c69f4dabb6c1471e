"""The moulds and what comes out of them: a silicone mould per shape with its
cavity, the glass cast lying in it, the cast lifted by the tweezers, the
bracelet and its shadow on the stand, the dust the sanding takes off, the
water drops, and the mould picker's options."""

import math
import random

from art.palette import BLUSH, CREAM, HONEY, INK, LILAC, MUTED, PEARL, SHADE, SKY, mix
from art.svg import Doc, el, group

from . import bangles
from .tweezers import TIPS
from .station import (BRACELET_CANVAS, CARRY_SCALE, CAST_R, CUSHION_CANVAS, DUST_CANVAS, MOULD_CANVAS, MOULD_CAVITY,
                      STAND_R)

SILICONE = LILAC

# The lifted cast hangs from the tweezers' tips by its right-hand band: its
# picture is centred on the tips' corner of the tweezers, so the bangle is
# drawn that far to the left of the picture's middle.
CARRY_R = CAST_R * CARRY_SCALE
CARRY_CANVAS = (int(4 * CARRY_R), int(2 * CARRY_R))
TIPS_FROM_CORNER = TIPS[0]        # the tweezers' tips, right of the picture's top-left corner


def mould(n: int) -> str:
    """A soft silicone block with the bangle-shaped hollow, seen a little from above."""
    w, h = MOULD_CANVAS
    doc = Doc(w, h)
    cx, cy = MOULD_CAVITY[0], h - MOULD_CAVITY[1]
    top = doc.linear([(0, mix(SILICONE.pale, PEARL, 0.4)), (1, SILICONE.pale)])
    side = doc.linear([(0, SILICONE.base), (1, mix(SILICONE.base, SILICONE.deep, 0.6))])
    face_h = h - 44
    return doc.add(group(
        el("rect", x=8, y=30, width=w - 16, height=h - 38, rx=40, ry=40, fill=side, stroke=SILICONE.deep,
           stroke_width=5),
        el("rect", x=8, y=8, width=w - 16, height=face_h, rx=40, ry=40, fill=top, stroke=SILICONE.deep,
           stroke_width=5),
        bangles.cavity(doc, n, cx, cy, CAST_R, SILICONE),
        el("path", d=f"M40,24 Q{w / 2},14 {w - 60},20", fill="none", stroke=PEARL, stroke_width=7,
           stroke_linecap="round", stroke_opacity=0.7),
        filter=doc.shadow(dy=4, blur=3))).text()


def cast(n: int) -> str:
    """The glass lying in the mould's hollow, exactly over it."""
    r = CAST_R
    doc = Doc(int(2 * r + 12), int(2 * r * bangles.TILT + 12))
    return doc.add(bangles.bangle(doc, n, doc.width / 2, doc.height / 2, r, depth=0)).text()


def carried(n: int) -> str:
    """The cast held by the tweezers: the bangle, its right-hand band at the picture's middle."""
    w, h = CARRY_CANVAS
    doc = Doc(w, h)
    r = CARRY_R
    cx = w / 2 + TIPS_FROM_CORNER - r * (1 - bangles.BAND / 2)
    return doc.add(group(bangles.bangle(doc, n, cx, h / 2, r), filter=doc.shadow(dy=6, blur=4, opacity=0.3))).text()


def on_stand(n: int) -> str:
    w, h = BRACELET_CANVAS
    doc = Doc(w, h)
    return doc.add(bangles.bangle(doc, n, w / 2, h / 2 - 6, STAND_R)).text()


def on_stand_shadow(n: int) -> str:
    w, h = BRACELET_CANVAS
    doc = Doc(w, h)
    return doc.add(el("path", d=bangles.band_d(n, w / 2, h / 2 + 8, STAND_R * 1.02), fill=SHADE, fill_opacity=0.28,
                      fill_rule="evenodd", filter=doc.blur(3))).text()


def cushion() -> str:
    """The velvet pouf the finished bracelet lies on, on a honey foot."""
    w, h = CUSHION_CANVAS
    doc = Doc(w, h)
    velvet = doc.linear([(0, mix(BLUSH.pale, PEARL, 0.3)), (0.6, BLUSH.base), (1, BLUSH.deep)])
    return doc.add(group(
        el("path", d=f"M40,{h - 20} Q{w / 2},{h + 2} {w - 40},{h - 20} L{w - 56},{h - 34} H56 Z", fill=HONEY.base,
           stroke=HONEY.deep, stroke_width=4, stroke_linejoin="round"),
        el("ellipse", cx=w / 2, cy=h / 2 - 8, rx=w / 2 - 8, ry=h / 2 - 20, fill=velvet, stroke=BLUSH.deep,
           stroke_width=5),
        el("ellipse", cx=w / 2, cy=h / 2 - 16, rx=w / 2 - 40, ry=h / 2 - 38, fill="none", stroke=PEARL,
           stroke_width=3, stroke_dasharray="10 8", stroke_opacity=0.7),
        filter=doc.shadow(dy=4, blur=3))).text()


def dust() -> str:
    """A dull film of glass dust over the bracelet; sanded off it shows the shine."""
    w, h = DUST_CANVAS
    doc = Doc(w, h)
    rnd = random.Random(31)
    puffs = []
    for i in range(14):
        a = 2 * math.pi * i / 14
        x = w / 2 + (w * 0.36) * math.cos(a) + rnd.uniform(-8, 8)
        y = h / 2 + (h * 0.3) * math.sin(a) + rnd.uniform(-6, 6)
        puffs.append(el("circle", cx=x, cy=y, r=rnd.uniform(24, 34), fill=mix(MUTED.base, CREAM, 0.35),
                        fill_opacity=0.8))
    specks = [el("circle", cx=rnd.uniform(20, w - 20), cy=rnd.uniform(20, h - 20), r=rnd.uniform(1.5, 3),
                 fill=MUTED.deep, fill_opacity=0.5) for _ in range(60)]
    return doc.add(group(*puffs, filter=doc.blur(4)), *specks).text()


def drop() -> str:
    """A water drop with a glint: a deep blue rim inside a thin pearl halo, so it reads on pale metal and on the
    brooch's grey film alike. Drawn large (a child must see every one she still has to blow off): 40 x 52."""
    doc = Doc(40, 52)
    d = "M13,2 C16,10 23,16 23,23 A10,10 0 0 1 3,23 C3,16 10,10 13,2 Z"
    fill = doc.linear([(0, mix(SKY.pale, SKY.base, 0.3)), (1, mix(SKY.base, SKY.deep, 0.45))])
    rim = mix(SKY.deep, INK, 0.35)
    return doc.add(group(
        el("path", d=d, fill="none", stroke=PEARL, stroke_width=5, stroke_linejoin="round", stroke_opacity=0.85),
        el("path", d=d, fill=fill, stroke=rim, stroke_width=2.5, stroke_linejoin="round"),
        el("path", d="M17,19 Q19,24 16,28", fill="none", stroke=PEARL, stroke_width=1.6, stroke_linecap="round",
           stroke_opacity=0.8),
        el("ellipse", cx=9, cy=22, rx=2.6, ry=4.2, fill=PEARL),
        transform="translate(20 26) scale(1.35) translate(-13 -18)")).text()


ICON = 100


def option(n: int) -> str:
    """A mould picker option: the bangle the mould casts."""
    doc = Doc(ICON, ICON)
    return doc.add(group(bangles.bangle(doc, n, ICON / 2, ICON / 2, ICON * 0.42, depth=7),
                         filter=doc.shadow(dy=3, blur=2, opacity=0.25))).text()

