"""Raw stones and their crust.

A raw stone is a rough crystal nugget in its gem colour. The crust is one rock
shell for every stone, with a window through which the colour shows; it is
the stone's first child in the workshop and in the stone picker, and the
hammer knocks it off. The shell breaks into three pieces along fixed cracks:
each piece is its own picture on the same canvas, so the pieces lie exactly
over the whole shell when they share its centre.
"""

import math
import random

from art.cut_gems import STONES, facet_hue
from art.palette import CREAM, HONEY, MUTED, PEARL, SHADE, Hue, mix
from art.svg import Doc, el, fmt, group, points

from .station import CRUST_GROWTH, NUGGET_RX, NUGGET_RY, STONE_CANVAS

W, H = STONE_CANVAS
CX, CY = W / 2, H / 2 + 2

ROCK = Hue(mix(MUTED.pale, CREAM, 0.4), mix(MUTED.base, HONEY.base, 0.22), mix(MUTED.deep, SHADE, 0.1))
LIGHT = (-0.55, -0.83)

# The window in the crust, and the three cracks it breaks along (degrees, y down, clockwise from +x).
WINDOW = (64.0, 54.0, -5.0, -7.0)   # rx, ry, offset x, offset y
CRACKS = (-68.0, 158.0, 38.0)


def ellipse_radius(rx, ry, a):
    return rx * ry / math.hypot(ry * math.cos(a), rx * math.sin(a))


def _polar(a, r, ox=0.0, oy=0.0):
    return CX + ox + r * math.cos(a), CY + oy + r * math.sin(a)


def _ripple(seed, count=4, amount=0.05):
    """A smooth random wobble around the circle, as a function of the angle."""
    rnd = random.Random(seed)
    terms = [(rnd.randint(3, 9), rnd.uniform(0, 2 * math.pi), rnd.uniform(0.4, 1.0)) for _ in range(count)]
    total = sum(t[2] for t in terms)

    def wobble(a):
        return amount * sum(w * math.sin(k * a + p) for k, p, w in terms) / total
    return wobble


_OUTER_WOBBLE = _ripple(31, count=6, amount=0.07)
_WINDOW_WOBBLE = _ripple(47, amount=0.09)


def crust_outer(a):
    base = ellipse_radius(NUGGET_RX + CRUST_GROWTH, NUGGET_RY + CRUST_GROWTH, a)
    return base * (1 + _OUTER_WOBBLE(a))


def window_radius(a):
    rx, ry, _, _ = WINDOW
    return ellipse_radius(rx, ry, a) * (1 + _WINDOW_WOBBLE(a))


def _window_point(a):
    _, _, ox, oy = WINDOW
    return _polar(a, window_radius(a), ox, oy)


def _outer_point(a):
    return _polar(a, crust_outer(a))


def _arc(point, a0, a1, step=math.radians(6)):
    """Points along a polar boundary from angle a0 to a1 (either way round)."""
    n = max(2, int(abs(a1 - a0) / step) + 1)
    return [point(a0 + (a1 - a0) * i / (n - 1)) for i in range(n)]


def _crack(a, seed):
    """A jagged line from the window's edge out to the shell's edge at angle a."""
    rnd = random.Random(seed)
    inner, outer = _window_point(a), _outer_point(a)
    out = [inner]
    steps = 4
    for i in range(1, steps):
        t = i / steps
        x = inner[0] + (outer[0] - inner[0]) * t
        y = inner[1] + (outer[1] - inner[1]) * t
        j = rnd.uniform(-6, 6)
        out.append((x - math.sin(a) * j, y + math.cos(a) * j))
    out.append(outer)
    return out


def _pieces():
    """The three shell pieces as point lists, in crack order."""
    cracks = [math.radians(c) for c in CRACKS]
    lines = {i: _crack(a, 100 + i) for i, a in enumerate(cracks)}
    out = []
    for i in range(3):
        a0 = cracks[i]
        a1 = cracks[(i + 1) % 3]
        while a1 <= a0:
            a1 += 2 * math.pi
        ring = _arc(_outer_point, a0, a1)[1:-1]
        back = list(reversed(lines[(i + 1) % 3]))
        window = _arc(_window_point, a1, a0)[1:-1]
        out.append(lines[i] + ring + back + window)
    return out


def _whole():
    outer = _arc(_outer_point, 0, 2 * math.pi)[:-1]
    window = _arc(_window_point, 2 * math.pi, 0)[:-1]
    return outer, window


def _rock_fill(doc: Doc):
    return doc.linear([(0, ROCK.pale), (0.5, ROCK.base), (1, mix(ROCK.base, ROCK.deep, 0.55))], x1=0.2, y1=0, x2=0.8,
                      y2=1)


def _speckles(seed, clip):
    rnd = random.Random(seed)
    dots = []
    for _ in range(70):
        a = rnd.uniform(0, 2 * math.pi)
        r = rnd.uniform(window_radius(a) + 4, crust_outer(a) - 3)
        x, y = _polar(a, r)
        size = rnd.uniform(1.2, 3.4)
        if rnd.random() < 0.55:
            dots.append(el("circle", cx=x, cy=y, r=size, fill=ROCK.deep, fill_opacity=rnd.uniform(0.18, 0.4)))
        else:
            dots.append(el("circle", cx=x, cy=y, r=size * 0.8, fill=PEARL, fill_opacity=rnd.uniform(0.35, 0.7)))
    return group(*dots, clip_path=clip)


def _rock_planes(seed, clip):
    """Broad lighter and darker planes, so the shell reads as rock, not as a ring."""
    rnd = random.Random(seed)
    planes = []
    for i in range(9):
        a = 2 * math.pi * i / 9 + rnd.uniform(-0.2, 0.2)
        span = rnd.uniform(0.35, 0.6)
        corner = [_polar(a - span / 2, window_radius(a - span / 2) + 2),
                  _polar(a - span / 2 + rnd.uniform(-0.1, 0.1), crust_outer(a - span / 2) + 6),
                  _polar(a + span / 2, crust_outer(a + span / 2) + 6),
                  _polar(a + span / 2 + rnd.uniform(-0.1, 0.1), window_radius(a + span / 2) + 2)]
        facing = math.cos(a) * LIGHT[0] + math.sin(a) * LIGHT[1]
        colour = PEARL if facing > 0 else ROCK.deep
        planes.append(el("polygon", points=points(corner), fill=colour,
                         fill_opacity=abs(facing) * (0.32 if facing > 0 else 0.22)))
    return group(*planes, clip_path=clip)


def _window_shade(doc: Doc):
    """Depth at the window's rim: a soft shade falling inwards over the stone."""
    _, window = _whole()
    inside = doc.clip(el("polygon", points=points(window)))
    return group(el("polygon", points=points(window), fill="none", stroke=SHADE, stroke_opacity=0.28,
                    stroke_width=14, stroke_linejoin="round", filter=doc.blur(3)), clip_path=inside)


def _gloss(doc: Doc, clip):
    shine = doc.linear([(0, PEARL, 0.7), (1, PEARL, 0)])
    x, y = _polar(math.radians(-140), crust_outer(math.radians(-140)) - 14)
    return el("ellipse", cx=x + 12, cy=y + 6, rx=30, ry=12, fill=shine, transform=f"rotate(-35 {fmt(x + 12)} {fmt(y + 6)})",
              clip_path=clip)


def crust() -> str:
    """The whole shell, cracks closed."""
    doc = Doc(W, H)
    outer, window = _whole()
    d = "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in outer) + " Z M" + \
        " L".join(f"{fmt(x)},{fmt(y)}" for x, y in window) + " Z"
    clip = doc.clip(el("path", d=d, clip_rule="evenodd"))
    return doc.add(
        _window_shade(doc),
        el("path", d=d, fill=_rock_fill(doc), fill_rule="evenodd", stroke=ROCK.deep, stroke_width=4,
           stroke_linejoin="round"),
        _rock_planes(9, clip), _speckles(5, clip), _gloss(doc, clip),
        el("path", d=d, fill="none", stroke=ROCK.deep, stroke_width=4, stroke_linejoin="round"),
    ).text()


def crust_piece(n: int) -> str:
    """Piece n (1..3) of the shell, in place, with its broken edges outlined."""
    doc = Doc(W, H)
    pts = _pieces()[n - 1]
    clip = doc.clip(el("polygon", points=points(pts)))
    return doc.add(
        group(_window_shade(doc), clip_path=clip),
        el("polygon", points=points(pts), fill=_rock_fill(doc), stroke=ROCK.deep, stroke_width=4,
           stroke_linejoin="round"),
        _rock_planes(9, clip), _speckles(5, clip), _gloss(doc, clip),
        el("polygon", points=points(pts), fill="none", stroke=ROCK.deep, stroke_width=4, stroke_linejoin="round"),
    ).text()


def _nugget_outline(seed):
    """An irregular many-sided lump inside the stone's ellipse; full width at the sides, where the pads hold it."""
    rnd = random.Random(seed)
    n = 11
    pts = []
    for i in range(n):
        a = 2 * math.pi * (i + rnd.uniform(-0.22, 0.22)) / n
        side = abs(math.cos(a)) ** 6
        r = ellipse_radius(NUGGET_RX, NUGGET_RY, a) * (1 - (1 - side) * rnd.uniform(0.0, 0.11))
        pts.append(_polar(a, r))
    # Points exactly at the sides, so both pads touch the stone.
    pts.append(_polar(0, NUGGET_RX))
    pts.append(_polar(math.pi, NUGGET_RX))
    pts.sort(key=lambda p: math.atan2(p[1] - CY, p[0] - CX))
    return pts


def _shade(hue, facing):
    facing = max(-1.0, min(1.0, facing))
    return mix(hue.base, hue.pale, facing * 0.7) if facing >= 0 else mix(hue.base, hue.deep, -facing * 0.75)


def raw_stone(n: int) -> str:
    """Stone n (1..6): a rough nugget of its gem, big flat facets, frosted."""
    colour = STONES[n - 1]
    hue = facet_hue(colour)
    rnd = random.Random(200 + n)
    doc = Doc(W, H)
    outline = _nugget_outline(300 + n)
    apex = (CX - 14 + rnd.uniform(-6, 6), CY - 16 + rnd.uniform(-5, 5))
    ridge = (CX + 24 + rnd.uniform(-6, 6), CY + 14 + rnd.uniform(-5, 5))
    facets = []
    m = len(outline)

    def hub_of(i):
        p0, p1 = outline[i], outline[(i + 1) % m]
        mid = ((p0[0] + p1[0]) / 2, (p0[1] + p1[1]) / 2)
        # Edges towards the lower right meet a second ridge point: two planes, not a cone.
        return ridge if (mid[0] - CX) * 0.6 + (mid[1] - CY) > 10 else apex

    for i in range(m):
        p0, p1 = outline[i], outline[(i + 1) % m]
        mid = ((p0[0] + p1[0]) / 2, (p0[1] + p1[1]) / 2)
        nx, ny = mid[0] - CX, mid[1] - CY
        d = math.hypot(nx, ny) or 1
        face = (nx * LIGHT[0] + ny * LIGHT[1]) / d + rnd.uniform(-0.18, 0.18)
        facets.append(([p0, p1, hub_of(i)], _shade(hue, face)))
        if hub_of(i) is not hub_of((i + 1) % m):
            # Where the planes meet, a facet between the two hubs closes the gap.
            facets.append(([p1, hub_of(i), hub_of((i + 1) % m)], _shade(hue, face * 0.5 + 0.1)))
    body = [el("polygon", points=points(pts), fill=fill, stroke=fill, stroke_width=0.8, stroke_linejoin="round")
            for pts, fill in facets]
    clip = doc.clip(el("polygon", points=points(outline)))
    frost = []
    for _ in range(55):
        x, y = rnd.uniform(CX - NUGGET_RX, CX + NUGGET_RX), rnd.uniform(CY - NUGGET_RY, CY + NUGGET_RY)
        frost.append(el("circle", cx=x, cy=y, r=rnd.uniform(1, 2.6), fill=PEARL, fill_opacity=rnd.uniform(0.15, 0.4)))
    # A few small crystals growing out of the middle, where the window shows them.
    crystals = []
    for k, (dx, h, tilt) in enumerate(((-26, 46, -14), (4, 62, 4), (30, 40, 18))):
        bx, by = CX + dx - 4 + rnd.uniform(-3, 3), CY + 22
        h *= rnd.uniform(0.85, 1.1)
        crystals.append(_crystal(bx, by, 17 if k != 1 else 21, h, tilt, hue))
    shine = doc.linear([(0, PEARL, 0.65), (1, PEARL, 0)])
    return doc.add(
        group(*body, group(*frost, clip_path=clip), *crystals,
              el("ellipse", cx=CX - 40, cy=CY - 44, rx=28, ry=11, fill=shine, transform=f"rotate(-28 {fmt(CX - 40)} {fmt(CY - 44)})"),
              el("polygon", points=points(outline), fill="none", stroke=hue.deep, stroke_width=4.5,
                 stroke_linejoin="round"),
              filter=doc.shadow(dy=3, blur=2.5, opacity=0.22)),
    ).text()


def _crystal(bx, by, w, h, tilt, hue) -> str:
    """A small pointed prism standing on (bx, by), leaning `tilt` degrees."""
    half = w / 2
    body = [(-half, 0), (-half, -h * 0.7), (0, -h), (half, -h * 0.7), (half, 0)]
    left = [(-half, 0), (-half, -h * 0.7), (0, -h), (0, 0)]
    right = [(0, 0), (0, -h), (half, -h * 0.7), (half, 0)]
    move = f"translate({fmt(bx)} {fmt(by)}) rotate({fmt(tilt)})"
    return group(
        el("polygon", points=points(left), fill=mix(hue.pale, hue.base, 0.35)),
        el("polygon", points=points(right), fill=mix(hue.base, hue.deep, 0.3)),
        el("polyline", points=points([(-half * 0.4, -h * 0.15), (-half * 0.4, -h * 0.72)]), stroke=PEARL,
           stroke_opacity=0.8, stroke_width=2.5, stroke_linecap="round", fill="none"),
        el("polygon", points=points(body), fill="none", stroke=hue.deep, stroke_width=3, stroke_linejoin="round"),
        transform=move)


def shadow() -> str:
    """The flat shadow under the stone on the vise."""
    doc = Doc(210, 48)
    soft = doc.radial([(0, SHADE, 0.34), (0.7, SHADE, 0.16), (1, SHADE, 0)])
    return doc.add(el("ellipse", cx=105, cy=24, rx=100, ry=21, fill=soft)).text()
