"""Packaging: the packing room, the conveyor (its stand, the moving belt and
the ceiling rail), the three machines that hang over it, their option buttons,
the satin cushion the piece rides on, and the smoke puff of a press.

The gift boxes themselves are drawn in packing/boxes.py. Run this file to
print the places the scene file uses (design units, y up).
"""

import math
import random

from art.palette import BLUSH, CORAL, CREAM, HONEY, INK, LILAC, MINT, PEARL, SHADE, SKY, Hue, mix
from art.shapes import bokeh, round_button, rounded_rect, sparkle, sparkle_path
from art.svg import Doc, el, fmt, group
from packing import boxes

# --- where things stand (design units, y up) -----------------------------------
BELT_Y = 190           # middle of the belt band
BELT_TOP = 204         # the boxes stand here
BOX_SCALE = 0.9
BOX_X = -30            # the box's middle inside the box group, whose x is the stop
BOX_Y = BELT_TOP + (boxes.SIZE / 2 - (boxes.SIZE - boxes.BOTTOM)) * BOX_SCALE
WINDOW_Y = BOX_Y - (boxes.WINDOW_CY - boxes.SIZE / 2) * BOX_SCALE
STOPS = (300, 625, 940)
HEAD_BOTTOM = 430      # a machine's press at rest; it goes down 80 to press

# --- the machines ---------------------------------------------------------------
MACHINE_W, MACHINE_H = 240, 370
HOUSING = (30, 0, 180, 262)       # x, y, w, h in the picture, y down
HEAD = (8, 298, 224, 70)
PANEL = (54, 128, 132, 126)
OPTION = 56
OPTION_STEP = 62
# option centres in the picture (y down), tags 1..4 in reading order
OPTION_SPOTS = [(120 - OPTION_STEP / 2, 160), (120 + OPTION_STEP / 2, 160),
                (120 - OPTION_STEP / 2, 222), (120 + OPTION_STEP / 2, 222)]
MACHINE_HUES = (SKY, MINT, BLUSH)


def machine_centre(n: int):
    """Where machine n's picture stands in the layout, y up."""
    top = HEAD_BOTTOM + MACHINE_H
    return STOPS[n - 1] + BOX_X, top - MACHINE_H / 2


def option_centre(n: int, tag: int):
    x, y = machine_centre(n)
    sx, sy = OPTION_SPOTS[tag - 1]
    return x - MACHINE_W / 2 + sx, y + MACHINE_H / 2 - sy


def _metal(doc: Doc):
    return doc.linear([(0, HONEY.pale), (0.45, HONEY.base), (1, HONEY.deep)])


def _box_icon():
    """A little box with a lid, pearl on the head."""
    return [rounded_rect(-26, -10, 52, 34, 8), rounded_rect(-31, -22, 62, 14, 6)]


def _pattern_icon():
    """A round stamp with three dots."""
    return [el("circle", cx=0, cy=0, r=24)]


def _bow_icon():
    loops = [el("path", d="M0,0 C-10,-26 -38,-22 -32,-2 C-28,10 -12,6 0,0 Z"),
             el("path", d="M0,0 C10,-26 38,-22 32,-2 C28,10 12,6 0,0 Z"),
             el("path", d="M-4,2 L-16,26 L-6,22 Z"), el("path", d="M4,2 L16,26 L6,22 Z")]
    return loops + [el("circle", cx=0, cy=0, r=8)]


ICONS = (_box_icon, _pattern_icon, _bow_icon)


def machine(n: int) -> str:
    hue = MACHINE_HUES[n - 1]
    doc = Doc(MACHINE_W, MACHINE_H)
    x, y, w, h = HOUSING
    body = doc.linear([(0, mix(hue.pale, hue.base, 0.4)), (0.6, hue.base), (1, mix(hue.base, hue.deep, 0.5))],
                      x1=0, y1=0, x2=1, y2=0)
    rim = dict(stroke=hue.deep, stroke_width=5, stroke_linejoin="round")
    metal = _metal(doc)
    # the piston between the housing and the head, with two rings
    doc.add(rounded_rect(104, 250, 32, 56, 8, fill=doc.linear([(0, PEARL), (0.5, mix(LILAC.pale, PEARL, 0.3)),
                                                               (1, LILAC.base)], x1=0, y1=0, x2=1, y2=0),
                         stroke=LILAC.deep, stroke_width=3),
            rounded_rect(100, 266, 40, 8, 4, fill=metal, stroke=HONEY.deep, stroke_width=2),
            rounded_rect(100, 284, 40, 8, 4, fill=metal, stroke=HONEY.deep, stroke_width=2))
    # the housing, running up out of the picture so it never shows a top
    doc.add(group(rounded_rect(x, y - 40, w, h + 40, 28, fill=body, **rim),
                  rounded_rect(x + 12, y - 30, 22, h + 12, 11, fill=PEARL, fill_opacity=0.35),
                  rounded_rect(x - 6, y + h - 22, w + 12, 22, 11, fill=metal, stroke=HONEY.deep, stroke_width=3),
                  filter=doc.shadow(dy=5, blur=4, opacity=0.3)))
    # the panel the options sit on, and two lamps beside it
    px, py, pw, ph = PANEL
    doc.add(rounded_rect(px, py, pw, ph, 20, fill=mix(hue.deep, INK, 0.25), fill_opacity=0.35,
                         stroke=mix(hue.deep, INK, 0.3), stroke_width=3))
    for lx, colour in ((x + 14, MINT.base), (x + w - 14, CORAL.base)):
        doc.add(el("circle", cx=lx, cy=py + 18, r=7, fill=colour, stroke=mix(colour, SHADE, 0.4), stroke_width=2.5),
                el("circle", cx=lx - 2, cy=py + 16, r=2.5, fill=PEARL, fill_opacity=0.9))
    # bolts on the metal lip
    for bx in (x + 16, x + w - 16):
        doc.add(el("circle", cx=bx, cy=y + h - 11, r=4, fill=HONEY.pale, stroke=HONEY.deep, stroke_width=2))
    # the press head: honey metal with a soft pad underneath and the machine's sign
    hx, hy, hw, hh = HEAD
    head = group(rounded_rect(hx, hy, hw, hh, 20, fill=metal, stroke=HONEY.deep, stroke_width=5),
                 rounded_rect(hx + 10, hy + hh - 20, hw - 20, 14, 7, fill=mix(hue.pale, PEARL, 0.3),
                              stroke=hue.deep, stroke_width=2.5),
                 rounded_rect(hx + 16, hy + 8, hw * 0.45, 8, 4, fill=PEARL, fill_opacity=0.6),
                 filter=doc.shadow(dy=4, blur=3, opacity=0.3))
    doc.add(head)
    icon = ICONS[n - 1]()
    move = f"translate({fmt(MACHINE_W / 2)} {fmt(hy + 28)}) scale(0.55)"
    doc.add(group(group(*icon, fill=hue.deep, stroke=hue.deep, stroke_width=12, stroke_linejoin="round"),
                  group(*icon, fill=PEARL), transform=move))
    if n == 2:
        doc.add(*[el("circle", cx=MACHINE_W / 2 + dx, cy=hy + 28 + dy, r=3.2, fill=hue.deep)
                  for dx, dy in ((-6, -4), (6, -4), (0, 6))])
    return doc.text()


# --- options --------------------------------------------------------------------

def _button(doc: Doc, hue: Hue) -> str:
    return round_button(doc, OPTION / 2, OPTION / 2 - 1, OPTION * 0.44, hue)


def box_option(n: int) -> str:
    """Box n in miniature on a button of its own hue."""
    box = boxes.BOXES[n]
    doc = Doc(OPTION, OPTION)
    s = 0.15
    move = f"translate({fmt(OPTION / 2 - boxes.MID * s)} {fmt(OPTION / 2 - 158 * s)}) scale({s})"
    shapes = [el("path", d=box.body), el("path", d=box.lid)]
    doc.add(_button(doc, box.hue),
            group(group(*shapes, fill=box.hue.deep, stroke=box.hue.deep, stroke_width=30, stroke_linejoin="round"),
                  group(*shapes, fill=PEARL),
                  el("path", d=box.window, fill=box.hue.pale, stroke=box.hue.deep, stroke_width=10),
                  transform=move))
    return doc.text()


def pattern_option(m: int) -> str:
    """Pattern m on a round swatch."""
    doc = Doc(OPTION, OPTION)
    c, r = OPTION / 2, OPTION * 0.44
    hue = MINT
    disc = doc.clip(el("circle", cx=c, cy=c - 1, r=r * 0.84))
    s = 0.5
    move = f"translate({fmt(c - boxes.MID * s)} {fmt(c - 174 * s)}) scale({s})"
    gloss = doc.linear([(0, PEARL, 0.7), (1, PEARL, 0.0)])
    doc.add(_button(doc, hue),
            group(group(*boxes.motifs(m, hue.deep), transform=move), clip_path=disc),
            el("ellipse", cx=c, cy=c - r * 0.45, rx=r * 0.6, ry=r * 0.32, fill=gloss))
    return doc.text()


def bow_option(k: int) -> str:
    doc = Doc(OPTION, OPTION)
    c = OPTION / 2
    s = 0.3
    move = f"translate({fmt(c - boxes.BOW_CX * s)} {fmt(c - (boxes.BOW_CY - 10) * s)}) scale({s})"
    doc.add(_button(doc, mix_hue(BLUSH, 0.5)), group(boxes.bow_drawing(doc, k), transform=move))
    return doc.text()


def mix_hue(hue: Hue, t: float) -> Hue:
    """A paler version of a hue, for buttons that carry colourful pictures."""
    return Hue(mix(hue.pale, PEARL, t), mix(hue.base, hue.pale, t), hue.deep)


# --- the conveyor ---------------------------------------------------------------
STAND_W, STAND_H = 1800, 210
BELT_W, BELT_H = 3600, 30


def stand() -> str:
    """The conveyor's stand: a long rounded body with rollers, on short legs."""
    doc = Doc(STAND_W, STAND_H)
    top = STAND_H - (BELT_TOP - 28)       # y down of the bed under the belt
    body_y, body_h = top, 70
    legs = []
    for i in range(9):
        x = 100 + i * 200
        legs.append(group(rounded_rect(x - 14, body_y + body_h - 10, 28, STAND_H - body_y - body_h - 6, 10,
                                       fill=mix(LILAC.base, LILAC.deep, 0.5), stroke=LILAC.deep, stroke_width=4),
                          el("ellipse", cx=x, cy=STAND_H - 8, rx=26, ry=7, fill=LILAC.deep)))
    doc.add(el("ellipse", cx=STAND_W / 2, cy=STAND_H - 6, rx=STAND_W / 2, ry=8, fill=SHADE, fill_opacity=0.18),
            *legs)
    frame = doc.linear([(0, mix(SKY.pale, SKY.base, 0.5)), (0.5, SKY.base), (1, SKY.deep)])
    doc.add(group(rounded_rect(-20, body_y, STAND_W + 40, body_h, 26, fill=frame, stroke=SKY.deep, stroke_width=5),
                  filter=doc.shadow(dy=5, blur=4, opacity=0.3)))
    # rollers seen end-on along the side, turning as the belt runs
    for i in range(30):
        x = 30 + i * 60
        doc.add(el("circle", cx=x, cy=body_y + 34, r=17, fill=_metal(doc), stroke=HONEY.deep, stroke_width=3),
                el("circle", cx=x, cy=body_y + 34, r=5, fill=HONEY.deep))
    doc.add(rounded_rect(0, body_y + 6, STAND_W, 6, 3, fill=PEARL, fill_opacity=0.5))
    return doc.text()


def belt() -> str:
    """The rubber belt seen from the front and slightly above: ridges every
    48 px so that its running shows."""
    doc = Doc(BELT_W, BELT_H)
    rubber = doc.linear([(0, mix(LILAC.deep, INK, 0.2)), (0.5, mix(INK, LILAC.deep, 0.35)), (1, INK)])
    doc.add(rounded_rect(0, 2, BELT_W, BELT_H - 4, 8, fill=rubber))
    doc.add(rounded_rect(0, 4, BELT_W, 5, 2.5, fill=PEARL, fill_opacity=0.25))
    ridges = [el("path", d=f"M{x},{BELT_H - 6} L{x + 10},{8} L{x + 16},{8} L{x + 6},{BELT_H - 6} Z",
                 fill=LILAC.base, fill_opacity=0.45) for x in range(4, BELT_W, 48)]
    doc.add(*ridges)
    return doc.text()


RAIL_W, RAIL_H = 1800, 40


def rail() -> str:
    """The ceiling rail the machines hang from."""
    doc = Doc(RAIL_W, RAIL_H)
    doc.add(group(rounded_rect(-20, 6, RAIL_W + 40, 26, 13, fill=_metal(doc), stroke=HONEY.deep, stroke_width=4),
                  filter=doc.shadow(dy=4, blur=3, opacity=0.25)))
    for i in range(36):
        doc.add(el("circle", cx=25 + i * 50, cy=19, r=4, fill=HONEY.pale, stroke=HONEY.deep, stroke_width=2))
    return doc.text()


CUSHION_W, CUSHION_H = 180, 50


def cushion() -> str:
    """The satin cushion the piece rides on."""
    doc = Doc(CUSHION_W, CUSHION_H)
    satin = doc.linear([(0, PEARL), (0.5, LILAC.pale), (1, mix(LILAC.pale, LILAC.base, 0.6))])
    d = (f"M14,14 Q{CUSHION_W / 2},4 {CUSHION_W - 14},14 Q{CUSHION_W - 2},{CUSHION_H / 2} {CUSHION_W - 14},"
         f"{CUSHION_H - 10} Q{CUSHION_W / 2},{CUSHION_H - 2} 14,{CUSHION_H - 10} Q2,{CUSHION_H / 2} 14,14 Z")
    doc.add(el("ellipse", cx=CUSHION_W / 2, cy=CUSHION_H - 6, rx=CUSHION_W / 2 - 8, ry=5, fill=SHADE, fill_opacity=0.2),
            el("path", d=d, fill=satin, stroke=LILAC.deep, stroke_width=3.5, stroke_linejoin="round"),
            el("path", d=f"M30,16 Q{CUSHION_W / 2},10 {CUSHION_W - 30},16", fill="none", stroke=PEARL, stroke_width=4,
               stroke_linecap="round", stroke_opacity=0.8))
    for x in (CUSHION_W * 0.3, CUSHION_W * 0.7):
        doc.add(el("circle", cx=x, cy=CUSHION_H / 2 + 2, r=3, fill=LILAC.base))
    return doc.text()


# --- the room -------------------------------------------------------------------

def backdrop() -> str:
    """The packing room: a striped wall with paper garlands swinging between
    the machines, a lilac dado behind the conveyor and a wooden floor."""
    w, h = 1024, 680
    doc = Doc(w, h)
    wall = doc.linear([(0, mix(BLUSH.pale, CREAM, 0.3)), (1, mix(LILAC.pale, BLUSH.pale, 0.4))])
    doc.add(el("rect", width=w, height=h, fill=wall))
    doc.add(*[el("rect", x=i * 64, y=0, width=32, height=h, fill=PEARL, fill_opacity=0.28) for i in range(17)])
    floor_y = h - 110
    doc.add(el("rect", x=0, y=floor_y - 150, width=w, height=150,
               fill=doc.linear([(0, mix(LILAC.pale, LILAC.base, 0.35)), (1, LILAC.base)])),
            el("rect", x=0, y=floor_y - 156, width=w, height=10, fill=PEARL, fill_opacity=0.7))
    planks = doc.linear([(0, HONEY.base), (1, mix(HONEY.base, HONEY.deep, 0.7))])
    doc.add(el("rect", x=0, y=floor_y, width=w, height=h - floor_y, fill=planks))
    doc.add(*[el("line", x1=0, y1=floor_y + 28 * i, x2=w, y2=floor_y + 28 * i, stroke=HONEY.deep, stroke_width=2,
                 stroke_opacity=0.4) for i in range(1, 5)])
    rnd = random.Random(5)
    for i in range(5):
        y = floor_y + 28 * i
        doc.add(*[el("line", x1=x, y1=y, x2=x, y2=y + 28, stroke=HONEY.deep, stroke_width=2, stroke_opacity=0.35)
                  for x in (rnd.uniform(0, 200) + j * 230 for j in range(5))])
    # garlands hang between the machines, high on the wall
    for x0, x1 in ((-60, 190), (350, 520), (675, 850), (990, 1140)):
        doc.add(garland(doc, x0, x1, 150, rnd))
    doc.add(bokeh(doc, [(120, 80, 60, 0.35), (900, 120, 80, 0.25), (520, 60, 50, 0.3)]))
    for _ in range(12):
        doc.add(sparkle(doc, rnd.uniform(20, w - 20), rnd.uniform(200, 420), rnd.uniform(4, 8), PEARL,
                        opacity=rnd.uniform(0.5, 0.9)))
    return doc.text()


def garland(doc: Doc, x0: float, x1: float, y: float, rnd) -> str:
    """A string of little paper flags sagging between two points."""
    sag = 40
    parts = [el("path", d=f"M{fmt(x0)},{fmt(y)} Q{fmt((x0 + x1) / 2)},{fmt(y + 2 * sag)} {fmt(x1)},{fmt(y)}",
                fill="none", stroke=HONEY.deep, stroke_width=3)]
    flags = 6
    hues = [BLUSH, SKY, MINT, HONEY, LILAC, CORAL]
    rnd.shuffle(hues)
    for i in range(flags):
        t = (i + 0.5) / flags
        x = x0 + (x1 - x0) * t
        top = y + 4 * sag * t * (1 - t)
        hue = hues[i % len(hues)]
        parts.append(el("path", d=f"M{fmt(x - 13)},{fmt(top)} L{fmt(x + 13)},{fmt(top)} L{fmt(x)},{fmt(top + 30)} Z",
                        fill=hue.base, stroke=hue.deep, stroke_width=2.5, stroke_linejoin="round"))
    return group(*parts, filter=doc.shadow(dy=3, blur=2, opacity=0.18))


def smoke(size: int = 64) -> str:
    """A soft round puff, white, for the press's smoke."""
    doc = Doc(size, size)
    c = size / 2
    puff = doc.radial([(0, PEARL, 0.9), (0.5, PEARL, 0.6), (1, PEARL, 0)])
    doc.add(*[el("circle", cx=c + dx, cy=c + dy, r=r, fill=puff)
              for dx, dy, r in ((0, 2, c * 0.75), (-c * 0.3, -c * 0.2, c * 0.5), (c * 0.3, -c * 0.15, c * 0.55))])
    return doc.text()


def pictures():
    out = {
        "ygt_dabao/ygt_dabao_bj.png": backdrop(),
        "ygt_dabao/ygt_chuansongdai.png": stand(),
        "ygt_dabao/ygt_lvdai.png": belt(),
        "ygt_dabao/ygt_guidao.png": rail(),
        "ygt_dabao/ygt_dianzi.png": cushion(),
        "ygt_dabao/ygt_yanwu.png": smoke(),
    }
    for n in (1, 2, 3):
        out[f"ygt_dabao/ygt_jiqi{n}.png"] = machine(n)
    for n in boxes.BOXES:
        out[f"ygt_dabao/an/ygt_hezi{n}.png"] = box_option(n)
    for m in boxes.PATTERNS:
        out[f"ygt_dabao/an/ygt_huawen{m}.png"] = pattern_option(m)
    for k in boxes.BOWS:
        out[f"ygt_dabao/an/ygt_duandaihua{k}.png"] = bow_option(k)
    out.update(boxes.pictures())
    return out


def layout():
    spots = {"box": (BOX_X, round(BOX_Y, 1), BOX_SCALE), "window": (BOX_X, round(WINDOW_Y, 1)),
             "belt_y": BELT_Y, "stand": (512, STAND_H / 2), "rail": (512, 680 - RAIL_H / 2 + 8)}
    for n in (1, 2, 3):
        spots[f"jiqi{n}"] = machine_centre(n)
        spots[f"jiqi{n}_options"] = [tuple(round(v, 1) for v in option_centre(n, t)) for t in (1, 2, 3, 4)]
    return spots


if __name__ == "__main__":
    import json
    import sys
    sys.path.insert(0, __file__.rsplit("/", 1)[0])
    print(json.dumps(layout(), indent=1))
