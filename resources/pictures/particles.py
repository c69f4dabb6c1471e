"""Particle textures: white, so the particle colours tint them."""

from art.palette import PEARL
from art.shapes import sparkle_path
from art.svg import Doc, el


def glint(size: int = 32) -> str:
    """A soft four-point glint with a round glow."""
    doc = Doc(size, size)
    c = size / 2
    halo = doc.radial([(0, PEARL, 0.7), (0.5, PEARL, 0.2), (1, PEARL, 0)])
    doc.add(el("circle", cx=c, cy=c, r=c * 0.6, fill=halo),
            el("path", d=sparkle_path(c, c, c * 0.96, waist=0.24), fill=PEARL))
    return doc.text()


def pictures():
    return {"particle/beijng/particle_tu.png": glint()}
