"""The earrings workshop's room: the shop's workroom, warmer, with a card of
earrings on the wall, jars of raw amber and of little pressed pieces on the
shelves, and a mint mat on the bench where the lamp and the moulds stand."""

import random

from art.jewellery import earrings
from art.palette import BLUSH, CREAM, HONEY, LILAC, MINT, PEARL, mix
from art.shapes import rounded_rect, sparkle
from art.svg import Doc, el, group
from workbench.room import Wall, background as room, glass_jar, shelf_board

from .amber import PIECES
from .tools import chunk_heap

EARRINGS_WALL = Wall(mix(HONEY.pale, PEARL, 0.35), mix(BLUSH.pale, HONEY.pale, 0.5), BLUSH.pale, MINT)


def _card(doc: Doc, x, y, w, h) -> str:
    """A cream display card on a pin with three pairs of earrings."""
    fill = doc.linear([(0, PEARL), (1, mix(CREAM, BLUSH.pale, 0.6))])
    pairs = [earrings(doc, x + w * (i + 0.5) / 3, y + h * 0.56, 62) for i in range(3)]
    return group(rounded_rect(x, y, w, h, 24, fill=fill, stroke=LILAC.deep, stroke_width=5),
                 rounded_rect(x + 10, y + 10, w - 20, h - 20, 16, fill="none", stroke=LILAC.pale, stroke_width=4),
                 el("circle", cx=x + w / 2, cy=y + 4, r=9, fill=BLUSH.base, stroke=BLUSH.deep, stroke_width=3),
                 *pairs, filter=doc.shadow(dy=5, blur=4, opacity=0.22))


def _amber(doc, x, y, w, h, seed):
    return chunk_heap(doc, x + w / 2, y + h - 22, w * 0.26, seed, n=5)


def _pieces(doc, x, y, w, h, first):
    rnd = random.Random(first)
    return group(*(group(PIECES[(first + i) % len(PIECES)](doc),
                         transform=f"translate({x + w * (0.3 + 0.2 * i)} {y + h - 16 - rnd.uniform(0, 26)}) scale(0.22)")
                   for i in range(3)))


# Each shelf: (what a jar holds, its seed, its lid), left to right.
SHELVES = {262: ((_amber, 3, HONEY), (_pieces, 0, MINT), (_amber, 5, HONEY)),
           150: ((_pieces, 3, MINT), (_amber, 8, HONEY), (_pieces, 1, BLUSH))}


def _shelf(doc: Doc, x, y, w) -> str:
    jars = [glass_jar(doc, x + 18 + i * 66, y - 84, 52, 78, fill(doc, x + 18 + i * 66, y - 84, 52, 78, seed), lid)
            for i, (fill, seed, lid) in enumerate(SHELVES[y])]
    return shelf_board(doc, x, y, w, *jars)


def background() -> str:
    return room(EARRINGS_WALL, lambda doc: (
        # Clear of the button bar's column, which on a 4:3 tablet reaches 140 px into
        # this picture (its sides are cut off there).
        _card(doc, 160, 190, 190, 150),
        _shelf(doc, 772, 262, 222),
        _shelf(doc, 772, 150, 222),
        sparkle(doc, 300, 110, 12, PEARL), sparkle(doc, 720, 90, 9, HONEY.pale)))
