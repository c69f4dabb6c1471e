"""The story scene: the shop in the morning before it opens (a full-screen
backdrop, sun through the big window, the door on the right where the owner
comes in) and the start button she holds up."""

import math

from art import room, signs
from art.palette import AMETHYST, BLUSH, EMERALD, HONEY, LILAC, MINT, PEARL, RUBY, SAPPHIRE, SKY, TOPAZ
from art.shapes import round_button, sparkle
from art.svg import Doc, el, fmt

W, H = 1024, 680
FLOOR_Y = 478
KAISHI = 136


def morning_light(doc: Doc, x, y, spread, length) -> str:
    """Soft sun rays falling from the window onto the floor."""
    fade = doc.linear([(0, PEARL, 0.45), (1, PEARL, 0)], x1=0, y1=0, x2=1, y2=1)
    rays = []
    for i in range(5):
        a0 = math.radians(30 + i * spread)
        a1 = a0 + math.radians(spread * 0.55)
        rays.append(f"M{fmt(x)},{fmt(y)} L{fmt(x + length * math.cos(a0))},{fmt(y + length * math.sin(a0))} "
                    f"L{fmt(x + length * math.cos(a1))},{fmt(y + length * math.sin(a1))} Z")
    return el("path", d=" ".join(rays), fill=fade)


def backdrop() -> str:
    doc = Doc(W, H)
    doc.add(room.wall(doc, W, H, FLOOR_Y), room.wainscot(doc, W, 380, FLOOR_Y), room.floor(doc, W, H, FLOOR_Y, seed=8))
    doc.add(room.arched_window(doc, 120, 100, 250, 250))
    doc.add(room.door(doc, 836, 180, 160, FLOOR_Y - 180 - 12, LILAC))
    for y in (210, 318):
        doc.add(room.shelf(doc, 430, y, 360))
    doc.add(room.jar(doc, 480, 210, [RUBY, TOPAZ, EMERALD], 2), room.bust(doc, 580, 210, 1, BLUSH),
            room.ring_box(doc, 680, 210, SKY), room.plant(doc, 760, 210, 0.55))
    doc.add(room.bust(doc, 480, 318, 3, SKY), room.ring_box(doc, 580, 318, BLUSH),
            room.jar(doc, 680, 318, [SAPPHIRE, AMETHYST, RUBY], 6), room.bust(doc, 760, 318, 0, LILAC))
    doc.add(room.plant(doc, 60, FLOOR_Y - 12, 1.0))
    doc.add(room.rug(doc, 330, 600, 260, 52))
    doc.add(morning_light(doc, 190, 170, 11, 620))
    doc.add(room.bunting(doc, -10, W + 10, 30, 24, 15))
    doc.add(room.lamp(doc, 560, 26, 64))
    doc.add(room.twinkles(doc, [(420, 140, 9), (900, 120, 7), (640, 420, 8), (300, 420, 6), (980, 300, 7)]))
    return doc.text()


def start_button() -> str:
    """The round start button the owner holds: open the shop."""
    doc = Doc(KAISHI, KAISHI)
    c = KAISHI / 2
    doc.add(round_button(doc, c, c - 4, 58, MINT))
    doc.add(signs.draw(signs.play(), c + 4, c - 4, 60, PEARL, MINT.deep))
    doc.add(sparkle(doc, c + 44, c - 46, 10, HONEY.pale))
    return doc.text()


def pictures():
    return {"ygt_juqing/bg.png": backdrop(), "ygt_juqing/kaishi.png": start_button()}
