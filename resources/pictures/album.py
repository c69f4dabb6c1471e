"""The album: its button (on the title and in the bar's fan), the book with two
shelves a page, the page arrows, a piece shown large with its buttons (save,
send, remove, back), the question before a piece is removed, and the empty
album's page that leads to the first order. No words: the texts are labels of
the layouts (resources/scenes/album/)."""

from art import icons
from art.decor import heart_d
from art.icons import Icon
from art.palette import BLUSH, CORAL, CREAM, HONEY, LILAC, MINT, PEARL, SKY, mix
from art.shapes import panel, pill, round_button, rounded_rect, sparkle
from art.svg import Doc, el, group

BOOK_W, BOOK_H = 940, 600
SHELF_W = 270


def book_icon() -> Icon:
    """An open book with a heart on its right page."""
    left = el("path", d="M-2,-26 Q-22,-36 -42,-30 V28 Q-22,22 -2,32 Z", stroke_linejoin="round")
    right = el("path", d="M2,-26 Q22,-36 42,-30 V28 Q22,22 2,32 Z", stroke_linejoin="round")
    return Icon([left, right], [el("path", d=heart_d(22, -2, 9))])


def envelope() -> Icon:
    body = el("rect", x=-38, y=-26, width=76, height=54, rx=10)
    flap = el("path", d="M-32,-20 L0,6 L32,-20", fill="none", stroke_width=7, stroke_linecap="round",
              stroke_linejoin="round")
    return Icon([body], [group(flap, stroke="currentColor")])


def download() -> Icon:
    shaft = el("path", d="M-10,-38 H10 V-2 H26 L0,26 L-26,-2 H-10 Z", stroke_linejoin="round")
    tray = el("rect", x=-36, y=28, width=72, height=12, rx=6)
    return Icon([shaft, tray])


def bin_icon() -> Icon:
    lid = el("rect", x=-34, y=-32, width=68, height=12, rx=6)
    knob = el("rect", x=-10, y=-40, width=20, height=10, rx=4)
    body = el("path", d="M-26,-14 H26 L20,36 Q19,40 14,40 H-14 Q-19,40 -20,36 Z", stroke_linejoin="round")
    lines = [el("rect", x=x - 3, y=-4, width=6, height=34, rx=3) for x in (-11, 0, 11)]
    return Icon([knob, lid, body], lines)


def check() -> Icon:
    return Icon([el("path", d="M-34,0 L-10,24 L34,-22", fill="none", stroke_width=18, stroke_linecap="round",
                    stroke_linejoin="round")])


def back_arrow() -> Icon:
    return Icon([el("path", d="M30,-12 H-2 V-30 L-36,0 L-2,30 V12 H30 Z", stroke_linejoin="round")])


def button(hue, icon: Icon, size=100) -> str:
    doc = Doc(size, size)
    c = size / 2
    doc.add(round_button(doc, c, c, c - 6, hue))
    doc.add(icons.draw(icon, c, c, size * 0.46, PEARL, hue.deep, width=7))
    return doc.text()


def wide(hue, icon: Icon) -> str:
    doc = Doc(220, 88)
    doc.add(pill(doc, 6, 6, 208, 72, hue))
    doc.add(icons.draw(icon, 110, 42, 40, PEARL, hue.deep, width=7))
    return doc.text()


def book() -> str:
    """A cream page in a lilac cover, the badge on top; the shelves are pictures of their own."""
    doc = Doc(BOOK_W, BOOK_H)
    doc.add(panel(doc, 10, 40, BOOK_W - 20, BOOK_H - 50, LILAC, radius=44))
    doc.add(round_button(doc, BOOK_W / 2, 46, 42, BLUSH))
    doc.add(icons.draw(book_icon(), BOOK_W / 2, 46, 46, PEARL, BLUSH.deep, width=7))
    for x, y, r in ((70, 90, 8), (BOOK_W - 74, 96, 7), (66, BOOK_H - 60, 6), (BOOK_W - 70, BOOK_H - 56, 8)):
        doc.add(sparkle(doc, x, y, r, HONEY.pale))
    return doc.text()


def shelf() -> str:
    doc = Doc(SHELF_W, 40)
    wood = doc.linear([(0, HONEY.pale), (0.5, HONEY.base), (1, HONEY.deep)])
    doc.add(el("ellipse", cx=SHELF_W / 2, cy=34, rx=SHELF_W / 2 - 10, ry=5, fill="#3A1F4A", fill_opacity=0.2))
    doc.add(rounded_rect(6, 8, SHELF_W - 12, 22, 10, fill=wood, stroke=HONEY.deep, stroke_width=4))
    doc.add(el("rect", x=20, y=12, width=SHELF_W - 60, height=4, rx=2, fill=PEARL, fill_opacity=0.6))
    return doc.text()


def big() -> str:
    """The card a piece is shown on, large: a pale stage on the left, the words on the right."""
    doc = Doc(900, 560)
    doc.add(panel(doc, 10, 10, 880, 540, HONEY, radius=44))
    stage = doc.linear([(0, PEARL), (1, mix(HONEY.pale, BLUSH.pale, 0.5))])
    doc.add(rounded_rect(40, 40, 440, 480, 36, fill=stage, stroke=HONEY.base, stroke_width=4))
    doc.add(el("ellipse", cx=260, cy=470, rx=150, ry=16, fill="#3A1F4A", fill_opacity=0.12))
    doc.add(sparkle(doc, 86, 84, 10, HONEY.pale), sparkle(doc, 440, 110, 8, PEARL))
    return doc.text()


def question() -> str:
    doc = Doc(560, 320)
    doc.add(panel(doc, 10, 40, 540, 270, CORAL, radius=40))
    doc.add(round_button(doc, 280, 44, 38, CORAL))
    doc.add(icons.draw(bin_icon(), 280, 44, 38, PEARL, CORAL.deep, width=7))
    return doc.text()


def empty() -> str:
    """An empty shelf waiting for the first piece: a little stand with a heart and sparkles."""
    doc = Doc(360, 220)
    doc.add(el("ellipse", cx=180, cy=200, rx=120, ry=10, fill="#3A1F4A", fill_opacity=0.15))
    stand = doc.linear([(0, BLUSH.pale), (1, BLUSH.base)])
    doc.add(rounded_rect(110, 120, 140, 76, 24, fill=stand, stroke=BLUSH.deep, stroke_width=5))
    doc.add(el("path", d=heart_d(180, 84, 30), fill=BLUSH.base, stroke=BLUSH.deep, stroke_width=5,
               stroke_linejoin="round"))
    doc.add(el("path", d="M166,70 Q170,62 178,62", fill="none", stroke=PEARL, stroke_width=5, stroke_linecap="round"))
    for x, y, r in ((80, 60, 14), (284, 48, 11), (300, 140, 9), (60, 150, 8)):
        doc.add(sparkle(doc, x, y, r, HONEY.pale))
    return doc.text()


def pictures():
    return {
        "album/album_btn.png": button(BLUSH, book_icon()),
        "common/mainbtn_album.png": button(BLUSH, book_icon(), 108),
        "album/book.png": book(),
        "album/shelf.png": shelf(),
        "album/left.png": button(SKY, back_arrow(), 88),
        "album/right.png": button(SKY, icons.arrow(), 88),
        "album/close.png": button(CORAL, icons.cross(), 76),
        "album/big.png": big(),
        "album/save.png": button(MINT, download(), 96),
        "album/send.png": button(SKY, envelope(), 96),
        "album/remove.png": button(CORAL, bin_icon(), 96),
        "album/back.png": button(LILAC, back_arrow(), 96),
        "album/question.png": question(),
        "album/yes.png": wide(MINT, check()),
        "album/no.png": wide(CORAL, icons.cross()),
        "album/empty.png": empty(),
        "album/go.png": wide(BLUSH, icons.shop()),
    }
