"""A cut gem as a picture of its own: one canvas for every colour and cut, so a
gem can stand in for another on the same sprite."""

from art.cut_gems import cut_gem
from art.svg import Doc, el

from .station import GEM_CANVAS, GEM_SIZE


def gem_picture(colour: str, cut: int) -> str:
    doc = Doc(GEM_CANVAS, GEM_CANVAS)
    c = GEM_CANVAS / 2
    return doc.add(el("g", cut_gem(doc, c, c, GEM_SIZE, colour, cut),
                      filter=doc.shadow(dy=3, blur=2.5, opacity=0.25))).text()
