"""The ring workshop's layouts: the room, the work area (the necklace's vise,
tools and gauge, the raw stone waiting on the tool place, and the four ring
bases with their settings and slots), and the cut and base pickers. The ring
shares the necklace's hammer animation. Positions come from the pictures' own
numbers (pictures/ring/, pictures/workbench/)."""

from art.cut_gems import CUTS
from layout import bench
from layout.doc import node, scene, sprite
from ring import bases, room
from workbench.station import TOOL_AT

RAW_STONE = "ygt_1/sy/ygt_shi6.png"            # the diamond's raw stone
FIRST_DIAMOND = "ygt_4/zuanshi/ygt_zuanshi1.png"  # stands in until the workshop puts the chosen cut there
STONE_ON_CUSHION = 0.5
DIAMOND_ON_CUSHION = 0.85   # carried, about the size it is set at


def background():
    return bench.background("ygt_4/bj/ygt_bj.png", bench.wall_mark("zhuizi", room.cones_box()))


def base(n):
    w, h = bases.PIECE_SIZE
    slots = [sprite("zhuangshi", "ygt_1/sy/ygt_kong.png", bases.to_design(p), tag=i + 1, scale=bases.SLOT_SCALE)
             for i, p in enumerate(bases.slot_points(n))]
    return node("dizuo",
                sprite("jiezhi", f"ygt_4/sy/ygt_jiezhi{n}.png", (w / 2, h / 2)),
                sprite("zhushi", f"ygt_4/zuanshi/ygt_zuan{n}_1.png", bases.to_design(bases.setting_point())),
                *slots, tag=n, size=[w, h])


def ring():
    w, h = bases.PIECE_SIZE
    return node("jiezhi",
                node("jiezhi", *[base(n) for n in range(1, len(bases.BASES) + 1)], size=[w, h]),
                position=list(bases.PIECE_AT), size=[w, h], anchor=[0.5, 0.5])


def toolbox():
    # The raw stone, crust and all, and later the cut diamond wait on the cushion.
    stone = sprite("yuanshi", RAW_STONE, (0, 0), bench.crust(), scale=STONE_ON_CUSHION)
    diamond = sprite("baoshi", FIRST_DIAMOND, (0, 0), scale=DIAMOND_ON_CUSHION)
    return node("tool",
                bench.on_cushion("yuanshi", stone),
                sprite("chuizi", "ygt_1/gj/ygt_chuizi.png", TOOL_AT),
                sprite("qiegeqi", "ygt_1/gj/ygt_qiegeqi.png", TOOL_AT),
                bench.on_cushion("baoshi", diamond))


def work_area():
    return scene(bench.station(RAW_STONE, FIRST_DIAMOND), ring(), bench.gauge("ygt_4/gj/ygt_jindu_di.png"), toolbox())


def shape_picker():
    return bench.side_picker("ygt_4/ui/ygt_kuang_xz.png", "jiezhi_xingzhuang",
                             [f"ygt_4/ui/ygt_xingzhuang_ui{n}.png" for n in range(1, len(CUTS) + 1)], rows=4)


def base_picker():
    return bench.bottom_picker("ygt_4/ui/ygt_kuang_dz.png", "jiezhi_dizuo",
                               [f"ygt_4/ui/ygt_dizuo_ui{n}.png" for n in range(1, len(bases.BASES) + 1)])


def scenes():
    return {
        "ygt_csb/4_bj.csb": background(),
        "ygt_csb/4.csb": work_area(),
        "ygt_csb/4_xingzhuang.csb": shape_picker(),
        "ygt_csb/4_dizuo.csb": base_picker(),
    }
