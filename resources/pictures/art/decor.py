"""Small decorative shapes shared by the story screens: hearts, stars, ribbons."""

import math

from .palette import BLUSH, PEARL, SHADE, SKY, Hue, mix
from .svg import Doc, el, fmt, group, points


def heart_d(cx, cy, s) -> str:
    """A heart about 3.6 s wide, its point at (cx, cy + s)."""
    return (f"M{fmt(cx)},{fmt(cy + s)} C{fmt(cx - s * 1.8)},{fmt(cy - s * 0.2)} {fmt(cx - s * 0.8)},{fmt(cy - s * 1.3)} "
            f"{fmt(cx)},{fmt(cy - s * 0.4)} C{fmt(cx + s * 0.8)},{fmt(cy - s * 1.3)} {fmt(cx + s * 1.8)},{fmt(cy - s * 0.2)} "
            f"{fmt(cx)},{fmt(cy + s)} Z")


def star_points(cx, cy, outer, inner, n=5) -> str:
    pts = []
    for i in range(2 * n):
        r = outer if i % 2 == 0 else inner
        a = math.radians(-90 + 180 * i / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return points(pts)


def ribbon(doc: Doc, cx, y, w, h, hue: Hue) -> str:
    """A banner ribbon with folded tails, bowing gently upwards in the middle."""
    x0, x1 = cx - w / 2, cx + w / 2
    lift = h * 0.35
    body = (f"M{fmt(x0)},{fmt(y)} Q{fmt(cx)},{fmt(y - lift)} {fmt(x1)},{fmt(y)} V{fmt(y + h)} "
            f"Q{fmt(cx)},{fmt(y + h - lift)} {fmt(x0)},{fmt(y + h)} Z")
    tails = []
    for s in (-1, 1):
        edge = x0 if s < 0 else x1
        tails.append(el("path", d=f"M{fmt(edge + s * 6)},{fmt(y + h * 0.25)} L{fmt(edge + s * h * 0.9)},{fmt(y + h * 0.25)} "
                                  f"L{fmt(edge + s * h * 0.6)},{fmt(y + h * 0.78)} L{fmt(edge + s * h * 0.9)},{fmt(y + h * 1.3)} "
                                  f"L{fmt(edge + s * 6)},{fmt(y + h * 1.3)} Z",
                        fill=hue.deep, stroke=mix(hue.deep, SHADE, 0.3), stroke_width=4, stroke_linejoin="round"))
    fill = doc.linear([(0, hue.pale), (0.4, hue.base), (1, hue.deep)])
    dots = [el("circle", cx=cx + i * w / 9, cy=y + h / 2 - lift * 0.5 * (1 - (i / 4.5) ** 2), r=5, fill=PEARL,
               fill_opacity=0.8) for i in range(-4, 5)]
    return group(*tails, el("path", d=body, fill=fill, stroke=hue.deep, stroke_width=5, stroke_linejoin="round"), *dots)


def shield(doc: Doc, cx, cy, w) -> str:
    """A soft sky shield with a blush heart, `w` wide: "we look after you"."""
    s = w / 164.0
    outline = ("M0,-70 C40,-54 68,-52 82,-52 C82,8 58,46 0,70 "
               "C-58,46 -82,8 -82,-52 C-68,-52 -40,-54 0,-70 Z")
    face = doc.linear([(0, mix(SKY.pale, PEARL, 0.2)), (0.6, SKY.base), (1, SKY.deep)])
    heart = heart_d(0, -6, 15.5)
    return group(el("path", d=outline, fill=face, stroke=SKY.deep, stroke_width=6, stroke_linejoin="round"),
                 el("path", d=heart, fill=BLUSH.deep, stroke=BLUSH.deep, stroke_width=10, stroke_linejoin="round"),
                 el("path", d=heart, fill=BLUSH.base),
                 transform=f"translate({fmt(cx)} {fmt(cy)}) scale({fmt(s)})", filter=doc.shadow(dy=4, blur=3))
