"""The camera of the screenshot card: a soft shutter, click-clack, with a bright ting."""

from synth import instruments as ins
from synth.envelope import Envelope
from synth.sound import Layer, Sound
from synth.tone import Tone

ROOM = ("reverb", 25, 60, 35, 100, 0, -8)


def snap(length: float, low: int, high: int):
    """One blade of the shutter: a short band of noise with a quick fall."""
    return [Layer(Tone("noise", "", length, ("sinc", f"{low}-{high}")), Envelope(0.001, length * 0.25, 0.01))]


def shutter() -> Sound:
    return (Sound(0.55, finish=ROOM)
            .play(0, snap(0.05, 1800, 9000), 0.8)
            .play(0, ins.blip(900, 380, 0.05, wave="triangle", decay=0.015), 0.45)
            .play(0.085, snap(0.06, 1200, 7000), 0.65)
            .play(0.085, ins.blip(620, 260, 0.06, wave="triangle", decay=0.02), 0.4)
            .play(0.13, ins.glass("E7", 0.35), 0.2))


def sounds():
    return {"printscreen/xiangji.mp3": shutter()}
