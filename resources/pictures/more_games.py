"""The more-games button: a round frame whose window shows seven little game
tiles one after another, with a grid badge that says "more games" without words;
and the sparkle that runs round it."""

from art import icons
from art.decor import heart_d, star_points
from art.palette import AMETHYST, BLUSH, CORAL, EMERALD, HONEY, LILAC, MINT, PEARL, RUBY, SAPPHIRE, SKY, mix
from art.shapes import gem, pill, sparkle, sparkle_path
from art.svg import Doc, el, group

FRAME = 128
CX, CY = 64, 58
OUTER, INNER = 56, 43
TILE = 56  # shown at 1.85 times: just under the frame's ring

def frame() -> str:
    doc = Doc(FRAME, FRAME)
    body = doc.linear([(0, mix(HONEY.pale, PEARL, 0.3)), (0.5, HONEY.base), (1, HONEY.deep)])
    ring = (f"M{CX - OUTER},{CY} A{OUTER},{OUTER} 0 1 1 {CX + OUTER},{CY} A{OUTER},{OUTER} 0 1 1 {CX - OUTER},{CY} Z "
            f"M{CX - INNER},{CY} A{INNER},{INNER} 0 1 0 {CX + INNER},{CY} A{INNER},{INNER} 0 1 0 {CX - INNER},{CY} Z")
    gloss = doc.linear([(0, PEARL, 0.9), (1, PEARL, 0.0)])
    doc.add(group(el("path", d=ring, fill=body, fill_rule="evenodd", stroke=HONEY.deep, stroke_width=4),
                  el("circle", cx=CX, cy=CY, r=INNER, fill="none", stroke=PEARL, stroke_width=3),
                  filter=doc.shadow(dy=3, blur=2)))
    doc.add(el("path", d=f"M{CX - 42},{CY - 30} A52,52 0 0 1 {CX + 42},{CY - 30}", fill="none", stroke=gloss,
               stroke_width=7, stroke_linecap="round"))
    # The badge: a blush pill with four tiles, "more games" for a reader of any script.
    doc.add(pill(doc, 34, 98, 60, 28, BLUSH))
    doc.add(icons.draw(icons.grid(), 64, 112, 18, PEARL, BLUSH.deep, width=7))
    doc.add(sparkle(doc, 108, 18, 10, HONEY.pale))
    return doc.text()

def _tile(doc, hue) -> str:
    face = doc.radial([(0, hue.pale), (0.7, hue.base), (1, hue.deep)])
    return el("circle", cx=TILE / 2, cy=TILE / 2, r=TILE / 2, fill=face)

def tile(n: int) -> str:
    """Game tile n (1..7): a round face in one hue with one white motif."""
    doc = Doc(TILE, TILE)
    c = TILE / 2
    motifs = {
        1: (BLUSH, lambda: gem(doc, c, c + 2, 30, RUBY)),
        2: (SKY, lambda: el("polygon", points=star_points(c, c + 2, 19, 8), fill=PEARL, stroke=SKY.deep,
                            stroke_width=2.5, stroke_linejoin="round")),
        3: (CORAL, lambda: el("path", d=heart_d(c, c + 8, 10), fill=PEARL, stroke=CORAL.deep, stroke_width=2.5)),
        4: (MINT, lambda: gem(doc, c, c + 2, 30, EMERALD)),
        5: (LILAC, lambda: el("path", d=sparkle_path(c, c, 20), fill=PEARL, stroke=LILAC.deep, stroke_width=2)),
        6: (HONEY, lambda: gem(doc, c, c + 2, 30, SAPPHIRE)),
        7: (BLUSH, lambda: gem(doc, c, c + 2, 30, AMETHYST)),
    }
    hue, motif = motifs[n]
    doc.add(_tile(doc, hue), motif())
    return doc.text()

def spark() -> str:
    doc = Doc(24, 24)
    halo = doc.radial([(0, PEARL, 0.9), (0.5, HONEY.pale, 0.6), (1, HONEY.pale, 0)])
    doc.add(el("circle", cx=12, cy=12, r=12, fill=halo))
    doc.add(el("path", d=sparkle_path(12, 12, 9), fill=PEARL))
    return doc.text()

# The frame of one of the three icons that come out of the title's button.
def icon_frame() -> str:
    doc = Doc(64, 64)
    doc.add(el("rect", x=2.5, y=2.5, width=59, height=59, rx=13, fill="none", stroke=LILAC.deep, stroke_width=5))
    doc.add(el("rect", x=6, y=6, width=52, height=52, rx=10, fill="none", stroke=PEARL, stroke_width=3))
    return doc.text()


def pictures():
    out = {"moregames/mainbtn_more_zh.png": frame(), "apps/add_more_slot.png": icon_frame(), "particle/moregames/anniu_gen.png": spark()}
    for n in range(1, 8):
        out[f"moregames/{n}.png"] = tile(n)
    return out
