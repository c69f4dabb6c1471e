"""The screenshot card: its frame, tapes, buttons, the dimmed backdrop and the camera flash.

The card's layout is drawn upright (680 x 1024) and stretched over the landscape
window, so the frame and tapes are drawn as they should look on a 1024 x 680
screen and the layout scales them back (its buttons are kept round by code).
"""

import random

from art import icons
from art.icons import Icon
from art.palette import BLUSH, CORAL, CREAM, HONEY, LILAC, MINT, PEARL, SHADE, SKY, mix
from art.shapes import round_button, rounded_rect, sparkle
from art.svg import Doc, el, group

# On screen: the frame, and the snapshot inside it (the window's own proportions).
FRAME_W, FRAME_H = 700, 480
BORDER = 24
PAD = 12  # room for the shadow and the tapes


def frame() -> str:
    doc = Doc(FRAME_W + 2 * PAD, FRAME_H + 2 * PAD)
    x0, y0 = PAD, PAD
    paper = doc.linear([(0, "#FFFFFF"), (0.4, CREAM), (1, mix(CREAM, LILAC.pale, 0.7))])
    doc.add(group(rounded_rect(x0, y0, FRAME_W, FRAME_H, 22, fill=paper, stroke=LILAC.deep, stroke_width=5),
                  filter=doc.shadow(dy=6, blur=5, opacity=0.35)))
    doc.add(rounded_rect(x0 + 7, y0 + 7, FRAME_W - 14, FRAME_H - 14, 16, fill="none", stroke=LILAC.pale,
                         stroke_width=4))
    # The hole the snapshot covers, with a soft inner line to seat it.
    inner = (x0 + BORDER, y0 + BORDER, FRAME_W - 2 * BORDER, FRAME_H - 2 * BORDER)
    doc.add(el("rect", x=inner[0] - 2, y=inner[1] - 2, width=inner[2] + 4, height=inner[3] + 4,
               fill=mix(LILAC.pale, PEARL, 0.3), stroke=mix(LILAC.base, PEARL, 0.4), stroke_width=2))
    # A few sparkles on the border, clear of the tapes and the close button.
    mid_x, mid_y = x0 + FRAME_W / 2, y0 + FRAME_H / 2
    top, bottom = y0 + BORDER / 2, y0 + FRAME_H - BORDER / 2
    left, right = x0 + BORDER / 2, x0 + FRAME_W - BORDER / 2
    for x, y, r, hue in ((mid_x - 44, top, 6, SKY), (mid_x, top, 8, HONEY), (mid_x + 44, top, 6, BLUSH),
                         (mid_x - 44, bottom, 6, BLUSH), (mid_x, bottom, 8, HONEY), (mid_x + 44, bottom, 6, SKY),
                         (left, mid_y, 7, HONEY), (right, mid_y, 7, HONEY)):
        doc.add(sparkle(doc, x, y, r, hue.base, glow=False))
    return doc.text()


def tape(doc: Doc, cx, cy, w, h, angle, hue) -> str:
    """A strip of washi tape with soft torn ends."""
    body = doc.linear([(0, mix(hue.pale, PEARL, 0.2), 0.92), (1, hue.base, 0.88)])
    teeth = []
    for i in range(7):
        y = -h / 2 + h * i / 6
        teeth.append((-w / 2 + (3 if i % 2 else 0), y))
    right = [(w / 2 - (3 if i % 2 else 0), h / 2 - h * i / 6) for i in range(7)]
    outline = " ".join(f"{x:.1f},{y:.1f}" for x, y in teeth + right)
    stripes = [el("rect", x=-w / 2 + 10 + i * 22, y=-h / 2, width=8, height=h, fill=PEARL, fill_opacity=0.45)
               for i in range(int((w - 14) / 22))]
    return group(el("polygon", points=outline, fill=body, stroke=hue.deep, stroke_width=1.5, stroke_opacity=0.5),
                 *stripes, transform=f"translate({cx:.1f} {cy:.1f}) rotate({angle})",
                 filter=doc.shadow(dy=2, blur=1.5, opacity=0.2))


def tapes() -> str:
    """Drawn over the snapshot's corners, in the frame's own box."""
    doc = Doc(FRAME_W + 2 * PAD, FRAME_H + 2 * PAD)
    doc.add(tape(doc, PAD + 34, PAD + 26, 120, 34, -35, HONEY),
            tape(doc, PAD + FRAME_W - 34, PAD + FRAME_H - 26, 120, 34, -35, BLUSH))
    return doc.text()


def envelope() -> Icon:
    body = el("rect", x=-38, y=-26, width=76, height=54, rx=9, ry=9)
    flap = el("path", d="M-30,-18 L0,6 L30,-18", fill="none", stroke="currentColor", stroke_width=7,
              stroke_linecap="round", stroke_linejoin="round")
    return Icon([body], [flap])


def keep_photo() -> Icon:
    """A little picture, hills and a sun: keep it among the photos."""
    card = el("rect", x=-40, y=-32, width=80, height=62, rx=10, ry=10)
    hills = el("path", d="M-30,20 L-10,-4 L2,10 L14,-8 L30,20 Z")
    sun = el("circle", cx=-16, cy=-16, r=7)
    return Icon([card], [hills, sun])


def heart(doc: Doc, cx, cy, size) -> str:
    """A small blush heart badge (the picture is one to keep)."""
    s = size / 30
    d = "M0,9 C-2,3 -15,-3 -13,-10 C-11,-16 -3,-16 0,-9 C3,-16 11,-16 13,-10 C15,-3 2,3 0,9 Z"
    return el("path", d=d, fill=BLUSH.base, stroke=PEARL, stroke_width=3.5 / s, stroke_linejoin="round",
              transform=f"translate({cx:.1f} {cy:.1f}) scale({s:.3f})", filter=doc.shadow(dy=1, blur=1))


def button(size, hue, icon, icon_size, badge=False) -> str:
    doc = Doc(size, size)
    c = size / 2
    r = size * 0.44
    doc.add(round_button(doc, c, c - size * 0.02, r, hue),
            icons.draw(icon, c, c, icon_size, PEARL, hue.deep, width=7))
    if badge:
        doc.add(heart(doc, c + icon_size * 0.36, c + icon_size * 0.3, icon_size * 0.55))
    return doc.text()


def backdrop() -> str:
    """Dims the scene behind the card: plum shade, lighter in the middle, a few sparkles."""
    w, h = 680, 1024
    doc = Doc(w, h)
    dim = doc.radial([(0, SHADE, 0.38), (0.6, SHADE, 0.55), (1, SHADE, 0.7)], r=0.6)
    doc.add(el("rect", width=w, height=h, fill=dim))
    rnd = random.Random(17)
    for _ in range(14):
        doc.add(sparkle(doc, rnd.uniform(20, w - 20), rnd.uniform(300, h - 300), rnd.uniform(4, 9),
                        rnd.choice([PEARL, HONEY.pale]), opacity=rnd.uniform(0.35, 0.7)))
    return doc.text()


def flash() -> str:
    """The camera flash: white, a touch warm at the edges."""
    w, h = 256, 170
    doc = Doc(w, h)
    light = doc.radial([(0, PEARL), (0.7, "#FFFDF8"), (1, mix(CREAM, HONEY.pale, 0.3))], r=0.75)
    return doc.add(el("rect", width=w, height=h, fill=light)).text()


def pictures():
    return {
        "printscreen/frame.png": frame(),
        "printscreen/tapes.png": tapes(),
        "printscreen/btn_close.png": button(126, CORAL, icons.cross(), 50),
        "printscreen/btn_email.png": button(150, SKY, envelope(), 70),
        "printscreen/btn_photo.png": button(150, MINT, keep_photo(), 70, badge=True),
        "printscreen/printscreen_alpha_bg.png": backdrop(),
        "printscreen/effect.png": flash(),
    }
