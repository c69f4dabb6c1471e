"""The title screen: the shop front on a sunny street (full-screen backdrop),
the game's name in English and in Chinese, and the start button.

The backdrop covers the window: the shop itself stays inside the middle band
(about 900 x 440), the street and the sky reach out to the edges.
"""

import math
import random

from art import room, signs
from art.decor import heart_d, ribbon
from art.palette import (BLUSH, CORAL, CREAM, EMERALD, HONEY, LILAC, MINT, PEARL, RUBY, SAPPHIRE, SHADE, SKY, Hue,
                         mix)
from art.shapes import bokeh, gem, pill, rounded_rect, sparkle
from art.svg import FONT, Doc, el, fmt, group, label

W, H = 1024, 680
STREET_Y = 566
TITLE_W, TITLE_H = 660, 260
START_W, START_H = 300, 132


# ---------------------------------------------------------------- backdrop

def sky(doc: Doc) -> str:
    air = doc.linear([(0, SKY.base), (0.55, SKY.pale), (1, mix(BLUSH.pale, PEARL, 0.3))])
    rnd = random.Random(5)
    puffs = []
    for cx, cy, s in ((120, 90, 1.0), (930, 140, 0.8), (640, 40, 0.6), (300, 30, 0.5)):
        for dx, dy, r in ((-40, 8, 30), (0, -8, 40), (42, 6, 30), (10, 16, 30)):
            puffs.append(el("circle", cx=cx + dx * s, cy=cy + dy * s, r=r * s, fill=PEARL, fill_opacity=0.95))
    sun = doc.radial([(0, HONEY.pale, 1), (0.35, HONEY.pale, 0.7), (1, HONEY.pale, 0)])
    return group(el("rect", width=W, height=STREET_Y, fill=air),
                 el("circle", cx=880, cy=60, r=150, fill=sun),
                 group(*puffs),
                 bokeh(doc, [(rnd.uniform(0, W), rnd.uniform(0, 300), rnd.uniform(15, 40), 0.25) for _ in range(8)]))


def neighbour(doc: Doc, x, w, top, hue: Hue, roof: Hue) -> str:
    """A house beside the shop, at the edge of the picture."""
    body = doc.linear([(0, hue.pale), (1, hue.base)])
    windows = []
    for row in range(2):
        for col in range(2):
            wx, wy = x + 24 + col * (w - 48) / 2, top + 70 + row * 120
            windows.append(rounded_rect(wx, wy, (w - 48) / 2 - 16, 80, 14, fill=SKY.pale, stroke=hue.deep,
                                        stroke_width=4))
            windows.append(el("line", x1=wx + ((w - 48) / 2 - 16) / 2, y1=wy, x2=wx + ((w - 48) / 2 - 16) / 2,
                              y2=wy + 80, stroke=hue.deep, stroke_width=3))
    return group(rounded_rect(x, top, w, STREET_Y - top + 10, 18, fill=body, stroke=hue.deep, stroke_width=5),
                 el("path", d=f"M{fmt(x - 16)},{fmt(top + 10)} L{fmt(x + w / 2)},{fmt(top - 60)} L{fmt(x + w + 16)},{fmt(top + 10)} Z",
                    fill=roof.base, stroke=roof.deep, stroke_width=5, stroke_linejoin="round"),
                 *windows)


def street(doc: Doc) -> str:
    stones = doc.linear([(0, mix(LILAC.pale, CREAM, 0.5)), (1, LILAC.pale)])
    parts = [el("rect", y=STREET_Y, width=W, height=H - STREET_Y, fill=stones)]
    y, h, row = STREET_Y + 6, 22.0, 0
    while y < H:
        off = (row % 2) * 30
        for x in range(-60 + off, W, 60):
            parts.append(rounded_rect(x + 3, y, 54, h - 6, 8, fill=PEARL, fill_opacity=0.45, stroke=LILAC.base,
                                      stroke_width=2, stroke_opacity=0.6))
        y += h
        h *= 1.15
        row += 1
    parts.append(el("rect", y=STREET_Y - 4, width=W, height=10, fill=LILAC.base, stroke=LILAC.deep, stroke_width=3))
    return group(*parts)


def awning(doc: Doc, x0, x1, top, depth, stripes=14) -> str:
    w = (x1 - x0) / stripes
    parts = []
    for i in range(stripes):
        colour = BLUSH.base if i % 2 == 0 else CREAM
        x = x0 + i * w
        parts.append(el("path", d=f"M{fmt(x)},{fmt(top)} H{fmt(x + w + 0.5)} V{fmt(top + depth)} "
                                  f"A{fmt(w / 2)},{fmt(w / 2)} 0 0 1 {fmt(x)},{fmt(top + depth)} Z", fill=colour))
    rim = (f"M{fmt(x0)},{fmt(top)} H{fmt(x1)} V{fmt(top + depth)} " +
           " ".join(f"A{fmt(w / 2)},{fmt(w / 2)} 0 0 1 {fmt(x1 - (i + 1) * w)},{fmt(top + depth)}" for i in range(stripes)) +
           " Z")
    shine = el("rect", x=x0, y=top, width=x1 - x0, height=depth * 0.3, fill=PEARL, fill_opacity=0.25)
    return group(*parts, shine, el("path", d=rim, fill="none", stroke=BLUSH.deep, stroke_width=5, stroke_linejoin="round"),
                 el("rect", x=x0 - 10, y=top - 12, width=x1 - x0 + 20, height=18, rx=9, fill=BLUSH.deep),
                 filter=doc.shadow(dy=8, blur=5, opacity=0.25))


def display_window(doc: Doc, x, y, w, h, kinds) -> str:
    """A shop window with jewellery on little stands."""
    r = w / 2 if w / 2 < h else h / 2
    d = f"M{fmt(x)},{fmt(y + h)} V{fmt(y + r * 0.5)} Q{fmt(x)},{fmt(y)} {fmt(x + r * 0.5)},{fmt(y)} H{fmt(x + w - r * 0.5)} " \
        f"Q{fmt(x + w)},{fmt(y)} {fmt(x + w)},{fmt(y + r * 0.5)} V{fmt(y + h)} Z"
    glass = doc.linear([(0, mix(SKY.pale, PEARL, 0.4)), (1, mix(SKY.pale, LILAC.pale, 0.5))])
    inside = [el("path", d=d, fill=glass)]
    shelf_y = y + h - 38
    inside.append(rounded_rect(x + 16, shelf_y, w - 32, 16, 6, fill=BLUSH.base, stroke=BLUSH.deep, stroke_width=3))
    n = len(kinds)
    for i, kind in enumerate(kinds):
        cx = x + w * (i + 0.5) / n
        inside.append(room.bust(doc, cx, shelf_y, kind, (LILAC, BLUSH, SKY)[i % 3]))
    glare = group(el("path", d=f"M{fmt(x + w * 0.12)},{fmt(y + h * 0.6)} L{fmt(x + w * 0.32)},{fmt(y + h * 0.12)}",
                     stroke=PEARL, stroke_width=14, stroke_opacity=0.45, stroke_linecap="round"),
                  el("path", d=f"M{fmt(x + w * 0.22)},{fmt(y + h * 0.66)} L{fmt(x + w * 0.4)},{fmt(y + h * 0.2)}",
                     stroke=PEARL, stroke_width=6, stroke_opacity=0.45, stroke_linecap="round"))
    frame = group(el("path", d=d, fill="none", stroke=CREAM, stroke_width=16),
                  el("path", d=d, fill="none", stroke=LILAC.deep, stroke_width=5))
    return group(*inside, glare, frame)


def flower_box(doc: Doc, x, y, w) -> str:
    rnd = random.Random(int(x))
    hues = [BLUSH, CORAL, LILAC, HONEY]
    flowers = []
    for i in range(int(w / 26)):
        fx, fy = x + 14 + i * 26 + rnd.uniform(-4, 4), y - 10 - rnd.uniform(0, 16)
        hue = hues[i % len(hues)]
        flowers.append(el("ellipse", cx=fx, cy=y - 4, rx=16, ry=12, fill=MINT.base, stroke=MINT.deep, stroke_width=3))
        flowers.append(group(*(el("circle", cx=fx + 7 * math.cos(a), cy=fy + 7 * math.sin(a), r=6.5, fill=hue.base,
                                  stroke=hue.deep, stroke_width=2)
                               for a in (k * 2 * math.pi / 5 for k in range(5))),
                             el("circle", cx=fx, cy=fy, r=4, fill=HONEY.pale, stroke=HONEY.deep, stroke_width=1.5)))
    box = doc.linear([(0, HONEY.base), (1, HONEY.deep)])
    return group(*flowers, rounded_rect(x, y, w, 34, 10, fill=box, stroke=HONEY.deep, stroke_width=4),
                 el("line", x1=x + 12, y1=y + 9, x2=x + w - 12, y2=y + 9, stroke=PEARL, stroke_width=4,
                    stroke_opacity=0.5, stroke_linecap="round"))


def wall_lamp(doc: Doc, x, y) -> str:
    glow = doc.radial([(0, HONEY.pale, 0.9), (1, HONEY.pale, 0)])
    return group(el("circle", cx=x, cy=y + 10, r=46, fill=glow),
                 el("path", d=f"M{fmt(x)},{fmt(y - 34)} V{fmt(y - 18)}", stroke=LILAC.deep, stroke_width=5),
                 rounded_rect(x - 16, y - 20, 32, 44, 12, fill=HONEY.pale, stroke=HONEY.deep, stroke_width=4),
                 rounded_rect(x - 20, y - 26, 40, 10, 5, fill=HONEY.base, stroke=HONEY.deep, stroke_width=3),
                 rounded_rect(x - 12, y + 22, 24, 8, 4, fill=HONEY.base, stroke=HONEY.deep, stroke_width=3))


def topiary(doc: Doc, x, base) -> str:
    leaf = doc.linear([(0, MINT.base), (1, MINT.deep)])
    return group(el("line", x1=x, y1=base - 40, x2=x, y2=base - 110, stroke=mix(CORAL.deep, SHADE, 0.3), stroke_width=7),
                 el("circle", cx=x, cy=base - 140, r=46, fill=leaf, stroke=MINT.deep, stroke_width=4),
                 el("circle", cx=x - 16, cy=base - 156, r=14, fill=PEARL, fill_opacity=0.3),
                 *(el("circle", cx=x + dx, cy=base - 140 + dy, r=5, fill=BLUSH.base, stroke=BLUSH.deep, stroke_width=2)
                   for dx, dy in ((-20, 10), (14, -22), (24, 14), (-4, 28), (-26, -18))),
                 el("path", d=f"M{fmt(x - 34)},{fmt(base - 48)} H{fmt(x + 34)} L{fmt(x + 26)},{fmt(base)} H{fmt(x - 26)} Z",
                    fill=CORAL.base, stroke=CORAL.deep, stroke_width=4, stroke_linejoin="round"),
                 rounded_rect(x - 38, base - 54, 76, 14, 6, fill=CORAL.base, stroke=CORAL.deep, stroke_width=4))


def shop_front(doc: Doc) -> str:
    x0, x1, top = 150, 874, 120
    wall = doc.linear([(0, CREAM), (1, mix(CREAM, BLUSH.pale, 0.8))])
    bricks = []
    for row, y in enumerate(range(top + 150, STREET_Y - 10, 34)):
        off = (row % 2) * 36
        for x in range(x0 + 10 + off, x1 - 50, 72):
            bricks.append(rounded_rect(x, y, 60, 24, 8, fill=BLUSH.pale, fill_opacity=0.7))
    crest_x = (x0 + x1) / 2
    roof = (f"M{fmt(x0 - 30)},{fmt(top + 10)} Q{fmt(crest_x)},{fmt(top - 120)} {fmt(x1 + 30)},{fmt(top + 10)} Z")
    parts = [
        el("path", d=roof, fill=LILAC.base, stroke=LILAC.deep, stroke_width=6, stroke_linejoin="round"),
        *(el("circle", cx=x, cy=top + 8, r=16, fill=LILAC.base, stroke=LILAC.deep, stroke_width=4)
          for x in range(x0 - 20, x1 + 40, 30)),
        rounded_rect(x0, top, x1 - x0, STREET_Y - top + 6, 20, fill=wall, stroke=LILAC.deep, stroke_width=6),
        *bricks,
        el("rect", x=x0 + 3, y=top + 6, width=x1 - x0 - 6, height=40, fill=LILAC.pale),
        *(el("circle", cx=x, cy=top - 30, r=7, fill=HONEY.base, stroke=HONEY.deep, stroke_width=2.5)
          for x in (crest_x - 150, crest_x + 150)),
    ]
    parts.append(awning(doc, x0 - 20, x1 + 20, top + 90, 58))
    parts.append(display_window(doc, 196, 300, 220, 200, (0, 3)))
    parts.append(display_window(doc, 608, 300, 220, 200, (1, 4)))
    parts.append(room.door(doc, 448, 290, 128, STREET_Y - 290, BLUSH))
    parts.append(el("path", d=heart_d(512, 380, 14), fill=BLUSH.base, stroke=BLUSH.deep, stroke_width=3))
    parts += [flower_box(doc, 186, 500, 240), flower_box(doc, 598, 500, 240)]
    parts += [wall_lamp(doc, 428, 332), wall_lamp(doc, 596, 332)]
    parts.append(rounded_rect(430, STREET_Y - 2, 164, 16, 8, fill=LILAC.pale, stroke=LILAC.deep, stroke_width=4))
    return group(*parts)


def front() -> str:
    doc = Doc(W, H)
    doc.add(sky(doc))
    doc.add(neighbour(doc, -60, 200, 230, SKY, CORAL), neighbour(doc, 884, 200, 250, HONEY, LILAC))
    doc.add(street(doc))
    doc.add(group(shop_front(doc), filter=doc.shadow(dy=8, blur=6, opacity=0.25)))
    doc.add(topiary(doc, 118, STREET_Y + 30), topiary(doc, 906, STREET_Y + 30))
    doc.add(room.twinkles(doc, [(250, 350, 10), (780, 330, 9), (700, 420, 7), (330, 440, 7)]))
    return doc.text()


# ---------------------------------------------------------------- name and start

def name_picture(words: str, font: str, size: float, spacing: float = 2.0) -> str:
    """The game's name over a lilac ribbon, with gems and sparkles: the same
    picture size in every language so that one can replace the other."""
    doc = Doc(TITLE_W, TITLE_H)
    cx = TITLE_W / 2
    doc.add(ribbon(doc, cx, 168, 420, 50, LILAC))
    for dx, colour, s in ((-58, SAPPHIRE, 30), (0, RUBY, 40), (58, EMERALD, 30)):
        doc.add(gem(doc, cx + dx, 192 - abs(dx) * 0.12, s, colour))
    y = 100
    fill = doc.linear([(0, PEARL), (0.45, BLUSH.pale), (1, BLUSH.base)])
    doc.add(group(
        label(cx, y, words, size, PEARL, font=font, stroke=PEARL, stroke_width=size * 0.3, letter_spacing=spacing),
        label(cx, y, words, size, fill, font=font, stroke=BLUSH.deep, stroke_width=size * 0.14, letter_spacing=spacing),
        filter=doc.shadow(dy=size * 0.06, blur=size * 0.03, opacity=0.35)))
    for x, yy, r, c in ((48, 60, 16, HONEY.base), (TITLE_W - 44, 40, 20, HONEY.base), (TITLE_W - 80, 160, 11, PEARL),
                        (90, 170, 10, PEARL), (cx + 190, 26, 9, HONEY.pale)):
        doc.add(sparkle(doc, x, yy, r, c))
    return doc.text()


def start_button() -> str:
    doc = Doc(START_W, START_H)
    doc.add(pill(doc, 10, 8, START_W - 20, START_H - 24, MINT))
    doc.add(signs.draw(signs.play(), START_W / 2 + 5, START_H / 2 - 7, 80, PEARL, MINT.deep))
    doc.add(sparkle(doc, 52, 44, 9, PEARL, glow=False), sparkle(doc, START_W - 50, START_H - 42, 7, PEARL, glow=False))
    return doc.text()


def pictures():
    return {
        "ygt_kaichang/bg.png": front(),
        "ygt_kaichang/title.png": name_picture("Trinketta", FONT, 118),
        "neigou/zb_5.png": name_picture("小小珠宝店", "Noto Sans CJK SC", 104, spacing=6),
        "ygt_kaichang/start.png": start_button(),
    }
