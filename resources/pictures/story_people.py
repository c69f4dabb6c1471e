"""The shop owner and the five customers, all from the one figure generator.

Every figure is drawn on a 300 x 520 canvas, feet at the bottom centre. The
eyelids are drawn on the same canvas (laid exactly over the figure); the hands
held in front ("buna", "na") and the owner's hands on the counter are cropped
strips whose place in the figure is given by `layout()` (run this file to
print it for the scene files).
"""

from art import gift
from art.figure import Frame, Look, eyelids, figure, hands
from art.palette import BLUSH, CORAL, HONEY, INK, LILAC, MINT, PEARL, SKY, mix
from art.svg import Doc

W, H = 300, 520
FEET = H - 8
HANDS_W, HANDS_H = 240, 150
HANDS_ABOVE = 85   # of the strip, above the point where the hands meet

SKINS = ("#FFE3D1", "#F2C29E", "#C98B62", "#8E5A3C")
CHESTNUT, INK_HAIR, BLONDE, AUBURN = "#6B3E2E", "#2E2433", "#F0C566", "#B5523B"
SILVER = mix(LILAC.pale, "#9C8FA8", 0.55)   # the granny's lilac-grey

OWNER = Look(height=420, skin=SKINS[0], hair=CHESTNUT, hair_style="bun", dress=LILAC, trim=LILAC,
             extras=("collar", "apron"), gem_colour="#FF3D6E")

CUSTOMERS = {
    # a girl with pigtails, in blush
    1: Look(height=365, skin=SKINS[1], hair=BLONDE, hair_style="pigtails", dress=BLUSH, trim=BLUSH,
            outfit="scalloped", extras=("collar",), legs=PEARL),
    # a granny with a lilac-grey bun and glasses, in sky
    2: Look(height=380, skin=SKINS[0], hair=SILVER, hair_style="granny", dress=SKY, trim=LILAC, build=1.12,
            extras=("buttons", "pearls"), accessories=("glasses",)),
    # a sporty young woman with a cap, in mint
    3: Look(height=400, skin=SKINS[2], hair=INK_HAIR, hair_style="cap", dress=MINT, trim=MINT, build=0.95,
            outfit="jacket", legs=mix(INK, SKY.deep, 0.35)),
    # a lady with a sun hat, in honey
    4: Look(height=392, skin=SKINS[1], hair=AUBURN, hair_style="sunhat", dress=HONEY, trim=CORAL,
            extras=("belt",), gem_colour="#4D7CFF"),
    # a little girl with curly hair, in coral
    5: Look(height=315, skin=SKINS[3], hair=INK_HAIR, hair_style="curly", dress=CORAL, trim=CORAL,
            extras=("dots",), legs=CORAL.pale),
}


def frame(look: Look, top: float = 0.0, left: float = 0.0) -> Frame:
    """The figure's geometry, shifted for a picture cut out at (left, top) of the canvas."""
    return Frame(look, W / 2 - left, FEET - top)


def body(look: Look, arms: str) -> str:
    doc = Doc(W, H)
    return doc.add(figure(doc, frame(look), arms)).text()


def lids(look: Look) -> str:
    doc = Doc(W, H)
    return doc.add(eyelids(doc, frame(look))).text()


def strip_top(look: Look) -> float:
    return frame(look).hands_y - HANDS_ABOVE


def hands_strip(look: Look, style: str) -> str:
    """Forearms and hands, cut to a strip around where they meet."""
    doc = Doc(HANDS_W, HANDS_H)
    f = frame(look, top=strip_top(look), left=(W - HANDS_W) / 2)
    return doc.add(hands(doc, f, style)).text()


def gift_scale(look: Look) -> float:
    return frame(look).gift_w / gift.GIFT_BOX_W


def gift_centre(look: Look):
    """Centre of the gift picture in the hands strip, y up (layout space)."""
    f = frame(look, top=strip_top(look), left=(W - HANDS_W) / 2)
    s = gift_scale(look)
    bottom = f.hands_y + look.height * 0.045            # the box rests on the hands
    centre_down = bottom - (gift.GIFT_BOTTOM - gift.GIFT_SIZE / 2) * s
    return HANDS_W / 2, HANDS_H - centre_down


def layout():
    """Places for the scene files, in layout space (y up, a sprite's own content box)."""
    out = {}
    for n, look in CUSTOMERS.items():
        top = strip_top(look)
        hands_y_up = H - (top + HANDS_H / 2)
        gx, gy = gift_centre(look)
        out[f"guke{n}"] = {"hands": (W / 2, round(hands_y_up, 1)), "gift": (gx, round(gy, 1)),
                           "gift_scale": round(gift_scale(look), 4)}
    top = strip_top(OWNER)
    out["nv"] = {"hands": (W / 2, round(H - (top + HANDS_H / 2), 1)),
                 "counter_top": round(H - frame(OWNER).hands_y, 1)}
    return out


def pictures():
    out = {
        "ygt_nv/nv.png": body(OWNER, "none"),
        "ygt_nv/nv_wave.png": body(OWNER, "wave"),
        "ygt_nv/nv_hold.png": body(OWNER, "hold_up"),
        "ygt_nv/yanpi.png": lids(OWNER),
        "ygt_nv/shou.png": hands_strip(OWNER, "rest"),
    }
    for n, look in CUSTOMERS.items():
        out[f"ygt_dianmian/guke{n}/ren.png"] = body(look, "none")
        out[f"ygt_dianmian/guke{n}/yanpi.png"] = lids(look)
        out[f"ygt_dianmian/guke{n}/buna.png"] = hands_strip(look, "open")
        out[f"ygt_dianmian/guke{n}/na.png"] = hands_strip(look, "hold")
    # The gift she holds until the delivery dresses it with the chosen box.
    for name, draw in (("hezi", gift.body), ("huawen", gift.pattern), ("gaizi", gift.lid), ("hudiejie", gift.bow)):
        out[f"ygt_dianmian/liwu/{name}.png"] = gift.picture(draw)
    return out


if __name__ == "__main__":
    import json
    print(json.dumps(layout(), indent=1))
