"""Small marks: the tick on a chosen option and the streak behind a dragged item."""

from art.palette import MINT, PEARL
from art.svg import Doc, el


def tick() -> str:
    """A round mint badge with a white tick; it stands on its bottom edge."""
    size = 56
    doc = Doc(size, size)
    c = size / 2
    body = doc.linear([(0, MINT.pale), (0.5, MINT.base), (1, MINT.deep)])
    gloss = doc.linear([(0, PEARL, 0.8), (1, PEARL, 0.05)])
    check = "M16,29 L24,37 L40,20"
    return doc.add(
        el("circle", cx=c, cy=c - 1, r=24, fill=PEARL, stroke=MINT.deep, stroke_width=3,
           filter=doc.shadow(dy=2, blur=1.5)),
        el("circle", cx=c, cy=c - 1, r=20, fill=body),
        el("ellipse", cx=c, cy=c - 10, rx=13, ry=7, fill=gloss),
        el("path", d=check, fill="none", stroke=MINT.deep, stroke_width=10, stroke_linecap="round",
           stroke_linejoin="round"),
        el("path", d=check, fill="none", stroke=PEARL, stroke_width=6, stroke_linecap="round",
           stroke_linejoin="round"),
    ).text()


def streak() -> str:
    """White across the ribbon, soft at both edges; the trail tints and fades it."""
    doc = Doc(32, 8)
    across = doc.linear([(0, PEARL, 0), (0.35, PEARL, 0.75), (0.5, PEARL, 1), (0.65, PEARL, 0.75), (1, PEARL, 0)],
                        x1=0, y1=0, x2=1, y2=0)
    return doc.add(el("rect", width=32, height=8, fill=across)).text()


def pictures():
    return {"common/duigou.png": tick(), "common/streak.png": streak()}
