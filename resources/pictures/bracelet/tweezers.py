"""The tweezers that lift the cast out of the mould.

The finger holds the carried tweezers by their middle (57 % of the width,
52 % of the height, from the bottom left) and they work at their tips, on
the top edge at 30 % of the width: the tips are drawn there. The lifted cast is hung
on the picture's top-left corner (see moulds.carried).
"""

from art.palette import HONEY, MINT, PEARL
from art.svg import Doc, el, fmt, group

SIZE = (110, 150)
TIPS = (33.0, 4.0)        # y down: 30 % of the width, on the top edge


def tweezers() -> str:
    w, h = SIZE
    doc = Doc(w, h)
    back = (92.0, 140.0)
    arms = []
    for side, tip_x in ((-1, TIPS[0] - 6), (1, TIPS[0] + 6)):
        mid = ((back[0] + tip_x) / 2 + side * 12, (back[1] + TIPS[1]) / 2)
        d = f"M{fmt(back[0])},{fmt(back[1])} Q{fmt(mid[0])},{fmt(mid[1])} {fmt(tip_x)},{fmt(TIPS[1])}"
        arms.append(el("path", d=d, fill="none", stroke=HONEY.deep, stroke_width=15, stroke_linecap="round"))
        arms.append(el("path", d=d, fill="none", stroke=HONEY.base, stroke_width=9, stroke_linecap="round"))
        grip = ((back[0] + mid[0]) / 2 + side * 2, (back[1] + mid[1]) / 2)
        arms.append(el("ellipse", cx=grip[0], cy=grip[1], rx=9, ry=18, fill=MINT.base, stroke=MINT.deep,
                       stroke_width=3, transform=f"rotate(-22 {fmt(grip[0])} {fmt(grip[1])})"))
    return doc.add(group(
        *arms,
        el("circle", cx=back[0], cy=back[1] - 2, r=7, fill=HONEY.base, stroke=HONEY.deep, stroke_width=3),
        el("path", d=f"M{fmt(TIPS[0] + 10)},24 Q{fmt(TIPS[0] + 22)},60 {fmt(TIPS[0] + 36)},84", fill="none",
           stroke=PEARL, stroke_width=3, stroke_linecap="round", stroke_opacity=0.8),
        filter=doc.shadow(dy=3, blur=2.5))).text()
