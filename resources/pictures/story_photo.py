"""The photo moment: a camera viewfinder that slides over the finished piece
(four corner brackets, a focus mark, a little camera with its flash) and the
white of the flash itself."""

from art.palette import HONEY, INK, LILAC, PEARL, RUBY, SKY, mix
from art.shapes import rounded_rect, sparkle
from art.svg import Doc, el, fmt, group

CORNER = 96
FOCUS = 190
CAMERA_W, CAMERA_H = 220, 170


def corner() -> str:
    """The upper-left bracket; the layout mirrors it for the other corners."""
    doc = Doc(CORNER, CORNER)
    d = f"M16,{CORNER - 16} V30 Q16,16 30,16 H{CORNER - 16}"
    return doc.add(group(el("path", d=d, fill="none", stroke=INK, stroke_width=20, stroke_linecap="round",
                            stroke_linejoin="round", stroke_opacity=0.55),
                         el("path", d=d, fill="none", stroke=PEARL, stroke_width=12, stroke_linecap="round",
                            stroke_linejoin="round"),
                         filter=doc.shadow(dy=3, blur=2.5, opacity=0.3))).text()


def focus() -> str:
    """A soft square of four short brackets round a small cross: the camera focusing."""
    doc = Doc(FOCUS, FOCUS)
    c, r, arm = FOCUS / 2, FOCUS / 2 - 14, 30
    strokes = []
    for sx in (-1, 1):
        for sy in (-1, 1):
            x, y = c + sx * r, c + sy * r
            strokes.append(f"M{fmt(x)},{fmt(y - sy * arm)} Q{fmt(x)},{fmt(y)} {fmt(x - sx * arm)},{fmt(y)}")
    strokes.append(f"M{fmt(c - 12)},{fmt(c)} H{fmt(c + 12)} M{fmt(c)},{fmt(c - 12)} V{fmt(c + 12)}")
    d = " ".join(strokes)
    return doc.add(group(el("path", d=d, fill="none", stroke=INK, stroke_width=11, stroke_linecap="round",
                            stroke_opacity=0.45),
                         el("path", d=d, fill="none", stroke=PEARL, stroke_width=6, stroke_linecap="round"))).text()


def camera() -> str:
    """A toy camera, sky blue with a honey flash, seen from the front."""
    doc = Doc(CAMERA_W, CAMERA_H)
    body = doc.linear([(0, mix(SKY.pale, SKY.base, 0.4)), (0.6, SKY.base), (1, SKY.deep)])
    lens_ring = doc.linear([(0, PEARL), (1, mix(LILAC.pale, LILAC.base, 0.5))])
    glass = doc.radial([(0, mix(SKY.base, PEARL, 0.3)), (0.6, mix(SKY.deep, INK, 0.3)), (1, INK)], fx=0.35, fy=0.35)
    cx, cy = CAMERA_W / 2, 96
    parts = [
        rounded_rect(62, 18, 96, 40, 14, fill=SKY.deep, stroke=mix(SKY.deep, INK, 0.4), stroke_width=5),
        rounded_rect(150, 8, 44, 22, 10, fill=HONEY.base, stroke=HONEY.deep, stroke_width=4),
        rounded_rect(14, 40, CAMERA_W - 28, 118, 30, fill=body, stroke=mix(SKY.deep, INK, 0.4), stroke_width=6),
        rounded_rect(30, 48, CAMERA_W - 60, 20, 10, fill=PEARL, fill_opacity=0.35),
        el("circle", cx=cx, cy=cy, r=50, fill=lens_ring, stroke=mix(SKY.deep, INK, 0.4), stroke_width=5),
        el("circle", cx=cx, cy=cy, r=34, fill=glass, stroke=LILAC.deep, stroke_width=4),
        el("circle", cx=cx - 12, cy=cy - 12, r=9, fill=PEARL, fill_opacity=0.9),
        el("circle", cx=cx + 12, cy=cy + 14, r=4, fill=PEARL, fill_opacity=0.6),
        el("circle", cx=40, cy=72, r=8, fill=RUBY, stroke=mix(RUBY, INK, 0.4), stroke_width=3),
    ]
    return doc.add(group(*parts, filter=doc.shadow(dy=5, blur=4, opacity=0.3))).text()


def flash_star() -> str:
    doc = Doc(120, 120)
    return doc.add(sparkle(doc, 60, 60, 56, HONEY.pale)).text()


def white() -> str:
    return Doc(8, 8).add(el("rect", width=8, height=8, fill=PEARL)).text()


def rec_dot() -> str:
    doc = Doc(40, 40)
    return doc.add(el("circle", cx=20, cy=20, r=13, fill=RUBY, stroke=PEARL, stroke_width=5)).text()


def pictures():
    return {
        "ygt_paizhao/jiao.png": corner(),
        "ygt_paizhao/jujiao.png": focus(),
        "ygt_paizhao/xiangji.png": camera(),
        "ygt_paizhao/shanguang.png": flash_star(),
        "ygt_paizhao/bai.png": white(),
        "ygt_paizhao/dian.png": rec_dot(),
    }
