"""The one palette of the game (see docs/art-direction.md)."""

from typing import NamedTuple


class Hue(NamedTuple):
    pale: str
    base: str
    deep: str


BLUSH = Hue("#FFE0EC", "#FF9EC4", "#EF5D97")
LILAC = Hue("#ECE4FF", "#B9A0FF", "#8565E6")
MINT = Hue("#DDF8EF", "#7EE3C6", "#2FB391")
SKY = Hue("#E0F4FF", "#8ED6FF", "#3D9DE6")
HONEY = Hue("#FFF2C4", "#FFD46E", "#E3A12F")
CORAL = Hue("#FFE3DE", "#FF8B7E", "#E65A55")
# "Off" states: the plum tint instead of a grey.
MUTED = Hue("#F1EAF5", "#C9B6D6", "#8C6AA8")

INK = "#5A3470"
INK_SOFT = "#8C6AA8"
CREAM = "#FFF8EE"
PEARL = "#FFFFFF"
SHADE = "#3A1F4A"

RUBY = "#FF3D6E"
SAPPHIRE = "#4D7CFF"
EMERALD = "#2ECF8B"
AMETHYST = "#A35CFF"
TOPAZ = "#FFB020"
DIAMOND = "#CFF3FF"


def mix(a: str, b: str, t: float) -> str:
    """Colour between a (t = 0) and b (t = 1)."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02X}" for x, y in zip(ca, cb))


# Metals beside the honey gold.
ROSE_GOLD = Hue(mix(HONEY.pale, CORAL.pale, 0.5), mix(HONEY.base, CORAL.base, 0.45), mix(HONEY.deep, CORAL.deep, 0.5))
PINK_GOLD = Hue(mix(HONEY.pale, BLUSH.pale, 0.5), mix(HONEY.base, BLUSH.base, 0.55), mix(HONEY.deep, BLUSH.deep, 0.6))
SILVER = Hue(mix(PEARL, SKY.pale, 0.3), mix(SKY.pale, MUTED.base, 0.45), mix(SKY.deep, MUTED.deep, 0.6))


def gem_hue(colour: str) -> Hue:
    """Light, body and dark shades of a gem colour."""
    return Hue(mix(colour, PEARL, 0.55), colour, mix(colour, SHADE, 0.45))
