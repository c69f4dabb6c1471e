"""The pair of earrings: each earring's chain with its ear hook (the five
chains of the necklace, hung straight), the chain picker's options, and where
an earring's parts hang.

A chain picture is one earring's hook and chain; the stone hangs from its bail
at the bottom, the charm from the stone's lower loop.
"""

from art.palette import CREAM, LILAC, PEARL, Hue, mix
from art.shapes import rounded_rect
from art.svg import Doc, el, fmt, group
from necklace.chains import CHAINS, Curve

from .amber import AMBER, shape_d
from .station import CHAIN_AT_Y, CHAIN_END_Y, CHAIN_SIZE, EARRING

W, H = CHAIN_SIZE
CX = W / 2
K = EARRING
HOOK_BOTTOM = 34.0 * K                               # where the chain starts under the hook, in the picture
BAIL_Y = H / 2 - (CHAIN_END_Y - CHAIN_AT_Y)          # the bail, in the picture (y down)


def _wire(d, hue: Hue, k=1.0):
    return group(el("path", d=d, fill="none", stroke=hue.deep, stroke_width=6 * k, stroke_linecap="round"),
                 el("path", d=d, fill="none", stroke=hue.base, stroke_width=2.6 * k, stroke_linecap="round"))


def _hook(cx, bottom, k, hue: Hue) -> str:
    """A French ear wire: up from the chain, over in a round arc and down behind."""
    top = bottom - 26 * k
    d = (f"M{fmt(cx)},{fmt(bottom)} V{fmt(top + 10 * k)} A{fmt(14 * k)},{fmt(14 * k)} 0 0 1 {fmt(cx + 28 * k)},"
         f"{fmt(top + 10 * k)} Q{fmt(cx + 30 * k)},{fmt(bottom + 10 * k)} {fmt(cx + 20 * k)},{fmt(bottom + 26 * k)}")
    bead = el("circle", cx=cx, cy=bottom - 2 * k, r=5 * k, fill=hue.base, stroke=hue.deep, stroke_width=2.5 * k)
    return group(_wire(d, hue, k), bead)


def _bail(cx, y, hue: Hue, k=1.0) -> str:
    return group(el("circle", cx=cx, cy=y, r=5 * k, fill="none", stroke=hue.deep, stroke_width=4.5 * k),
                 el("circle", cx=cx, cy=y, r=5 * k, fill="none", stroke=hue.base, stroke_width=2 * k))


def earring_chain(n: int) -> str:
    """Chain n of one earring: hook, chain and the bail the stone hangs from."""
    chain = CHAINS[n - 1]
    doc = Doc(W, H)
    line = Curve(((CX, HOOK_BOTTOM), (CX, HOOK_BOTTOM + 20 * K), (CX, BAIL_Y - 26 * K), (CX, BAIL_Y - 6 * K)))
    return doc.add(group(_hook(CX, HOOK_BOTTOM + 2 * K, K, chain.metal), chain.draw(doc, line, 0.72 * K),
                         _bail(CX, BAIL_Y, chain.metal, K), filter=doc.shadow(dy=3, blur=2, opacity=0.22))).text()


THUMB = (128, 108)


def thumbnail(n: int) -> str:
    """Chain n as a picker option: a little earring on that chain with an amber drop."""
    chain = CHAINS[n - 1]
    w, h = THUMB
    doc = Doc(w, h)
    tile = doc.linear([(0, PEARL), (1, mix(CREAM, LILAC.pale, 0.6))])
    cx, top, end = w / 2, 26.0, 66.0
    line = Curve(((cx, top), (cx, top + 10), (cx, end - 10), (cx, end)))
    return doc.add(
        rounded_rect(3, 3, w - 6, h - 6, 26, fill=tile, stroke=LILAC.base, stroke_width=3),
        _hook(cx, top + 2, 0.6, chain.metal), chain.draw(doc, line, 0.5), _bail(cx, end + 3, chain.metal, 0.7),
        el("path", d=shape_d(3, cx, end + 20, 30), fill=AMBER.base, stroke=AMBER.deep, stroke_width=2.5),
        el("ellipse", cx=cx - 4, cy=end + 14, rx=3, ry=5, fill=PEARL, fill_opacity=0.7)).text()
