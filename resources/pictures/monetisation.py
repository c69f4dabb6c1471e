"""The advertising badge on locked items, the rating prompt and rate button, and
the customer-service button and panel. No words: icons read in every language,
so the pictures for other languages are the same drawings."""

from art import icons
from art.decor import heart_d, ribbon, star_points
from art.icons import Icon
from art.palette import BLUSH, CORAL, HONEY, LILAC, MINT, MUTED, PEARL, SKY
from art.shapes import panel, pill, round_button, sparkle
from art.svg import Doc, el, group


def star() -> Icon:
    return Icon([el("polygon", points=star_points(0, 4, 44, 20), stroke_linejoin="round")])


def play() -> Icon:
    return Icon([el("path", d="M-20,-30 L34,0 L-20,30 Z", stroke_linejoin="round")])


def chat() -> Icon:
    bubble = el("path", d="M-40,-30 Q-40,-40 -30,-40 H30 Q40,-40 40,-30 V14 Q40,24 30,24 H-4 L-24,40 L-20,24 "
                          "H-30 Q-40,24 -40,14 Z", stroke_linejoin="round")
    dots = [el("circle", cx=x, cy=-8, r=7) for x in (-20, 0, 20)]
    return Icon([bubble], dots)


def lock_badge() -> str:
    # Shown at half size: a honey play button with a little padlock, "watch to open".
    doc = Doc(96, 96)
    doc.add(round_button(doc, 46, 50, 40, HONEY))
    doc.add(icons.draw(play(), 50, 50, 40, PEARL, HONEY.deep, width=8))
    shackle = el("path", d="M72,24 V16 Q72,6 82,6 Q92,6 92,16 V24", fill="none", stroke=LILAC.deep, stroke_width=5,
                 stroke_linecap="round")
    body = el("rect", x=66, y=22, width=30, height=24, rx=7, fill=LILAC.base, stroke=LILAC.deep, stroke_width=4)
    hole = el("circle", cx=81, cy=33, r=3.5, fill=LILAC.deep)
    doc.add(group(shackle, body, hole, filter=doc.shadow(dy=2, blur=1.5)))
    return doc.text()


# --- the rating prompt ---

def prompt_board() -> str:
    doc = Doc(560, 400)
    doc.add(panel(doc, 10, 10, 540, 380, LILAC, radius=44))
    return doc.text()


def prompt_title() -> str:
    # Five honey stars on a blush ribbon: "rate us".
    doc = Doc(440, 110)
    doc.add(ribbon(doc, 220, 24, 320, 70, BLUSH))
    for i, x in enumerate((120, 170, 220, 270, 320)):
        size = 44 if i == 2 else 36
        doc.add(icons.draw(star(), x, 56, size, HONEY.base, HONEY.deep, width=7))
    return doc.text()


def prompt_text() -> str:
    # A big smiling heart among sparkles: "you made us happy".
    doc = Doc(320, 160)
    doc.add(group(el("path", d=heart_d(160, 78, 40), fill=BLUSH.base, stroke=BLUSH.deep, stroke_width=6,
                     stroke_linejoin="round"), filter=doc.shadow(dy=4, blur=3)))
    doc.add(el("ellipse", cx=140, cy=62, rx=18, ry=10, fill=PEARL, opacity=0.55))
    for x in (145, 175):
        doc.add(el("circle", cx=x, cy=84, r=5, fill=BLUSH.deep))
    doc.add(el("path", d="M146,100 Q160,112 174,100", fill="none", stroke=BLUSH.deep, stroke_width=5,
               stroke_linecap="round"))
    for cx, cy, r in ((60, 50, 18), (262, 44, 14), (250, 124, 20), (74, 122, 12)):
        doc.add(sparkle(doc, cx, cy, r, HONEY.pale))
    return doc.text()


def answer(hue, glyph) -> str:
    doc = Doc(220, 88)
    doc.add(pill(doc, 6, 6, 208, 72, hue))
    doc.add(icons.draw(glyph, 110, 42, 40, PEARL, hue.deep, width=7))
    return doc.text()


def close_button() -> str:
    doc = Doc(72, 72)
    doc.add(round_button(doc, 36, 36, 32, CORAL))
    doc.add(icons.draw(icons.cross(), 36, 36, 26, PEARL, CORAL.deep, width=5))
    return doc.text()


def rate_button() -> str:
    doc = Doc(96, 96)
    doc.add(round_button(doc, 48, 48, 42, HONEY))
    doc.add(icons.draw(star(), 48, 46, 44, PEARL, HONEY.deep, width=7))
    return doc.text()


# --- customer service ---

def service_button() -> str:
    # Shown at 0.7: about 84 px, like the other small buttons.
    doc = Doc(124, 124)
    doc.add(round_button(doc, 62, 62, 56, SKY))
    doc.add(icons.draw(chat(), 62, 60, 60, PEARL, SKY.deep, width=7))
    return doc.text()


def service_board() -> str:
    doc = Doc(600, 420)
    doc.add(panel(doc, 10, 30, 580, 380, SKY, radius=44))
    doc.add(round_button(doc, 300, 52, 44, SKY))
    doc.add(icons.draw(chat(), 300, 50, 46, PEARL, SKY.deep, width=7))
    # A soft strip under each line of the details.
    for y in (150, 216, 282):
        doc.add(el("rect", x=70, y=y, width=460, height=50, rx=25, fill=SKY.pale, opacity=0.8))
    return doc.text()


def pictures():
    title, text = prompt_title(), prompt_text()
    confirm, cancel = answer(MINT, star()), answer(MUTED, icons.cross())
    return {
        "common/lock_ad.png": lock_badge(),
        "pingfen_res/di.png": prompt_board(),
        "pingfen_res/biaoti.png": title,
        "pingfen_res/neirong.png": text,
        "pingfen_res/queren.png": confirm,
        "pingfen_res/quxiao.png": cancel,
        "pingfen_res/close.png": close_button(),
        "pingfen_res/w_yingwen_1.png": title,
        "pingfen_res/w_yingwen_2.png": text,
        "pingfen_res/w_yingwen_3.png": confirm,
        "pingfen_res/w_yingwen_4.png": cancel,
        "rateus/pingjia.png": rate_button(),
        "rateus/pingjia_zhongwen.png": rate_button(),
        "rateus/pingjia_yingwen.png": rate_button(),
        "kefu/kefu_btn.png": service_button(),
        "kefu/di.png": service_board(),
        "kefu/close.png": close_button(),
    }
