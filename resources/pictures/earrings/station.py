"""Where things stand in the earrings workshop, in design units (1024 x 680,
y up, as the scene files count). The pictures are drawn to these numbers and
the scenes place them by them.

The melting station "shao" and the two moulds are groups laid out at x = 0;
the workshop slides them by whole offsets: the station by +230 when the moulds
come in, mould 1 to -350 and mould 2 to -70 for the pour, then both to -150
and +150 in the middle. So everything of a mould is drawn around MOULD_X, and
the pour is drawn around the same point and slid by the same offset.
"""

LAMP_X = 512.0
LAMP_AT = (LAMP_X, 208.0)              # centre of the lamp's glass
LAMP_SIZE = (150, 130)
LAMP_COLLAR = 111.0                    # top of the lamp's collar, from the picture's bottom
WICK_SIZE = (24, 30)
WICK_AT = (LAMP_X, LAMP_AT[1] - LAMP_SIZE[1] / 2 + LAMP_COLLAR + WICK_SIZE[1] / 2 - 4)
FLAME_ON_LAMP = (LAMP_SIZE[0] / 2, LAMP_COLLAR + WICK_SIZE[1] - 7)   # the flame's foot on the wick, in the lamp picture
STAND_AT = (LAMP_X, 250.0)
STAND_SIZE = (240, 210)
CUP_AT = (LAMP_X, 384.0)
CUP_SIZE = (170, 120)
CUP_MOUTH = (85.0, 88.0)               # middle of the cup's opening, from its bottom left
HAZE_AT = (LAMP_X, 440.0)

STATION_SLIDE = 230.0                  # the station steps aside for the moulds

MOULD_X, MOULD_Y = 512.0, 176.0
MOULD_SIZE = (186, 140)
CAVITY = 104.0                         # the shape across, inside the mould
CAVITY_AT = (MOULD_X, MOULD_Y + 8.0)
PIECE = 62                             # a piece as it lies in the amber
STEAM_AT = (MOULD_X, MOULD_Y + 70.0)


# The finished pair: its node, which the gift box shows (1.47 : 1). Drawn for
# an earring 1.3 times the size it was first sketched at, so that the pair
# fills the middle of the bench.
EARRING = 1.3
PIECE_AT = (512.0, 372.0)
PAIR_SIZE = (round(440 * EARRING), round(300 * EARRING))
EARRINGS_X = (130.0 * EARRING, 310.0 * EARRING)     # each earring's centre line in the pair
CHAIN_AT_Y = 232.0 * EARRING                        # the chain picture's centre
CHAIN_SIZE = (round(120 * EARRING), round(130 * EARRING))
CHAIN_END_Y = 175.0 * EARRING                       # its bail, where the stone hangs
STONE_ON_EARRING = round(92 * EARRING)              # the set stone across
PIECE_ON_EARRING = round(46 * EARRING)              # the piece inside it
STONE_AT_Y = 122.0 * EARRING
CHARM_AT_Y = 50.5 * EARRING                         # the decoration hangs under the stone

STONE_TOOL = 124                       # the cast stone waiting on its cushion
