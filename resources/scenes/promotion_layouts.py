"""The more-games panel (backdrop, scrolled content, close bar, one grid row)
and the recommendation board. Slots are frames the code fills with a promoted
app's icon and name; the code renames them after their app, so their names
here only say what they are. Sizes come from pictures/promotion_panels.py.
"""

from layout.doc import node, scene, sprite
from promotion_panels import BOARD_H, BOARD_W, MORE_H, MORE_W, RIBBON_TEXT_AT, SLOT

INK = [90, 52, 112, 255]
# Words on a coloured button: deep enough to read on honey, sky and coral alike.
BUTTON_INK = (70, 36, 90, 255)
FRAME = "apps/apps_kuang.png"

# The new section: two shelves of small frames, six over seven. The shorter shelf
# goes on top: on a 4:3 screen the panel fills the width and the close bar's
# button stands over the top shelf's left end.
NEW_SCALE = 0.72
NEW_ROWS = ((540, 6), (395, 7))
NEW_STEP = 128
# The grid: rows of four, 220 design units apart, each hanging below its place
# (row r at GRID_TOP - 220 r), so that the code's end marker, 220 per row below
# GRID_TOP, is the bottom of the last row.
ROW_H = 220
ROW_X = (189.5, 404.5, 619.5, 834.5)
ROW_SLOT_Y = -90
GRID_TOP = 245


def name_label(font, width):
    # Under the frame, in the frame's own units (the frame is SLOT wide).
    return {"type": "label", "name": "name", "text": "", "font_size": font, "text_color": INK,
            "text_area": [width, 0], "valign": "top", "position": [SLOT / 2, -10], "anchor": [0.5, 1]}


def title_label(text):
    return {"type": "label", "name": "title", "text": text, "font_size": 28, "text_color": INK,
            "position": list(RIBBON_TEXT_AT)}


def slot(n, at, scale, font, width):
    return sprite("kuang", FRAME, at, name_label(font, width), tag=n, scale=scale)


def new_section():
    slots = []
    for y, count in NEW_ROWS:
        first = 512 - (count - 1) * NEW_STEP / 2
        slots += [slot(len(slots) + i + 1, (first + i * NEW_STEP, y), NEW_SCALE, 18, 205) for i in range(count)]
    return node("xin", *slots)


def content():
    return scene(
        # The panel's own close bar stands above the scrolled content; this one stays hidden.
        node("close", position=[16, 584], size=[96, 96]),
        node("gundong",
             sprite("xin_title", "apps/apps_xin_title.png", (512, 630), title_label("New games")),
             new_section(),
             sprite("hot_title", "apps/apps_hot_title.png", (512, 275), title_label("Popular games")),
             node("gengduo", position=[0, GRID_TOP]),
             size=[1024, 680]),
        node("end", position=[512, GRID_TOP]))


def grid_row():
    slots = [slot(i + 1, (x, ROW_SLOT_Y), 1, 20, 200) for i, x in enumerate(ROW_X)]
    return scene(node("gengduo", *slots))


def backdrop():
    return scene(sprite("bg", "apps/apps_bj.png", (512, 340)))


def close_bar():
    return scene(sprite("close", "apps/apps_close.png", (64, 620)))


def board():
    cx = BOARD_W / 2
    slots = []
    for y in (340, 180):
        slots += [slot(len(slots) + i + 1, (cx + (i - 1) * 190, y), 0.8, 22, 200) for i in range(3)]
    more = sprite("btn_more", "apps/zhanshi_more.png", (cx, 36),
                  {"type": "label", "name": "text", "text": "More games", "font_size": 28,
                   "text_color": list(BUTTON_INK), "text_area": [204, 44], "position": [184, (MORE_H - 14) / 2 + 7]})
    return scene(sprite("bg", "apps/zhanshi_di.png", (512, 330),
                        sprite("title_bg", "apps/apps_hot_title.png", (cx, BOARD_H - 22), title_label("You might like")),
                        node("kuang_root", *slots),
                        more,
                        sprite("btn_close", "apps/zhanshi_close.png", (BOARD_W - 34, BOARD_H - 40))))


def scenes():
    return {
        "apps/apps_bj_heng.csb": backdrop(),
        "apps/apps_heng.csb": content(),
        "apps/apps_heng_close.csb": close_bar(),
        "apps/apps_1ceng_heng.csb": grid_row(),
        "apps/app_zhanshi_heng.csb": board(),
    }
