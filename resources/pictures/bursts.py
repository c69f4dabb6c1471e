"""Particle textures of the guide ring and the appear and "done" bursts: white,
so the colours of each description tint them."""

import math

from art.palette import PEARL
from art.shapes import sparkle_path
from art.svg import Doc, el, fmt, points


def ring(size: int = 64) -> str:
    """A bold ring with soft edges, for the pulsing guide ring (tinted by its particles)."""
    doc = Doc(size, size)
    c = size / 2
    glow = doc.radial([(0, PEARL, 0), (0.5, PEARL, 0), (0.62, PEARL, 1), (0.88, PEARL, 1), (1, PEARL, 0)])
    return doc.add(el("circle", cx=c, cy=c, r=c, fill=glow)).text()


def star(size: int = 32) -> str:
    """A four-point star with a small glow."""
    doc = Doc(size, size)
    c = size / 2
    halo = doc.radial([(0, PEARL, 0.45), (0.4, PEARL, 0.12), (1, PEARL, 0)])
    return doc.add(el("circle", cx=c, cy=c, r=c, fill=halo),
                   el("path", d=sparkle_path(c, c, c * 0.92, waist=0.2), fill=PEARL)).text()


def confetti() -> str:
    """A little curled paper strip."""
    doc = Doc(24, 24)
    return doc.add(el("path", d="M5,7 Q12,3 19,7 L19,17 Q12,13 5,17 Z", fill=PEARL, stroke=PEARL, stroke_width=1,
                      stroke_linejoin="round")).text()


def heart(size: int = 32) -> str:
    doc = Doc(size, size)
    s = size / 32
    d = (f"M{fmt(16 * s)},{fmt(27 * s)} C{fmt(4 * s)},{fmt(19 * s)} {fmt(2 * s)},{fmt(11 * s)} {fmt(7 * s)},{fmt(7 * s)} "
         f"C{fmt(11 * s)},{fmt(4 * s)} {fmt(15 * s)},{fmt(6 * s)} {fmt(16 * s)},{fmt(10 * s)} "
         f"C{fmt(17 * s)},{fmt(6 * s)} {fmt(21 * s)},{fmt(4 * s)} {fmt(25 * s)},{fmt(7 * s)} "
         f"C{fmt(30 * s)},{fmt(11 * s)} {fmt(28 * s)},{fmt(19 * s)} {fmt(16 * s)},{fmt(27 * s)} Z")
    return doc.add(el("path", d=d, fill=PEARL)).text()


def dot(size: int = 24) -> str:
    """A round glint: a bright core in a soft glow, with four faint rays."""
    doc = Doc(size, size)
    c = size / 2
    glow = doc.radial([(0, PEARL, 1), (0.3, PEARL, 0.8), (1, PEARL, 0)])
    rays = []
    for i in range(4):
        a = math.pi / 2 * i
        tip = (c + c * math.cos(a), c + c * math.sin(a))
        side = [(c + 2 * math.cos(a + math.pi / 2), c + 2 * math.sin(a + math.pi / 2)), tip,
                (c + 2 * math.cos(a - math.pi / 2), c + 2 * math.sin(a - math.pi / 2))]
        rays.append(el("polygon", points=points(side), fill=PEARL, fill_opacity=0.5))
    return doc.add(*rays, el("circle", cx=c, cy=c, r=c, fill=glow)).text()


def pictures():
    return {
        "particle/head_quan.png": ring(),
        "particle/chuxian/xiaoxing.png": star(),
        "particle/wancheng/lihua.png": confetti(),
        "particle/wancheng/xin.png": heart(),
        "particle/wancheng/dian.png": dot(),
    }
