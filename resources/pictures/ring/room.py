"""The ring's wall: a mint room, a shelf of ring cones on the left and two
shelves of open ring boxes on the right."""

from art.cut_gems import STONES, cut_gem
from art.palette import BLUSH, CORAL, HONEY, LILAC, MINT, PEARL, SKY, SILVER, Hue, mix
from art.shapes import rounded_rect, sparkle
from art.svg import Doc, el, fmt, group
from workbench.room import Wall, shelf_board
from workbench.room import background as room

RING_WALL = Wall(mix(SKY.pale, PEARL, 0.35), mix(MINT.pale, SKY.pale, 0.4), MINT.pale, LILAC)


def _little_ring(doc: Doc, cx, cy, r, metal: Hue, stone: str, cut: int) -> str:
    gold = doc.linear([(0, metal.pale), (0.5, metal.base), (1, metal.deep)], x1=0, y1=0, x2=1, y2=1)
    return group(
        el("ellipse", cx=cx, cy=cy, rx=r, ry=r * 0.42, fill="none", stroke=metal.deep, stroke_width=r * 0.34),
        el("ellipse", cx=cx, cy=cy, rx=r, ry=r * 0.42, fill="none", stroke=gold, stroke_width=r * 0.2),
        cut_gem(doc, cx, cy - r * 0.5, r * 0.8, stone, cut))


def _cone(doc: Doc, x, base_y, hue: Hue, stone: str, cut: int, metal: Hue) -> str:
    """A velvet ring cone with a ring slipped over it."""
    velvet = doc.linear([(0, hue.pale), (0.45, hue.base), (1, hue.deep)], x1=0, y1=0, x2=1, y2=0)
    top, h, half = base_y - 88, 88, 24
    d = (f"M{fmt(x - half)},{fmt(base_y)} Q{fmt(x - half * 0.7)},{fmt(top + h * 0.3)} {fmt(x - 5)},{fmt(top + 4)} "
         f"Q{fmt(x)},{fmt(top - 2)} {fmt(x + 5)},{fmt(top + 4)} Q{fmt(x + half * 0.7)},{fmt(top + h * 0.3)} "
         f"{fmt(x + half)},{fmt(base_y)} Z")
    return group(
        el("path", d=d, fill=velvet, stroke=hue.deep, stroke_width=3.5, stroke_linejoin="round"),
        el("path", d=f"M{fmt(x - 9)},{fmt(top + 22)} Q{fmt(x - 13)},{fmt(top + 52)} {fmt(x - 15)},{fmt(base_y - 12)}",
           fill="none", stroke=PEARL, stroke_width=3.5, stroke_opacity=0.55, stroke_linecap="round"),
        rounded_rect(x - half - 6, base_y - 6, 2 * half + 12, 10, 5, fill=HONEY.base, stroke=HONEY.deep,
                     stroke_width=2.5),
        _little_ring(doc, x, top + 50, 17, metal, stone, cut))


def _ring_box(doc: Doc, x, base_y, hue: Hue, stone: str, cut: int) -> str:
    """An open ring box: its lid standing up behind, a ring in the cushion."""
    shell = doc.linear([(0, hue.pale), (0.5, hue.base), (1, hue.deep)])
    w, h = 64, 34
    return group(
        rounded_rect(x - w / 2 + 3, base_y - h - 44, w - 6, 46, 16, fill=shell, stroke=hue.deep, stroke_width=3.5),
        rounded_rect(x - w / 2 + 10, base_y - h - 36, w - 20, 30, 10, fill=mix(hue.pale, PEARL, 0.4)),
        rounded_rect(x - w / 2, base_y - h, w, h, 12, fill=shell, stroke=hue.deep, stroke_width=3.5),
        rounded_rect(x - w / 2 + 8, base_y - h + 4, w - 16, 9, 4.5, fill=PEARL, fill_opacity=0.55),
        _little_ring(doc, x, base_y - h - 4, 14, HONEY, stone, cut))


# Right of the bar's buttons on every screen shape and with its brackets above the vise's left jaw:
# 4:3 tablets cut the wall's sides, wide phones its top.
CONE_SHELF = (160, 210, 196)  # x, the shelf's top (y down) and its width
CONE_HEIGHT = 92              # a cone above the shelf, tip included


def cones_box():
    """The shelf with its cones on the wall: x, y (y down), width, height."""
    x, y, w = CONE_SHELF
    return x, y - CONE_HEIGHT, w, CONE_HEIGHT + 16


def _cone_shelf(doc: Doc) -> str:
    x, y, w = CONE_SHELF
    cones = [_cone(doc, x + 40 + 58 * i, y, hue, stone, cut, metal)
             for i, (hue, stone, cut, metal) in enumerate(((BLUSH, STONES[0], 1, HONEY), (LILAC, STONES[5], 7, SILVER),
                                                            (MINT, STONES[4], 2, HONEY)))]
    return shelf_board(doc, x, y, w, *cones)


def _box_shelf(doc: Doc, y, boxes) -> str:
    x, w = 772, 222
    return shelf_board(doc, x, y, w, *[_ring_box(doc, x + 44 + 68 * i, y, hue, stone, cut)
                                       for i, (hue, stone, cut) in enumerate(boxes)])


def background() -> str:
    return room(RING_WALL, lambda doc: (
        _cone_shelf(doc),
        _box_shelf(doc, 262, ((CORAL, STONES[1], 8), (SKY, STONES[5], 1), (BLUSH, STONES[3], 2))),
        _box_shelf(doc, 150, ((LILAC, STONES[2], 4), (HONEY, STONES[0], 5), (MINT, STONES[5], 7))),
        sparkle(doc, 300, 110, 12, PEARL), sparkle(doc, 720, 90, 9, HONEY.pale)))
