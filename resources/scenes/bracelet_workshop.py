"""The bracelet workshop's layouts: the glass studio, the work area (pebbles,
crusher, plate, flask and sieve, heating station, mould tray, stand, gauge
and tools), the four pours and the mould picker. Positions come from the
pictures' own numbers (pictures/bracelet/station.py), so the sand falls on
the plate, the pours land where the piece stands, and the tweezers' tips
close on the cast.
"""

import math

import workshop_tools
from bracelet import bangles
from earrings import tools as earrings_tools
from bracelet.station import (BASIN_AT, BASIN_CANVAS, BASIN_MOUTH, BRACELET_AT, CRUSHER_AT,
                              CUSHION_AT, FLASK_CANVAS, FLASK_SAND, FLASK_SHADOW_Y, FLASK_Y, HAZE_AT,
                              HOPPER_AT, HOPPER_STONES, MOULD_AT, MOULD_CANVAS, MOULD_CAVITY, MOULD_SHADOW_AT,
                              PIECE_SIZE, PLATE_AT, PLATE_CANVAS, PLATE_SAND, PLATE_SHADOW_AT, SIEVE_AT,
                              SIEVE_SAND, STAND_R, STAND_Y, START_AT, STONES_AT, STONES_SHADOW_AT, STOP_AT, STOVE_AT,
                              TILT, TOOL_AT)
from layout import pour
from layout.bench import gauge, side_picker
from layout.doc import keys, node, scene, sprite

FLASK_AT = (500.0, FLASK_Y)              # where the flask stops under the plate
FLASK_LATER = (750.0, FLASK_Y)           # and where it waits for the basin
STATION_IN, STATION_LATER = -200.0, 300.0   # x of the heating station and mould tray while they pour
POUR = 90                                # the pour animations last 1.5 s
DROPS = (205, 245, 285, 325, 15)         # angles of the water drops round the bracelet
# The dryer reaches far right of its handle: it waits further left, so that a 4:3 screen shows all of it.
DRYER_AT = (TOOL_AT[0] - 30, TOOL_AT[1])


def background():
    return scene(sprite("bg", "ygt_3/bj/ygt_bj.png", (512, 340)))


def _offset(canvas, point):
    """A point of a picture (its own units, y up) as an offset from the picture's centre."""
    return point[0] - canvas[0] / 2, point[1] - canvas[1] / 2


# --- the work area ----------------------------------------------------------------------

def stones():
    return [sprite("yingzi", "ygt_3/sy/ygt_yingzi_xiao.png", STONES_SHADOW_AT, tag=1),
            sprite("shitou", "ygt_3/sy/ygt_shitou.png", STONES_AT, tag=1)]


def crusher():
    # The hopper's inside and the stones are drawn behind its front wall.
    hopper = sprite("tou", "ygt_3/sy/ygt_dou.png", HOPPER_AT,
                    sprite("bei", "ygt_3/sy/ygt_dou_bei.png", (145, 80), z=-2),
                    sprite("shitou", "ygt_3/sy/ygt_shitou.png", HOPPER_STONES, anchor=[0.5, 0], z=-1))
    return node("sui",
                sprite("jiqi", "ygt_3/sy/ygt_suishiji.png", CRUSHER_AT),
                hopper,
                sprite("kai", "ygt_3/sy/ygt_kai.png", START_AT),
                sprite("guan", "ygt_3/sy/ygt_guan.png", STOP_AT))


def plate():
    return [sprite("yingzi", "ygt_3/sy/ygt_yingzi.png", PLATE_SHADOW_AT, tag=2),
            sprite("panzi", "ygt_3/sy/ygt_panzi.png", PLATE_AT,
                   sprite("sha", "ygt_3/sy/ygt_sha.png", PLATE_SAND, anchor=[0.5, 0]), tag=2)]


def flask_parts():
    return (sprite("sha", "ygt_3/sy/ygt_xisha.png", FLASK_SAND, anchor=[0.5, 0]),
            sprite("shaizi", "ygt_3/sy/ygt_shaizi.png", SIEVE_AT,
                   sprite("sha", "ygt_3/sy/ygt_cusha.png", SIEVE_SAND, anchor=[0.5, 0])))


def flask():
    return [sprite("yingzi", "ygt_3/sy/ygt_yingzi.png", (FLASK_AT[0], FLASK_SHADOW_Y), tag=3),
            sprite("shaoping", "ygt_3/sy/ygt_shaoping.png", FLASK_AT, *flask_parts(), tag=3)]


def basin_parts():
    mx, my, _, ry = BASIN_MOUTH
    return (sprite("ye", "ygt_3/sy/ygt_rongye.png", (mx, my)),
            sprite("sha", "ygt_3/sy/ygt_pensha.png", (mx, my - ry), anchor=[0.5, 0]))


def heating_station():
    return node("shao",
                sprite("lu", "ygt_3/sy/ygt_lu.png", STOVE_AT),
                sprite("pen", "ygt_3/sy/ygt_pen.png", BASIN_AT, *basin_parts()),
                {"type": "particle", "name": "reqi", "particle": "ygt_2/reqi.plist", "position": list(HAZE_AT)})


def mould_tray():
    moulds = [sprite(str(n), f"ygt_3/moju/ygt_moju{n}.png", MOULD_AT,
                     sprite("ye", f"ygt_3/moju/ygt_ye{n}.png", MOULD_CAVITY), tag=n, visible=n == 1)
              for n in range(1, bangles.MOULDS + 1)]
    return node("moju", sprite("yingzi", "ygt_3/sy/ygt_yingzi.png", MOULD_SHADOW_AT, scale=[1.3, 1.2]), *moulds)


def drop_points():
    cx, cy = BRACELET_AT[0], BRACELET_AT[1] + 6
    r = STAND_R * (1 - bangles.BAND / 2)
    return [(cx + r * math.cos(math.radians(a)), cy + r * TILT * math.sin(math.radians(a))) for a in DROPS]


def stand():
    w, h = PIECE_SIZE
    drops = [sprite("shuidi", "ygt_3/tai/ygt_shuidi.png", p, tag=n) for n, p in enumerate(drop_points(), start=2)]
    return node("tai",
                sprite("dian", "ygt_3/tai/ygt_dian.png", CUSHION_AT),
                sprite("shouzhuo_yingzi", "ygt_3/tai/ygt_shouzhuoyz1.png", BRACELET_AT),
                sprite("shouzhuo", "ygt_3/tai/ygt_shouzhuo1.png", BRACELET_AT),
                sprite("hui", "ygt_3/tai/ygt_hui.png", BRACELET_AT),
                node("shui", *drops, size=[w, h]),
                position=[512, STAND_Y], size=[w, h], anchor=[0.5, 0.5])


def toolbox():
    return node("tool",
                sprite("shui", "gongju/ygt_shuihu.png", TOOL_AT),
                sprite("niezi", "ygt_3/gj/ygt_niezi.png", TOOL_AT),
                sprite("chuifengji", "ygt_2/gj/ygt_chuifengji.png", DRYER_AT, anchor=list(earrings_tools.DRYER_ANCHOR)),
                sprite("shazhi", "gongju/ygt_shazhi.png", TOOL_AT))


def work_area():
    return scene(*stones(), crusher(), *plate(), *flask(), heating_station(), mould_tray(), stand(), gauge(),
                 toolbox())


# --- the pours ----------------------------------------------------------------------------

def _turned(offset, degrees):
    return pour.turned(offset, degrees)


def _lifted(name, picture, start, at, tilt, *children, fade_from=POUR - 12):
    return pour.lifted(name, picture, start, at, tilt, *children, length=POUR, fade_from=fade_from)


def _stream(kind, top, bottom_y, start=26, stop=POUR - 14, width=1.0):
    return pour.stream(f"ygt_3/sy/ygt_liu_{kind}.png", f"liu_{kind}", top, bottom_y, start, stop, width)


def _grows(name, picture, at, start, stop, **props):
    return sprite(name, picture, at, scale=0, frames={"scale": keys((0, 0), (start, 0), (stop, 1), ease="quadOut")},
                  **props)


def pour_sand():
    """The plate tips the crushed glass into the sieve; fine sand runs through into the flask."""
    plate_w, plate_h = PLATE_CANVAS
    at = (640.0, 500.0)
    tilt = -40
    lip = _turned((-92, 10), tilt)
    top = (at[0] + lip[0], at[1] + lip[1])
    sieve = (FLASK_AT[0] + _offset(FLASK_CANVAS, SIEVE_AT)[0], FLASK_AT[1] + _offset(FLASK_CANVAS, SIEVE_AT)[1])
    flask_w, flask_h = FLASK_CANVAS
    sand_in_plate = sprite("sha", "ygt_3/sy/ygt_sha.png", PLATE_SAND, anchor=[0.5, 0], frames={
        "scale": keys((0, 1), (28, 1), (74, 0.05), ease="quadIn")})
    glass = sprite("shaoping", "ygt_3/sy/ygt_shaoping.png", FLASK_AT,
                   _grows("sha", "ygt_3/sy/ygt_xisha.png", FLASK_SAND, 40, 86, anchor=[0.5, 0]),
                   sprite("shaizi", "ygt_3/sy/ygt_shaizi.png", SIEVE_AT,
                          sprite("sha", "ygt_3/sy/ygt_cusha.png", SIEVE_SAND, anchor=[0.5, 0], scale=0, frames={
                              # the crushed glass lands in the sieve and runs through it
                              "scale": keys((0, 0), (30, 0), (56, 1), (70, 1), (POUR - 2, 0), ease="quadOut")})))
    trickle = _stream("sha", (FLASK_AT[0], sieve[1] - 26), FLASK_AT[1] - flask_h / 2 + 30, start=36, stop=84,
                      width=0.45)
    return scene(trickle, glass, _stream("sha", top, sieve[1] + 6),
                 _lifted("panzi", "ygt_3/sy/ygt_panzi.png", PLATE_AT, at, tilt, sand_in_plate), timeline=POUR)


def pour_fine_sand():
    """The flask tips its fine sand into the basin on the stove."""
    at = (430.0, 470.0)
    tilt = -120
    mouth = _turned(_offset(FLASK_CANVAS, (100, 280)), tilt)
    top = (at[0] + mouth[0], at[1] + mouth[1])
    basin_mouth = STATION_IN + BASIN_AT[0], BASIN_AT[1] + _offset(BASIN_CANVAS, BASIN_MOUTH[:2])[1]
    sand = sprite("sha", "ygt_3/sy/ygt_xisha.png", FLASK_SAND, anchor=[0.5, 0], frames={
        "scale": keys((0, 1), (20, 1), (50, 0), ease="quadIn")})
    return scene(_lifted("shaoping", "ygt_3/sy/ygt_shaoping.png", FLASK_LATER, at, tilt, sand),
                 _stream("sha", top, basin_mouth[1]), timeline=POUR)


def _cavity(tray_x):
    return tray_x + MOULD_AT[0], MOULD_AT[1] + _offset(MOULD_CANVAS, MOULD_CAVITY)[1]


def pour_glass():
    """The basin tips the glowing melt into the chosen mould."""
    start = (STATION_LATER + BASIN_AT[0], BASIN_AT[1])
    at = (470.0, 420.0)
    tilt = -55
    lip = _turned((-96, _offset(BASIN_CANVAS, BASIN_MOUTH[:2])[1]), tilt)
    top = (at[0] + lip[0], at[1] + lip[1])
    mx, my, _, _ = BASIN_MOUTH
    melt = sprite("ye", "ygt_3/sy/ygt_rongye.png", (mx, my), frames={"scale": keys((0, 1), (28, 1), (80, 0.2))})
    return scene(_lifted("pen", "ygt_3/sy/ygt_pen.png", start, at, tilt, melt),
                 _stream("ye", top, _cavity(STATION_IN)[1]), timeline=POUR)


def pour_water():
    """The jug pours cold water over the hot mould: a splash and a cloud of steam."""
    at = (640.0, 430.0)
    tilt = -50
    w, h = workshop_tools.JUG
    spout = _turned((workshop_tools.JUG_SPOUT[0] - w / 2, h / 2 - workshop_tools.JUG_SPOUT[1]), tilt)
    top = (at[0] + spout[0], at[1] + spout[1])
    cavity = _cavity(0)
    splash = sprite("shuihua", "ygt_3/sy/ygt_shuihua.png", (top[0] - 10, cavity[1] + 14), opacity=0, frames={
        "opacity": keys((0, 0), (32, 0), (36, 255), (POUR - 14, 255), (POUR - 6, 0)),
        "scale": keys((0, 0.8), (36, 0.8), (46, 1.05), (56, 0.9), (66, 1.05), (76, 0.9), ease="sineInOut")})
    steam = {"type": "particle", "name": "qi", "particle": "ygt_2/reqi.plist", "position": [cavity[0], cavity[1] + 30],
             "scale": 1.4}
    return scene(_lifted("shui", "gongju/ygt_shuihu.png", TOOL_AT, at, tilt),
                 _stream("shui", top, cavity[1] + 10), splash, steam, timeline=POUR)


# --- the mould picker --------------------------------------------------------------------

def mould_picker():
    return side_picker("ygt_1/ui/ygt_kuang_xz.png", "shouzhuo_moju",
                       [f"ygt_3/ui/ygt_moju_ui{n}.png" for n in range(1, bangles.MOULDS + 1)])


def scenes():
    return {
        "ygt_csb/3_bj.csb": background(),
        "ygt_csb/3.csb": work_area(),
        "ygt_csb/3_daosha_animate.csb": pour_sand(),
        "ygt_csb/3_daoxisha_animate.csb": pour_fine_sand(),
        "ygt_csb/3_daomoju_animate.csb": pour_glass(),
        "ygt_csb/3_daoshui_animate.csb": pour_water(),
        "ygt_csb/3_moju.csb": mould_picker(),
    }
