"""The shop hall: the room (a full-screen backdrop), the glass counter the owner
stands behind, and the five kinds of jewellery shown in the thought cloud.

The backdrop covers the window, so what matters stays inside the middle band;
the counter is drawn into the fitted stage so that the owner stands behind it.
"""

from art import room
from art.decor import heart_d
from art.jewellery import KINDS, with_sparkles
from art.palette import AMETHYST, BLUSH, CORAL, CREAM, DIAMOND, EMERALD, HONEY, LILAC, MINT, PEARL, RUBY, SAPPHIRE, SKY, TOPAZ, mix
from art.shapes import rounded_rect
from art.svg import Doc, el, fmt, group

W, H = 1024, 680
FLOOR_Y = 470

COUNTER_W, COUNTER_H = 500, 300
COUNTER_TOP = 100   # the counter's top surface, from the top of its picture

ICON = 150
NICHE_W, NICHE_H = 420, 450


def hall() -> str:
    doc = Doc(W, H)
    doc.add(room.wall(doc, W, H, FLOOR_Y),
            room.wainscot(doc, W, 372, FLOOR_Y),
            room.floor(doc, W, H, FLOOR_Y))
    doc.add(room.door(doc, 36, 172, 170, FLOOR_Y - 172 - 12))
    doc.add(room.arched_window(doc, 282, 110, 200, 200))
    doc.add(room.plant(doc, 540, FLOOR_Y - 12, 0.9))
    # wall shelves behind the counter
    doc.add(room.mirror(doc, 900, 118, 58, 70))
    for y in (200, 310):
        doc.add(room.shelf(doc, 600, y, 408))
    doc.add(room.bust(doc, 650, 200, 0, LILAC), room.jar(doc, 760, 200, [RUBY, SAPPHIRE, EMERALD], 4),
            room.ring_box(doc, 980, 200, BLUSH))
    doc.add(room.ring_box(doc, 650, 310, LILAC), room.bust(doc, 760, 310, 2, BLUSH),
            room.jar(doc, 870, 310, [AMETHYST, TOPAZ, DIAMOND], 9), room.bust(doc, 970, 310, 4, SKY))
    doc.add(room.rug(doc, 400, 600, 230, 50))
    doc.add(room.bunting(doc, -10, W + 10, 30, 26, 16))
    doc.add(room.lamp(doc, 250, 26, 70), room.lamp(doc, 760, 26, 56))
    doc.add(room.twinkles(doc, [(560, 150, 9), (1000, 270, 7), (330, 350, 8), (120, 120, 7), (700, 110, 6)]))
    return doc.text()


def counter(stock: bool = True) -> str:
    """The glass counter, seen from the customer's side, with a bell and flowers on top.
    Without its stock the glass case is empty: the player's own pieces go in (story/HallShowcase.cpp)."""
    doc = Doc(COUNTER_W, COUNTER_H)
    top = COUNTER_TOP
    body = doc.linear([(0, LILAC.base), (1, LILAC.deep)])
    glass = doc.linear([(0, mix(SKY.pale, PEARL, 0.5)), (1, SKY.pale)])
    x0, x1 = 14, COUNTER_W - 14
    parts = [
        el("ellipse", cx=COUNTER_W / 2, cy=COUNTER_H - 8, rx=COUNTER_W / 2 - 6, ry=9, fill="#3A1F4A", fill_opacity=0.2),
        rounded_rect(x0 + 6, top + 10, x1 - x0 - 12, COUNTER_H - top - 26, 18, fill=body, stroke=LILAC.deep,
                     stroke_width=5),
        rounded_rect(x0 + 2, COUNTER_H - 38, x1 - x0 - 4, 26, 12, fill=mix(LILAC.deep, LILAC.base, 0.3),
                     stroke=LILAC.deep, stroke_width=4),
        # the glass case with a velvet tray of jewellery
        rounded_rect(x0 + 30, top + 34, x1 - x0 - 60, 112, 16, fill=glass, stroke=CREAM, stroke_width=8),
        rounded_rect(x0 + 30, top + 34, x1 - x0 - 60, 112, 16, fill="none", stroke=LILAC.deep, stroke_width=3),
        rounded_rect(x0 + 44, top + 116, x1 - x0 - 88, 22, 10, fill=BLUSH.base, stroke=BLUSH.deep, stroke_width=3),
    ]
    for i, x in enumerate((110, 190, 270, 350, 420) if stock else ()):
        parts.append(KINDS[i](doc, x, top + 92, 56))
    parts += [
        el("path", d=f"M{x0 + 60},{top + 136} L{x0 + 130},{top + 44}", stroke=PEARL, stroke_width=10,
           stroke_opacity=0.45, stroke_linecap="round"),
        el("path", d=f"M{x0 + 90},{top + 136} L{x0 + 150},{top + 60}", stroke=PEARL, stroke_width=5,
           stroke_opacity=0.45, stroke_linecap="round"),
        # a blush heart badge on the front
        el("path", d=heart_d(COUNTER_W / 2, top + 178, 13), fill=BLUSH.base, stroke=BLUSH.deep, stroke_width=3),
        # the top slab
        rounded_rect(x0 - 8, top - 6, x1 - x0 + 16, 28, 12, fill=doc.linear([(0, CREAM), (1, mix(CREAM, HONEY.base, 0.5))]),
                     stroke=HONEY.deep, stroke_width=4),
        el("rect", x=x0 + 8, y=top, width=x1 - x0 - 40, height=5, rx=2.5, fill=PEARL, fill_opacity=0.8),
    ]
    parts += [bell(doc, 70, top - 4), vase(doc, COUNTER_W - 70, top - 4)]
    return doc.add(group(*parts)).text()


def bell(doc: Doc, x, base) -> str:
    """The little service bell on the counter."""
    dome = doc.linear([(0, HONEY.pale), (0.5, HONEY.base), (1, HONEY.deep)], x1=0, y1=0, x2=1, y2=1)
    return group(rounded_rect(x - 30, base - 10, 60, 12, 6, fill=LILAC.base, stroke=LILAC.deep, stroke_width=3),
                 el("path", d=f"M{fmt(x - 24)},{fmt(base - 10)} A24,24 0 0 1 {fmt(x + 24)},{fmt(base - 10)} Z",
                    fill=dome, stroke=HONEY.deep, stroke_width=3.5, stroke_linejoin="round"),
                 el("circle", cx=x, cy=base - 37, r=5, fill=HONEY.base, stroke=HONEY.deep, stroke_width=3),
                 el("path", d=f"M{fmt(x - 14)},{fmt(base - 20)} Q{fmt(x - 12)},{fmt(base - 30)} {fmt(x - 4)},{fmt(base - 32)}",
                    fill="none", stroke=PEARL, stroke_width=3.5, stroke_linecap="round"))


def vase(doc: Doc, x, base) -> str:
    flowers = []
    for i, (dx, dy, hue) in enumerate(((-18, -64, BLUSH), (0, -78, HONEY), (18, -62, LILAC), (-6, -52, CORAL))):
        fx, fy = x + dx, base + dy
        flowers.append(el("line", x1=x, y1=base - 30, x2=fx, y2=fy, stroke=MINT.deep, stroke_width=3))
        flowers.append(group(*(el("circle", cx=fx + 7 * c, cy=fy + 7 * s_, r=6, fill=hue.base, stroke=hue.deep,
                                  stroke_width=2) for c, s_ in ((1, 0), (-1, 0), (0, 1), (0, -1))),
                             el("circle", cx=fx, cy=fy, r=4, fill=HONEY.pale, stroke=HONEY.deep, stroke_width=1.5)))
    body = doc.linear([(0, mix(SKY.pale, PEARL, 0.4), 0.9), (1, SKY.base, 0.9)])
    return group(*flowers,
                 el("path", d=f"M{fmt(x - 12)},{fmt(base - 40)} Q{fmt(x - 28)},{fmt(base - 12)} {fmt(x - 14)},{fmt(base)} "
                              f"H{fmt(x + 14)} Q{fmt(x + 28)},{fmt(base - 12)} {fmt(x + 12)},{fmt(base - 40)} Z",
                    fill=body, stroke=SKY.deep, stroke_width=3.5, stroke_linejoin="round"),
                 el("path", d=f"M{fmt(x - 10)},{fmt(base - 30)} Q{fmt(x - 16)},{fmt(base - 16)} {fmt(x - 9)},{fmt(base - 6)}",
                    fill="none", stroke=PEARL, stroke_width=3, stroke_linecap="round"))



def niche() -> str:
    """The arched alcove behind the counter: a calm ground for the owner's
    head, whatever part of the room the screen shows beside it."""
    doc = Doc(NICHE_W, NICHE_H)
    x, y, w, h = 12, 12, NICHE_W - 24, NICHE_H - 12
    r = w / 2
    d = f"M{x},{y + h} V{y + r} A{r},{r} 0 0 1 {x + w},{y + r} V{y + h} Z"
    fill = doc.linear([(0, mix(LILAC.pale, PEARL, 0.3)), (1, mix(LILAC.pale, BLUSH.pale, 0.5))])
    stripes = [el("rect", x=sx, y=y, width=22, height=h, fill=PEARL, fill_opacity=0.45) for sx in range(x + 30, x + w, 56)]
    clip = doc.clip(el("path", d=d))
    inner = 14
    di = (f"M{x + inner},{y + h} V{y + r} A{r - inner},{r - inner} 0 0 1 {x + w - inner},{y + r} V{y + h}")
    cx = x + w / 2
    return doc.add(group(el("path", d=d, fill=fill), group(*stripes, clip_path=clip),
                         el("path", d=di, fill="none", stroke=HONEY.base, stroke_width=4, stroke_opacity=0.8),
                         el("path", d=d, fill="none", stroke=BLUSH.deep, stroke_width=7),
                         el("circle", cx=cx, cy=y + 2, r=22, fill=BLUSH.base, stroke=BLUSH.deep, stroke_width=5),
                         el("path", d=heart_d(cx, y + 2, 8), fill=PEARL),
                         filter=doc.shadow(dy=5, blur=4, opacity=0.2))).text()


def icon(kind: int) -> str:
    """Kind 1..5 as the thought cloud shows it."""
    doc = Doc(ICON, ICON)
    c = ICON / 2
    doc.add(group(KINDS[kind - 1](doc, c, c + 4, 118), filter=doc.shadow(dy=3, blur=2, opacity=0.25)))
    doc.add(with_sparkles(doc, c, c, 118))
    return doc.text()


def pictures():
    out = {"ygt_dianmian/bg.png": hall(), "ygt_dianmian/guitai.png": counter(),
           "ygt_dianmian/guitai_chuchuang.png": counter(stock=False), "ygt_dianmian/beiban.png": niche()}
    for kind in range(1, 6):
        out[f"ygt_dianmian/sy/ygt_xfa{kind}.png"] = icon(kind)
    return out
