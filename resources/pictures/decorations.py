"""The decoration list: its panel, indicator and "sure" button, and the
decorations themselves. A list icon is the same picture that lands on the
piece, so every decoration is drawn on its own, without a backdrop, lit from
the top left with a soft shadow below.

Items are drawn in a 100 x 100 box centred on (0, 0), y down, and scaled to
the picture: 72 px in the list, the earring charms 56 px on the earring.
"""

import math

from art.palette import (AMETHYST, BLUSH, CORAL, CREAM, DIAMOND, EMERALD, HONEY, LILAC, MINT, PEARL, RUBY,
                         SAPPHIRE, SKY, TOPAZ, Hue, gem_hue, mix)
from art.shapes import gem, panel, pill, round_button, rounded_rect, sparkle, sparkle_path
from art.svg import Doc, el, fmt, group, points

ICON = 72
CHARM = 72


def _glossy(doc: Doc, hue: Hue) -> str:
    return doc.linear([(0, mix(hue.pale, PEARL, 0.3)), (0.45, hue.base), (1, hue.deep)])


def _ball(doc: Doc, hue: Hue) -> str:
    """A lit sphere: pale towards the top left, deep at the rim."""
    return doc.radial([(0, mix(hue.pale, PEARL, 0.5)), (0.55, hue.base), (1, hue.deep)], cx=0.38, cy=0.34, r=0.7)


def _crescent(cx, cy, rx, ry, opacity=0.55) -> str:
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=PEARL, fill_opacity=opacity, transform=f"rotate(-25 {cx} {cy})")


def _jump_ring(y) -> str:
    """The little gold ring a charm hangs by."""
    return el("circle", cx=0, cy=y, r=7, fill="none", stroke=HONEY.deep, stroke_width=6) + \
        el("circle", cx=0, cy=y, r=7, fill="none", stroke=HONEY.base, stroke_width=3)


# --- shells -----------------------------------------------------------------

def scallop(doc: Doc, hue: Hue, ribs: int) -> str:
    hinge = (0.0, 24.0)
    reach = 48.0
    start, end = 198.0, 342.0
    edge = []
    for i in range(ribs + 1):
        a = math.radians(start + (end - start) * i / ribs)
        edge.append((hinge[0] + reach * math.cos(a), hinge[1] + reach * math.sin(a)))
    d = f"M{fmt(hinge[0])},{fmt(hinge[1])} L{fmt(edge[0][0])},{fmt(edge[0][1])}"
    for i in range(ribs):
        mid = math.radians(start + (end - start) * (i + 0.5) / ribs)
        cx, cy = hinge[0] + reach * 1.12 * math.cos(mid), hinge[1] + reach * 1.12 * math.sin(mid)
        d += f" Q{fmt(cx)},{fmt(cy)} {fmt(edge[i + 1][0])},{fmt(edge[i + 1][1])}"
    d += " Z"
    ribs_lines = []
    for i in range(ribs):
        mid = math.radians(start + (end - start) * (i + 0.5) / ribs)
        tip = (hinge[0] + reach * 0.98 * math.cos(mid), hinge[1] + reach * 0.98 * math.sin(mid))
        ribs_lines.append(f"M{fmt(hinge[0])},{fmt(hinge[1] - 6)} L{fmt(tip[0])},{fmt(tip[1])}")
    ears = "M-15,20 L-10,33 H10 L15,20 Q0,14 -15,20 Z"
    return group(
        el("path", d=ears, fill=mix(hue.base, hue.deep, 0.3), stroke=hue.deep, stroke_width=4, stroke_linejoin="round"),
        el("path", d=d, fill=_glossy(doc, hue), stroke=hue.deep, stroke_width=5, stroke_linejoin="round"),
        el("path", d=" ".join(ribs_lines), fill="none", stroke=hue.deep, stroke_width=2.6, stroke_opacity=0.45,
           stroke_linecap="round"),
        _crescent(-14, -12, 12, 6),
        el("circle", cx=0, cy=21, r=4, fill=hue.pale))


def nautilus(doc: Doc, hue: Hue) -> str:
    """A round spiral shell with its chambers and a pale lip."""
    body = el("circle", cx=2, cy=2, r=38, fill=_ball(doc, hue), stroke=hue.deep, stroke_width=5)
    spiral = []
    for i in range(90):
        t = i / 89
        a = math.radians(-40 + 700 * t)
        r = 34 * (1 - t) ** 1.3 + 3
        spiral.append((2 + r * math.cos(a) * (1 - 0.15 * t), 2 + r * math.sin(a)))
    chambers = []
    for k in range(7):
        a = math.radians(-40 + 55 * k)
        r1 = 34 * (1 - k / 12) ** 1.3
        chambers.append(f"M{fmt(2 + r1 * 0.45 * math.cos(a))},{fmt(2 + r1 * 0.45 * math.sin(a))} "
                        f"Q{fmt(2 + r1 * 0.8 * math.cos(a + 0.35))},{fmt(2 + r1 * 0.8 * math.sin(a + 0.35))} "
                        f"{fmt(2 + r1 * math.cos(a))},{fmt(2 + r1 * math.sin(a))}")
    lip = el("path", d="M26,-22 Q44,-6 36,22 Q30,8 22,-4 Z", fill=hue.pale, stroke=hue.deep, stroke_width=3.5,
             stroke_linejoin="round")
    return group(
        body,
        el("path", d=" ".join(chambers), fill="none", stroke=hue.deep, stroke_width=2.5, stroke_opacity=0.4,
           stroke_linecap="round"),
        el("polyline", points=points(spiral), fill="none", stroke=hue.deep, stroke_width=4, stroke_linecap="round",
           stroke_linejoin="round"),
        lip,
        _crescent(-14, -18, 13, 7))


SHELL_HUES = [BLUSH, CORAL, HONEY, MINT, SKY, LILAC, Hue("#FFF6EC", "#F6DCC4", "#D9A27A"), BLUSH]


def shell(doc: Doc, n: int) -> str:
    hue = SHELL_HUES[n - 1]
    if n in (4, 8):
        return nautilus(doc, hue)
    return scallop(doc, hue, ribs=7 if n % 2 else 9)


# --- pearls -----------------------------------------------------------------

WHITE_PEARL = Hue("#FFFFFF", "#F3EDF8", "#BBA6D0")
BLACK_PEARL = Hue("#C9B3E0", "#6E4C8C", "#3A1F4A")
PEARL_HUES = [WHITE_PEARL, BLUSH, HONEY, LILAC, SKY, MINT, BLACK_PEARL]


def _pearl(doc: Doc, cx, cy, r, hue: Hue) -> str:
    return group(
        el("circle", cx=cx, cy=cy, r=r, fill=_ball(doc, hue), stroke=mix(hue.deep, PEARL, 0.15), stroke_width=r * 0.1),
        # Pearls shine: a soft rim light opposite the key light.
        el("path", d=f"M{fmt(cx + r * 0.2)},{fmt(cy + r * 0.8)} A{fmt(r * 0.8)},{fmt(r * 0.8)} 0 0 0 "
                     f"{fmt(cx + r * 0.8)},{fmt(cy + r * 0.2)}",
           fill="none", stroke=PEARL, stroke_width=r * 0.12, stroke_opacity=0.45, stroke_linecap="round"),
        _crescent(cx - r * 0.35, cy - r * 0.4, r * 0.38, r * 0.22, opacity=0.8),
        el("circle", cx=cx - r * 0.5, cy=cy - r * 0.1, r=r * 0.08, fill=PEARL, fill_opacity=0.9))


def pearl(doc: Doc, n: int) -> str:
    if n == 8:  # three small pearls in a cluster
        return group(_pearl(doc, -18, 12, 20, BLUSH), _pearl(doc, 18, 12, 20, HONEY), _pearl(doc, 0, -16, 21, WHITE_PEARL))
    return group(_pearl(doc, 0, 2, 34, PEARL_HUES[n - 1]), sparkle(doc, 24, -26, 11, PEARL, glow=False))


# --- jewels -----------------------------------------------------------------

def _prongs(xs_ys) -> str:
    return group(*[el("circle", cx=x, cy=y, r=5.5, fill=HONEY.base, stroke=HONEY.deep, stroke_width=2.5)
                   for x, y in xs_ys])


def brilliant(doc: Doc, colour: str) -> str:
    return group(_prongs([(-40, -8), (40, -8), (0, 48)]), gem(doc, 0, 0, 82, colour))


def heart_path(s=1.0) -> str:
    return (f"M0,{fmt(36 * s)} C{fmt(-10 * s)},{fmt(26 * s)} {fmt(-44 * s)},{fmt(6 * s)} {fmt(-40 * s)},{fmt(-16 * s)} "
            f"C{fmt(-36 * s)},{fmt(-38 * s)} {fmt(-8 * s)},{fmt(-40 * s)} 0,{fmt(-20 * s)} "
            f"C{fmt(8 * s)},{fmt(-40 * s)} {fmt(36 * s)},{fmt(-38 * s)} {fmt(40 * s)},{fmt(-16 * s)} "
            f"C{fmt(44 * s)},{fmt(6 * s)} {fmt(10 * s)},{fmt(26 * s)} 0,{fmt(36 * s)} Z")


def heart_gem(doc: Doc, colour: str) -> str:
    g = gem_hue(colour)
    outline = heart_path()
    clip = doc.clip(el("path", d=outline))
    facets = group(
        el("rect", x=-50, y=-50, width=50, height=100, fill=g.pale),
        el("rect", x=0, y=-50, width=50, height=100, fill=mix(g.base, g.deep, 0.25)),
        el("polygon", points=points([(-50, 0), (0, 36), (0, 60), (-50, 60)]), fill=g.base),
        el("polygon", points=points([(50, 0), (0, 36), (0, 60), (50, 60)]), fill=g.deep),
        el("path", d=heart_path(0.5), fill=mix(g.pale, PEARL, 0.35), transform="translate(0 -2)"),
        clip_path=clip)
    return group(facets, el("path", d=outline, fill="none", stroke=g.deep, stroke_width=4.5, stroke_linejoin="round"),
                 el("path", d=sparkle_path(-20, -18, 9), fill=PEARL))


def star_points(r_out, r_in, n=5):
    out = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(-90 + 180 * i / n)
        out.append((r * math.cos(a), r * math.sin(a) + 4))
    return out


def star_gem(doc: Doc, colour: str) -> str:
    g = gem_hue(colour)
    pts = star_points(46, 22)
    facets = []
    for i in range(len(pts)):
        a, b = pts[i], pts[(i + 1) % len(pts)]
        shade = [g.pale, g.base, mix(g.base, g.deep, 0.4), g.base][i % 4]
        facets.append(el("polygon", points=points([(0, 4), a, b]), fill=shade, stroke=shade, stroke_width=0.6,
                         stroke_linejoin="round"))
    return group(*facets,
                 el("polygon", points=points(pts), fill="none", stroke=g.deep, stroke_width=4.5, stroke_linejoin="round"),
                 el("path", d=sparkle_path(-8, -14, 8), fill=PEARL))


def drop_path(s=1.0, dy=0.0) -> str:
    return (f"M0,{fmt(-42 * s + dy)} C{fmt(14 * s)},{fmt(-22 * s + dy)} {fmt(34 * s)},{fmt(0 * s + dy)} "
            f"{fmt(34 * s)},{fmt(16 * s + dy)} A{fmt(34 * s)},{fmt(30 * s)} 0 0 1 {fmt(-34 * s)},{fmt(16 * s + dy)} "
            f"C{fmt(-34 * s)},{fmt(0 * s + dy)} {fmt(-14 * s)},{fmt(-22 * s + dy)} 0,{fmt(-42 * s + dy)} Z")


def pear_gem(doc: Doc, colour: str) -> str:
    g = gem_hue(colour)
    outline = drop_path(dy=4)
    clip = doc.clip(el("path", d=outline))
    facets = group(
        el("rect", x=-50, y=-50, width=50, height=100, fill=g.base),
        el("rect", x=0, y=-50, width=50, height=100, fill=mix(g.base, g.deep, 0.35)),
        el("polygon", points=points([(-50, 50), (0, 10), (50, 50)]), fill=g.deep, fill_opacity=0.6),
        el("path", d=drop_path(0.5, dy=6), fill=mix(g.pale, PEARL, 0.3)),
        clip_path=clip)
    return group(_prongs([(-30, 22), (30, 22), (0, -36)]), facets,
                 el("path", d=outline, fill="none", stroke=g.deep, stroke_width=4.5, stroke_linejoin="round"),
                 el("path", d=sparkle_path(-12, -6, 8), fill=PEARL))


def step_cut(doc: Doc, colour: str) -> str:
    """An emerald cut: an octagon with stepped facets."""
    g = gem_hue(colour)

    def octagon(w, h, c):
        return [(-w + c, -h), (w - c, -h), (w, -h + c), (w, h - c), (w - c, h), (-w + c, h), (-w, h - c), (-w, -h + c)]
    outer, inner = octagon(38, 30, 11), octagon(22, 15, 6)
    shades = [g.pale, g.pale, mix(g.base, g.deep, 0.2), g.deep, g.deep, g.base, g.base, g.pale]
    facets = [el("polygon", points=points([outer[i], outer[(i + 1) % 8], inner[(i + 1) % 8], inner[i]]),
                 fill=shades[i], stroke=shades[i], stroke_width=0.6, stroke_linejoin="round") for i in range(8)]
    return group(_prongs([(-36, -28), (36, -28), (-36, 28), (36, 28)]), *facets,
                 el("polygon", points=points(inner), fill=mix(g.base, g.pale, 0.4)),
                 el("polygon", points=points(outer), fill="none", stroke=g.deep, stroke_width=4.5, stroke_linejoin="round"),
                 el("path", d=sparkle_path(-14, -10, 8), fill=PEARL))


def jewel(doc: Doc, n: int) -> str:
    return [lambda: brilliant(doc, RUBY), lambda: brilliant(doc, SAPPHIRE), lambda: step_cut(doc, EMERALD),
            lambda: pear_gem(doc, AMETHYST), lambda: brilliant(doc, TOPAZ), lambda: brilliant(doc, DIAMOND),
            lambda: heart_gem(doc, "#FF5C8A"), lambda: star_gem(doc, TOPAZ)][n - 1]()


# --- earring charms -----------------------------------------------------------

def _charm(doc: Doc, hue: Hue, shape: str, ring_y: float, extra: str = "") -> str:
    return group(_jump_ring(ring_y),
                 el("path", d=shape, fill=_glossy(doc, hue), stroke=hue.deep, stroke_width=5, stroke_linejoin="round"),
                 extra)


def flower(doc: Doc) -> str:
    petals = "".join(el("ellipse", cx=0, cy=-20, rx=15, ry=21, transform=f"rotate({72 * i} 0 4) translate(0 4)",
                        fill=_glossy(doc, CORAL), stroke=CORAL.deep, stroke_width=4.5) for i in range(5))
    heart = el("circle", cx=0, cy=4, r=12, fill=_ball(doc, HONEY), stroke=HONEY.deep, stroke_width=4)
    return group(_jump_ring(-38), petals, heart, _crescent(-16, -22, 7, 4, 0.6))


def moon(doc: Doc) -> str:
    shape = "M10,-34 A36,36 0 1 0 30,22 A28,28 0 1 1 10,-34 Z"
    return _charm(doc, SKY, shape, -36, sparkle(doc, 22, -12, 9, HONEY.pale, glow=False))


def bow(doc: Doc) -> str:
    loops = ("M-4,0 C-20,-26 -44,-24 -40,-2 C-38,16 -18,14 -4,0 Z "
             "M4,0 C20,-26 44,-24 40,-2 C38,16 18,14 4,0 Z")
    tails = "M-6,4 L-20,34 L-10,30 L-4,38 L0,8 Z M6,4 L20,34 L10,30 L4,38 L0,8 Z"
    return group(_jump_ring(-28),
                 el("path", d=tails, fill=BLUSH.deep, stroke=BLUSH.deep, stroke_width=3, stroke_linejoin="round"),
                 el("path", d=loops, fill=_glossy(doc, BLUSH), stroke=BLUSH.deep, stroke_width=4.5, stroke_linejoin="round"),
                 el("circle", cx=0, cy=1, r=8, fill=BLUSH.base, stroke=BLUSH.deep, stroke_width=4),
                 _crescent(-26, -12, 7, 4, 0.6))


def butterfly(doc: Doc) -> str:
    wings = ("M-2,-2 C-14,-34 -46,-30 -40,-8 C-36,4 -18,4 -2,2 Z M2,-2 C14,-34 46,-30 40,-8 C36,4 18,4 2,2 Z "
             "M-2,4 C-20,6 -36,18 -26,30 C-18,38 -6,24 -2,8 Z M2,4 C20,6 36,18 26,30 C18,38 6,24 2,8 Z")
    return group(_jump_ring(-34),
                 el("path", d=wings, fill=_glossy(doc, LILAC), stroke=LILAC.deep, stroke_width=4.5, stroke_linejoin="round"),
                 el("circle", cx=-24, cy=-12, r=5, fill=LILAC.pale), el("circle", cx=24, cy=-12, r=5, fill=LILAC.pale),
                 rounded_rect(-4, -18, 8, 44, 4, fill=LILAC.deep),
                 _crescent(-26, -20, 7, 4, 0.6))


def clover(doc: Doc) -> str:
    leaves = "".join(el("path", d=heart_path(0.42), transform=f"rotate({90 * i + 45} 0 0) translate(0 -17)",
                        fill=_glossy(doc, MINT), stroke=MINT.deep, stroke_width=4.5, stroke_linejoin="round")
                     for i in range(4))
    return group(_jump_ring(-40), leaves, el("circle", cx=0, cy=0, r=5, fill=MINT.deep),
                 _crescent(-18, -20, 7, 4, 0.6))


def charm(doc: Doc, n: int) -> str:
    star = "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in star_points(40, 19)) + " Z"
    return [lambda: _charm(doc, BLUSH, heart_path(0.95), -36, _crescent(-18, -14, 9, 5)),
            lambda: _charm(doc, HONEY, star, -40, _crescent(-8, -16, 7, 4)),
            lambda: flower(doc),
            lambda: moon(doc),
            lambda: bow(doc),
            lambda: butterfly(doc),
            lambda: clover(doc),
            lambda: group(_jump_ring(-44), pear_gem(doc, SAPPHIRE))][n - 1]()


# --- pictures ----------------------------------------------------------------

def item(size: int, draw) -> str:
    doc = Doc(size, size)
    scale = size / 100 * 0.92
    doc.add(group(draw(doc), transform=f"translate({fmt(size / 2)} {fmt(size / 2)}) scale({fmt(scale)})",
                  filter=doc.shadow(dy=3.5, blur=2.5)))
    return doc.text()


# The panel: a drawer from the right edge, its column well and the header badge.
PANEL_W, PANEL_H = 156, 660
WELL = (14, 56, 116, 508)  # x, y, w, h in the picture, where the table scrolls


def panel_bg() -> str:
    doc = Doc(PANEL_W, PANEL_H)
    x, y, w, h = WELL
    well = doc.linear([(0, mix(LILAC.pale, CREAM, 0.3)), (1, LILAC.pale)])
    doc.add(
        # Wider than the picture: the right corners stay off the screen.
        panel(doc, 4, 6, PANEL_W + 40, PANEL_H - 14, LILAC),
        rounded_rect(x, y, w, h, 26, fill=well, stroke=mix(LILAC.base, LILAC.pale, 0.4), stroke_width=3),
        pill(doc, 30, 12, 96, 36, BLUSH),
        sparkle(doc, 78, 30, 13, PEARL, glow=False),
        sparkle(doc, 58, 24, 6, HONEY.pale, glow=False),
        sparkle(doc, 98, 24, 6, HONEY.pale, glow=False),
    )
    return doc.text()


def track() -> str:
    doc = Doc(10, 440)
    return doc.add(rounded_rect(1, 1, 8, 438, 4, fill=LILAC.pale, stroke=LILAC.base, stroke_width=2)).text()


def knob() -> str:
    doc = Doc(16, 60)
    body = doc.linear([(0, HONEY.pale), (0.5, HONEY.base), (1, HONEY.deep)], x1=0, y1=0, x2=1, y2=0)
    return doc.add(rounded_rect(2, 2, 12, 56, 6, fill=body, stroke=HONEY.deep, stroke_width=2.5)).text()


def sure() -> str:
    size = 96
    doc = Doc(size, size)
    c = size / 2
    check = f"M{c - 17},{c} L{c - 5},{c + 12} L{c + 18},{c - 13}"
    doc.add(round_button(doc, c, c - 2, 42, MINT),
            el("path", d=check, fill="none", stroke=MINT.deep, stroke_width=15, stroke_linecap="round",
               stroke_linejoin="round"),
            el("path", d=check, fill="none", stroke=PEARL, stroke_width=9, stroke_linecap="round",
               stroke_linejoin="round"))
    return doc.text()


def pictures():
    out = {
        "ygt_list/bg.png": panel_bg(),
        "ygt_list/jindu_tiao.png": track(),
        "ygt_list/jindu.png": knob(),
        "ygt_list/sure.png": sure(),
    }
    for n in range(1, 9):
        out[f"ygt_1/ui/ygt_beike_ui{n}.png"] = item(ICON, lambda doc, n=n: shell(doc, n))
        out[f"ygt_1/ui/ygt_zhenzhu_ui{n}.png"] = item(ICON, lambda doc, n=n: pearl(doc, n))
        out[f"ygt_1/ui/ygt_zhubao_ui{n}.png"] = item(ICON, lambda doc, n=n: jewel(doc, n))
        out[f"ygt_2/ui/ygt_zhuangshi_ui{n}.png"] = item(ICON, lambda doc, n=n: charm(doc, n))
        out[f"ygt_2/zhuangshi/ygt_zhuangshi{n}.png"] = item(CHARM, lambda doc, n=n: charm(doc, n))
    return out
