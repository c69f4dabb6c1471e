"""The pickers' panels, their options and the confirm button.

The stone and shape pickers stand at the right edge, the chain and base
pickers along the bottom. Each panel picture has soft wells where its options
sit; the scenes put the options on the same points (design units, y up).
"""

from art.cut_gems import cut_gem
from art.palette import DIAMOND, LILAC, MINT, PEARL, mix
from art.shapes import panel, round_button, rounded_rect, sparkle
from art.svg import Doc, el, group

# The right-hand panel (stones, shapes): centre and size, and the option grid of
# three or four rows, with the radius of its wells.
SIDE_AT, SIDE_SIZE = (890.0, 340.0), (250, 580)
SIDE_COLUMNS = (833.0, 947.0)
SIDE_ROWS = {2: ((458.0, 330.0), 58.0), 3: ((520.0, 390.0, 260.0), 50.0), 4: ((568.0, 458.0, 348.0, 238.0), 47.0)}
CONFIRM_SIDE = (890.0, 122.0)
STONE_OPTION_SCALE = 0.44          # a raw stone as an option
SHAPE_ICON = 96

# The bottom panel (chains, bases): its options spread between the outer columns.
BOTTOM_AT, BOTTOM_SIZE = (512.0, 94.0), (860, 172)
BOTTOM_ENDS = (164.0, 720.0)
BOTTOM_WELL = (136, 116)
NARROW_WELL = (84, 116)            # for seven options
CONFIRM_BOTTOM = (862.0, 94.0)

CONFIRM = 100


def side_points(rows: int = 3):
    """Option centres of the right-hand panel, in reading order."""
    return [(x, y) for y in SIDE_ROWS[rows][0] for x in SIDE_COLUMNS]


def bottom_columns(count: int = 5):
    """The x of each option of the bottom panel, left to right."""
    first, last = BOTTOM_ENDS
    return [first + (last - first) * i / (count - 1) for i in range(count)]


def _local(point, at, size):
    """A design point as a point of a panel picture centred at `at`."""
    return point[0] - at[0] + size[0] / 2, size[1] / 2 - (point[1] - at[1])


def side_panel(with_hint: bool, rows: int = 3) -> str:
    """The right-hand panel; the stone picker's has a little arrow at the foot: drag to the vise."""
    w, h = SIDE_SIZE
    doc = Doc(w + 16, h + 16)
    well = doc.radial([(0, mix(LILAC.pale, LILAC.base, 0.35)), (0.8, LILAC.pale), (1, mix(LILAC.pale, PEARL, 0.4))])
    doc.add(panel(doc, 8, 6, w, h, LILAC))
    for p in side_points(rows):
        x, y = _local(p, SIDE_AT, SIDE_SIZE)
        doc.add(el("circle", cx=x + 8, cy=y + 6, r=SIDE_ROWS[rows][1], fill=well, stroke=LILAC.base, stroke_width=2.5,
                   stroke_opacity=0.6))
    if with_hint:
        x, y = _local(CONFIRM_SIDE, SIDE_AT, SIDE_SIZE)
        x, y = x + 8, y + 6
        arrow = f"M{x + 38},{y - 12} H{x - 6} V{y - 30} L{x - 46},{y} L{x - 6},{y + 30} V{y + 12} H{x + 38} Z"
        doc.add(el("path", d=arrow, fill=LILAC.base, stroke=LILAC.deep, stroke_width=5, stroke_linejoin="round"),
                sparkle(doc, x + 42, y - 30, 10, LILAC.base, glow=False))
    return doc.text()


def bottom_panel(count: int = 5, well=BOTTOM_WELL) -> str:
    w, h = BOTTOM_SIZE
    doc = Doc(w + 16, h + 16)
    doc.add(panel(doc, 8, 6, w, h, LILAC))
    ww, wh = well
    for cx in bottom_columns(count):
        x, y = _local((cx, BOTTOM_AT[1]), BOTTOM_AT, BOTTOM_SIZE)
        doc.add(rounded_rect(x + 8 - ww / 2, y + 6 - wh / 2, ww, wh, 28, fill=LILAC.pale, stroke=LILAC.base,
                             stroke_width=2.5, stroke_opacity=0.6))
    return doc.text()


def confirm() -> str:
    """The round mint confirm button with a white tick."""
    doc = Doc(CONFIRM, CONFIRM)
    c = CONFIRM / 2
    tick = f"M{c - 19},{c} L{c - 5},{c + 14} L{c + 20},{c - 13}"
    return doc.add(
        round_button(doc, c, c - 2, 44, MINT),
        el("path", d=tick, fill="none", stroke=MINT.deep, stroke_width=17, stroke_linecap="round",
           stroke_linejoin="round"),
        el("path", d=tick, fill="none", stroke=PEARL, stroke_width=10, stroke_linecap="round",
           stroke_linejoin="round"),
    ).text()


def shape_icon(cut: int) -> str:
    """A cut as an option: a clear crystal in that shape."""
    doc = Doc(SHAPE_ICON, SHAPE_ICON)
    c = SHAPE_ICON / 2
    return doc.add(group(cut_gem(doc, c, c, SHAPE_ICON * 0.8, DIAMOND, cut),
                         filter=doc.shadow(dy=3, blur=2, opacity=0.25))).text()

