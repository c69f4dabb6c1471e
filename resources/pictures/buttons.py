"""The round glossy buttons of the button bar."""

from art import icons
from art.palette import BLUSH, CORAL, HONEY, LILAC, MINT, MUTED, PEARL, SKY
from art.shapes import round_button
from art.svg import Doc

SIZE = 108          # picture side; the button itself is a little smaller for its shadow
RADIUS = 48
ICON = 54

# picture name -> (hue, icon)
BAR = {
    "mainbtn_set_on.png": (LILAC, icons.gear),
    "mainbtn_set_off.png": (LILAC, icons.cross),
    "mainbtn_home.png": (SKY, icons.house),
    "mainbtn_music_on.png": (MINT, icons.note),
    "mainbtn_music_off.png": (MUTED, icons.note_off),
    "mainbtn_next.png": (BLUSH, icons.arrow),
    "mainbtn_save.png": (SKY, icons.camera),
    "mainbtn_common.png": (HONEY, icons.grid),
    "mainbtn_map.png": (CORAL, icons.shop),
}


def button(hue, icon) -> str:
    doc = Doc(SIZE, SIZE)
    c = SIZE / 2
    cy = c - 3
    doc.add(round_button(doc, c, cy, RADIUS, hue),
            icons.draw(icon(), c, cy + 1, ICON, PEARL, hue.deep, width=7))
    return doc.text()


def pictures():
    return {f"common/{name}": button(hue, icon) for name, (hue, icon) in BAR.items()}
