"""Icons of the sample apps the bundled promotion server lists
(tools/promotion-server/server.py serves them from this output folder): a
glossy rounded tile in one of the palette's hues with a white motif matching
the app's name, outlined in the tile's deep shade like the game's own buttons.
They are not part of the game: the install leaves the folder out."""

import math

from art import icons
from art.decor import heart_d, star_points
from art.icons import Icon
from art.palette import BLUSH, CORAL, HONEY, LILAC, MINT, PEARL, SKY, mix
from art.shapes import sparkle
from art.svg import Doc, el, group, points

SIZE = 96
FOLDER = "promotion-server/icons"


def _rrect(x, y, w, h, r, **kw):
    return el("rect", x=x, y=y, width=w, height=h, rx=r, ry=r, **kw)


def _dot(cx, cy, r):
    return el("circle", cx=cx, cy=cy, r=r)


def cupcake() -> Icon:
    cup = el("path", d="M-26,2 L26,2 L18,36 L-18,36 Z", stroke_linejoin="round")
    cream = el("path", d="M-32,6 C-40,-10 -22,-20 -14,-16 C-12,-34 12,-34 14,-16 C22,-20 40,-10 32,6 Z")
    return Icon([cup, cream, _dot(0, -30, 8)], [_rrect(-9, 12, 4, 20, 2), _rrect(5, 12, 4, 20, 2)])


def paw() -> Icon:
    pad = el("ellipse", cx=0, cy=14, rx=22, ry=18)
    toes = [el("ellipse", cx=x, cy=y, rx=9, ry=11) for x, y in ((-28, -10), (-11, -26), (11, -26), (28, -10))]
    return Icon([pad, *toes])


def flower() -> Icon:
    petals = [el("circle", cx=20 * math.cos(a), cy=20 * math.sin(a) - 4, r=15)
              for a in (math.radians(-90 + 72 * i) for i in range(5))]
    stem = _rrect(-4, 14, 8, 26, 4)
    return Icon([stem, *petals], [_dot(0, -4, 10)])


def star() -> Icon:
    return Icon([el("polygon", points=star_points(0, 4, 40, 18), stroke_linejoin="round")], [_dot(-8, 0, 3), _dot(8, 0, 3)])


def heart() -> Icon:
    return Icon([el("path", d=heart_d(0, -4, 20))])


def fish() -> Icon:
    body = el("ellipse", cx=-6, cy=0, rx=28, ry=20)
    tail = el("path", d="M16,0 L38,-18 L38,18 Z", stroke_linejoin="round")
    return Icon([tail, body], [_dot(-18, -4, 4)])


def cone() -> Icon:
    wafer = el("path", d="M-20,-2 L20,-2 L0,40 Z", stroke_linejoin="round")
    scoops = [el("circle", cx=-10, cy=-12, r=16), el("circle", cx=10, cy=-12, r=16), el("circle", cx=0, cy=-28, r=14)]
    return Icon([wafer, *scoops], [_rrect(-8, 6, 16, 3, 1.5)])


def cup() -> Icon:
    body = el("path", d="M-28,-14 L20,-14 L16,26 C14,34 -22,34 -24,26 Z", stroke_linejoin="round")
    handle = el("circle", cx=24, cy=4, r=12)
    steam = _rrect(-10, -38, 6, 16, 3)
    return Icon([handle, body, steam, _rrect(4, -36, 6, 14, 3)], [_dot(24, 4, 5)])


def glass() -> Icon:
    body = el("path", d="M-22,-26 L22,-26 L16,36 L-16,36 Z", stroke_linejoin="round")
    straw = _rrect(6, -44, 7, 28, 3.5)
    return Icon([straw, body, el("circle", cx=-20, cy=-26, r=10)], [_rrect(-16, -10, 32, 4, 2)])


def crown() -> Icon:
    body = el("path", d="M-34,24 L-36,-18 L-16,4 L0,-28 L16,4 L36,-18 L34,24 Z", stroke_linejoin="round")
    return Icon([body], [_dot(0, 10, 5), _dot(-18, 12, 3.5), _dot(18, 12, 3.5)])


def snowflake() -> Icon:
    arm = _rrect(-4.5, -38, 9, 76, 4.5)
    return Icon([group(arm, transform=f"rotate({a})") for a in (0, 60, 120)] + [_dot(0, 0, 10)])


def bubbles() -> Icon:
    return Icon([_dot(-10, 8, 22), _dot(20, -18, 12), _dot(22, 20, 9)], [_dot(-18, 0, 5)])


def candy() -> Icon:
    wrap = el("polygon", points=points([(-40, -16), (-20, 0), (-40, 16)]), stroke_linejoin="round")
    wrap2 = el("polygon", points=points([(40, -16), (20, 0), (40, 16)]), stroke_linejoin="round")
    return Icon([wrap, wrap2, _dot(0, 0, 20)], [_rrect(-10, -14, 5, 28, 2.5), _rrect(5, -14, 5, 28, 2.5)])


def slice_() -> Icon:
    body = el("path", d="M-30,-28 Q0,-40 30,-28 L0,38 Z", stroke_linejoin="round")
    return Icon([body], [_dot(-8, -16, 6), _dot(10, -12, 5), _dot(0, 8, 5)])


def cake() -> Icon:
    base = _rrect(-34, 0, 68, 32, 8)
    top = _rrect(-24, -24, 48, 26, 8)
    candle = _rrect(-3, -40, 6, 16, 3)
    return Icon([candle, top, base], [_rrect(-34, 12, 68, 4, 2), _rrect(-24, -12, 48, 4, 2)])


def horseshoe() -> Icon:
    shoe = el("path", d="M-30,30 L-30,-4 A30,30 0 0 1 30,-4 L30,30 L16,30 L16,-4 A16,16 0 0 0 -16,-4 L-16,30 Z",
              stroke_linejoin="round")
    return Icon([shoe], [_dot(-23, 10, 3), _dot(23, 10, 3), _dot(-18, -18, 3), _dot(18, -18, 3)])


def rainbow() -> Icon:
    arc = el("path", d="M-38,20 A38,38 0 0 1 38,20 L24,20 A24,24 0 0 0 -24,20 Z", stroke_linejoin="round")
    return Icon([arc, _dot(-30, 24, 10), _dot(30, 24, 10)], [
        el("path", d="M-31,20 A31,31 0 0 1 31,20", fill="none", stroke_width=3)])


def dress() -> Icon:
    body = el("path", d="M-12,-34 L12,-34 L10,-12 L34,34 L-34,34 L-10,-12 Z", stroke_linejoin="round")
    return Icon([body], [_rrect(-12, -14, 24, 5, 2.5)])


def bow() -> Icon:
    left = el("path", d="M0,0 L-36,-22 L-36,22 Z", stroke_linejoin="round")
    right = el("path", d="M0,0 L36,-22 L36,22 Z", stroke_linejoin="round")
    return Icon([left, right, _dot(0, 0, 11)])


def block() -> Icon:
    return Icon([_rrect(-32, -32, 64, 64, 14)], [el("polygon", points=star_points(0, 2, 18, 8))])


def leaf() -> Icon:
    body = el("path", d="M-30,30 C-36,-20 0,-36 34,-34 C34,0 16,34 -30,30 Z", stroke_linejoin="round")
    return Icon([body], [el("path", d="M-26,26 L18,-20", fill="none", stroke_width=4, stroke_linecap="round")])


def cookie() -> Icon:
    return Icon([_dot(0, 0, 34)], [_dot(-12, -10, 5), _dot(10, -14, 4), _dot(14, 8, 5), _dot(-8, 14, 4), _dot(0, 0, 3)])


def lemon() -> Icon:
    body = el("ellipse", cx=0, cy=4, rx=34, ry=26)
    leaf_ = el("ellipse", cx=10, cy=-28, rx=12, ry=6, transform="rotate(-25 10 -28)")
    return Icon([leaf_, body], [el("ellipse", cx=-12, cy=-6, rx=8, ry=4)])


def dino() -> Icon:
    body = el("path", d="M-34,26 C-36,-6 -10,-14 6,-6 L10,-30 C12,-40 32,-40 34,-28 C36,-20 26,-16 20,-16 "
                        "L22,26 Z", stroke_linejoin="round")
    return Icon([body], [_dot(24, -28, 3.5)])


def baby() -> Icon:
    bottle = _rrect(-18, -16, 36, 52, 12)
    teat = el("path", d="M-10,-16 C-10,-38 10,-38 10,-16 Z")
    return Icon([teat, bottle, _rrect(-22, -22, 44, 12, 6)], [_rrect(-10, 2, 20, 4, 2), _rrect(-10, 14, 20, 4, 2)])


def wand() -> Icon:
    stick = group(_rrect(-4, -4, 8, 52, 4), transform="rotate(40)")
    return Icon([stick, el("polygon", points=star_points(-14, -16, 26, 11), stroke_linejoin="round")])


def scissors() -> Icon:
    blades = [group(_rrect(-5, -40, 10, 52, 5), transform=f"rotate({a})") for a in (-22, 22)]
    return Icon([*blades, _dot(-16, 26, 12), _dot(16, 26, 12)], [_dot(-16, 26, 5), _dot(16, 26, 5), _dot(0, 2, 3)])


def sushi() -> Icon:
    rice = _rrect(-34, -4, 68, 30, 14)
    fish_ = el("path", d="M-36,-4 C-30,-26 30,-26 36,-4 Z")
    return Icon([rice, fish_], [_rrect(-2, -16, 4, 42, 2)])


def drop() -> Icon:
    return Icon([el("path", d="M0,-38 C18,-12 28,2 28,14 A28,28 0 0 1 -28,14 C-28,2 -18,-12 0,-38 Z")],
                [el("ellipse", cx=-10, cy=12, rx=5, ry=9)])


def polish() -> Icon:
    bottle = _rrect(-22, -4, 44, 40, 12)
    cap = _rrect(-10, -38, 20, 36, 6)
    return Icon([cap, bottle], [_rrect(-12, 10, 24, 4, 2)])


# The apps the server lists, by their icon's file name: (tile hue, motif).
APPS = {
    "cupcake_corner": (BLUSH, cupcake), "pet_parlour": (SKY, paw), "garden_friends": (MINT, flower),
    "tiny_tailor": (LILAC, scissors), "cookie_castle": (HONEY, cookie), "bubble_bath_bunny": (SKY, bubbles),
    "lemonade_stand": (HONEY, lemon), "star_painter": (LILAC, star), "pony_stables": (CORAL, horseshoe),
    "candy_factory": (BLUSH, candy), "ocean_aquarium": (SKY, fish), "flower_florist": (BLUSH, flower),
    "pizza_chef": (CORAL, slice_), "doll_dress_up": (BLUSH, dress), "ice_cream_truck": (SKY, cone),
    "hair_salon": (LILAC, bow), "toy_workshop": (SKY, block), "baby_nursery": (HONEY, baby),
    "farm_harvest": (MINT, leaf), "cake_bakery": (CORAL, cake), "nail_studio": (BLUSH, polish),
    "juice_bar": (HONEY, glass), "puppy_care": (CORAL, paw), "sushi_maker": (CORAL, sushi),
    "magic_bakery": (LILAC, wand), "snow_princess": (SKY, snowflake), "dino_park": (MINT, dino),
    "rainbow_pets": (LILAC, rainbow), "cozy_cafe": (CORAL, cup), "spa_day": (MINT, drop),
    "pizza_chef_again": (CORAL, slice_),
}


def icon(hue, motif) -> str:
    doc = Doc(SIZE, SIZE)
    tile = doc.linear([(0, mix(hue.pale, hue.base, 0.4)), (0.6, hue.base), (1, hue.deep)])
    gloss = doc.linear([(0, PEARL, 0.6), (1, PEARL, 0)])
    doc.add(_rrect(4, 4, 88, 88, 24, fill=tile, stroke=hue.deep, stroke_width=4))
    doc.add(el("path", d="M14,30 C14,16 22,10 36,10 L60,10 C74,10 82,16 82,30 C62,22 34,22 14,30 Z", fill=gloss))
    doc.add(group(icons.draw(motif(), 48, 51, 60, PEARL, hue.deep, width=5),
                  filter=doc.shadow(dy=2, blur=1.5, opacity=0.25)))
    doc.add(sparkle(doc, 76, 22, 7, PEARL, glow=False, opacity=0.9))
    return doc.text()


def pictures():
    return {f"{FOLDER}/{name}.png": icon(hue, motif) for name, (hue, motif) in APPS.items()}
