"""The privacy policy: the title's button (the words "Privacy policy" in each
language beside a shield) and the window's page and close bar."""

import random

from art.decor import shield
from art.palette import CREAM, INK, LILAC, PEARL, SKY, mix
from art.shapes import pill, sparkle
from art.svg import Doc, el
from art.words import WORDS, em_width, fitted, text_of

BUTTON_W, BUTTON_H = 220, 80
BAR_W, BAR_H = 1024, 60


# Long words without a space, broken by hand where their language allows it.
BROKEN = {
    "deyu": ["Datenschutz-", "erklärung"],
    "eyu": ["Конфиденци-", "альность"],
    "riyu": ["プライバシー", "ポリシー"],
    "taiyu": ["นโยบาย", "ความเป็นส่วนตัว"],
}


def split_words(text: str, word: str) -> list[str]:
    """One line, or two broken at the space nearest the middle when the text is long."""
    broken = BROKEN.get(word)
    if broken and "".join(line.rstrip("-") for line in broken) == text:
        return broken
    spaces = [i for i, ch in enumerate(text) if ch == " "]
    if em_width(text, word) <= 8.5 or not spaces:
        return [text]
    cut = min(spaces, key=lambda i: abs(i - len(text) / 2))
    return [text[:cut], text[cut + 1:]]


def button(word: str) -> str:
    doc = Doc(BUTTON_W, BUTTON_H)
    face = doc.linear([(0, "#FFFFFF"), (1, mix(SKY.pale, PEARL, 0.3))])
    doc.add(pill(doc, 6, 6, BUTTON_W - 12, BUTTON_H - 16, SKY, face=face))
    doc.add(shield(doc, 44, 38, 46))
    doc.add(fitted(split_words(text_of(word, "yinsi_link"), word), word, 138, 38, 138, 50, 24, INK))
    return doc.text()


def page() -> str:
    """Plain paper the text is read on: cream, with a few faint sparkles at the rims."""
    doc = Doc(1024, 680)
    doc.add(el("rect", x=0, y=0, width=1024, height=680,
               fill=doc.linear([(0, "#FFFFFF"), (0.3, CREAM), (1, mix(CREAM, LILAC.pale, 0.6))])))
    rng = random.Random(82)
    for _ in range(14):
        x = rng.choice([rng.uniform(8, 60), rng.uniform(964, 1016)])
        doc.add(sparkle(doc, x, rng.uniform(20, 660), rng.uniform(6, 12), colour=LILAC.pale, opacity=0.9))
    return doc.text()


def bar() -> str:
    """The window's top bar: a lilac band with the shield in the middle; the close button sits on its left."""
    doc = Doc(BAR_W, BAR_H)
    band = doc.linear([(0, mix(LILAC.pale, LILAC.base, 0.5)), (0.6, LILAC.base), (1, LILAC.deep)])
    doc.add(el("rect", x=0, y=0, width=BAR_W, height=BAR_H - 6, fill=band))
    doc.add(el("rect", x=0, y=BAR_H - 6, width=BAR_W, height=6, fill=LILAC.deep, fill_opacity=0.35))
    doc.add(el("rect", x=0, y=4, width=BAR_W, height=12, fill=PEARL, fill_opacity=0.25))
    doc.add(shield(doc, BAR_W / 2, 27, 44))
    return doc.text()


def pictures():
    out = {f"yinsizhengce/yinsizhengce_{word}.png": button(word) for word in WORDS}
    out["yinsizhengcekuang/bj.png"] = page()
    out["yinsizhengcekuang/tiao.png"] = bar()
    return out
