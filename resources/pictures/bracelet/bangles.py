"""Glass bangles in the six shapes of the moulds, seen from above at an angle.

A bangle's shape is one of the cut outlines of the gems (art/cut_gems.py):
round, heart, drop, cushion, star and hexagon. The band lies between that
outline and the same outline shrunk; seen at an angle its heights squash by
TILT, and the side of the band shows below the top face.
"""

from art.cut_gems import CUTS
from art.palette import BLUSH, CORAL, HONEY, LILAC, MINT, PEARL, SKY, Hue, mix
from art.svg import Doc, el, fmt, group

from .station import BAND, DEPTH, TILT

# The glass colour of each mould's bangle, in the order of the mould numbers.
GLASS = (SKY, BLUSH, MINT, LILAC, HONEY, CORAL)
MOULDS = len(GLASS)


def _ring(unit, cx, cy, r, dy=0.0):
    return [(cx + x * r, cy + y * r * TILT + dy) for x, y in unit]


def _d(pts) -> str:
    return "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in pts) + " Z"


def band_d(mould: int, cx, cy, r, dy=0.0) -> str:
    """The band's top face as one path (outer and inner outline, even-odd)."""
    _, unit, _ = CUTS[mould - 1]
    return _d(_ring(unit, cx, cy, r, dy)) + " " + _d(_ring(unit, cx, cy, r * (1 - BAND), dy))


def outline_d(mould: int, cx, cy, r) -> str:
    _, unit, _ = CUTS[mould - 1]
    return _d(_ring(unit, cx, cy, r))


def glass(mould: int) -> Hue:
    return GLASS[mould - 1]


def bangle(doc: Doc, mould: int, cx, cy, r, depth=DEPTH, hot=False) -> str:
    """The bangle of mould `mould`: its side, the top face, a gloss and the outline."""
    hue = glass(mould)
    if hot:
        hue = Hue(HONEY.pale, mix(HONEY.base, CORAL.base, 0.5), CORAL.deep)
    outline = dict(stroke=hue.deep, stroke_width=r * 0.045, stroke_linejoin="round", fill_rule="evenodd")
    side = group(*(el("path", d=band_d(mould, cx, cy, r, dy=k), fill=mix(hue.base, hue.deep, 0.55), **outline)
                   for k in (depth, depth * 0.5)))
    face = doc.linear([(0, mix(hue.pale, PEARL, 0.35)), (0.45, mix(hue.pale, hue.base, 0.6)), (1, hue.base)],
                      x1=0, y1=0, x2=0.4, y2=1)
    top = el("path", d=band_d(mould, cx, cy, r), fill=face, fill_opacity=0.96, **outline)
    # A gloss along the far side of the band, and a bright glint on the upper left.
    _, unit, _ = CUTS[mould - 1]
    mid = _ring(unit, cx, cy, r * (1 - BAND / 2))
    n = len(mid)
    arc = [mid[i % n] for i in range(int(n * 0.62), int(n * 0.92) + 1)]
    gloss = el("path", d="M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in arc), fill="none", stroke=PEARL,
               stroke_width=r * BAND * 0.28, stroke_linecap="round", stroke_linejoin="round", stroke_opacity=0.75)
    return group(side, top, gloss)


def cavity(doc: Doc, mould: int, cx, cy, r, colour: Hue) -> str:
    """The bangle-shaped hollow pressed into a mould: a soft shade inside a deep rim."""
    inside = doc.linear([(0, mix(colour.deep, colour.base, 0.3)), (1, mix(colour.pale, colour.base, 0.4))])
    return group(el("path", d=band_d(mould, cx, cy, r * 1.04), fill=inside, fill_rule="evenodd", stroke=colour.deep,
                    stroke_width=3.5, stroke_linejoin="round"),
                 el("path", d=band_d(mould, cx, cy + 3, r * 0.98), fill="none", stroke=colour.pale, stroke_width=2,
                    stroke_opacity=0.7, fill_rule="evenodd"))
