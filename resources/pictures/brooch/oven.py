"""The enamel oven and the things round the brooch: a chunky coral oven with a
chamber, a door with a glass window that drops open on its bottom hinge, a
working light over the chamber and a temperature dial on its panel; the velvet tray the base
lies on; the hot-air blower.

Positions are design units (y up) in the oven node's own space; the oven
node stands at x 200 while it works, so its chamber is at the screen's right.
"""

import math

from art.palette import CORAL, CREAM, HONEY, LILAC, MINT, PEARL, SKY, mix
from art.shapes import rounded_rect, sparkle
from art.svg import Doc, el, fmt, group

BODY_AT, BODY = (450.0, 330.0), (420, 380)
CHAMBER_AT, CHAMBER = (395.0, 318.0), (250, 196)     # the opening the base goes through
HINGE_Y = CHAMBER_AT[1] - CHAMBER[1] / 2 - 6          # the door's bottom edge
DOOR_SCALE = 0.7                                     # the door as the layout shows it (it opens to 0.7, -0.1)
DOOR = (round((CHAMBER[0] + 28) / DOOR_SCALE), round((CHAMBER[1] + 26) / DOOR_SCALE))
LIGHT_AT, LIGHT = (395.0, 474.0), 40
DIAL_AT, DIAL = (595.0, 330.0), 78
INSIDE_SCALE = 0.5                                   # the copy of the bases inside
TRAY_AT, TRAY = (512.0, 330.0), (470, 380)
BLOWER = (190, 190)
BLOWER_NOZZLE = (0.1, 0.8)        # share of the picture from its bottom left: the nozzle's mouth; the air rides
                                  # just in front of it, at (0, 0.8)
BLOWER_ANCHOR = (0.41, 0.53)      # where the finger holds it: the air works 0.39 w left and 0.3 h up of it


def _local(point):
    """A point of the oven node as a point of the body picture (y down)."""
    w, h = BODY
    return point[0] - BODY_AT[0] + w / 2 + 10, h / 2 - (point[1] - BODY_AT[1]) + 6


def body() -> str:
    w, h = BODY
    doc = Doc(w + 20, h + 20)
    shell = doc.linear([(0, mix(CORAL.pale, CORAL.base, 0.45)), (0.6, CORAL.base), (1, CORAL.deep)])
    cx, cy = _local(CHAMBER_AT)
    cw, ch = CHAMBER
    glow = doc.radial([(0, mix(HONEY.pale, PEARL, 0.3)), (0.7, HONEY.base), (1, mix(HONEY.deep, CORAL.deep, 0.4))])
    px, _ = _local(DIAL_AT)
    feet = [rounded_rect(x, h - 10, 60, 26, 12, fill=HONEY.deep) for x in (40, w - 80)]
    return doc.add(group(
        *feet,
        rounded_rect(10, 6, w, h - 6, 60, fill=shell, stroke=CORAL.deep, stroke_width=6),
        el("path", d=f"M60,30 Q{w / 2},14 {w - 60},30", fill="none", stroke=PEARL, stroke_width=10,
           stroke_linecap="round", stroke_opacity=0.55),
        # the chamber: warm and glowing inside, a honey frame round it
        rounded_rect(cx - cw / 2 - 16, cy - ch / 2 - 16, cw + 32, ch + 32, 34, fill=HONEY.base, stroke=HONEY.deep,
                     stroke_width=5),
        rounded_rect(cx - cw / 2, cy - ch / 2, cw, ch, 24, fill=glow, stroke=mix(HONEY.deep, CORAL.deep, 0.5),
                     stroke_width=4),
        *[el("line", x1=cx - cw / 2 + 20, y1=cy + ch / 2 - 30 - k * 60, x2=cx + cw / 2 - 20,
             y2=cy + ch / 2 - 30 - k * 60, stroke=CORAL.deep, stroke_width=4, stroke_opacity=0.4,
             stroke_linecap="round") for k in range(3)],
        # the panel for the light and the dial
        rounded_rect(px - 48, 40, 96, h - 90, 36, fill=CREAM, stroke=CORAL.deep, stroke_width=5),
        filter=doc.shadow(dy=5, blur=4))).text()


def _round_rect_d(x, y, w, h, r) -> str:
    return (f"M{fmt(x + r)},{fmt(y)} H{fmt(x + w - r)} A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x + w)},{fmt(y + r)} "
            f"V{fmt(y + h - r)} A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x + w - r)},{fmt(y + h)} H{fmt(x + r)} "
            f"A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x)},{fmt(y + h - r)} V{fmt(y + r)} A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x + r)},{fmt(y)} Z")


def door() -> str:
    """The door: a coral frame round a glass window, with a honey handle at the top. Its hinge is its bottom edge."""
    w, h = DOOR
    doc = Doc(w, h)
    frame = doc.linear([(0, mix(CORAL.pale, CORAL.base, 0.5)), (1, mix(CORAL.base, CORAL.deep, 0.5))])
    glass_fill = doc.linear([(0, SKY.pale, 0.4), (1, SKY.base, 0.22)])
    m = 36
    # The frame is a ring round the window, so the chamber and what bakes in it show through the glass.
    outer = _round_rect_d(6, 6, w - 12, h - 12, 44)
    window = _round_rect_d(m, m + 22, w - 2 * m, h - 2 * m - 22, 28)
    return doc.add(
        el("path", d=outer + " " + window, fill=frame, fill_rule="evenodd", stroke=CORAL.deep, stroke_width=8),
        el("path", d=window, fill=glass_fill, stroke=CORAL.deep, stroke_width=6),
        el("path", d=f"M{m + 24},{h - m - 30} L{m + 90},{m + 50}", stroke=PEARL, stroke_width=14,
           stroke_linecap="round", stroke_opacity=0.55),
        el("path", d=f"M{m + 60},{h - m - 20} L{m + 118},{m + 64}", stroke=PEARL, stroke_width=6,
           stroke_linecap="round", stroke_opacity=0.45),
        rounded_rect(w / 2 - 80, 14, 160, 30, 15, fill=HONEY.base, stroke=HONEY.deep, stroke_width=6),
        el("path", d=f"M{w / 2 - 56},24 H{w / 2 + 56}", stroke=PEARL, stroke_width=5, stroke_linecap="round",
           stroke_opacity=0.7)).text()


def light() -> str:
    """The working light: a round glowing lamp, shown blinking while the oven bakes."""
    s = LIGHT + 30
    doc = Doc(s, s)
    halo = doc.radial([(0, HONEY.pale, 0.95), (0.45, HONEY.base, 0.7), (1, CORAL.base, 0)])
    return doc.add(el("circle", cx=s / 2, cy=s / 2, r=s / 2, fill=halo),
                   el("circle", cx=s / 2, cy=s / 2, r=LIGHT / 2 - 4, fill=HONEY.pale, stroke=HONEY.deep,
                      stroke_width=4),
                   sparkle(doc, s / 2 - 6, s / 2 - 6, 8, PEARL, glow=False)).text()


def lamp_off() -> str:
    """The light's glass while it is off, drawn on the panel under the glowing light."""
    s = LIGHT
    doc = Doc(s, s)
    return doc.add(el("circle", cx=s / 2, cy=s / 2, r=s / 2 - 4, fill=mix(CORAL.pale, CREAM, 0.4),
                      stroke=CORAL.deep, stroke_width=4),
                   el("circle", cx=s / 2 - 6, cy=s / 2 - 6, r=5, fill=PEARL, fill_opacity=0.8)).text()


def dial() -> str:
    """The temperature dial: a round knob with a pointer; it turns to 180 degrees while baking."""
    s = DIAL
    doc = Doc(s, s)
    knob = doc.linear([(0, mix(HONEY.pale, PEARL, 0.2)), (1, HONEY.deep)])
    return doc.add(group(
        el("circle", cx=s / 2, cy=s / 2, r=s / 2 - 4, fill=knob, stroke=HONEY.deep, stroke_width=4),
        el("circle", cx=s / 2, cy=s / 2, r=s / 2 - 16, fill=HONEY.base),
        el("path", d=f"M{s / 2},{s / 2} V10", stroke=CORAL.deep, stroke_width=9, stroke_linecap="round"),
        el("circle", cx=s / 2, cy=14, r=5, fill=PEARL), filter=doc.shadow(dy=2, blur=2))).text()


def dial_marks() -> str:
    """The marks round the dial on the panel: cool mint on the left, hot coral on the right."""
    s = DIAL + 24
    doc = Doc(s, s)
    c = s / 2
    r = DIAL / 2 + 6
    marks = []
    for i in range(7):
        a = 180 + i * 30
        x, y = c + r * math.cos(math.radians(a)), c + r * math.sin(math.radians(a))
        colour = mix(MINT.deep, CORAL.deep, i / 6)
        marks.append(el("circle", cx=fmt(x), cy=fmt(y), r=4 + i * 0.4, fill=colour))
    return doc.add(*marks).text()


def tray() -> str:
    """The soft velvet tray the base lies on while it is coloured."""
    w, h = TRAY
    doc = Doc(w + 16, h + 16)
    velvet = doc.linear([(0, mix(LILAC.pale, PEARL, 0.3)), (1, mix(LILAC.pale, LILAC.base, 0.45))])
    return doc.add(group(
        rounded_rect(8, 6, w, h, 70, fill=velvet, stroke=LILAC.deep, stroke_width=6),
        rounded_rect(30, 28, w - 44, h - 44, 52, fill="none", stroke=PEARL, stroke_width=3, stroke_dasharray="12 10",
                     stroke_opacity=0.8),
        filter=doc.shadow(dy=4, blur=3))).text()


def blower() -> str:
    """The hot-air blower: a coral gun with a honey nozzle that points up to the left, where the air leaves, a
    round motor at its back and a honey handle under it."""
    w, h = BLOWER
    doc = Doc(w, h)
    nx, ny = BLOWER_NOZZLE[0] * w, (1 - BLOWER_NOZZLE[1]) * h
    ax, ay = math.cos(math.radians(30)), math.sin(math.radians(30))    # along the barrel, down to the right
    px, py = -ay, ax                                                   # across it
    length = 118
    ex, ey = nx + ax * length, ny + ay * length

    def quad(half_front, half_back):
        pts = [(nx + px * half_front, ny + py * half_front), (ex + px * half_back, ey + py * half_back),
               (ex - px * half_back, ey - py * half_back), (nx - px * half_front, ny - py * half_front)]
        return "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in pts) + " Z"

    shell = doc.linear([(0, mix(CORAL.pale, CORAL.base, 0.35)), (1, CORAL.deep)])
    handle = (f"M{fmt(ex - 26)},{fmt(ey + 8)} L{fmt(ex + 4)},{fmt(ey + 14)} L{fmt(ex + 6)},{fmt(h - 14)} "
              f"Q{fmt(ex - 8)},{fmt(h - 4)} {fmt(ex - 24)},{fmt(h - 14)} Z")
    return doc.add(group(
        el("path", d=handle, fill=HONEY.base, stroke=HONEY.deep, stroke_width=5, stroke_linejoin="round"),
        el("path", d=quad(17, 26), fill=shell, stroke=CORAL.deep, stroke_width=5, stroke_linejoin="round"),
        el("circle", cx=ex, cy=ey, r=40, fill=shell, stroke=CORAL.deep, stroke_width=5),
        el("circle", cx=ex, cy=ey, r=22, fill=mix(CORAL.pale, CREAM, 0.5), stroke=CORAL.deep, stroke_width=4),
        *[el("line", x1=ex - 14, y1=ey - 8 + k * 8, x2=ex + 14, y2=ey - 8 + k * 8, stroke=CORAL.deep, stroke_width=3,
             stroke_linecap="round") for k in range(3)],
        # the honey nozzle's mouth, facing up to the left
        el("path", d=(
            f"M{fmt(nx + px * 21)},{fmt(ny + py * 21)} L{fmt(nx + ax * 22 + px * 19)},{fmt(ny + ay * 22 + py * 19)} "
            f"L{fmt(nx + ax * 22 - px * 19)},{fmt(ny + ay * 22 - py * 19)} L{fmt(nx - px * 21)},{fmt(ny - py * 21)} Z"),
           fill=HONEY.base, stroke=HONEY.deep, stroke_width=5, stroke_linejoin="round"),
        el("path", d=f"M{fmt(nx + ax * 30 - px * 9)},{fmt(ny + ay * 30 - py * 9)} "
                     f"L{fmt(ex - ax * 30 - px * 14)},{fmt(ey - ay * 30 - py * 14)}", stroke=PEARL, stroke_width=6,
           stroke_linecap="round", stroke_opacity=0.6),
        filter=doc.shadow(dy=4, blur=3))).text()
