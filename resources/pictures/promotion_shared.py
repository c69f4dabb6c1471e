"""What every promotion panel shows on its slots: the spinner of a slot whose
icon is still on its way, and the badge of a new application."""

import math

from art.decor import star_points
from art.palette import BLUSH, HONEY, LILAC, PEARL, mix
from art.shapes import sparkle
from art.svg import Doc, el, group

SPINNER = 96


# Eight beads round a circle, fading from lilac deep to pale, so that turning
# the whole picture reads as a wheel going round.
def spinner() -> str:
    doc = Doc(SPINNER, SPINNER)
    c = SPINNER / 2
    parts = []
    for i in range(8):
        a = math.radians(-90 + 45 * i)
        t = i / 7
        r = 11 - 4 * t
        parts.append(el("circle", cx=c + 34 * math.cos(a), cy=c + 34 * math.sin(a), r=r,
                        fill=mix(LILAC.deep, LILAC.pale, t * 0.85), stroke=PEARL, stroke_width=2.5))
    doc.add(group(*parts, filter=doc.shadow(dy=2, blur=2)))
    return doc.text()


# A blush star with a sparkle: "new" for a reader of any script.
def new_badge() -> str:
    doc = Doc(72, 72)
    face = doc.linear([(0, mix(BLUSH.pale, PEARL, 0.2)), (0.55, BLUSH.base), (1, BLUSH.deep)])
    doc.add(group(el("polygon", points=star_points(36, 39, 31, 17), fill=face, stroke=PEARL, stroke_width=5,
                     stroke_linejoin="round"),
                  el("polygon", points=star_points(36, 39, 31, 17), fill="none", stroke=BLUSH.deep, stroke_width=2,
                     stroke_linejoin="round"),
                  filter=doc.shadow(dy=3, blur=2)))
    doc.add(sparkle(doc, 36, 39, 11, HONEY.pale))
    return doc.text()


def pictures():
    return {
        "yinsizhengcekuang/video_loading.png": spinner(),
        "apps/more_new.png": new_badge(),
    }
