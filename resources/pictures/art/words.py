"""Words drawn into pictures: the languages' file words in the game's order,
the face each script needs, and text fitted into a box."""

import json
import os
import unicodedata

from .svg import FONT, group, label

# File words by language number (1 Chinese .. 13 German), as the game numbers them.
WORDS = ["zhongwen", "yingyu", "alaboyu", "putaoyayu", "xibanyayu", "yuenanyu", "yinniyu", "eyu", "fayu",
         "hanyu", "riyu", "taiyu", "deyu"]

CJK = {"zhongwen": "Noto Sans CJK SC", "hanyu": "Noto Sans CJK KR", "riyu": "Noto Sans CJK JP"}

_LANGUAGE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "language")


def em_width(text: str, word: str) -> float:
    """Rough width of bold text in em, enough to pick a font size that fits."""
    if word in CJK:
        return len(text) * 1.0
    # Marks set above or below a letter (Thai vowels and tones) take no width of their own.
    letters = [ch for ch in text if unicodedata.category(ch) != "Mn"]
    wide = sum(1 for ch in letters if ch.isupper() or ch in "mwMW" or "\u0400" <= ch <= "\u04ff")
    return len(letters) * 0.62 + wide * 0.1


def font_for(word: str) -> str:
    return f"{CJK[word]}, {FONT}" if word in CJK else FONT


def fitted(lines, word, cx, cy, box_w, box_h, max_size, colour) -> str:
    """The lines centred on (cx, cy), as large as fits the box, at most `max_size`."""
    widest = max(em_width(line, word) for line in lines)
    size = min(max_size, box_w / widest, box_h / (1.15 * len(lines)))
    step = size * 1.08
    top = cy - step * (len(lines) - 1) / 2
    return group(*(label(cx, top + i * step, line, round(size, 1), colour, font=font_for(word))
                   for i, line in enumerate(lines)))


def text_of(word: str, text_id: str) -> str:
    """A text of the game's language table (resources/language/<word>.json)."""
    with open(os.path.join(_LANGUAGE, f"{word}.json"), encoding="utf-8") as f:
        return json.load(f)[text_id]
