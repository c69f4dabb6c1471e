"""The first-launch consent dialog: a cream board with a shield, two answer pills and a link."""

from art import icons
from art.icons import Icon
from art.decor import shield
from art.palette import CORAL, LILAC, MINT, PEARL, SKY
from art.shapes import panel, pill, round_button
from art.svg import Doc, el

BOARD_W, BOARD_H = 620, 480


def tick() -> Icon:
    return Icon([el("path", d="M-38,0 L-24,-14 L-8,2 L26,-32 L40,-18 L-8,30 Z", stroke_linejoin="round")])


def board(with_shield=True) -> str:
    doc = Doc(BOARD_W, BOARD_H)
    doc.add(panel(doc, 10, 10, BOARD_W - 20, BOARD_H - 20, LILAC, radius=44))
    if not with_shield:
        return doc.text()
    doc.add(shield(doc, 310, 100, 164))
    return doc.text()


# The answers' words are labels of the layout, in the player's language; the
# glyph at the pill's start says yes or no to a reader of any script.
def answer(hue, glyph) -> str:
    doc = Doc(240, 84)
    doc.add(pill(doc, 6, 6, 228, 68, hue))
    doc.add(icons.draw(glyph, 46, 40, 32, PEARL, hue.deep, width=6))
    return doc.text()


# The link's words are a label over this underline.
def link() -> str:
    doc = Doc(460, 48)
    doc.add(el("rect", x=80, y=40, width=300, height=4, rx=2, fill=SKY.deep, opacity=0.6))
    return doc.text()


# The grown-ups' gate: number keys (the digits are labels) and a round close button.
def key() -> str:
    doc = Doc(84, 84)
    doc.add(round_button(doc, 42, 42, 38, LILAC))
    return doc.text()


def close() -> str:
    doc = Doc(72, 72)
    doc.add(round_button(doc, 36, 36, 32, CORAL))
    doc.add(icons.draw(icons.cross(), 36, 36, 26, PEARL, CORAL.deep, width=5))
    return doc.text()


def pictures():
    return {
        "yinsizhengce_res/gate_board.png": board(with_shield=False),
        "yinsizhengce_res/gate_key.png": key(),
        "yinsizhengce_res/gate_close.png": close(),
        "yinsizhengce_res/di.png": board(),
        "yinsizhengce_res/agree.png": answer(MINT, tick()),
        "yinsizhengce_res/disagree.png": answer(CORAL, icons.cross()),
        "yinsizhengce_res/lianjie.png": link(),
    }
