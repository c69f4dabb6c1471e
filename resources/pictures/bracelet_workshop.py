"""Every picture of the bracelet workshop: the glass studio, the pebbles, the
crusher with its hopper and buttons, the plate and the sand, the flask with
its sieve, the stove and the basin with its sand and melt, the pour streams,
a mould in each of six shapes with its cast, the cast on the tweezers, the
bracelet and its shadow on the stand, the cushion, the dust and the drops,
the mould picker's options, and the textures of the workshop's particles."""

from art.palette import PEARL
from art.shapes import sparkle_path
from art.svg import Doc, el
from bracelet import crusher, glassware, moulds, room
from bracelet.bangles import MOULDS
from bracelet.station import STONES_CANVAS
from bracelet.tweezers import tweezers


def grain() -> str:
    """A rounded grain of sand, white so the particle colours tint it."""
    doc = Doc(16, 16)
    return doc.add(el("ellipse", cx=8, cy=8.5, rx=6.5, ry=5.5, fill=PEARL),
                   el("ellipse", cx=6, cy=6.5, rx=2.2, ry=1.5, fill="#E8DDF0")).text()


def shard() -> str:
    """A little broken-off piece of glass with a glint."""
    doc = Doc(24, 24)
    return doc.add(el("polygon", points="4,14 10,3 21,7 19,18 9,21", fill=PEARL, fill_opacity=0.9,
                      stroke="#E3D8EC", stroke_width=2, stroke_linejoin="round"),
                   el("path", d=sparkle_path(10, 9, 4), fill=PEARL)).text()


def puff() -> str:
    """A soft round puff for dust, steam and air."""
    doc = Doc(48, 48)
    soft = doc.radial([(0, PEARL, 0.95), (0.55, PEARL, 0.55), (1, PEARL, 0)])
    return doc.add(el("circle", cx=24, cy=24, r=24, fill=soft)).text()


def pictures():
    out = {
        "ygt_3/bj/ygt_bj.png": room.background(),
        "ygt_3/sy/ygt_shitou.png": crusher.stones(),
        "ygt_3/sy/ygt_yingzi.png": crusher.shadow(200, 40),
        "ygt_3/sy/ygt_yingzi_xiao.png": crusher.shadow(STONES_CANVAS[0], 34),
        "ygt_3/sy/ygt_suishiji.png": crusher.crusher(),
        "ygt_3/sy/ygt_dou.png": crusher.hopper(),
        "ygt_3/sy/ygt_dou_bei.png": crusher.hopper_back(),
        "ygt_3/sy/ygt_kai.png": crusher.button(True),
        "ygt_3/sy/ygt_guan.png": crusher.button(False),
        "ygt_3/sy/ygt_panzi.png": crusher.plate(),
        "ygt_3/sy/ygt_sha.png": crusher.sand_mound(150, 44, 5),
        "ygt_3/sy/ygt_cusha.png": crusher.sand_mound(120, 34, 6),
        "ygt_3/sy/ygt_shaoping.png": glassware.flask(),
        "ygt_3/sy/ygt_xisha.png": glassware.flask_sand(),
        "ygt_3/sy/ygt_shaizi.png": glassware.sieve(),
        "ygt_3/sy/ygt_lu.png": glassware.stove(),
        "ygt_3/sy/ygt_pen.png": glassware.basin(),
        "ygt_3/sy/ygt_rongye.png": glassware.melt(),
        "ygt_3/sy/ygt_pensha.png": glassware.basin_sand(),
        "ygt_3/sy/ygt_liu_sha.png": glassware.stream("sand"),
        "ygt_3/sy/ygt_liu_ye.png": glassware.stream("melt"),
        "ygt_3/sy/ygt_liu_shui.png": glassware.stream("water"),
        "ygt_3/sy/ygt_shuihua.png": glassware.splash(),
        "ygt_3/gj/ygt_niezi.png": tweezers(),
        "ygt_3/tai/ygt_dian.png": moulds.cushion(),
        "ygt_3/tai/ygt_hui.png": moulds.dust(),
        "ygt_3/tai/ygt_shuidi.png": moulds.drop(),
        "particle/ygt_3/sha.png": grain(),
        "particle/ygt_3/suipian.png": shard(),
        "particle/ygt_3/chen.png": puff(),
    }
    for n in range(1, MOULDS + 1):
        out[f"ygt_3/moju/ygt_moju{n}.png"] = moulds.mould(n)
        out[f"ygt_3/moju/ygt_ye{n}.png"] = moulds.cast(n)
        out[f"ygt_3/moju/ygt_mo{n}.png"] = moulds.carried(n)
        out[f"ygt_3/tai/ygt_shouzhuo{n}.png"] = moulds.on_stand(n)
        out[f"ygt_3/tai/ygt_shouzhuoyz{n}.png"] = moulds.on_stand_shadow(n)
        out[f"ygt_3/ui/ygt_moju_ui{n}.png"] = moulds.option(n)
    return out
