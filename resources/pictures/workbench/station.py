"""Where things stand at the cutting bench, in design units (1024 x 680,
y up, as the scene files count). The pictures are drawn to these numbers and
the scenes place them by them, so a jaw meets the stone where it is drawn.

The cutting station: a vise on the bench. Its spindle ("zhou") lies along the
bench, the two jaws ride on it and close on the stone to x = 351 and 676; the
stone sits between them, with its crust as its first child.
"""

STONE_X, STONE_Y = 513.5, 350.0           # centre of the stone, the cut gem and the crust
STONE_CANVAS = (220, 200)                  # every raw stone and crust picture
NUGGET_RX, NUGGET_RY = 92.0, 84.0          # the drawn stone inside it
CRUST_GROWTH = 9.0                         # the crust stands this far outside the stone

GEM_CANVAS = 150                           # every cut gem picture (square)
GEM_SIZE = 132                             # the gem across, inside it
GEM_ON_STATION = 1.15                      # scale of the gem emerging under the laser

JAW_SIZE = (120, 190)
JAW_Y = 345.0                              # jaw centres; their feet stand on the spindle at 250
JAW_OPEN = (250.0, 777.0)
JAW_CLOSED = (351.0, 676.0)
PAD_SIZE = (28, 130)
PAD_OUT = 16.0                             # how far a pad stands out of its jaw's face
PAD_Y = 110.0                              # pad centre above the jaw's foot

SPINDLE_CANVAS = (780, 140)
SPINDLE_AT = (520.0, 205.0)                # centre of the spindle picture
SPINDLE_TOP = 250.0                        # the bench top the vise sits on / the jaws' feet

SHADOW_AT = (STONE_X, 254.0)

TOOL_AT = (884.0, 330.0)                   # where hammer, laser and gem cushion wait
GAUGE_AT = (512.0, 604.0)

# The hammer's blow: the face meets the crust here.
IMPACT = (580.0, 424.0)


def svg_y(design_y: float, canvas_h: float, canvas_centre_y: float) -> float:
    """A design y as a y inside a picture of height canvas_h centred at canvas_centre_y."""
    return canvas_h / 2 - (design_y - canvas_centre_y)


def pad_inner_edges():
    """The x of each closed jaw's pad face that touches the stone."""
    left = JAW_CLOSED[0] + JAW_SIZE[0] / 2 + PAD_OUT
    right = JAW_CLOSED[1] - JAW_SIZE[0] / 2 - PAD_OUT
    return left, right
