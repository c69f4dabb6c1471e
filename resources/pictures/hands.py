"""The guide hands: a tapping hand (two frames) and a gliding hand.

The fingertip is where the hand points: the tapping hand's sprite is anchored
at (0.25, 105 / 137) of its picture and the gliding hand's at its top left corner,
so each picture puts the tip of the index finger exactly there.
"""

from art.palette import BLUSH, HONEY, INK, PEARL
from art.svg import Doc, el, fmt, group

SKIN = "#FFE3D1"
SKIN_SHADE = "#F2C29E"

# Only the ripple over the fingertip above it: the box stays off what lies just above the point.
CLICK_W, CLICK_H = 120, 137
TIP = (30, 32)  # y down: 105 of the height from the bottom
MOVE_W, MOVE_H = 110, 140


def hand(doc: Doc, x: float, y: float, tilt: float, scale: float = 1.0) -> str:
    """A pointing hand with its index fingertip at (x, y), the arm below to the right."""
    rim = dict(stroke=INK, stroke_width=4, stroke_linejoin="round")
    skin = doc.linear([(0, SKIN), (1, SKIN_SHADE)])
    cuff = doc.linear([(0, BLUSH.pale), (1, BLUSH.base)])
    parts = [
        # the cuff first, so the hand overlaps it
        el("rect", x=-8, y=92, width=58, height=24, rx=10, fill=cuff, **rim),
        # curled fingers and palm
        el("rect", x=-6, y=38, width=54, height=62, rx=22, fill=skin, **rim),
        # the thumb folded across the palm's side
        el("ellipse", cx=-6, cy=70, rx=11, ry=17, fill=skin, transform="rotate(-25 -6 70)", **rim),
        # the index finger, standing up
        el("rect", x=-10, y=0, width=20, height=64, rx=10, fill=skin, **rim),
        # knuckle creases and the nail
        el("path", d="M16,52 Q24,48 30,54 M28,64 Q36,60 42,66", fill="none", stroke=INK, stroke_width=3,
           stroke_linecap="round"),
        el("rect", x=-5, y=4, width=10, height=10, rx=5, fill=PEARL, fill_opacity=0.7),
    ]
    move = f"translate({fmt(x)} {fmt(y)}) rotate({fmt(tilt)}) scale({fmt(scale)})"
    return group(*parts, transform=move, filter=doc.shadow(dy=3, blur=2.5, opacity=0.25))


def ripple(cx: float, cy: float) -> str:
    """Two short arcs above the fingertip: the tap landing."""
    arcs = []
    for r, opacity in ((16, 0.95), (26, 0.6)):
        arcs.append(el("path", d=f"M{fmt(cx - r)},{fmt(cy - 2)} A{r},{r} 0 0 1 {fmt(cx + r)},{fmt(cy - 2)}",
                       fill="none", stroke=HONEY.deep, stroke_width=4, stroke_linecap="round",
                       stroke_opacity=opacity))
    return group(*arcs)


def click_up() -> str:
    # Lifted a little above the spot, which shows as a faint shadow under the tip.
    doc = Doc(CLICK_W, CLICK_H)
    spot = el("ellipse", cx=TIP[0], cy=TIP[1], rx=9, ry=4, fill=INK, fill_opacity=0.18)
    return doc.add(spot, hand(doc, TIP[0] + 5, TIP[1] - 8, -18)).text()


def click_down() -> str:
    doc = Doc(CLICK_W, CLICK_H)
    return doc.add(ripple(TIP[0], TIP[1]), hand(doc, TIP[0], TIP[1], -18, 0.97)).text()


def glide() -> str:
    # Leaning further, so the fingertip can sit in the very corner.
    doc = Doc(MOVE_W, MOVE_H)
    return doc.add(hand(doc, 9, 7, -28)).text()


def pictures():
    return {
        "common/head_click1.png": click_up(),
        "common/head_click2.png": click_down(),
        "common/head_move.png": glide(),
    }
