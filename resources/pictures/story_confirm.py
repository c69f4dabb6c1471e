"""The confirmation popup shown over a finished piece: a celebration banner at
the top, soft light rays behind the piece, and two round buttons: accept (a
tick) and make it again (a round arrow). The middle stays open so that the
player sees the piece being confirmed."""

import math

from art import signs
from art.decor import ribbon, star_points
from art.palette import BLUSH, HONEY, MINT, PEARL, SKY, mix
from art.shapes import round_button, sparkle
from art.svg import Doc, el, fmt, group

ACCEPT = 176
AGAIN = 136
BANNER_W, BANNER_H = 600, 200
RAYS = 620


def round_sign(size, radius, hue, mark, mark_size) -> str:
    doc = Doc(size, size)
    c = size / 2
    doc.add(round_button(doc, c, c - 4, radius, hue))
    doc.add(signs.draw(mark, c, c - 3, mark_size, PEARL, hue.deep))
    return doc.text()


def accept() -> str:
    return round_sign(ACCEPT, 76, MINT, signs.tick(), 92)


def again() -> str:
    return round_sign(AGAIN, 56, SKY, signs.again(), 66)


def banner() -> str:
    """Three golden stars over a blush ribbon: well done."""
    doc = Doc(BANNER_W, BANNER_H)
    cx = BANNER_W / 2
    doc.add(ribbon(doc, cx, 120, 430, 54, BLUSH))
    for dx, dy, r in ((-110, 92, 44), (110, 92, 44), (0, 70, 60)):
        x, y = cx + dx, dy
        body = doc.linear([(0, HONEY.pale), (0.5, HONEY.base), (1, HONEY.deep)])
        doc.add(group(el("polygon", points=star_points(x, y, r, r * 0.5), fill=body, stroke=HONEY.deep,
                         stroke_width=r * 0.13, stroke_linejoin="round"),
                      el("polygon", points=star_points(x - r * 0.08, y - r * 0.12, r * 0.45, r * 0.22), fill=PEARL,
                         fill_opacity=0.55),
                      filter=doc.shadow(dy=4, blur=3, opacity=0.3)))
    for x, y, r in ((60, 60, 14), (BANNER_W - 60, 50, 16), (cx - 190, 170, 9), (cx + 200, 172, 10)):
        doc.add(sparkle(doc, x, y, r, HONEY.pale))
    return doc.text()


def rays() -> str:
    """Soft light wedges, turned slowly behind the finished piece."""
    doc = Doc(RAYS, RAYS)
    c = RAYS / 2
    fade = doc.radial([(0, PEARL, 0.5), (0.6, mix(HONEY.pale, PEARL, 0.5), 0.25), (1, PEARL, 0)])
    wedges = []
    n = 12
    for i in range(n):
        a0 = 2 * math.pi * i / n
        a1 = a0 + math.pi / n * 0.9
        wedges.append(f"M{fmt(c)},{fmt(c)} L{fmt(c + c * math.cos(a0))},{fmt(c + c * math.sin(a0))} "
                      f"A{fmt(c)},{fmt(c)} 0 0 1 {fmt(c + c * math.cos(a1))},{fmt(c + c * math.sin(a1))} Z")
    return doc.add(el("path", d=" ".join(wedges), fill=fade)).text()


def pictures():
    return {
        # the layout's own accept button, and the one every other language shows
        "ygt_queding/queding.png": accept(),
        "ygt_1/ok/ok.png": accept(),
        "ygt_queding/chongwan.png": again(),
        "ygt_queding/biaoti.png": banner(),
        "ygt_queding/guang.png": rays(),
    }
