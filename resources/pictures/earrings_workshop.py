"""Every picture of the earrings workshop: the room, the spirit lamp, its
stand, wick and flame, the pouring pot with its amber, the match and the
dryer, the six moulds with their amber wet and set, the six pieces, the cast
stones, the five earring chains and the pickers' options."""

from earrings import amber, pair, room, station, tools


def pictures():
    out = {
        "ygt_2/bj/ygt_bj.png": room.background(),
        "ygt_2/sy/ygt_jiujing.png": tools.lamp(),
        "ygt_2/sy/ygt_jiujingxin.png": tools.wick(),
        "ygt_2/sy/ygt_huo.png": tools.flame(),
        "ygt_2/sy/ygt_jiazi.png": tools.stand(),
        "ygt_2/sy/ygt_he.png": tools.pot_back(),
        "ygt_2/sy/ygt_he_qian.png": tools.pot_front(),
        "ygt_2/sy/ygt_hupo.png": tools.chunks(),
        "ygt_2/sy/ygt_hupo_ye.png": tools.molten(),
        "ygt_2/sy/ygt_liu.png": tools.stream(),
        "ygt_2/gj/ygt_pan.png": tools.dish(),
        "ygt_2/gj/ygt_huochai.png": tools.match(),
        "ygt_2/gj/ygt_chuifengji.png": tools.dryer(),
        "particle/ygt_2/huoguang.png": tools.ember(),
        "particle/ygt_2/reqi.png": amber.steam_puff(),
        "particle/huazhuang/feng.png": tools.air(),
    }
    for n in range(1, amber.MOULDS + 1):
        out[f"ygt_2/songxiang/ygt_moju{n}.png"] = amber.mould(n)
        out[f"ygt_2/songxiang/ygt_song{n}.png"] = amber.liquid(n)
        out[f"ygt_2/songxiang/ygt_songgan{n}.png"] = amber.solid(n)
        out[f"ygt_2/da/ygt_shi{n}.png"] = amber.stone_tool(n)
        out[f"ygt_2/zhuangshi/ygt_shi{n}.png"] = amber.set_stone(n)
        out[f"ygt_2/ui/ygt_moju_ui{n}.png"] = amber.mould_option(n)
    for n in range(1, len(amber.PIECES) + 1):
        out[f"ygt_2/songxiang/ygt_hua{n}.png"] = amber.piece(n)
        out[f"ygt_2/zhuangshi/ygt_hua{n}.png"] = amber.piece(n, size=station.PIECE_ON_EARRING, in_amber=True)
        out[f"ygt_2/ui/ygt_hua_ui{n}.png"] = amber.piece_option(n)
    for n in range(1, len(pair.CHAINS) + 1):
        out[f"ygt_2/zhuangshi/ygt_lian{n}.png"] = pair.earring_chain(n)
        out[f"ygt_2/ui/ygt_lian_ui{n}.png"] = pair.thumbnail(n)
    return out
