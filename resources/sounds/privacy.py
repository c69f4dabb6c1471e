"""The consent dialog: a friendly chime when it opens (from its first instant), a bright yes when the player agrees."""

from synth import instruments as ins
from synth.sound import Sound

ROOM = ("reverb", 30, 60, 40, 100, 0, -6)


def dialog_opens() -> Sound:
    return (Sound(0.8, finish=ROOM)
            .play(0, ins.whoosh(250, 2600, 0.3), 0.3)
            .play(0, ins.music_box("E5", 0.6), 0.5)
            .play(0.2, ins.music_box("B5", 0.6), 0.45))


def agreed() -> Sound:
    sound = Sound(0.9, finish=ROOM).play(0, ins.blip(400, 900, 0.1, decay=0.05), 0.6)
    for i, note in enumerate(("C6", "E6", "G6")):
        sound.play(0.08 + 0.07 * i, ins.glass(note, 0.5), 0.45)
    return sound


def sounds():
    return {"yinsizhengce_res/tanchukuang.mp3": dialog_opens(), "yinsizhengce_res/tanjinkuang.mp3": agreed()}
