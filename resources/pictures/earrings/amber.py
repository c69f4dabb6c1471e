"""Amber and the moulds: six silicone moulds whose cavities have the six gem
outlines, the amber in them wet and set, the cast stones, and the six little
pieces that are set into the amber (a daisy, a leaf, a butterfly, a star, a
heart and a snowflake).

A mould's number picks its outline (art.cut_gems.CUTS) and its colour; the
liquid, the set amber and the stones of that number have the same outline, so
they fill the cavity exactly.
"""

from art.cut_gems import outline
from art.palette import BLUSH, CORAL, HONEY, LILAC, MINT, PEARL, SKY, TOPAZ, Hue, mix
from art.shapes import rounded_rect, sparkle, sparkle_path
from art.svg import Doc, el, fmt, group, points
from decorations import heart_path, star_points

from .station import CAVITY, MOULD_SIZE, PIECE, STONE_ON_EARRING, STONE_TOOL

AMBER = Hue(mix(HONEY.pale, TOPAZ, 0.35), TOPAZ, mix(TOPAZ, CORAL.deep, 0.55))
TEAL = Hue(mix(MINT.pale, SKY.pale, 0.5), mix(MINT.base, SKY.base, 0.5), mix(MINT.deep, SKY.deep, 0.5))
MOULD_HUES = (BLUSH, MINT, LILAC, SKY, CORAL, TEAL)
MOULDS = len(MOULD_HUES)


def _smooth(pts) -> str:
    """A closed path through the midpoints of the outline, rounding its corners a little."""
    n = len(pts)
    mids = [((pts[i][0] + pts[(i + 1) % n][0]) / 2, (pts[i][1] + pts[(i + 1) % n][1]) / 2) for i in range(n)]
    d = [f"M{fmt(mids[-1][0])},{fmt(mids[-1][1])}"]
    for i in range(n):
        d.append(f"Q{fmt(pts[i][0])},{fmt(pts[i][1])} {fmt(mids[i][0])},{fmt(mids[i][1])}")
    return " ".join(d) + " Z"


def shape_d(mould: int, cx, cy, size) -> str:
    return _smooth(outline(mould, cx, cy, size))


# --- amber -----------------------------------------------------------------------

def amber(doc: Doc, mould: int, cx, cy, size, wet: bool) -> str:
    """Amber in the mould's outline: wet is bright and glassy with bubbles, set is deeper with a polished gloss."""
    d = shape_d(mould, cx, cy, size)
    if wet:
        fill = doc.radial([(0, mix(AMBER.pale, PEARL, 0.35)), (0.55, AMBER.pale), (1, AMBER.base)], cx=0.4, cy=0.35)
        bubbles = [el("circle", cx=cx + dx * size, cy=cy + dy * size, r=r * size, fill="none", stroke=PEARL,
                      stroke_width=size * 0.015, stroke_opacity=0.8)
                   for dx, dy, r in ((0.18, 0.12, 0.04), (-0.2, 0.2, 0.03), (0.05, 0.28, 0.025))]
        clip = doc.clip(el("path", d=d))
        ripple = el("ellipse", cx=cx - size * 0.05, cy=cy - size * 0.12, rx=size * 0.32, ry=size * 0.12, fill=PEARL,
                    fill_opacity=0.45, clip_path=clip)
        return group(el("path", d=d, fill=fill, fill_opacity=0.92, stroke=AMBER.base, stroke_width=size * 0.03,
                        stroke_linejoin="round"), ripple, *bubbles)
    fill = doc.linear([(0, AMBER.pale), (0.5, AMBER.base), (1, AMBER.deep)], x1=0, y1=0, x2=0.6, y2=1)
    clip = doc.clip(el("path", d=d))
    gloss = el("path", d=shape_d(mould, cx - size * 0.1, cy - size * 0.12, size * 0.55), fill=PEARL, fill_opacity=0.4,
               clip_path=clip)
    glint = el("path", d=sparkle_path(cx - size * 0.2, cy - size * 0.2, size * 0.09), fill=PEARL)
    return group(el("path", d=d, fill=fill, stroke=AMBER.deep, stroke_width=size * 0.045, stroke_linejoin="round"),
                 gloss, glint)


def liquid(mould: int) -> str:
    doc = Doc(int(CAVITY), int(CAVITY))
    c = CAVITY / 2
    return doc.add(amber(doc, mould, c, c, CAVITY * 0.96, wet=True)).text()


def solid(mould: int) -> str:
    doc = Doc(int(CAVITY), int(CAVITY))
    c = CAVITY / 2
    return doc.add(amber(doc, mould, c, c, CAVITY * 0.96, wet=False)).text()


# --- the moulds --------------------------------------------------------------------

def mould_body(doc: Doc, mould: int, x, y, w, h) -> str:
    """A squashy silicone block with the cavity pressed into its top."""
    hue = MOULD_HUES[mould - 1]
    body = doc.linear([(0, mix(hue.pale, hue.base, 0.35)), (0.6, hue.base), (1, hue.deep)])
    cx, cy = x + w / 2, y + h / 2 - h * 0.06
    hollow = doc.radial([(0, mix(hue.base, hue.deep, 0.55)), (1, hue.deep)], cx=0.55, cy=0.6)
    return group(
        rounded_rect(x, y, w, h, h * 0.3, fill=body, stroke=hue.deep, stroke_width=5),
        rounded_rect(x + w * 0.1, y + 8, w * 0.8, 12, 6, fill=PEARL, fill_opacity=0.5),
        el("path", d=shape_d(mould, cx, cy + 3, CAVITY * 1.04), fill=PEARL, fill_opacity=0.5),
        el("path", d=shape_d(mould, cx, cy, CAVITY), fill=hollow, stroke=hue.deep, stroke_width=4,
           stroke_linejoin="round"),
        filter=doc.shadow(dy=4, blur=3))


def mould(mould_n: int) -> str:
    w, h = MOULD_SIZE
    doc = Doc(w + 8, h + 10)
    return doc.add(mould_body(doc, mould_n, 4, 3, w, h)).text()


def mould_option(mould_n: int) -> str:
    """The mould as the picker shows it: drawn four times over, the picker shows it at a quarter."""
    size = 400
    doc = Doc(size, size)
    w, h = MOULD_SIZE
    k = size * 0.9 / w
    return doc.add(group(mould_body(doc, mould_n, 0, 0, w, h), amber(doc, mould_n, w / 2, h / 2 - h * 0.06,
                                                                   CAVITY * 0.9, wet=False),
                         transform=f"translate({fmt(size * 0.05)} {fmt((size - h * k) / 2)}) scale({fmt(k)})")).text()


# --- the pieces ------------------------------------------------------------------------

def _daisy(doc: Doc) -> str:
    petals = [el("ellipse", cx=0, cy=-22, rx=11, ry=20, fill=PEARL, stroke=LILAC.base, stroke_width=3.5,
                 transform=f"rotate({i * 45})") for i in range(8)]
    return group(*petals, el("circle", r=13, fill=HONEY.base, stroke=HONEY.deep, stroke_width=3.5),
                 el("circle", cx=-4, cy=-4, r=4, fill=HONEY.pale))


def _leaf(doc: Doc) -> str:
    d = "M-34,34 C-40,-10 -6,-40 36,-38 C36,6 8,38 -34,34 Z"
    veins = "M-30,30 L28,-32 M-6,6 L-20,-10 M6,-6 L-2,-26 M-6,6 L14,8 M6,-6 L26,-8"
    return group(el("path", d=d, fill=MINT.base, stroke=MINT.deep, stroke_width=4, stroke_linejoin="round"),
                 el("path", d=veins, fill="none", stroke=MINT.pale, stroke_width=3, stroke_linecap="round"))


def _butterfly(doc: Doc) -> str:
    wings = ("M-2,-2 C-14,-34 -46,-30 -40,-8 C-36,4 -18,4 -2,2 Z M2,-2 C14,-34 46,-30 40,-8 C36,4 18,4 2,2 Z "
             "M-2,4 C-20,6 -36,18 -26,30 C-18,38 -6,24 -2,8 Z M2,4 C20,6 36,18 26,30 C18,38 6,24 2,8 Z")
    return group(el("path", d=wings, fill=SKY.base, stroke=SKY.deep, stroke_width=4, stroke_linejoin="round"),
                 el("circle", cx=-24, cy=-14, r=6, fill=SKY.pale), el("circle", cx=24, cy=-14, r=6, fill=SKY.pale),
                 rounded_rect(-4, -18, 8, 42, 4, fill=SKY.deep))


def _star(doc: Doc) -> str:
    return el("polygon", points=points(star_points(40, 19)), fill=HONEY.base, stroke=HONEY.deep, stroke_width=4.5,
              stroke_linejoin="round")


def _heart(doc: Doc) -> str:
    return group(el("path", d=heart_path(0.9), fill=BLUSH.base, stroke=BLUSH.deep, stroke_width=4.5,
                    stroke_linejoin="round"),
                 el("ellipse", cx=-14, cy=-12, rx=7, ry=4, fill=PEARL, fill_opacity=0.6))


def _snowflake(doc: Doc) -> str:
    arms = []
    for i in range(6):
        a = i * 60
        arms.append(group(el("line", x1=0, y1=0, x2=0, y2=-38, stroke=LILAC.deep, stroke_width=9, stroke_linecap="round"),
                          el("line", x1=0, y1=0, x2=0, y2=-38, stroke=PEARL, stroke_width=4, stroke_linecap="round"),
                          el("path", d="M-10,-30 L0,-22 L10,-30", fill="none", stroke=LILAC.deep, stroke_width=4,
                             stroke_linecap="round", stroke_linejoin="round"),
                          transform=f"rotate({a})"))
    return group(*arms, el("circle", r=7, fill=LILAC.base, stroke=LILAC.deep, stroke_width=3))


PIECES = (_daisy, _leaf, _butterfly, _star, _heart, _snowflake)


def piece(n: int, size: int = PIECE, in_amber: bool = False) -> str:
    """Piece n (drawn in a 100 box around the middle); in amber it is warmed by the stone's colour."""
    doc = Doc(size, size)
    k = size / 100 * 0.9
    drawn = group(PIECES[n - 1](doc), transform=f"translate({fmt(size / 2)} {fmt(size / 2)}) scale({fmt(k)})")
    if in_amber:
        doc.add(group(drawn, opacity=0.85))
        doc.add(el("circle", cx=size / 2, cy=size / 2, r=size * 0.46, fill=AMBER.base, fill_opacity=0.18))
    else:
        doc.add(group(drawn, filter=doc.shadow(dy=2, blur=1.5, opacity=0.25)))
    return doc.text()


def piece_option(n: int) -> str:
    """A piece as the picker shows it: on a little amber drop, so it reads as 'goes into the amber'."""
    size = 96
    doc = Doc(size, size)
    glow = doc.radial([(0, AMBER.pale, 0.9), (1, AMBER.pale, 0)])
    k = size / 100 * 0.78
    return doc.add(el("circle", cx=size / 2, cy=size / 2, r=size * 0.47, fill=glow),
                   group(PIECES[n - 1](doc), transform=f"translate({fmt(size / 2)} {fmt(size / 2)}) scale({fmt(k)})",
                         filter=doc.shadow(dy=3, blur=2, opacity=0.25))).text()


# --- the cast stones --------------------------------------------------------------------------

def stone_tool(mould: int) -> str:
    """The cast stone out of its mould, waiting to be set."""
    size = STONE_TOOL
    doc = Doc(size, size)
    c = size / 2
    return doc.add(group(amber(doc, mould, c, c, size * 0.9, wet=False), filter=doc.shadow(dy=4, blur=3))).text()


def _loop(x, y, r) -> str:
    return group(el("circle", cx=x, cy=y, r=r, fill="none", stroke=HONEY.deep, stroke_width=r * 0.9),
                 el("circle", cx=x, cy=y, r=r, fill="none", stroke=HONEY.base, stroke_width=r * 0.4))


def set_stone(mould: int) -> str:
    """The stone as it hangs on an earring: a gold rim, a loop on top for the chain and one below for a charm."""
    size = STONE_ON_EARRING
    margin = size * 0.13
    doc = Doc(size, round(size + 2 * margin))
    cx, cy = size / 2, size / 2 + margin
    pts = outline(mould, cx, cy, size * 0.82)
    top = min(pts, key=lambda p: p[1])[1]
    bottom = max(pts, key=lambda p: p[1])[1]
    loop = size * 0.065
    return doc.add(group(
        _loop(cx, top - loop * 0.7, loop), _loop(cx, bottom + loop * 0.7, loop),
        el("path", d=shape_d(mould, cx, cy, size * 0.9), fill=HONEY.base, stroke=HONEY.deep, stroke_width=3,
           stroke_linejoin="round"),
        amber(doc, mould, cx, cy, size * 0.78, wet=False),
        filter=doc.shadow(dy=3, blur=2))).text()


def steam_puff() -> str:
    """A soft white puff, tinted by the particle colours."""
    doc = Doc(48, 48)
    puff = doc.radial([(0, PEARL, 0.9), (0.6, PEARL, 0.35), (1, PEARL, 0)])
    return doc.add(el("circle", cx=24, cy=24, r=24, fill=puff)).text()
