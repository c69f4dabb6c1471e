"""Where things stand in the bracelet workshop, in design units (1024 x 680,
y up, as the scene files count). The pictures are drawn to these numbers and
the layouts place them by them, so the sand falls from the chute onto the
plate, the pours land in the sieve, the basin and the mould, and the tweezers'
tips close on the cast.

The work moves across the bench: the crusher in the middle with the plate
under its chute; then the flask; the heating station and the mould tray are
full-screen containers that slide in and out, drawn with their piece at x 512.
"""

BENCH_Y = 288.0                       # the bench's back edge

# Stage 1: the stones and the crusher.
STONES_AT = (170.0, 170.0)            # the heap of glass pebbles, on the left
STONES_CANVAS = (190, 120)
STONES_SHADOW_AT = (170.0, 122.0)

CRUSHER_CANVAS = (300, 330)           # the cabinet, its legs and chute
CRUSHER_AT = (512.0, 265.0)           # centre of that picture
CHUTE_MOUTH = (506.0, 176.0)          # where the sand leaves the chute (the sand spray sits at 506, 169)
HOPPER_CANVAS = (290, 160)            # "tou": the hopper's front wall
HOPPER_AT = (512.0, 500.0)
HOPPER_STONES = (145.0, 96.0)         # where the stones sit in the hopper (their bottom centre), hopper's own units
BUTTON = 84
START_AT = (452.0, 268.0)             # "kai"
STOP_AT = (572.0, 268.0)              # "guan"

PLATE_CANVAS = (200, 64)
PLATE_AT = (506.0, 120.0)
PLATE_SAND = (100.0, 40.0)            # the sand's bottom centre on the plate, plate's own units
PLATE_SHADOW_AT = (506.0, 92.0)

# Stage 2: the flask with its sieve.
FLASK_CANVAS = (200, 290)
FLASK_Y = 238.0                       # it stops at x 500, then moves to x 750
FLASK_BULB = (100.0, 96.0, 88.0)      # bulb centre and radius, flask's own units (y up)
FLASK_SAND = (100.0, 12.0)            # the fine sand's bottom centre in the bulb
SIEVE_AT = (100.0, 276.0)             # the sieve in the flask's mouth
SIEVE_CANVAS = (180, 76)
SIEVE_SAND = (90.0, 40.0)
FLASK_SHADOW_Y = 96.0

# Stage 3: the heating station ("shao"), drawn with its basin at x 512.
STOVE_AT = (512.0, 150.0)
STOVE_CANVAS = (250, 130)
BASIN_AT = (512.0, 262.0)
BASIN_CANVAS = (240, 130)
BASIN_MOUTH = (120.0, 104.0, 96.0, 22.0)   # the opening: centre, radii, basin's own units (y up)
HAZE_AT = (512.0, 350.0)

# Stage 4: the mould tray ("moju"), drawn with its mould at x 512.
MOULD_AT = (512.0, 172.0)
MOULD_CANVAS = (290, 180)
MOULD_CAVITY = (145.0, 104.0)         # the cavity's centre, mould's own units (y up)
MOULD_SHADOW_AT = (512.0, 108.0)

# Bracelets: outer radius across; seen from above at an angle, heights squash by TILT.
TILT = 0.5
CAST_R = 100.0                        # in the mould
STAND_R = 108.0                       # on the stand
CARRY_SCALE = 1 / 1.2                 # the carried picture grows by 1.2: drawn smaller it looks the same
BAND = 0.3                            # band width as a share of the outer radius
DEPTH = 16.0                          # the band's thickness seen from the side

# Stage 5: the stand ("tai"): the saved piece, drawn at the size the gift box shows.
PIECE_SIZE = (300, 190)
STAND_Y = 206.0
CUSHION_AT = (150.0, 66.0)            # stand's own units
CUSHION_CANVAS = (300, 132)
BRACELET_AT = (150.0, 112.0)
BRACELET_CANVAS = (260, 170)
DUST_CANVAS = (270, 170)

TOOL_AT = (900.0, 372.0)              # where the jug, tweezers, dryer and sandpaper wait
GAUGE_AT = (512.0, 604.0)


def svg_y(design_y: float, canvas_h: float, canvas_centre_y: float) -> float:
    """A design y as a y inside a picture of height canvas_h centred at canvas_centre_y."""
    return canvas_h / 2 - (design_y - canvas_centre_y)
