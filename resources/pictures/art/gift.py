"""A wrapped gift box in four stacked layers (body, pattern, lid, bow), all on
one square canvas so that they can lie on top of each other at one point."""

from .decor import heart_d
from .palette import BLUSH, HONEY, PEARL, mix
from .shapes import rounded_rect
from .svg import Doc, el, fmt, group

GIFT_SIZE = 260      # the canvas of every layer
GIFT_BOX_W = 220     # width of the box body
GIFT_BOTTOM = 246    # lowest point of the box, from the top of the canvas

_BODY = (20, 118, 220, 128)   # x, y, w, h
_LID = (10, 86, 240, 44)


def body(doc: Doc, hue=BLUSH) -> str:
    x, y, w, h = _BODY
    fill = doc.linear([(0, hue.base), (1, mix(hue.base, hue.deep, 0.6))])
    return group(rounded_rect(x, y, w, h, 18, fill=fill, stroke=hue.deep, stroke_width=5),
                 rounded_rect(x + w * 0.62, y + 6, w * 0.32, h - 12, 12, fill=hue.deep, fill_opacity=0.18),
                 filter=doc.shadow(dy=4, blur=3))


def pattern(doc: Doc) -> str:
    x, y, w, h = _BODY
    hearts = []
    for i, (px, py) in enumerate(((0.16, 0.35), (0.34, 0.72), (0.7, 0.32), (0.86, 0.7), (0.52, 0.5))):
        cx, cy, s = x + w * px, y + h * py, 9 if i % 2 else 11
        hearts.append(el("path", d=heart_d(cx, cy, s), fill=PEARL, fill_opacity=0.75))
    return group(*hearts)


def lid(doc: Doc, hue=BLUSH) -> str:
    x, y, w, h = _LID
    fill = doc.linear([(0, mix(hue.pale, hue.base, 0.5)), (1, hue.base)])
    return group(rounded_rect(x, y, w, h, 16, fill=fill, stroke=hue.deep, stroke_width=5),
                 rounded_rect(x + 14, y + 7, w * 0.5, 9, 4.5, fill=PEARL, fill_opacity=0.55),
                 filter=doc.shadow(dy=3, blur=2))


def bow(doc: Doc, hue=HONEY) -> str:
    band = dict(fill=hue.base, stroke=hue.deep, stroke_width=4, stroke_linejoin="round")
    cx = GIFT_SIZE / 2
    loops = []
    for s in (-1, 1):
        loops.append(el("path", d=f"M{fmt(cx)},{fmt(84)} C{fmt(cx + s * 30)},{fmt(20)} {fmt(cx + s * 92)},{fmt(36)} "
                                  f"{fmt(cx + s * 58)},{fmt(80)} Q{fmt(cx + s * 34)},{fmt(94)} {fmt(cx)},{fmt(84)} Z", **band))
        loops.append(el("path", d=f"M{fmt(cx + s * 6)},{fmt(88)} L{fmt(cx + s * 40)},{fmt(128)} "
                                  f"L{fmt(cx + s * 22)},{fmt(130)} Z", **band))
    return group(rounded_rect(cx - 15, 86, 30, 160, 8, **band),
                 *loops,
                 el("circle", cx=cx, cy=82, r=15, **band),
                 el("circle", cx=cx - 5, cy=77, r=5, fill=PEARL, fill_opacity=0.8),
                 filter=doc.shadow(dy=2, blur=2))


def layers(doc: Doc):
    """The whole gift, bottom layer first."""
    return [body(doc), pattern(doc), lid(doc), bow(doc)]


def picture(draw) -> str:
    doc = Doc(GIFT_SIZE, GIFT_SIZE)
    return doc.add(draw(doc)).text()
