"""The language bubble of the title screen and the language chooser.

Every language is shown by its own name in its own script; the chooser's
extra button (the device's language) is an icon only.
"""

from art import icons
from art.palette import BLUSH, CORAL, HONEY, INK, LILAC, MINT, PEARL, SKY, mix
from art.shapes import bubble, panel, pill, round_button
from art.svg import Doc, el, group
from art.words import fitted

# file word -> the language's own name, one entry per line
NAMES = {
    "zhongwen": ["中文"],
    "yingyu": ["English"],
    "alaboyu": ["العربية"],
    "putaoyayu": ["Português"],
    "xibanyayu": ["Español"],
    "yuenanyu": ["Tiếng Việt"],
    "yinniyu": ["Bahasa", "Indonesia"],
    "eyu": ["Русский"],
    "fayu": ["Français"],
    "hanyu": ["한국어"],
    "riyu": ["日本語"],
    "taiyu": ["ไทย"],
    "deyu": ["Deutsch"],
}

# A colour dot per button tells neighbours apart at a glance.
DOTS = [BLUSH, SKY, MINT, HONEY, LILAC, CORAL]


def name_text(word, cx, cy, box_w, box_h, max_size, colour) -> str:
    return fitted(NAMES[word], word, cx, cy, box_w, box_h, max_size, colour)


def badge(word: str) -> str:
    """The title screen's bubble: a small speech bubble with a globe and the name."""
    doc = Doc(216, 84)
    doc.add(bubble(doc, 6, 6, 204, 58, BLUSH.deep, tail="left", radius=29))
    doc.add(group(el("circle", cx=38, cy=35, r=20, fill=SKY.base, stroke=SKY.deep, stroke_width=3),
                  icons.draw(icons.globe(), 38, 35, 30, PEARL, SKY.deep, width=4)))
    doc.add(name_text(word, 126, 35, 138, 46, 26, INK))
    return doc.text()


def button(word: str, index: int) -> str:
    doc = Doc(180, 80)
    face = doc.linear([(0, "#FFFFFF"), (1, mix(LILAC.pale, PEARL, 0.3))])
    dot = DOTS[index % len(DOTS)]
    doc.add(pill(doc, 6, 6, 168, 64, LILAC, face=face))
    doc.add(el("circle", cx=30, cy=38, r=8, fill=dot.base, stroke=dot.deep, stroke_width=3))
    doc.add(name_text(word, 98, 38, 112, 50, 25, INK))
    return doc.text()


def device_button() -> str:
    """The device's own language: a phone with a globe, no words."""
    doc = Doc(180, 80)
    doc.add(pill(doc, 6, 6, 168, 64, MINT))
    doc.add(icons.draw(icons.phone(), 66, 38, 44, PEARL, MINT.deep, width=7),
            icons.draw(icons.globe(), 112, 38, 40, PEARL, MINT.deep, width=7))
    return doc.text()


def chooser_panel() -> str:
    doc = Doc(960, 500)
    doc.add(panel(doc, 10, 60, 940, 420, LILAC))
    doc.add(round_button(doc, 480, 62, 50, BLUSH),
            icons.draw(icons.globe(), 480, 63, 58, PEARL, BLUSH.deep, width=7))
    return doc.text()


def close_button() -> str:
    doc = Doc(84, 88)
    doc.add(round_button(doc, 42, 41, 36, CORAL), icons.draw(icons.cross(), 42, 42, 36, PEARL, CORAL.deep, width=8))
    return doc.text()


def pictures():
    out = {"language/panel.png": chooser_panel(), "language/close.png": close_button(),
           "language/btn_device.png": device_button()}
    for i, word in enumerate(NAMES):
        out[f"language/paopao_{word}.png"] = badge(word)
        out[f"language/btn_{word}.png"] = button(word, i + 1)
    return out
