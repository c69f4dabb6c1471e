"""The first stage: the heap of glass pebbles, the crusher (cabinet with its
window of rollers, legs and chute, the hopper on top, the start and stop
buttons) and the plate the sand falls onto."""

import math
import random

from art.palette import CORAL, CREAM, HONEY, LILAC, MINT, PEARL, SHADE, mix
from art.shapes import flat_shadow, round_button, rounded_rect
from art.svg import Doc, el, fmt, group, points
from workbench.tools import _body as body

from .bangles import GLASS
from .station import (BUTTON, CHUTE_MOUTH, CRUSHER_AT, CRUSHER_CANVAS, HOPPER_CANVAS, PLATE_CANVAS, STONES_CANVAS,
                      svg_y)


def _pebble(x, y, rx, ry, hue, turn) -> str:
    return group(el("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=mix(hue.base, hue.pale, 0.25), stroke=hue.deep,
                    stroke_width=3, transform=f"rotate({fmt(turn)} {fmt(x)} {fmt(y)})"),
                 el("ellipse", cx=x - rx * 0.3, cy=y - ry * 0.35, rx=rx * 0.35, ry=ry * 0.22, fill=PEARL,
                    fill_opacity=0.75, transform=f"rotate({fmt(turn)} {fmt(x)} {fmt(y)})"))


def pebbles(doc: Doc, w, h, seed=4) -> str:
    """A heap of sea-glass pebbles filling a w x h box from its bottom."""
    rnd = random.Random(seed)
    out = []
    rows = 4
    for row in range(rows):
        y = h - 20 - row * (h - 36) / rows
        width = w * (1 - row * 0.2) - 30
        n = max(2, int(width / 34))
        for i in range(n):
            x = w / 2 - width / 2 + (i + 0.5) * width / n + rnd.uniform(-5, 5)
            out.append(_pebble(x, y + rnd.uniform(-4, 4), rnd.uniform(15, 20), rnd.uniform(11, 14),
                               GLASS[rnd.randrange(len(GLASS))], rnd.uniform(-30, 30)))
    return group(*out)


def stones() -> str:
    w, h = STONES_CANVAS
    doc = Doc(w, h)
    return doc.add(group(pebbles(doc, w, h), filter=doc.shadow(dy=3, blur=2.5))).text()


def shadow(w, h) -> str:
    doc = Doc(w, h)
    return doc.add(flat_shadow(w / 2, h / 2, w / 2 - 2, h / 2 - 2, opacity=0.22)).text()


# --- the crusher -------------------------------------------------------------------

CABINET_TOP, CABINET_BOTTOM = 430.0, 200.0     # design y
LEG_X = (378.0, 646.0)
FEET_Y = 102.0


def _x(design_x):
    return design_x - CRUSHER_AT[0] + CRUSHER_CANVAS[0] / 2


def _y(design_y):
    return svg_y(design_y, CRUSHER_CANVAS[1], CRUSHER_AT[1])


def _rollers(doc: Doc, cx, cy, r) -> str:
    """The window in the cabinet: two toothed rollers that grind the glass."""
    glass = doc.radial([(0, mix(LILAC.pale, PEARL, 0.5)), (1, LILAC.pale)])
    out = [el("circle", cx=cx, cy=cy, r=r, fill=glass, stroke=HONEY.deep, stroke_width=7)]
    for side in (-1, 1):
        rx = cx + side * r * 0.42
        teeth = []
        for i in range(10):
            a = 2 * math.pi * i / 10 + (0.3 if side > 0 else 0)
            teeth.append((rx + r * 0.42 * math.cos(a), cy + r * 0.42 * math.sin(a)))
            teeth.append((rx + r * 0.3 * math.cos(a + 0.31), cy + r * 0.3 * math.sin(a + 0.31)))
        out.append(el("polygon", points=points(teeth), fill=mix(LILAC.base, PEARL, 0.2), stroke=LILAC.deep,
                      stroke_width=3, stroke_linejoin="round"))
        out.append(el("circle", cx=rx, cy=cy, r=r * 0.1, fill=HONEY.base, stroke=HONEY.deep, stroke_width=2.5))
    out.append(el("path", d=f"M{fmt(cx - r * 0.6)},{fmt(cy - r * 0.35)} Q{fmt(cx - r * 0.4)},{fmt(cy - r * 0.75)} "
                            f"{fmt(cx)},{fmt(cy - r * 0.8)}", fill="none", stroke=PEARL, stroke_width=5,
                  stroke_linecap="round", stroke_opacity=0.85))
    clip = doc.clip(el("circle", cx=cx, cy=cy, r=r - 3))
    return group(group(*out[:1]), group(*out[1:], clip_path=clip),
                 el("circle", cx=cx, cy=cy, r=r, fill="none", stroke=HONEY.deep, stroke_width=7))


def crusher() -> str:
    w, h = CRUSHER_CANVAS
    doc = Doc(w, h)
    metal = body(doc, HONEY)
    top, bottom = _y(CABINET_TOP), _y(CABINET_BOTTOM)
    legs = [rounded_rect(_x(x) - 13, bottom - 10, 26, _y(FEET_Y) - bottom + 6, 10, fill=metal, stroke=HONEY.deep,
                         stroke_width=4) for x in LEG_X]
    feet = [rounded_rect(_x(x) - 22, _y(FEET_Y) - 8, 44, 14, 7, fill=LILAC.base, stroke=LILAC.deep, stroke_width=3.5)
            for x in LEG_X]
    mouth_x, mouth_y = _x(CHUTE_MOUTH[0]), _y(CHUTE_MOUTH[1])
    chute = el("path", d=f"M{fmt(mouth_x - 44)},{fmt(bottom - 4)} H{fmt(mouth_x + 44)} L{fmt(mouth_x + 22)},{fmt(mouth_y)} "
                         f"H{fmt(mouth_x - 22)} Z", fill=metal, stroke=HONEY.deep, stroke_width=4.5,
               stroke_linejoin="round")
    mouth = el("ellipse", cx=mouth_x, cy=mouth_y, rx=22, ry=6, fill=mix(HONEY.deep, SHADE, 0.35))
    left, right = _x(LEG_X[0]) - 14, _x(LEG_X[1]) + 14
    cabinet = group(
        rounded_rect(left, top, right - left, bottom - top, 44, fill=body(doc, MINT), stroke=MINT.deep, stroke_width=6),
        rounded_rect(left + 20, top + 12, right - left - 40, 20, 10, fill=PEARL, fill_opacity=0.55),
        # a cream control strip under the window, where the two buttons sit
        rounded_rect(left + 24, _y(318), right - left - 48, _y(218) - _y(318), 30, fill=CREAM, stroke=MINT.deep,
                     stroke_width=4),
        *(el("circle", cx=x, cy=_y(410), r=6, fill=MINT.pale, stroke=MINT.deep, stroke_width=3)
          for x in (left + 26, right - 26)),
    )
    return doc.add(group(*legs, *feet, chute, mouth, cabinet, _rollers(doc, w / 2, _y(368), 44),
                         filter=doc.shadow(dy=5, blur=4))).text()


def _hopper_outline(w, h):
    return (f"M14,30 Q{w / 2},58 {w - 14},30 L{w - 62},{h - 16} Q{w / 2},{h - 2} 62,{h - 16} Z")


def hopper() -> str:
    """The hopper's front wall: the stones inside are drawn behind it and show over its rim."""
    w, h = HOPPER_CANVAS
    doc = Doc(w, h)
    return doc.add(group(
        el("path", d=_hopper_outline(w, h), fill=body(doc, LILAC), stroke=LILAC.deep, stroke_width=6,
           stroke_linejoin="round"),
        el("path", d=f"M14,30 Q{w / 2},58 {w - 14},30", fill="none", stroke=HONEY.base, stroke_width=14,
           stroke_linecap="round"),
        el("path", d=f"M14,30 Q{w / 2},58 {w - 14},30", fill="none", stroke=HONEY.deep, stroke_width=4,
           stroke_linecap="round", transform="translate(0 7)"),
        el("path", d=f"M46,62 Q60,96 80,120", fill="none", stroke=PEARL, stroke_width=9, stroke_linecap="round",
           stroke_opacity=0.6),
        filter=doc.shadow(dy=4, blur=3))).text()


def hopper_back() -> str:
    """The inside of the hopper, behind the stones."""
    w, h = HOPPER_CANVAS
    doc = Doc(w, h)
    inside = doc.linear([(0, mix(LILAC.deep, SHADE, 0.3)), (1, LILAC.base)])
    return doc.add(el("path", d=f"M14,30 Q{w / 2},2 {w - 14},30 Q{w / 2},58 14,30 Z", fill=inside, stroke=LILAC.deep,
                      stroke_width=5, stroke_linejoin="round")).text()


def button(start: bool) -> str:
    """The start button, mint with a white play arrow; the stop button, coral with a white square."""
    doc = Doc(BUTTON, BUTTON)
    c = BUTTON / 2
    hue = MINT if start else CORAL
    if start:
        icon = f"M{c - 11},{c - 17} L{c + 17},{c} L{c - 11},{c + 17} Z"
    else:
        icon = f"M{c - 14},{c - 14} H{c + 14} V{c + 14} H{c - 14} Z"
    return doc.add(round_button(doc, c, c - 2, c - 4, hue),
                   el("path", d=icon, fill=hue.deep, stroke=hue.deep, stroke_width=12, stroke_linejoin="round"),
                   el("path", d=icon, fill=PEARL, stroke=PEARL, stroke_width=4, stroke_linejoin="round")).text()


# --- the plate and the sand ------------------------------------------------------------

def plate() -> str:
    w, h = PLATE_CANVAS
    doc = Doc(w, h)
    dish = doc.linear([(0, PEARL), (1, mix(CREAM, LILAC.pale, 0.6))])
    return doc.add(group(
        el("path", d=f"M8,22 Q{w / 2},{h + 14} {w - 8},22 Z", fill=dish, stroke=LILAC.deep, stroke_width=5,
           stroke_linejoin="round"),
        el("ellipse", cx=w / 2, cy=22, rx=w / 2 - 8, ry=14, fill=mix(CREAM, LILAC.pale, 0.3), stroke=LILAC.deep,
           stroke_width=5),
        el("ellipse", cx=w / 2, cy=24, rx=w / 2 - 34, ry=7, fill="none", stroke=LILAC.base, stroke_width=3,
           stroke_opacity=0.6),
        *(el("circle", cx=w / 2 + dx, cy=h - 14, r=4, fill=CORAL.base) for dx in (-40, 0, 40)),
        filter=doc.shadow(dy=3, blur=2.5))).text()


def sand_mound(w, h, seed, fine=False) -> str:
    """A heap of glass sand, speckled with the glass colours; fine sand is paler and smoother."""
    doc = Doc(w, h)
    rnd = random.Random(seed)
    base = doc.linear([(0, mix(CREAM, PEARL, 0.5)), (1, mix(CREAM, LILAC.pale, 0.8 if fine else 0.5))])
    d = f"M2,{h - 2} Q{w * 0.2},{h * 0.2} {w / 2},4 Q{w * 0.8},{h * 0.2} {w - 2},{h - 2} Z"
    specks = [el("circle", cx=rnd.uniform(w * 0.18, w * 0.82), cy=rnd.uniform(h * 0.35, h - 6),
                 r=rnd.uniform(1.4, 2.4) if fine else rnd.uniform(2, 4),
                 fill=GLASS[rnd.randrange(len(GLASS))].base) for _ in range(int(w * h / (90 if fine else 60)))]
    clip = doc.clip(el("path", d=d))
    return doc.add(el("path", d=d, fill=base, stroke=mix(LILAC.base, CREAM, 0.3), stroke_width=3,
                      stroke_linejoin="round"),
                   group(*specks, clip_path=clip)).text()
