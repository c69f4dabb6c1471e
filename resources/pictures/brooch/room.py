"""The enamel studio behind the brooch: the workshop room of every workshop
(workbench/room.py) in warm honey and blush tones, a framed brooch on the
wall and a shelf of enamel pots in the picker's colours. The middle stays
quiet for the tray and the oven."""

from art.jewellery import brooch
from art.palette import BLUSH, CREAM, HONEY, PEARL, mix
from art.shapes import rounded_rect, sparkle
from art.svg import Doc, el, group
from workbench import room
from workbench.room import Wall, shelf_board

from .bases import COLOURS, colour_hex

STUDIO_WALL = Wall(mix(HONEY.pale, PEARL, 0.4), mix(HONEY.pale, BLUSH.pale, 0.5), BLUSH.pale, HONEY)


def _frame(doc: Doc, cx, cy, w, h) -> str:
    return group(rounded_rect(cx - w / 2, cy - h / 2, w, h, 28, fill=CREAM, stroke=HONEY.deep, stroke_width=10),
                 rounded_rect(cx - w / 2 + 14, cy - h / 2 + 14, w - 28, h - 28, 18, fill=mix(BLUSH.pale, PEARL, 0.3)),
                 brooch(doc, cx, cy, min(w, h) * 0.7),
                 filter=doc.shadow(dy=4, blur=3, opacity=0.2))


def _pot(x, base, colour) -> str:
    c = colour_hex(colour)
    return group(el("path", d=f"M{x - 18},{base - 40} Q{x - 22},{base} {x},{base} Q{x + 22},{base} {x + 18},{base - 40} Z",
                    fill=mix(c, PEARL, 0.35), stroke=mix(c, "#3A1F4A", 0.35), stroke_width=3.5),
                 el("ellipse", cx=x, cy=base - 40, rx=18, ry=6, fill=mix(c, PEARL, 0.6), stroke=mix(c, "#3A1F4A", 0.35),
                    stroke_width=3))


def background() -> str:
    pots = [_pot(760 + i * 34, 170, i + 1) for i in range(len(COLOURS))]
    return room.background(STUDIO_WALL, lambda doc: [
        _frame(doc, 220, 200, 170, 150),
        shelf_board(doc, 730, 170, 270, *pots),
        sparkle(doc, 340, 100, 11, PEARL), sparkle(doc, 680, 90, 9, HONEY.pale), sparkle(doc, 120, 340, 8, PEARL)])
