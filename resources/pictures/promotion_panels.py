"""The more-games panel and the recommendation board: a soft toy-shelf backdrop,
the frame every promoted icon sits in, the section ribbons, the board and its
two buttons.

Promoted icons arrive from the server as rounded tiles; a slot's frame is drawn
over its icon, so the frame is a rim with a clear middle. Words (section names,
the board's title, the more button) are labels of the layouts, in the player's
language; every button also carries an icon a reader of any script knows.
"""

import random

from art import icons
from art.decor import heart_d, ribbon, star_points
from art.palette import BLUSH, CORAL, HONEY, LILAC, PEARL, SKY, Hue, mix
from art.shapes import bokeh, panel, pill, round_button, sparkle
from art.svg import Doc, el, group

W, H = 1024, 680
SLOT = 150             # a grid slot; the new section shows the same frame smaller
SLOT_RADIUS = 34       # the icons' own corner, 22 of 96, at this size
RIBBON_W, RIBBON_H = 560, 70
RIBBON_TEXT_AT = (RIBBON_W / 2 + 20, 51)   # the middle of the bowed ribbon body, y up
BOARD_W, BOARD_H = 720, 500
MORE_W, MORE_H = 300, 92
CLOSE = 96


def backdrop() -> str:
    """A pale sky-to-blush haze with soft lights: calm behind bright icons, the same wherever it is scrolled."""
    doc = Doc(W, H)
    air = doc.linear([(0, mix(SKY.pale, PEARL, 0.3)), (0.5, LILAC.pale), (1, mix(BLUSH.pale, LILAC.pale, 0.4))])
    doc.add(el("rect", width=W, height=H, fill=air))
    rnd = random.Random(21)
    doc.add(bokeh(doc, [(rnd.uniform(0, W), rnd.uniform(0, H), rnd.uniform(20, 60), 0.35) for _ in range(14)]))
    for _ in range(18):
        doc.add(sparkle(doc, rnd.uniform(20, W - 20), rnd.uniform(20, H - 20), rnd.uniform(6, 12),
                        colour=rnd.choice([PEARL, HONEY.pale]), glow=False, opacity=0.7))
    return doc.text()


def rounded_square(inset, radius, size=SLOT) -> str:
    a, b = inset, size - inset
    return (f"M{a + radius},{a} H{b - radius} A{radius},{radius} 0 0 1 {b},{a + radius} V{b - radius} "
            f"A{radius},{radius} 0 0 1 {b - radius},{b} H{a + radius} A{radius},{radius} 0 0 1 {a},{b - radius} "
            f"V{a + radius} A{radius},{radius} 0 0 1 {a + radius},{a} Z")


def slot_frame() -> str:
    """A pearl rim with a lilac edge around a clear middle, where the icon shows.
    The rim reaches the picture's edge: the icon under it is scaled to the same
    size, and nothing of it may show outside the frame."""
    doc = Doc(SLOT, SLOT)
    rim = 13
    face = doc.linear([(0, PEARL), (1, mix(PEARL, LILAC.pale, 0.7))])
    doc.add(el("path", d=rounded_square(0, SLOT_RADIUS) + " " + rounded_square(rim, SLOT_RADIUS - rim + 4),
               fill=face, fill_rule="evenodd"))
    doc.add(el("path", d=rounded_square(2, SLOT_RADIUS - 2), fill="none", stroke=LILAC.deep, stroke_width=4))
    doc.add(el("path", d=rounded_square(rim, SLOT_RADIUS - rim + 4), fill="none", stroke=LILAC.base, stroke_width=3))
    # A gloss on the upper rim only: the icon below keeps its own colours.
    doc.add(el("path", d=f"M{SLOT_RADIUS},{6.5} H{SLOT - SLOT_RADIUS}",
               fill="none", stroke=PEARL, stroke_width=3, stroke_linecap="round", stroke_opacity=0.9))
    return doc.text()


def star_icon() -> icons.Icon:
    return icons.Icon([el("polygon", points=star_points(0, 4, 40, 18), stroke_linejoin="round")])


def heart_icon() -> icons.Icon:
    return icons.Icon([el("path", d=heart_d(0, 0, 22), stroke_linejoin="round")])


def section_ribbon(hue: Hue, badge: icons.Icon, badge_hue: Hue) -> str:
    """A ribbon for a section's name, with a round badge at its start."""
    doc = Doc(RIBBON_W, RIBBON_H + 20)
    doc.add(group(ribbon(doc, RIBBON_W / 2 + 20, 16, RIBBON_W - 150, RIBBON_H - 26, hue),
                  filter=doc.shadow(dy=3, blur=2.5)))
    doc.add(round_button(doc, 62, RIBBON_H / 2 + 8, 34, badge_hue))
    doc.add(icons.draw(badge, 62, RIBBON_H / 2 + 8, 38, PEARL, badge_hue.deep, width=6))
    return doc.text()


def board() -> str:
    doc = Doc(BOARD_W, BOARD_H)
    doc.add(panel(doc, 10, 30, BOARD_W - 20, BOARD_H - 40, LILAC, radius=44))
    return doc.text()


def more_button() -> str:
    """A wide honey pill with the four-tiles sign of "more games" at its start; its words are a label."""
    doc = Doc(MORE_W, MORE_H)
    doc.add(pill(doc, 6, 6, MORE_W - 12, MORE_H - 20, HONEY))
    doc.add(icons.draw(icons.grid(), 50, (MORE_H - 14) / 2, 38, PEARL, HONEY.deep, width=7))
    return doc.text()


def close_button(hue: Hue) -> str:
    doc = Doc(CLOSE, CLOSE)
    doc.add(round_button(doc, CLOSE / 2, CLOSE / 2, CLOSE / 2 - 6, hue))
    doc.add(icons.draw(icons.cross(), CLOSE / 2, CLOSE / 2, 40, PEARL, hue.deep, width=6))
    return doc.text()


def pictures():
    return {
        "apps/apps_bj.png": backdrop(),
        "apps/apps_kuang.png": slot_frame(),
        "apps/apps_xin_title.png": section_ribbon(BLUSH, star_icon(), HONEY),
        "apps/apps_hot_title.png": section_ribbon(SKY, heart_icon(), CORAL),
        "apps/apps_close.png": close_button(CORAL),
        "apps/zhanshi_di.png": board(),
        "apps/zhanshi_more.png": more_button(),
        "apps/zhanshi_close.png": close_button(CORAL),
    }
