"""The shapes every picture shares: glossy buttons, pills, panels, bubbles, gems, sparkles."""

import math

from .palette import CREAM, PEARL, SHADE, Hue, gem_hue, mix
from .svg import Doc, el, fmt, group, points


def round_button(doc: Doc, cx: float, cy: float, r: float, hue: Hue) -> str:
    """A round glossy button body: shadow, white rim, gradient body, deep outline, gloss."""
    body = doc.linear([(0, mix(hue.pale, hue.base, 0.35)), (0.55, hue.base), (1, hue.deep)])
    gloss = doc.linear([(0, PEARL, 0.85), (1, PEARL, 0.05)])
    rim = r * 0.09
    inner = r - rim
    return group(
        el("circle", cx=cx, cy=cy, r=r, fill=PEARL, stroke=hue.deep, stroke_width=r * 0.07),
        el("circle", cx=cx, cy=cy, r=inner - r * 0.02, fill=body),
        # A soft darker rim at the bottom gives the body some depth.
        el("circle", cx=cx, cy=cy + r * 0.04, r=inner - r * 0.06, fill="none", stroke=hue.deep,
           stroke_width=r * 0.05, stroke_opacity=0.25),
        el("ellipse", cx=cx, cy=cy - inner * 0.45, rx=inner * 0.68, ry=inner * 0.4, fill=gloss),
        filter=doc.shadow(dy=r * 0.07, blur=r * 0.05))


def rounded_rect(x, y, w, h, radius, **kw) -> str:
    return el("rect", x=x, y=y, width=w, height=h, rx=radius, ry=radius, **kw)


def pill(doc: Doc, x, y, w, h, hue: Hue, face: str | None = None) -> str:
    """A wide glossy button; `face` fills the body instead of the hue's gradient."""
    radius = h / 2
    fill = face or doc.linear([(0, mix(hue.pale, hue.base, 0.3)), (0.6, hue.base), (1, hue.deep)])
    gloss = doc.linear([(0, PEARL, 0.8), (1, PEARL, 0.0)])
    rim = h * 0.08
    return group(
        rounded_rect(x, y, w, h, radius, fill=PEARL, stroke=hue.deep, stroke_width=h * 0.07),
        rounded_rect(x + rim, y + rim, w - 2 * rim, h - 2 * rim, radius - rim, fill=fill),
        rounded_rect(x + rim + h * 0.12, y + rim + h * 0.05, w - 2 * rim - h * 0.24, (h - 2 * rim) * 0.42,
                     (h - 2 * rim) * 0.21, fill=gloss),
        filter=doc.shadow(dy=h * 0.06, blur=h * 0.05))


def panel(doc: Doc, x, y, w, h, frame: Hue, radius=36.0) -> str:
    """A cream popup panel with a thick soft frame and a pale inner rim."""
    fill = doc.linear([(0, "#FFFFFF"), (0.25, CREAM), (1, mix(CREAM, frame.pale, 0.8))])
    return group(
        rounded_rect(x, y, w, h, radius, fill=fill, stroke=frame.deep, stroke_width=6),
        rounded_rect(x + 9, y + 9, w - 18, h - 18, radius - 8, fill="none", stroke=frame.pale, stroke_width=5),
        filter=doc.shadow(dy=6, blur=5, opacity=0.3))


def bubble(doc: Doc, x, y, w, h, rim: str, tail: str = "left", radius=None) -> str:
    """A speech bubble: rounded box with a short round tail below, towards `tail`."""
    radius = radius if radius is not None else min(30.0, h / 2)
    tx = x + w * (0.22 if tail == "left" else 0.78)
    bottom = y + h
    tip = (tx - (14 if tail == "left" else -14), bottom + h * 0.28)
    outline = (f"M{fmt(x + radius)},{fmt(y)} H{fmt(x + w - radius)} "
               f"A{fmt(radius)},{fmt(radius)} 0 0 1 {fmt(x + w)},{fmt(y + radius)} "
               f"V{fmt(bottom - radius)} A{fmt(radius)},{fmt(radius)} 0 0 1 {fmt(x + w - radius)},{fmt(bottom)} "
               f"H{fmt(tx + 12)} Q{fmt(tx + 4)},{fmt(bottom + h * 0.12)} {fmt(tip[0])},{fmt(tip[1])} "
               f"Q{fmt(tx - 2)},{fmt(bottom + h * 0.06)} {fmt(tx - 14)},{fmt(bottom)} "
               f"H{fmt(x + radius)} A{fmt(radius)},{fmt(radius)} 0 0 1 {fmt(x)},{fmt(bottom - radius)} "
               f"V{fmt(y + radius)} A{fmt(radius)},{fmt(radius)} 0 0 1 {fmt(x + radius)},{fmt(y)} Z")
    fill = doc.linear([(0, "#FFFFFF"), (1, CREAM)])
    return el("path", d=outline, fill=fill, stroke=rim, stroke_width=5, stroke_linejoin="round",
              filter=doc.shadow(dy=3, blur=2.5))


def sparkle_path(cx, cy, r, waist=0.22) -> str:
    """A four-point star with soft, curved sides."""
    w = r * waist
    return (f"M{fmt(cx)},{fmt(cy - r)} Q{fmt(cx + w)},{fmt(cy - w)} {fmt(cx + r)},{fmt(cy)} "
            f"Q{fmt(cx + w)},{fmt(cy + w)} {fmt(cx)},{fmt(cy + r)} "
            f"Q{fmt(cx - w)},{fmt(cy + w)} {fmt(cx - r)},{fmt(cy)} "
            f"Q{fmt(cx - w)},{fmt(cy - w)} {fmt(cx)},{fmt(cy - r)} Z")


def sparkle(doc: Doc, cx, cy, r, colour=PEARL, glow=True, opacity=1.0) -> str:
    parts = []
    if glow:
        halo = doc.radial([(0, colour, 0.7 * opacity), (1, colour, 0)])
        parts.append(el("circle", cx=cx, cy=cy, r=r * 0.75, fill=halo))
    parts.append(el("path", d=sparkle_path(cx, cy, r), fill=colour, fill_opacity=opacity))
    return group(*parts)


def gem(doc: Doc, cx, cy, width, colour, outline=True) -> str:
    """A brilliant-cut gem, front view: a table, crown facets and a pointed pavilion."""
    g = gem_hue(colour)
    w = width / 2
    top = cy - width * 0.36
    girdle = cy - width * 0.08
    tip = cy + width * 0.52
    table_w = w * 0.5
    crown = [(cx - w, girdle), (cx - table_w - w * 0.18, top), (cx + table_w + w * 0.18, top), (cx + w, girdle)]
    table = [(cx - table_w, top), (cx + table_w, top), (cx + table_w * 0.8, girdle - width * 0.05),
             (cx - table_w * 0.8, girdle - width * 0.05)]
    facets = [
        ([(cx - w, girdle), (cx - table_w - w * 0.18, top), (cx - table_w, top),
          (cx - table_w * 0.8, girdle - width * 0.05)], g.pale),
        ([(cx + w, girdle), (cx + table_w + w * 0.18, top), (cx + table_w, top),
          (cx + table_w * 0.8, girdle - width * 0.05)], mix(g.base, g.deep, 0.2)),
        (table, mix(g.pale, PEARL, 0.3)),
        ([(cx - w, girdle), (cx - table_w * 0.8, girdle - width * 0.05), (cx, girdle)], g.base),
        ([(cx + w, girdle), (cx + table_w * 0.8, girdle - width * 0.05), (cx, girdle)], mix(g.base, g.deep, 0.4)),
        ([(cx - table_w * 0.8, girdle - width * 0.05), (cx + table_w * 0.8, girdle - width * 0.05), (cx, girdle)],
         mix(g.pale, g.base, 0.5)),
        ([(cx - w, girdle), (cx, tip), (cx - w * 0.35, girdle)], mix(g.base, g.pale, 0.25)),
        ([(cx - w * 0.35, girdle), (cx, tip), (cx + w * 0.35, girdle)], g.base),
        ([(cx + w * 0.35, girdle), (cx, tip), (cx + w, girdle)], g.deep),
    ]
    outer = [crown[0], crown[1], crown[2], crown[3], (cx, tip)]
    parts = [el("polygon", points=points(pts), fill=fill, stroke=fill, stroke_width=0.6,
                stroke_linejoin="round") for pts, fill in facets]
    if outline:
        parts.append(el("polygon", points=points(outer), fill="none", stroke=g.deep, stroke_width=width * 0.045,
                        stroke_linejoin="round"))
    parts.append(el("path", d=sparkle_path(cx - w * 0.38, top + width * 0.12, width * 0.12), fill=PEARL))
    return group(*parts)


def bokeh(doc: Doc, spots, colour=PEARL) -> str:
    """Soft round light spots: (x, y, r, opacity)."""
    out = []
    for x, y, r, a in spots:
        fill = doc.radial([(0, colour, a), (0.7, colour, a * 0.5), (1, colour, 0)])
        out.append(el("circle", cx=x, cy=y, r=r, fill=fill))
    return group(*out)


def ring_of(n, cx, cy, r, start=-90.0):
    """n points evenly on a circle, the first at `start` degrees."""
    for i in range(n):
        a = math.radians(start + 360.0 * i / n)
        yield cx + r * math.cos(a), cy + r * math.sin(a)


def flat_shadow(cx, cy, rx, ry, opacity=0.2) -> str:
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=SHADE, fill_opacity=opacity)
