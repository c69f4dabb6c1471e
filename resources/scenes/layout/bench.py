"""The cutting bench as layout nodes: the vise with the stone between its jaws,
the cutting gauge, a cushion that holds something on the tool place, and the
pickers' panels. Positions come from the drawings (pictures/workbench/)."""

from workbench import panels, tools
from workbench.station import (GAUGE_AT, GEM_ON_STATION, JAW_SIZE, JAW_Y, JAW_OPEN, PAD_OUT, PAD_SIZE, PAD_Y,
                               SHADOW_AT, SPINDLE_AT, STONE_CANVAS, STONE_X, STONE_Y, TOOL_AT)

from .doc import keys, node, scene, sprite

H = 680                  # the room picture's height: marks turn its y down into the layout's y up
STONE_MIDDLE = (STONE_CANVAS[0] / 2, STONE_CANVAS[1] / 2)


def background(picture, *marks):
    """The room's picture; `marks` (wall_mark) name what is painted on it."""
    return scene(sprite("bg", picture, (512, 340), *marks))


def wall_mark(name, box):
    """An empty node over a thing painted on the room's wall, `box` (x, y down, w, h) in the picture's
    pixels: it carries the thing's box into the scene graph, so a layout check sees what covers it."""
    x, y, w, h = box
    return node(name, position=[round(x, 2), round(H - y - h, 2)], size=[round(w, 2), round(h, 2)])


def crust(at=STONE_MIDDLE):
    """The rock shell, a stone's first child: the hammer knocks it off."""
    return sprite("ke", "ygt_1/sy/ygt_shike.png", at)


def jaw(name, x, left):
    w, h = JAW_SIZE
    pad_x = w + PAD_OUT - PAD_SIZE[0] / 2 if left else -PAD_OUT + PAD_SIZE[0] / 2
    # The pad is the jaw's first child: it tucks behind the jaw as the vise closes.
    pad = sprite("dian", "ygt_1/sy/ygt_jiadian.png", (pad_x, PAD_Y))
    props = {} if left else {"flip": [True, False]}
    return sprite(name, "ygt_1/sy/ygt_jia.png", (x, JAW_Y), pad, **props)


def station(stone, gem):
    """The vise, open, with `stone` (a raw stone's picture) between the jaws and `gem` under it."""
    return node("yuanshi",
                sprite("zhou", "ygt_1/sy/ygt_tai1.png", SPINDLE_AT),
                sprite("yuanshi_yingzi", "ygt_1/sy/ygt_yingzi.png", SHADOW_AT),
                sprite("xingzhuang", gem, (STONE_X, STONE_Y), scale=GEM_ON_STATION),
                sprite("yuanshi", stone, (STONE_X, STONE_Y), crust()),
                jaw("jia_zuo", JAW_OPEN[0], True),
                jaw("jia_you", JAW_OPEN[1], False))


def gauge(frame="ygt_1/gj/ygt_jindu_di.png"):
    return sprite("jindu", frame, GAUGE_AT,
                  {"type": "progress", "name": "bar", "picture": "ygt_1/gj/ygt_jindu_tiao.png",
                   "position": list(tools.BAR_AT), "percent": 0})


def on_cushion(name, thing):
    """`thing` waiting on the velvet cushion at the tool place; the whole box is what the finger picks."""
    cushion_w, cushion_h = tools.CUSHION
    box_w, box_h = cushion_w, cushion_h + 84
    thing = dict(thing, position=[box_w / 2, round(cushion_h * 0.5 + 52, 2)])
    return node(name,
                sprite("dianzi", "ygt_1/gj/ygt_dianzi.png", (box_w / 2, cushion_h / 2)),
                thing,
                position=[TOOL_AT[0], TOOL_AT[1] - 20], size=[box_w, box_h], anchor=[0.5, 0.5])


def picker(picture, at, options, confirm_at=None):
    """A picker's panel: its picture, and its options (and confirm button) in the one group."""
    group = list(options)
    if confirm_at:
        group.append(sprite("queding", "ygt_1/ui/ygt_queding.png", confirm_at, frames={
            "scale": keys((0, 1.0), (45, 1.08), (90, 1.0), ease="sineInOut")}))
    return scene(sprite("bg", picture, at), node("tool", node("tool1", *group)), timeline=90 if confirm_at else None)


def side_picker(picture, key, option_pictures, rows=3, **option):
    """Options at the right edge, two a row, tagged 1, 2, ... in reading order; `option` adds to each."""
    options = [sprite(key, p, at, tag=n, **option)
               for n, (p, at) in enumerate(zip(option_pictures, panels.side_points(rows)), start=1)]
    return picker(picture, panels.SIDE_AT, options, panels.CONFIRM_SIDE)


def bottom_picker(picture, key, option_pictures):
    """Options along the bottom, tagged 1, 2, ... from the left."""
    columns = panels.bottom_columns(len(option_pictures))
    options = [sprite(key, p, (x, panels.BOTTOM_AT[1]), tag=n)
               for n, (p, x) in enumerate(zip(option_pictures, columns), start=1)]
    return picker(picture, panels.BOTTOM_AT, options, panels.CONFIRM_BOTTOM)
