"""The privacy policy's layouts: the title's button (one picture per language,
told apart by tag) and the policy window's page, text and close bar."""

from art.words import WORDS
from layout.doc import node, scene, sprite

INK = [90, 52, 112, 255]


def title_button():
    pictures = [sprite("yuyan", f"yinsizhengce/yinsizhengce_{word}.png", (0, 0), tag=n)
                for n, word in enumerate(WORDS, start=1)]
    return scene(node("yinsizhengce", *pictures, position=[904, 450]))


def page():
    return scene(sprite("bj", "yinsizhengcekuang/bj.png", (512, 340)))


def text():
    # The text hangs from the top; the window sizes its area to the text it gets.
    return scene({"type": "label", "name": "info", "text": "", "font_size": 24, "text_color": INK,
                  "text_area": [1000, 0], "align": "left", "valign": "top", "anchor": [0.5, 1],
                  "position": [512, 656]})


def close_bar():
    # The close button sits at the bar's left end, which moves clear of a cut-out with it.
    return scene(sprite("tiao", "yinsizhengcekuang/tiao.png", (512, 680), anchor=[0.5, 1]),
                 sprite("close", "yinsizhengce_res/gate_close.png", (44, 651), scale=0.8))


def scenes():
    return {
        "yinsizhengce/yinsizhengce_hengping.csb": title_button(),
        "yinsizhengcekuang/yinsizhengcekuang_heng_bj.csb": page(),
        "yinsizhengcekuang/yinsizhengcekuang_heng.csb": text(),
        "yinsizhengcekuang/yinsizhengcekuang_heng_close.csb": close_bar(),
    }
