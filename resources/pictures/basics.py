"""Plain pictures: the black curtain, the popup dimmer and the banner trim."""

from art.palette import BLUSH, HONEY, LILAC, PEARL, SHADE
from art.svg import Doc, el


def curtain() -> str:
    return Doc(8, 8).add(el("rect", width=8, height=8, fill="#000000")).text()


def dimmer() -> str:
    # Stretched to three times the window behind popups; 55 % shade, plum-tinted.
    return Doc(8, 8).add(el("rect", width=8, height=8, fill=SHADE, fill_opacity=0.55)).text()


def banner_trim() -> str:
    # Lies along the top edge of the banner area, over the black strip under it;
    # wide enough for the widest phone in landscape.
    doc = Doc(3200, 12)
    body = doc.linear([(0, HONEY.base), (0.35, BLUSH.base), (1, LILAC.deep)])
    return doc.add(el("rect", width=3200, height=12, fill=body),
                   el("rect", width=3200, height=2, y=1, fill=PEARL, fill_opacity=0.6)).text()


def pictures():
    return {
        "common/hei.png": curtain(),
        "common/hui.png": dimmer(),
        "common/ad.png": banner_trim(),
    }
