"""The full-screen logo and loading pictures (1024 x 680, shown covering the window).

Whatever matters stays in the middle band (about 900 x 440): on wide phones
the top and bottom are cut off, on tablets the sides.
"""

import math
import random

from art.palette import BLUSH, CREAM, EMERALD, HONEY, LILAC, PEARL, RUBY, SAPPHIRE, mix
from art.shapes import bokeh, gem, ring_of, sparkle
from art.svg import Doc, el, group, label

W, H = 1024, 680
CX, CY = W / 2, H / 2


def backdrop(doc: Doc, seed: int) -> str:
    glow = doc.radial([(0, "#FFF6FA"), (0.45, BLUSH.pale), (1, mix(LILAC.base, BLUSH.base, 0.35))],
                      cx=0.5, cy=0.45, r=0.75)
    rnd = random.Random(seed)
    spots = [(rnd.uniform(0, W), rnd.uniform(0, H), rnd.uniform(20, 70), rnd.uniform(0.25, 0.55))
             for _ in range(22)]
    stars = [sparkle(doc, rnd.uniform(40, W - 40), rnd.uniform(60, H - 60), rnd.uniform(7, 15),
                     rnd.choice([PEARL, HONEY.pale]), opacity=rnd.uniform(0.6, 0.95)) for _ in range(16)]
    return group(el("rect", width=W, height=H, fill=glow), bokeh(doc, spots), *stars)


def rays(doc: Doc, cx, cy, n=16, length=560.0, opacity=0.35) -> str:
    """Soft light rays behind the centre piece."""
    fade = doc.radial([(0, PEARL, opacity), (1, PEARL, 0)], r=0.5)
    wedges = []
    for i in range(n):
        a0 = 2 * math.pi * i / n
        a1 = a0 + math.pi / n * 0.8
        wedges.append(f"M{cx:.1f},{cy:.1f} L{cx + length * math.cos(a0):.1f},{cy + length * math.sin(a0):.1f} "
                      f"L{cx + length * math.cos(a1):.1f},{cy + length * math.sin(a1):.1f} Z")
    return el("path", d=" ".join(wedges), fill=fade)


def wordmark(doc: Doc, x, y, size) -> str:
    fill = doc.linear([(0, PEARL), (0.5, BLUSH.pale), (1, BLUSH.base)])
    word = "Trinketta"
    return group(
        label(x, y, word, size, PEARL, stroke=PEARL, stroke_width=size * 0.26, letter_spacing=2),
        label(x, y, word, size, fill, stroke=BLUSH.deep, stroke_width=size * 0.13, letter_spacing=2),
        filter=doc.shadow(dy=size * 0.05, blur=size * 0.03, opacity=0.3))


def necklace(doc: Doc, cx, cy, width, sag) -> str:
    """A gold bead chain hanging in an arc, three small gems on it."""
    parts = []
    n = 23
    for i in range(n):
        t = i / (n - 1)
        x = cx - width / 2 + width * t
        y = cy + sag * (1 - (2 * t - 1) ** 2)
        parts.append(el("circle", cx=x, cy=y, r=6.5, fill=HONEY.base, stroke=HONEY.deep, stroke_width=2.5))
        parts.append(el("circle", cx=x - 2, cy=y - 2, r=2, fill=PEARL, fill_opacity=0.9))
    for t, colour, size in ((0.25, SAPPHIRE, 40), (0.5, RUBY, 52), (0.75, EMERALD, 40)):
        x = cx - width / 2 + width * t
        y = cy + sag * (1 - (2 * t - 1) ** 2)
        parts.append(gem(doc, x, y + size * 0.3, size, colour))
    return group(*parts, filter=doc.shadow(dy=3, blur=2, opacity=0.25))


def logo() -> str:
    doc = Doc(W, H)
    gy = 235
    doc.add(backdrop(doc, 7), rays(doc, CX, gy + 10))
    doc.add(group(gem(doc, CX, gy, 200, RUBY), filter=doc.shadow(dy=6, blur=5, opacity=0.3)))
    for (x, y), r in zip(ring_of(6, CX, gy + 10, 155, start=-60), (22, 12, 16, 20, 12, 16)):
        doc.add(sparkle(doc, x, y, r, HONEY.base))
    doc.add(necklace(doc, CX, 505, 430, 28))
    doc.add(wordmark(doc, CX, 445, 150))
    return doc.text()


def ring(doc: Doc, cx, cy, r) -> str:
    """A gold ring seen from the front, a round gem on top."""
    band = doc.linear([(0, HONEY.pale), (0.5, HONEY.base), (1, HONEY.deep)], x1=0, y1=0, x2=1, y2=1)
    return group(
        el("circle", cx=cx, cy=cy, r=r, fill="none", stroke=HONEY.deep, stroke_width=r * 0.34),
        el("circle", cx=cx, cy=cy, r=r, fill="none", stroke=band, stroke_width=r * 0.24),
        el("path", d=f"M{cx - r * 0.75:.1f},{cy - r * 0.55:.1f} A{r:.1f},{r:.1f} 0 0 1 {cx - r * 0.2:.1f},{cy - r:.1f}",
           fill="none", stroke=PEARL, stroke_width=r * 0.07, stroke_linecap="round", stroke_opacity=0.8),
        el("path", d=f"M{cx - 34:.1f},{cy - r - 6:.1f} L{cx + 34:.1f},{cy - r - 6:.1f} L{cx + 22:.1f},{cy - r + 12:.1f} "
                     f"L{cx - 22:.1f},{cy - r + 12:.1f} Z", fill=HONEY.base, stroke=HONEY.deep, stroke_width=5,
           stroke_linejoin="round"),
        gem(doc, cx, cy - r - 44, 120, SAPPHIRE),
        filter=doc.shadow(dy=6, blur=5, opacity=0.3))


def awning(doc: Doc, y=0.0, depth=70.0, stripes=16) -> str:
    """The shop's striped awning along the top edge, with a scalloped hem."""
    w = W / stripes
    parts = []
    for i in range(stripes):
        colour = BLUSH.base if i % 2 == 0 else CREAM
        parts.append(el("rect", x=i * w, y=y, width=w + 0.5, height=depth, fill=colour))
        parts.append(el("circle", cx=i * w + w / 2, cy=y + depth, r=w / 2, fill=colour))
    return group(*parts, filter=doc.shadow(dy=5, blur=4, opacity=0.25))


def loading() -> str:
    doc = Doc(W, H)
    doc.add(backdrop(doc, 11), rays(doc, CX, 300, opacity=0.3), awning(doc, depth=120))
    doc.add(ring(doc, CX, 370, 92))
    for (x, y), r in zip(ring_of(5, CX, 330, 175, start=-130), (18, 11, 15, 20, 12)):
        doc.add(sparkle(doc, x, y, r, HONEY.base))
    for i, colour in enumerate((RUBY, HONEY.base, EMERALD)):
        doc.add(el("circle", cx=CX - 44 + 44 * i, cy=540, r=13, fill=colour, stroke=PEARL, stroke_width=5))
    return doc.text()


def pictures():
    return {"loader/logo.png": logo(), "loader/loading.png": loading()}
