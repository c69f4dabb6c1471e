"""The gift boxes: four shapes, each in its own hue, with a cellophane window
through which the finished piece is seen.

Every picture of a box (body, whole box, pattern, lid) and every bow is drawn
on the square canvas of the gift the customers hold (art/gift.py), in place:
the body is GIFT_BOX_W wide and ends GIFT_BOTTOM from the top, so the layers
lie exactly over each other when their sprites share a centre.

    body    "ygt_hezi<n>"     the front with the window cut out (drawn over the piece)
    whole   "ygt_hezi<n>_2"   the box with its window's satin inside and a flat shadow
                              (behind the piece while packing; the gift's body at delivery)
    lid     "ygt_hezi<n>_1"
    pattern "ygt_hezihw<n>_<m>" pattern m printed on the front of box n, around its window
    bow     "ygt_duandaihua<k>" on the middle of the lid
"""

import math
from typing import NamedTuple

from art import gift
from art.palette import BLUSH, CORAL, HONEY, LILAC, MINT, PEARL, SHADE, SKY, Hue, mix
from art.shapes import sparkle_path
from art.svg import Doc, el, fmt, group

SIZE = gift.GIFT_SIZE
LEFT = (SIZE - gift.GIFT_BOX_W) / 2
RIGHT = LEFT + gift.GIFT_BOX_W
BOTTOM = gift.GIFT_BOTTOM
MID = SIZE / 2

BODY_TOP = 102     # hidden under the lid
LID_TOP = 62
LID_BOTTOM = 112
WINDOW_CY = 176    # the piece is shown around here


class Box(NamedTuple):
    hue: Hue
    body: str      # path of the front face
    window: str    # path of the window in it
    lid: str       # path of the lid
    trim: Hue      # bands and rims


def _rrect_path(x, y, w, h, r) -> str:
    return (f"M{fmt(x + r)},{fmt(y)} H{fmt(x + w - r)} A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x + w)},{fmt(y + r)} "
            f"V{fmt(y + h - r)} A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x + w - r)},{fmt(y + h)} H{fmt(x + r)} "
            f"A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x)},{fmt(y + h - r)} V{fmt(y + r)} A{fmt(r)},{fmt(r)} 0 0 1 "
            f"{fmt(x + r)},{fmt(y)} Z")


def _ellipse_path(cx, cy, rx, ry) -> str:
    return (f"M{fmt(cx - rx)},{fmt(cy)} A{fmt(rx)},{fmt(ry)} 0 1 1 {fmt(cx + rx)},{fmt(cy)} "
            f"A{fmt(rx)},{fmt(ry)} 0 1 1 {fmt(cx - rx)},{fmt(cy)} Z")


def _scallops(x0, x1, y, n, depth, down=True) -> str:
    """A run of round bumps from x0 to x1 along y (a path continuation)."""
    step = (x1 - x0) / n
    sweep = 0 if down else 1
    out = []
    for i in range(n):
        out.append(f"A{fmt(step / 2)},{fmt(depth)} 0 0 {sweep} {fmt(x0 + step * (i + 1))},{fmt(y)}")
    return " ".join(out)


def _square() -> Box:
    body = _rrect_path(LEFT, BODY_TOP, gift.GIFT_BOX_W, BOTTOM - BODY_TOP, 22)
    window = _rrect_path(MID - 84, WINDOW_CY - 50, 168, 100, 20)
    lid = _rrect_path(LEFT - 10, LID_TOP + 8, gift.GIFT_BOX_W + 20, LID_BOTTOM - LID_TOP - 8, 16)
    return Box(BLUSH, body, window, lid, HONEY)


def _round() -> Box:
    """A hatbox: curved bottom edge, an oval window, a lid with a rounded top."""
    curve = 18
    body = (f"M{fmt(LEFT)},{fmt(BODY_TOP)} H{fmt(RIGHT)} V{fmt(BOTTOM - curve)} "
            f"Q{fmt(RIGHT)},{fmt(BOTTOM)} {fmt(MID)},{fmt(BOTTOM)} Q{fmt(LEFT)},{fmt(BOTTOM)} "
            f"{fmt(LEFT)},{fmt(BOTTOM - curve)} Z")
    window = _ellipse_path(MID, WINDOW_CY, 88, 54)
    l, r = LEFT - 8, RIGHT + 8
    lid = (f"M{fmt(l)},{fmt(LID_TOP + 22)} Q{fmt(l)},{fmt(LID_TOP)} {fmt(MID)},{fmt(LID_TOP)} "
           f"Q{fmt(r)},{fmt(LID_TOP)} {fmt(r)},{fmt(LID_TOP + 22)} V{fmt(LID_BOTTOM - 10)} "
           f"Q{fmt(r)},{fmt(LID_BOTTOM + 2)} {fmt(MID)},{fmt(LID_BOTTOM + 2)} "
           f"Q{fmt(l)},{fmt(LID_BOTTOM + 2)} {fmt(l)},{fmt(LID_BOTTOM - 10)} Z")
    return Box(SKY, body, window, lid, LILAC)


def _scallop() -> Box:
    """Scalloped edges on the bottom of the box and the lid, an arched window."""
    depth = 9
    body = (f"M{fmt(LEFT)},{fmt(BODY_TOP)} H{fmt(RIGHT)} V{fmt(BOTTOM - depth)} "
            f"{_scallops(RIGHT, LEFT, BOTTOM - depth, 7, depth, down=True)} Z")
    top = WINDOW_CY - 56
    window = (f"M{fmt(MID - 80)},{fmt(WINDOW_CY + 50)} V{fmt(top + 44)} "
              f"A80,44 0 0 1 {fmt(MID + 80)},{fmt(top + 44)} V{fmt(WINDOW_CY + 50)} Z")
    l, r = LEFT - 10, RIGHT + 10
    lid = (f"M{fmt(l + 14)},{fmt(LID_TOP + 6)} H{fmt(r - 14)} Q{fmt(r)},{fmt(LID_TOP + 6)} {fmt(r)},{fmt(LID_TOP + 20)} "
           f"V{fmt(LID_BOTTOM - depth)} {_scallops(r, l, LID_BOTTOM - depth, 8, depth, down=True)} "
           f"V{fmt(LID_TOP + 20)} Q{fmt(l)},{fmt(LID_TOP + 6)} {fmt(l + 14)},{fmt(LID_TOP + 6)} Z")
    return Box(MINT, body, window, lid, CORAL)


def _chest() -> Box:
    """A little treasure chest: a domed lid and an eight-sided window."""
    body = _rrect_path(LEFT, BODY_TOP, gift.GIFT_BOX_W, BOTTOM - BODY_TOP, 14)
    w, h, c = 172, 102, 26
    x0, y0 = MID - w / 2, WINDOW_CY - h / 2
    window = (f"M{fmt(x0 + c)},{fmt(y0)} H{fmt(x0 + w - c)} L{fmt(x0 + w)},{fmt(y0 + c)} V{fmt(y0 + h - c)} "
              f"L{fmt(x0 + w - c)},{fmt(y0 + h)} H{fmt(x0 + c)} L{fmt(x0)},{fmt(y0 + h - c)} V{fmt(y0 + c)} Z")
    l, r = LEFT - 8, RIGHT + 8
    lid = (f"M{fmt(l)},{fmt(LID_BOTTOM)} V{fmt(LID_TOP + 34)} Q{fmt(l)},{fmt(LID_TOP - 6)} {fmt(MID)},{fmt(LID_TOP - 6)} "
           f"Q{fmt(r)},{fmt(LID_TOP - 6)} {fmt(r)},{fmt(LID_TOP + 34)} V{fmt(LID_BOTTOM)} Z")
    return Box(LILAC, body, window, lid, HONEY)


BOXES = {1: _square(), 2: _round(), 3: _scallop(), 4: _chest()}


def _face(doc: Doc, hue: Hue) -> str:
    return doc.linear([(0, mix(hue.pale, hue.base, 0.45)), (0.55, hue.base), (1, mix(hue.base, hue.deep, 0.55))])


def _gloss(doc: Doc, box: Box) -> str:
    """One soft crescent on the upper left of the front, clipped to it."""
    shine = doc.linear([(0, PEARL, 0.55), (1, PEARL, 0)])
    clip = doc.clip(el("path", d=box.body))
    return el("ellipse", cx=LEFT + 40, cy=BODY_TOP + 22, rx=34, ry=60, fill=shine,
              transform=f"rotate(35 {fmt(LEFT + 40)} {fmt(BODY_TOP + 22)})", clip_path=clip)


def _cellophane(doc: Doc, box: Box, strength: float) -> str:
    """A faint tint and two diagonal glints over the window."""
    clip = doc.clip(el("path", d=box.window))
    streak = dict(fill=PEARL, clip_path=clip)
    return group(
        el("path", d=box.window, fill=PEARL, fill_opacity=0.1 * strength),
        el("rect", x=MID - 40, y=WINDOW_CY - 90, width=22, height=180, fill_opacity=0.35 * strength,
           transform=f"rotate(30 {fmt(MID)} {fmt(WINDOW_CY)})", **streak),
        el("rect", x=MID - 8, y=WINDOW_CY - 90, width=9, height=180, fill_opacity=0.28 * strength,
           transform=f"rotate(30 {fmt(MID)} {fmt(WINDOW_CY)})", **streak),
        el("path", d=sparkle_path(MID - 60, WINDOW_CY - 28, 9), fill=PEARL, fill_opacity=0.8 * strength, clip_path=clip))


def _window_rim(box: Box) -> str:
    return group(el("path", d=box.window, fill="none", stroke=box.hue.deep, stroke_width=5, stroke_linejoin="round"),
                 el("path", d=box.window, fill="none", stroke=mix(box.hue.pale, PEARL, 0.4), stroke_width=2.5,
                    stroke_linejoin="round", transform=f"translate(0 1.5)"))


def body(n: int) -> str:
    """The front of box n with its window open: it lies over the piece."""
    box = BOXES[n]
    doc = Doc(SIZE, SIZE)
    doc.add(el("path", d=f"{box.body} {box.window}", fill=_face(doc, box.hue), fill_rule="evenodd",
               stroke=box.hue.deep, stroke_width=5, stroke_linejoin="round"),
            _gloss(doc, box), _cellophane(doc, box, 1.0), _window_rim(box))
    return doc.text()


def _satin(doc: Doc, box: Box) -> str:
    """The inside seen through the window: a pale satin lining with soft folds."""
    lining = doc.radial([(0, mix(box.hue.pale, PEARL, 0.5)), (0.7, box.hue.pale), (1, mix(box.hue.pale, box.hue.base, 0.6))],
                        r=0.7)
    clip = doc.clip(el("path", d=box.window))
    folds = [el("path", d=f"M{fmt(MID - 90 + 36 * i)},{fmt(WINDOW_CY + 60)} Q{fmt(MID - 70 + 36 * i)},{fmt(WINDOW_CY)} "
                        f"{fmt(MID - 90 + 36 * i)},{fmt(WINDOW_CY - 60)}", fill="none", stroke=PEARL,
                         stroke_width=5, stroke_opacity=0.45, clip_path=clip) for i in range(6)]
    return group(el("path", d=box.window, fill=lining), *folds)


def whole(n: int) -> str:
    """Box n seen whole, with its flat shadow: behind the piece while packing,
    the wrapped gift's body at delivery."""
    box = BOXES[n]
    doc = Doc(SIZE, SIZE)
    doc.add(el("ellipse", cx=MID, cy=BOTTOM + 4, rx=gift.GIFT_BOX_W / 2 + 4, ry=8, fill=SHADE, fill_opacity=0.25),
            el("path", d=box.body, fill=_face(doc, box.hue), stroke=box.hue.deep, stroke_width=5,
               stroke_linejoin="round"),
            _gloss(doc, box), _satin(doc, box), _cellophane(doc, box, 1.6), _window_rim(box))
    return doc.text()


def lid(n: int) -> str:
    box = BOXES[n]
    doc = Doc(SIZE, SIZE)
    fill = doc.linear([(0, mix(box.hue.pale, PEARL, 0.2)), (0.6, mix(box.hue.pale, box.hue.base, 0.6)), (1, box.hue.base)])
    band = doc.clip(el("path", d=box.lid))
    doc.add(group(
        el("path", d=box.lid, fill=fill, stroke=box.hue.deep, stroke_width=5, stroke_linejoin="round"),
        # a trim band along the lid's lower part and a gloss line on top
        el("rect", x=0, y=LID_BOTTOM - 20, width=SIZE, height=7, fill=box.trim.base, stroke=box.trim.deep,
           stroke_width=1.5, clip_path=band),
        el("rect", x=LEFT + 6, y=LID_TOP + 14, width=gift.GIFT_BOX_W * 0.45, height=7, rx=3.5, fill=PEARL,
           fill_opacity=0.6, clip_path=band),
        filter=doc.shadow(dy=3, blur=2, opacity=0.22)))
    return doc.text()


# --- patterns -----------------------------------------------------------------

def _dots(colour: str, **_):
    out = []
    for row, y in enumerate(range(int(BODY_TOP) + 8, int(BOTTOM) + 10, 22)):
        for x in range(int(LEFT) - 10 + (11 if row % 2 else 0), int(RIGHT) + 10, 22):
            out.append(el("circle", cx=x, cy=y, r=5, fill=colour, fill_opacity=0.85))
    return out


def _stripes(colour: str, **_):
    return [el("rect", x=LEFT - 120 + 26 * i, y=BODY_TOP - 40, width=10, height=240, fill=colour, fill_opacity=0.55,
               transform=f"rotate(35 {fmt(LEFT - 120 + 26 * i)} {fmt(BODY_TOP)})") for i in range(16)]


def _stars(colour: str, edge: str = SHADE):
    out = []
    for row, y in enumerate(range(int(BODY_TOP) + 12, int(BOTTOM) + 10, 30)):
        for x in range(int(LEFT) + (15 if row % 2 else 0), int(RIGHT) + 16, 30):
            out.append(el("path", d=sparkle_path(x, y, 9, waist=0.3), fill=colour, stroke=edge, stroke_width=1.2,
                          stroke_linejoin="round"))
    return out


def _heart_path(cx, cy, s) -> str:
    return (f"M{fmt(cx)},{fmt(cy + s)} C{fmt(cx - s * 1.8)},{fmt(cy - s * 0.2)} {fmt(cx - s * 0.8)},{fmt(cy - s * 1.3)} "
            f"{fmt(cx)},{fmt(cy - s * 0.4)} C{fmt(cx + s * 0.8)},{fmt(cy - s * 1.3)} {fmt(cx + s * 1.8)},{fmt(cy - s * 0.2)} "
            f"{fmt(cx)},{fmt(cy + s)} Z")


def _hearts(colour: str, **_):
    out = []
    for row, y in enumerate(range(int(BODY_TOP) + 10, int(BOTTOM) + 10, 26)):
        for x in range(int(LEFT) - 4 + (13 if row % 2 else 0), int(RIGHT) + 14, 26):
            out.append(el("path", d=_heart_path(x, y, 6), fill=colour, fill_opacity=0.85))
    return out


# pattern number -> (motifs, colour, what the option's swatch shows them on)
PATTERNS = {
    1: (_dots, PEARL),
    2: (_stripes, PEARL),
    3: (_stars, HONEY.pale),
    4: (_hearts, PEARL),
}


def motifs(m: int, edge: str):
    draw, colour = PATTERNS[m]
    return draw(colour, edge=edge)


def pattern(n: int, m: int) -> str:
    """Pattern m printed on box n's front around its window, with the front's
    outline drawn again on top so the motifs stop cleanly at the edges."""
    box = BOXES[n]
    doc = Doc(SIZE, SIZE)
    face = doc.clip(el("path", d=f"{box.body} {box.window}", clip_rule="evenodd"))
    doc.add(group(*motifs(m, box.hue.deep), clip_path=face),
            el("path", d=box.body, fill="none", stroke=box.hue.deep, stroke_width=5, stroke_linejoin="round"),
            _window_rim(box))
    return doc.text()


# --- bows -----------------------------------------------------------------------

BOW_CX, BOW_CY = MID, LID_TOP + 4


def _loop_bow(doc: Doc, hue: Hue, tails=True) -> str:
    band = dict(fill=doc.linear([(0, mix(hue.pale, hue.base, 0.4)), (1, hue.deep)]), stroke=hue.deep,
                stroke_width=4, stroke_linejoin="round")
    cx, cy = BOW_CX, BOW_CY
    parts = []
    if tails:
        for s in (-1, 1):
            parts.append(el("path", d=f"M{fmt(cx + s * 4)},{fmt(cy + 4)} L{fmt(cx + s * 30)},{fmt(cy + 46)} "
                                      f"L{fmt(cx + s * 14)},{fmt(cy + 42)} L{fmt(cx + s * 6)},{fmt(cy + 52)} Z", **band))
    for s in (-1, 1):
        parts.append(el("path", d=f"M{fmt(cx)},{fmt(cy)} C{fmt(cx + s * 26)},{fmt(cy - 58)} {fmt(cx + s * 86)},{fmt(cy - 42)} "
                                  f"{fmt(cx + s * 56)},{fmt(cy + 2)} Q{fmt(cx + s * 30)},{fmt(cy + 16)} {fmt(cx)},{fmt(cy)} Z",
                           **band))
        parts.append(el("path", d=f"M{fmt(cx + s * 8)},{fmt(cy - 6)} Q{fmt(cx + s * 34)},{fmt(cy - 30)} "
                                  f"{fmt(cx + s * 52)},{fmt(cy - 12)}", fill="none", stroke=PEARL, stroke_width=4,
                           stroke_opacity=0.6, stroke_linecap="round"))
    parts.append(el("ellipse", cx=cx, cy=cy - 2, rx=15, ry=13, **band))
    parts.append(el("circle", cx=cx - 5, cy=cy - 7, r=4.5, fill=PEARL, fill_opacity=0.8))
    return group(*parts, filter=doc.shadow(dy=2, blur=2))


def _rosette(doc: Doc, hue: Hue, petals=8) -> str:
    """A satin ribbon flower: two rings of round petals and a button."""
    cx, cy = BOW_CX, BOW_CY - 10
    outer = dict(fill=doc.radial([(0, hue.pale), (1, hue.base)]), stroke=hue.deep, stroke_width=3.5)
    inner = dict(fill=doc.radial([(0, PEARL), (1, mix(hue.pale, hue.base, 0.5))]), stroke=hue.deep, stroke_width=3)
    parts = []
    for i in range(petals):
        a = math.tau * i / petals
        parts.append(el("ellipse", cx=cx + 30 * math.cos(a), cy=cy + 24 * math.sin(a), rx=22, ry=16,
                        transform=f"rotate({fmt(math.degrees(a))} {fmt(cx + 30 * math.cos(a))} {fmt(cy + 24 * math.sin(a))})",
                        **outer))
    for i in range(petals - 2):
        a = math.tau * (i + 0.5) / (petals - 2)
        parts.append(el("ellipse", cx=cx + 15 * math.cos(a), cy=cy + 12 * math.sin(a), rx=14, ry=10,
                        transform=f"rotate({fmt(math.degrees(a))} {fmt(cx + 15 * math.cos(a))} {fmt(cy + 12 * math.sin(a))})",
                        **inner))
    parts.append(el("circle", cx=cx, cy=cy, r=11, fill=HONEY.base, stroke=HONEY.deep, stroke_width=3))
    parts.append(el("circle", cx=cx - 3, cy=cy - 3, r=3.5, fill=PEARL, fill_opacity=0.85))
    return group(*parts, filter=doc.shadow(dy=2, blur=2))


def _double_bow(doc: Doc, hue: Hue) -> str:
    """Two pairs of loops, a pale wide pair behind a brighter one, with a gem knot."""
    cx, cy = BOW_CX, BOW_CY
    back = dict(fill=doc.linear([(0, PEARL), (1, hue.pale)]), stroke=hue.deep, stroke_width=3.5,
                stroke_linejoin="round")
    front = dict(fill=doc.linear([(0, mix(hue.pale, hue.base, 0.5)), (1, hue.deep)]), stroke=hue.deep,
                 stroke_width=4, stroke_linejoin="round")
    parts = []
    for s in (-1, 1):
        parts.append(el("path", d=f"M{fmt(cx)},{fmt(cy)} C{fmt(cx + s * 40)},{fmt(cy - 64)} {fmt(cx + s * 104)},{fmt(cy - 30)} "
                                  f"{fmt(cx + s * 70)},{fmt(cy + 8)} Q{fmt(cx + s * 36)},{fmt(cy + 18)} {fmt(cx)},{fmt(cy)} Z",
                           **back))
    for s in (-1, 1):
        parts.append(el("path", d=f"M{fmt(cx)},{fmt(cy)} C{fmt(cx + s * 14)},{fmt(cy - 50)} {fmt(cx + s * 62)},{fmt(cy - 46)} "
                                  f"{fmt(cx + s * 46)},{fmt(cy - 6)} Q{fmt(cx + s * 26)},{fmt(cy + 10)} {fmt(cx)},{fmt(cy)} Z",
                           **front))
        parts.append(el("path", d=f"M{fmt(cx + s * 8)},{fmt(cy - 10)} Q{fmt(cx + s * 24)},{fmt(cy - 34)} "
                                  f"{fmt(cx + s * 40)},{fmt(cy - 18)}", fill="none", stroke=PEARL, stroke_width=3.5,
                           stroke_opacity=0.6, stroke_linecap="round"))
    gem_colour = "#FF3D6E"
    parts.append(el("circle", cx=cx, cy=cy - 3, r=14, fill=gem_colour, stroke=mix(gem_colour, SHADE, 0.45), stroke_width=3))
    parts.append(el("path", d=sparkle_path(cx - 5, cy - 8, 6), fill=PEARL))
    return group(*parts, filter=doc.shadow(dy=2, blur=2))


BOWS = {
    1: lambda doc: _loop_bow(doc, CORAL),
    2: lambda doc: _rosette(doc, HONEY),
    3: lambda doc: _loop_bow(doc, SKY, tails=False),
    4: lambda doc: _double_bow(doc, BLUSH),
}


def bow(k: int) -> str:
    doc = Doc(SIZE, SIZE)
    return doc.add(BOWS[k](doc)).text()


def bow_drawing(doc: Doc, k: int) -> str:
    return BOWS[k](doc)


def box_drawing(doc: Doc, n: int) -> str:
    """Box n whole with its lid, for small previews."""
    box = BOXES[n]
    return group(el("path", d=box.body, fill=_face(doc, box.hue), stroke=box.hue.deep, stroke_width=5,
                    stroke_linejoin="round"),
                 _satin(doc, box), _cellophane(doc, box, 1.6), _window_rim(box),
                 el("path", d=box.lid, fill=mix(box.hue.pale, box.hue.base, 0.6), stroke=box.hue.deep, stroke_width=5,
                    stroke_linejoin="round"))


def pictures():
    out = {}
    for n in BOXES:
        out[f"ygt_dabao/ygt_hezi{n}.png"] = body(n)
        out[f"ygt_dabao/ygt_hezi{n}_1.png"] = lid(n)
        out[f"ygt_dabao/ygt_hezi{n}_2.png"] = whole(n)
        for m in PATTERNS:
            out[f"ygt_dabao/ygt_hezihw{n}_{m}.png"] = pattern(n, m)
    for k in BOWS:
        out[f"ygt_dabao/ygt_duandaihua{k}.png"] = bow(k)
    return out
