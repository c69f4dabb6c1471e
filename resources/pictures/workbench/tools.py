"""The workshop's tools and the vise, drawn as chunky toys.

A dragged tool follows the finger held at 80 % of its width and 20 % of its
height; it works at its working point, which the workshop gives as a share of
the picture away from the finger. The pictures put the hammer's face and the
laser's beam tip there:

    hammer  works 0.67 w left of and 0.2 h above the finger -> at (0.13 w, 0.40 h) of the picture
    laser   works 0.75 w left of and 0.1 h below the finger  -> at (0.05 w, 0.10 h): the beam ends there,
            at (10, 17), where its sparks ride

(picture shares measured from the bottom left, as the engine does).
"""

import math

from art.cut_gems import STONES, cut_gem
from art.palette import BLUSH, CORAL, CREAM, HONEY, LILAC, MINT, PEARL, RUBY, SKY, Hue, mix
from art.shapes import rounded_rect, sparkle
from art.svg import Doc, el, fmt, group

from .station import JAW_SIZE, PAD_SIZE, SPINDLE_AT, SPINDLE_CANVAS, SPINDLE_TOP, svg_y

WOOD = Hue("#FFE9C2", "#F4C27A", "#C98A45")


def _body(doc: Doc, hue: Hue):
    return doc.linear([(0, mix(hue.pale, hue.base, 0.3)), (0.55, hue.base), (1, hue.deep)])


def _rotated_rect(cx, cy, w, h, angle, radius, **kw):
    return rounded_rect(cx - w / 2, cy - h / 2, w, h, radius, transform=f"rotate({fmt(angle)} {fmt(cx)} {fmt(cy)})",
                        **kw)


def _capsule(x0, y0, x1, y1, width, colour, outline, outline_width):
    """A thick rounded bar from (x0, y0) to (x1, y1) with a soft outline."""
    line = dict(x1=x0, y1=y0, x2=x1, y2=y1, stroke_linecap="round")
    return group(el("line", stroke=outline, stroke_width=width + 2 * outline_width, **line),
                 el("line", stroke=colour, stroke_width=width, **line))


# --- hammer ------------------------------------------------------------------

HAMMER = (190, 170)


def _hammer_parts(doc: Doc):
    w, h = HAMMER
    grip = (164, 150)
    top = (49, 68)  # the head's middle: its left face then lies on the working point
    dx, dy = top[0] - grip[0], top[1] - grip[1]
    length = math.hypot(dx, dy)
    ux, uy = dx / length, dy / length
    axis = math.degrees(math.atan2(-ux, uy))  # the head lies across the handle
    handle = group(
        _capsule(grip[0], grip[1], top[0], top[1], 20, WOOD.base, WOOD.deep, 3.5),
        _capsule(grip[0] - 2, grip[1] - 2, top[0] + 4 * ux - 3, top[1] + 4 * uy, 6, WOOD.pale, WOOD.pale, 0),
        # a blush wrap where the hand goes
        _capsule(grip[0] - ux * 4, grip[1] - uy * 4, grip[0] + ux * 34, grip[1] + uy * 34, 24, BLUSH.base,
                 BLUSH.deep, 3.5))
    for k in range(3):
        t = 10 + k * 10
        x, y = grip[0] + ux * t, grip[1] + uy * t
        handle += el("line", x1=x - uy * 11, y1=y + ux * 11, x2=x + uy * 11, y2=y - ux * 11, stroke=BLUSH.deep,
                     stroke_width=2.5, stroke_linecap="round", stroke_opacity=0.7)
    body = _body(doc, CORAL)
    metal = _body(doc, HONEY)
    head = group(
        _rotated_rect(0, 0, 96, 60, 0, 22, fill=body, stroke=CORAL.deep, stroke_width=4.5),
        _rotated_rect(-37, 0, 15, 64, 0, 7, fill=metal, stroke=HONEY.deep, stroke_width=3.5),
        _rotated_rect(37, 0, 15, 64, 0, 7, fill=metal, stroke=HONEY.deep, stroke_width=3.5),
        rounded_rect(-27, -23, 52, 14, 7, fill=PEARL, fill_opacity=0.55),
        transform=f"translate({fmt(top[0])} {fmt(top[1])}) rotate({fmt(axis)})")
    return handle, head


def hammer() -> str:
    doc = Doc(*HAMMER)
    handle, head = _hammer_parts(doc)
    return doc.add(group(handle, head, filter=doc.shadow(dy=4, blur=3))).text()


# --- laser cutter --------------------------------------------------------------

LASER = (200, 170)
_BEAM_TIP = (10.0, LASER[1] - 17.0)   # the working point; the sparks sit here (10, 17 from the bottom left)
_AIM = (24.0, LASER[1] - 22.0)        # the body is laid out along its aim; the beam reaches on to the tip


def _laser_geometry():
    ux, uy = -0.772, 0.636                      # the way the beam shoots
    nozzle = (_AIM[0] - ux * 60, _AIM[1] - uy * 60)
    back = (nozzle[0] - ux * 112, nozzle[1] - uy * 112)
    front = (nozzle[0] - ux * 22, nozzle[1] - uy * 22)
    return (ux, uy), nozzle, front, back


def _laser_body(doc: Doc, lit: bool) -> str:
    (ux, uy), nozzle, front, back = _laser_geometry()
    angle = math.degrees(math.atan2(uy, ux))
    body = _body(doc, SKY)
    metal = _body(doc, HONEY)
    grip = group(
        _rotated_rect(150, 112, 36, 78, -14, 16, fill=_body(doc, LILAC), stroke=LILAC.deep, stroke_width=4),
        rounded_rect(140, 92, 22, 8, 4, fill=LILAC.pale, fill_opacity=0.8),
        el("circle", cx=132, cy=96, r=8, fill=BLUSH.base, stroke=BLUSH.deep, stroke_width=3))  # the trigger
    mid = ((front[0] + back[0]) / 2, (front[1] + back[1]) / 2)
    length = math.hypot(front[0] - back[0], front[1] - back[1])
    barrel = group(
        _rotated_rect(mid[0], mid[1], length + 50, 58, angle, 28, fill=body, stroke=SKY.deep, stroke_width=4.5),
        # a glowing window on the side: pink when it cuts
        _rotated_rect(mid[0] + 8, mid[1] - 6, 40, 18, angle, 9,
                      fill=CORAL.base if lit else SKY.pale, stroke=SKY.deep, stroke_width=3),
        _rotated_rect(mid[0] - 6, mid[1] - 18, length * 0.7, 11, angle, 5.5, fill=PEARL, fill_opacity=0.55))
    tip = group(
        _rotated_rect(front[0] + ux * 6, front[1] + uy * 6, 26, 42, angle, 10, fill=metal, stroke=HONEY.deep,
                      stroke_width=4),
        el("circle", cx=nozzle[0], cy=nozzle[1], r=9, fill=CORAL.pale if lit else HONEY.pale, stroke=HONEY.deep,
           stroke_width=3.5))
    knob = el("circle", cx=back[0] + ux * 4 - 4, cy=back[1] + uy * 4 - 22, r=9, fill=MINT.base, stroke=MINT.deep,
              stroke_width=3.5)
    return group(grip, knob, barrel, tip)


def _beam(doc: Doc) -> str:
    (_, _), nozzle, _, _ = _laser_geometry()
    line = dict(x1=nozzle[0], y1=nozzle[1], x2=_BEAM_TIP[0], y2=_BEAM_TIP[1], stroke_linecap="round")
    return group(
        el("line", stroke=CORAL.base, stroke_width=16, stroke_opacity=0.45, filter=doc.blur(3), **line),
        el("line", stroke=BLUSH.base, stroke_width=8, **line),
        el("line", stroke=PEARL, stroke_width=3.5, **line),
        sparkle(doc, _BEAM_TIP[0], _BEAM_TIP[1], 10, PEARL),
        el("circle", cx=_BEAM_TIP[0], cy=_BEAM_TIP[1], r=4, fill=HONEY.pale))


def laser(lit: bool) -> str:
    """The laser cutter; lit, with its beam (the picture that follows the finger)."""
    doc = Doc(*LASER)
    doc.add(group(_laser_body(doc, lit), filter=doc.shadow(dy=4, blur=3)))
    if lit:
        doc.add(_beam(doc))
    return doc.text()


# --- the gem's cushion -----------------------------------------------------------

CUSHION = (160, 96)


def cushion() -> str:
    """A puffy velvet cushion the cut gem waits on."""
    doc = Doc(*CUSHION)
    w, h = CUSHION
    velvet = doc.linear([(0, BLUSH.pale), (0.5, BLUSH.base), (1, BLUSH.deep)])
    tassels = [group(el("line", x1=x, y1=h - 26, x2=x + d * 6, y2=h - 10, stroke=HONEY.deep, stroke_width=5,
                        stroke_linecap="round"),
                     el("circle", cx=x + d * 6, cy=h - 9, r=6, fill=HONEY.base, stroke=HONEY.deep, stroke_width=2.5))
               for x, d in ((14, -1), (w - 14, 1))]
    body = (f"M14,{h * 0.42} Q{w / 2},{h * 0.18} {w - 14},{h * 0.42} Q{w - 4},{h * 0.62} {w - 16},{h - 20} "
            f"Q{w / 2},{h - 6} 16,{h - 20} Q4,{h * 0.62} 14,{h * 0.42} Z")
    return doc.add(group(
        *tassels,
        el("path", d=body, fill=velvet, stroke=BLUSH.deep, stroke_width=4, stroke_linejoin="round"),
        el("path", d=f"M30,{h * 0.4} Q{w / 2},{h * 0.24} {w - 30},{h * 0.4}", fill="none", stroke=PEARL,
           stroke_opacity=0.6, stroke_width=5, stroke_linecap="round"),
        el("circle", cx=w / 2, cy=h * 0.5, r=5, fill=BLUSH.deep, fill_opacity=0.7),
        filter=doc.shadow(dy=3, blur=2.5))).text()


# --- the vise ---------------------------------------------------------------------

def jaw() -> str:
    """The left jaw (the right one is the same picture mirrored): a mint block on a honey foot."""
    w, h = JAW_SIZE
    doc = Doc(w, h)
    body = _body(doc, MINT)
    metal = _body(doc, HONEY)
    return doc.add(group(
        rounded_rect(10, 8, w - 20, h - 34, 28, fill=body, stroke=MINT.deep, stroke_width=5),
        rounded_rect(22, 18, w - 56, 14, 7, fill=PEARL, fill_opacity=0.6),
        rounded_rect(4, h - 34, w - 8, 30, 13, fill=metal, stroke=HONEY.deep, stroke_width=4.5),
        *[el("circle", cx=x, cy=h - 19, r=5, fill=HONEY.pale, stroke=HONEY.deep, stroke_width=2.5) for x in (26, w - 26)],
        el("circle", cx=w / 2 - 4, cy=h * 0.45, r=13, fill=MINT.pale, stroke=MINT.deep, stroke_width=4),
        el("circle", cx=w / 2 - 8, cy=h * 0.45 - 4, r=4, fill=PEARL),
        filter=doc.shadow(dy=4, blur=3))).text()


def pad() -> str:
    """The soft rubber pad on a jaw's face, where it holds the stone."""
    w, h = PAD_SIZE
    doc = Doc(w, h)
    rubber = doc.linear([(0, BLUSH.pale), (0.5, BLUSH.base), (1, BLUSH.deep)], x1=0, y1=0, x2=1, y2=0)
    ridges = [el("line", x1=6, y1=y, x2=w - 6, y2=y, stroke=BLUSH.deep, stroke_width=2.5, stroke_linecap="round",
                 stroke_opacity=0.55) for y in range(22, h - 14, 16)]
    return doc.add(rounded_rect(3, 3, w - 6, h - 6, (w - 6) / 2, fill=rubber, stroke=BLUSH.deep, stroke_width=3.5),
                   *ridges).text()


def spindle(frame: int) -> str:
    """The vise's bed, its threaded spindle and the crank; frames 1..3 turn the crank a third each."""
    w, h = SPINDLE_CANVAS
    doc = Doc(w, h)
    rod_y = svg_y(SPINDLE_TOP + 3, h, SPINDLE_AT[1])
    bed = doc.linear([(0, mix(LILAC.pale, PEARL, 0.2)), (0.6, mix(LILAC.pale, LILAC.base, 0.6)), (1, LILAC.base)])
    metal = doc.linear([(0, HONEY.pale), (0.5, HONEY.base), (1, HONEY.deep)])
    phase = (frame - 1) / 3
    pitch = 13.0
    threads = []
    x = 44 + phase * pitch
    while x < 722:
        threads.append(el("line", x1=x, y1=rod_y - 9, x2=x + 6, y2=rod_y + 9, stroke=HONEY.deep, stroke_width=3,
                          stroke_linecap="round"))
        x += pitch
    crank = (746.0, rod_y + 34)
    angle = math.radians(-90 + 120 * (frame - 1))
    knob = (crank[0] + 21 * math.cos(angle), crank[1] + 21 * math.sin(angle))
    top = rod_y + 4
    bottom = top + 66
    return doc.add(group(
        rounded_rect(28, top, 680, bottom - top, 24, fill=bed, stroke=LILAC.deep, stroke_width=5),
        rounded_rect(44, top + 10, 640, 10, 5, fill=PEARL, fill_opacity=0.55),
        *[el("circle", cx=cx, cy=bottom - 20, r=6, fill=LILAC.pale, stroke=LILAC.deep, stroke_width=3) for cx in (60, 676)],
        *[el("circle", cx=cx, cy=bottom - 22, r=5, fill=gem, stroke=PEARL, stroke_width=2)
          for cx, gem in zip([233 + 54 * i for i in range(len(STONES))], STONES)],
        rounded_rect(36, rod_y - 10, 690, 20, 10, fill=metal, stroke=HONEY.deep, stroke_width=3.5),
        *threads,
        _capsule(716, rod_y, crank[0], crank[1], 12, HONEY.base, HONEY.deep, 3),
        el("circle", cx=crank[0], cy=crank[1], r=26, fill=CORAL.base, stroke=CORAL.deep, stroke_width=4.5),
        el("circle", cx=crank[0], cy=crank[1], r=9, fill=HONEY.base, stroke=HONEY.deep, stroke_width=3),
        _capsule(crank[0], crank[1], knob[0], knob[1], 8, HONEY.base, HONEY.deep, 2.5),
        el("circle", cx=knob[0], cy=knob[1], r=10, fill=MINT.base, stroke=MINT.deep, stroke_width=3.5),
        el("circle", cx=knob[0] - 3, cy=knob[1] - 3, r=3, fill=PEARL),
        filter=doc.shadow(dy=4, blur=3))).text()


# --- the cutting gauge ---------------------------------------------------------------

GAUGE = (380, 64)
BAR = (286, 24)
BAR_AT = (214, 32)   # centre of the bar in the gauge, from its bottom left


def gauge(gem: str = RUBY) -> str:
    """The frame of the cutting progress: a cream pill with a badge of the gem being cut on the left."""
    w, h = GAUGE
    doc = Doc(w, h)
    track_x = BAR_AT[0] - BAR[0] / 2
    return doc.add(group(
        rounded_rect(30, 8, w - 36, h - 16, (h - 16) / 2, fill=CREAM, stroke=LILAC.deep, stroke_width=5),
        rounded_rect(track_x - 3, h - BAR_AT[1] - BAR[1] / 2 - 3, BAR[0] + 6, BAR[1] + 6, (BAR[1] + 6) / 2,
                     fill=LILAC.pale, stroke=LILAC.base, stroke_width=2),
        el("circle", cx=34, cy=h / 2, r=28, fill=PEARL, stroke=LILAC.deep, stroke_width=5),
        cut_gem(doc, 34, h / 2 + 1, 36, gem, 1),
        filter=doc.shadow(dy=3, blur=2.5))).text()


def gauge_bar() -> str:
    w, h = BAR
    doc = Doc(w, h)
    fill = doc.linear([(0, BLUSH.base), (0.6, CORAL.base), (1, HONEY.base)], x1=0, y1=0, x2=1, y2=0)
    return doc.add(rounded_rect(0, 0, w, h, h / 2, fill=fill),
                   rounded_rect(8, 3, w - 16, h * 0.32, h * 0.16, fill=PEARL, fill_opacity=0.6)).text()

