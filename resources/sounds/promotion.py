"""The promotion panels: a soft bubbly tap on their buttons."""

from synth import instruments as ins
from synth.sound import Sound

ROOM = ("reverb", 25, 50, 40, 100, 0, -6)


def button_tap() -> Sound:
    return (Sound(0.35, finish=ROOM)
            .play(0, ins.blip(520, 1100, 0.07, decay=0.04), 0.55)
            .play(0.03, ins.glass("A5", 0.25), 0.35))


def sounds():
    return {"apps/click_btn.mp3": button_tap()}
