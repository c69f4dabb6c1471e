"""The five chains, each drawn along the same curve of the necklace node, and
where their slots are.

A chain picture covers the necklace node (PIECE_SIZE). The chain hangs from
the two top corners to its lowest point in the middle; the pendant slot
"zhushi" hangs under it on a small gold bail, and the decoration slots sit on
the chain at fixed shares of its length. With an odd number of slots the
middle one sits on the lowest point and the pendant hangs from it.
"""

import math
from typing import Callable, NamedTuple

from art.cut_gems import cut_gem
from art.palette import BLUSH, CREAM, HONEY, LILAC, MINT, PEARL, ROSE_GOLD as ROSE, RUBY, SKY, Hue, mix
from art.shapes import rounded_rect
from art.svg import Doc, el, fmt, group

from workbench.station import GEM_SIZE

# The finished necklace: its node, which is the size the gift box is drawn for (1.43 : 1).
PIECE_AT = (470.0, 365.0)
PIECE_SIZE = (500, 350)

W, H = PIECE_SIZE
CURVE = ((38.0, 26.0), (58.0, 244.0), (442.0, 244.0), (462.0, 26.0))   # y down, in the picture

PENDANT_SCALE = 0.75          # the cut gem on the chain
SLOT_SCALE = 0.84             # a decoration (a 72 px list icon) on the chain
SLOT_SHARES = {3: (0.27, 0.5, 0.73), 4: (0.19, 0.37, 0.63, 0.81), 5: (0.15, 0.32, 0.5, 0.68, 0.85)}
BAIL_R = 9.0


class Curve:
    """The chain's line: points at even steps of length."""

    def __init__(self, ctrl, samples=600):
        (x0, y0), (x1, y1), (x2, y2), (x3, y3) = ctrl
        pts = []
        for i in range(samples + 1):
            t = i / samples
            a, b, c, d = (1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t ** 3
            pts.append((a * x0 + b * x1 + c * x2 + d * x3, a * y0 + b * y1 + c * y2 + d * y3))
        self.points = pts
        self.lengths = [0.0]
        for p, q in zip(pts, pts[1:]):
            self.lengths.append(self.lengths[-1] + math.hypot(q[0] - p[0], q[1] - p[1]))
        self.length = self.lengths[-1]

    def at(self, share: float):
        """(x, y, angle in degrees) at a share of the length."""
        target = max(0.0, min(1.0, share)) * self.length
        lo, hi = 0, len(self.lengths) - 1
        while hi - lo > 1:
            mid = (lo + hi) // 2
            if self.lengths[mid] < target:
                lo = mid
            else:
                hi = mid
        p, q = self.points[lo], self.points[hi]
        span = self.lengths[hi] - self.lengths[lo] or 1.0
        t = (target - self.lengths[lo]) / span
        x, y = p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t
        return x, y, math.degrees(math.atan2(q[1] - p[1], q[0] - p[0]))

    def every(self, step: float, skip_ends: float = 0.0):
        n = max(2, int((self.length - 2 * skip_ends) / step) + 1)
        for i in range(n):
            share = (skip_ends + (self.length - 2 * skip_ends) * i / (n - 1)) / self.length
            yield i, self.at(share)


def _ball(doc: Doc, hue: Hue) -> str:
    return doc.radial([(0, mix(hue.pale, PEARL, 0.5)), (0.55, hue.base), (1, hue.deep)], cx=0.36, cy=0.32, r=0.72)


def links(doc: Doc, curve: Curve, k: float) -> str:
    """A gold cable chain: round links face on, thin ones edge on."""
    out = []
    for i, (x, y, a) in curve.every(13 * k):
        if i % 2 == 0:
            out.append(el("ellipse", cx=x, cy=y, rx=10.5 * k, ry=6.8 * k, fill="none", stroke=HONEY.deep,
                          stroke_width=6.4 * k, transform=f"rotate({fmt(a)} {fmt(x)} {fmt(y)})"))
            out.append(el("ellipse", cx=x, cy=y, rx=10.5 * k, ry=6.8 * k, fill="none", stroke=HONEY.base,
                          stroke_width=3.4 * k, transform=f"rotate({fmt(a)} {fmt(x)} {fmt(y)})"))
        else:
            dx, dy = math.cos(math.radians(a)) * 8 * k, math.sin(math.radians(a)) * 8 * k
            for colour, width in ((HONEY.deep, 6.6 * k), (HONEY.pale, 2.8 * k)):
                out.append(el("line", x1=x - dx, y1=y - dy, x2=x + dx, y2=y + dy, stroke=colour, stroke_width=width,
                              stroke_linecap="round"))
    return group(*out)


def pearls(doc: Doc, curve: Curve, k: float) -> str:
    sheen = doc.radial([(0, PEARL), (0.5, CREAM), (1, mix(LILAC.pale, LILAC.base, 0.35))], cx=0.36, cy=0.32, r=0.75)
    out = [el("polyline", points=" ".join(f"{fmt(x)},{fmt(y)}" for x, y in curve.points[::6]), fill="none",
              stroke=HONEY.deep, stroke_width=2 * k)]
    for _, (x, y, _) in curve.every(17.5 * k):
        out.append(el("circle", cx=x, cy=y, r=8.6 * k, fill=sheen, stroke=mix(LILAC.base, PEARL, 0.25),
                      stroke_width=2 * k))
        out.append(el("circle", cx=x - 2.8 * k, cy=y - 3 * k, r=2.4 * k, fill=PEARL))
    return group(*out)


def ribbon(doc: Doc, curve: Curve, k: float) -> str:
    """A satin ribbon with a pale sheen along its middle and stitched edges."""
    line = " ".join(f"{fmt(x)},{fmt(y)}" for x, y in curve.points[::4])
    return group(
        el("polyline", points=line, fill="none", stroke=BLUSH.deep, stroke_width=20 * k, stroke_linecap="round",
           stroke_linejoin="round"),
        el("polyline", points=line, fill="none", stroke=BLUSH.base, stroke_width=14 * k, stroke_linecap="round",
           stroke_linejoin="round"),
        el("polyline", points=line, fill="none", stroke=PEARL, stroke_opacity=0.55, stroke_width=4 * k,
           stroke_dasharray=f"{fmt(9 * k)} {fmt(6 * k)}", stroke_linecap="round"),
    )


CANDY = (LILAC, MINT, SKY, BLUSH, HONEY)


def candy(doc: Doc, curve: Curve, k: float) -> str:
    """Round beads in the five sweet colours with small gold spacers."""
    fills = [_ball(doc, hue) for hue in CANDY]
    out = [el("polyline", points=" ".join(f"{fmt(x)},{fmt(y)}" for x, y in curve.points[::6]), fill="none",
              stroke=HONEY.deep, stroke_width=2 * k)]
    for i, (x, y, _) in curve.every(10.5 * k):
        if i % 2:
            out.append(el("circle", cx=x, cy=y, r=3.6 * k, fill=HONEY.base, stroke=HONEY.deep, stroke_width=1.6 * k))
        else:
            hue = CANDY[(i // 2) % len(CANDY)]
            out.append(el("circle", cx=x, cy=y, r=9.6 * k, fill=fills[(i // 2) % len(CANDY)], stroke=hue.deep,
                          stroke_width=2.4 * k))
            out.append(el("circle", cx=x - 3 * k, cy=y - 3.2 * k, r=2.5 * k, fill=PEARL, fill_opacity=0.9))
    return group(*out)


def rope(doc: Doc, curve: Curve, k: float) -> str:
    """A rose-gold rope chain: a twisted cord."""
    line = " ".join(f"{fmt(x)},{fmt(y)}" for x, y in curve.points[::4])
    out = [el("polyline", points=line, fill="none", stroke=ROSE.deep, stroke_width=13 * k, stroke_linecap="round",
              stroke_linejoin="round"),
           el("polyline", points=line, fill="none", stroke=ROSE.base, stroke_width=8.5 * k, stroke_linecap="round",
              stroke_linejoin="round")]
    for _, (x, y, a) in curve.every(7.5 * k):
        r = math.radians(a + 55)
        dx, dy = math.cos(r) * 4.6 * k, math.sin(r) * 4.6 * k
        out.append(el("line", x1=x - dx, y1=y - dy, x2=x + dx, y2=y + dy, stroke=ROSE.pale, stroke_width=2.2 * k,
                      stroke_linecap="round"))
    return group(*out)


class Chain(NamedTuple):
    name: str
    draw: Callable[[Doc, Curve, float], str]
    slots: int
    metal: Hue


# In the order of the chain numbers (tags) 1..5.
CHAINS = (
    Chain("gold links", links, 5, HONEY),
    Chain("pearls", pearls, 4, HONEY),
    Chain("ribbon", ribbon, 3, BLUSH),
    Chain("candy beads", candy, 5, HONEY),
    Chain("rose rope", rope, 4, ROSE),
)

_CURVE = Curve(CURVE)


def _lowest():
    x, y, _ = _CURVE.at(0.5)
    return x, y


def slot_points(chain: int):
    """Centres of the decoration slots of chain n (1-based), left to right, y down in the picture."""
    shares = SLOT_SHARES[CHAINS[chain - 1].slots]
    return [_CURVE.at(s)[:2] for s in shares]


def pendant(chain: int):
    """(bail centre, gem centre), y down in the picture."""
    x, y = _lowest()
    gem_half = GEM_SIZE * PENDANT_SCALE / 2
    if CHAINS[chain - 1].slots % 2:
        bail = (x, y + 72 * SLOT_SCALE / 2 + 8)
    else:
        bail = (x, y + BAIL_R + 2)
    return bail, (x, bail[1] + BAIL_R + gem_half - 8)


def to_design(point):
    """A point of the chain picture in the chain sprite's own space (y up)."""
    return point[0], H - point[1]


def _clasp(x, y, hue: Hue, k: float) -> str:
    return group(el("circle", cx=x, cy=y, r=6 * k, fill="none", stroke=hue.deep, stroke_width=4.5 * k),
                 el("circle", cx=x, cy=y, r=6 * k, fill="none", stroke=hue.base, stroke_width=2 * k))


def _bail(chain: int, hue: Hue, k: float = 1.0, at=lambda p: p) -> str:
    (bx, by), _ = pendant(chain)
    lx, ly = _lowest()
    parts = []
    if CHAINS[chain - 1].slots % 2:
        # The drop from the chain to the bail; the middle decoration covers its top.
        (x0, y0), (x1, y1) = at((lx, ly)), at((bx, by - BAIL_R))
        parts += [el("line", x1=x0, y1=y0, x2=x1, y2=y1, stroke=HONEY.deep, stroke_width=6 * k, stroke_linecap="round"),
                  el("line", x1=x0, y1=y0, x2=x1, y2=y1, stroke=HONEY.base, stroke_width=2.6 * k,
                     stroke_linecap="round")]
    cx, cy = at((bx, by))
    parts.append(el("circle", cx=cx, cy=cy, r=BAIL_R * k, fill="none", stroke=hue.deep, stroke_width=6 * k))
    parts.append(el("circle", cx=cx, cy=cy, r=BAIL_R * k, fill="none", stroke=hue.base, stroke_width=3 * k))
    return group(*parts)


def chain_picture(n: int) -> str:
    """Chain n on the whole necklace canvas, pendant bail included, slots left empty."""
    chain = CHAINS[n - 1]
    doc = Doc(W, H)
    ends = [CURVE[0], CURVE[3]]
    return doc.add(group(
        _bail(n, HONEY),
        chain.draw(doc, _CURVE, 1.0),
        *[_clasp(x, y, chain.metal, 1.0) for x, y in ends],
        filter=doc.shadow(dy=4, blur=3, opacity=0.22))).text()


THUMB = (128, 108)


def thumbnail(n: int) -> str:
    """Chain n as a picker option: the chain small but bold, a little ruby on it."""
    chain = CHAINS[n - 1]
    doc = Doc(*THUMB)
    w, h = THUMB
    scale = 0.22
    ox, oy = (w - W * scale) / 2, 8
    ctrl = [(ox + x * scale, oy + y * scale) for x, y in CURVE]
    small = Curve(ctrl)
    k = 0.5
    at = (lambda p: (ox + p[0] * scale, oy + p[1] * scale))
    _, gem_at = pendant(n)
    gx, gy = at(gem_at)
    tile = doc.linear([(0, PEARL), (1, mix(CREAM, LILAC.pale, 0.6))])
    return doc.add(
        rounded_rect(3, 3, w - 6, h - 6, 26, fill=tile, stroke=LILAC.base, stroke_width=3),
        group(chain.draw(doc, small, k), *[_clasp(x, y, chain.metal, k) for x, y in (ctrl[0], ctrl[3])],
              cut_gem(doc, gx, min(gy, h - 26), 30, RUBY, 1)),
    ).text()


def empty_slot() -> str:
    """The picture an empty decoration slot starts with: it sets the slot's size (it waits almost transparent)."""
    doc = Doc(72, 72)
    return doc.add(el("circle", cx=36, cy=36, r=30, fill=PEARL, fill_opacity=0.5, stroke=HONEY.base,
                      stroke_width=3, stroke_dasharray="6 5")).text()

