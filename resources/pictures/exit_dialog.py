"""The exit dialog: a cream board with a ribbon, three frames for promoted
apps each with a play pill, an exit pill, a more-games pill and a close button."""

from art import icons
from art.icons import Icon
from art.palette import BLUSH, CORAL, CREAM, LILAC, MINT, PEARL, SKY, mix
from art.shapes import panel, pill, round_button
from art.svg import Doc, el, group

BOARD_W, BOARD_H = 700, 500
SLOT = 150
PILL_W, PILL_H = 250, 84


def board() -> str:
    doc = Doc(BOARD_W, BOARD_H)
    doc.add(panel(doc, 10, 30, BOARD_W - 20, BOARD_H - 40, LILAC, radius=44))
    # The question sits on a soft blush band at the top of the board.
    band = doc.linear([(0, PEARL), (0.5, BLUSH.pale), (1, mix(BLUSH.pale, BLUSH.base, 0.5))])
    doc.add(group(el("rect", x=140, y=2, width=420, height=76, rx=38, fill=band, stroke=BLUSH.deep, stroke_width=5),
                  filter=doc.shadow(dy=3, blur=2)))
    return doc.text()


# A frame over the app's icon: the icon shows through the round window, the
# cream corners hide its square edges.
def slot_frame() -> str:
    doc = Doc(SLOT, SLOT)
    window = "M14,44 A30,30 0 0 1 44,14 H106 A30,30 0 0 1 136,44 V106 A30,30 0 0 1 106,136 H44 A30,30 0 0 1 14,106 Z"
    # The corners follow the board's own shading where the frames stand on it.
    corners = doc.linear([(0, CREAM), (1, mix(CREAM, LILAC.pale, 0.34))])
    doc.add(el("path", d=f"M0,0 H{SLOT} V{SLOT} H0 Z {window}", fill=corners, fill_rule="evenodd"))
    doc.add(el("path", d=window, fill="none", stroke=LILAC.deep, stroke_width=6))
    doc.add(el("path", d=window, fill="none", stroke=PEARL, stroke_width=2, transform="translate(75 75) scale(0.94) "
               "translate(-75 -75)", stroke_opacity=0.8))
    return doc.text()


def play() -> Icon:
    return Icon([el("path", d="M-20,-30 L32,0 L-20,30 Z", stroke_linejoin="round")])


def play_pill() -> str:
    doc = Doc(116, 52)
    doc.add(pill(doc, 4, 4, 108, 42, MINT))
    doc.add(icons.draw(play(), 58, 25, 26, PEARL, MINT.deep, width=6))
    return doc.text()


# A door with an arrow going out of it: leaving, for a reader of any script.
def door_out() -> Icon:
    frame = el("path", d="M-36,-40 H6 V-16 H-4 V-30 H-26 V30 H-4 V16 H6 V40 H-36 Z", stroke_linejoin="round")
    arrow = el("path", d="M-8,-8 H14 V-24 L40,0 L14,24 V8 H-8 Z", stroke_linejoin="round")
    return Icon([frame, arrow])


# The words of the two answers are labels of the layout, in the player's language.
def answer(hue, glyph) -> str:
    doc = Doc(PILL_W, PILL_H)
    doc.add(pill(doc, 6, 6, PILL_W - 12, PILL_H - 16, hue))
    doc.add(icons.draw(glyph, 48, 40, 36, PEARL, hue.deep, width=6))
    return doc.text()


def close() -> str:
    doc = Doc(76, 76)
    doc.add(round_button(doc, 38, 38, 34, CORAL))
    doc.add(icons.draw(icons.cross(), 38, 38, 28, PEARL, CORAL.deep, width=5))
    return doc.text()


def pictures():
    return {
        "apps/tuichu_di.png": board(),
        "apps/tuichu_slot.png": slot_frame(),
        "apps/tuichu_wan.png": play_pill(),
        "apps/tuichu_exit.png": answer(CORAL, door_out()),
        "apps/tuichu_more.png": answer(SKY, icons.grid()),
        "apps/tuichu_close.png": close(),
    }
