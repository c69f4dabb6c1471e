"""The application's icon: a ruby on a lilac tile with a sparkle, drawn once and
rendered in the hicolor theme's sizes for the desktop, kept as the theme's
scalable icon, and rendered once for the window."""

from art.palette import LILAC, PEARL, RUBY, mix
from art.shapes import gem, sparkle
from art.svg import Doc, el

SIZE = 256
HICOLOR_SIZES = (16, 24, 32, 48, 64, 128, 256, 512)
WINDOW_ICON_SIZE = 128


def icon() -> str:
    doc = Doc(SIZE, SIZE)
    tile = doc.linear([(0, mix(LILAC.pale, PEARL, 0.3)), (0.6, LILAC.base), (1, LILAC.deep)])
    doc.add(el("rect", x=12, y=12, width=232, height=232, rx=52, fill=tile, stroke=LILAC.deep, stroke_width=8))
    doc.add(gem(doc, 128, 136, 150, RUBY))
    doc.add(sparkle(doc, 196, 62, 30))
    return doc.text()


def sized(svg: str, size: int) -> str:
    return svg.replace(f'width="{SIZE}" height="{SIZE}"', f'width="{size}" height="{size}"', 1)


def pictures():
    svg = icon()
    out = {f"icons/hicolor/{n}x{n}/apps/trinketta.png": sized(svg, n) for n in HICOLOR_SIZES}
    out["icons/hicolor/scalable/apps/trinketta.svg"] = svg
    out["common/trinketta_icon.png"] = sized(svg, WINDOW_ICON_SIZE)
    return out
