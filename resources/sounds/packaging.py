"""Packaging: the conveyor's soft running hum, the press coming down, the
print, the press going back up."""

from synth import instruments as ins
from synth.envelope import Envelope
from synth.loudness import UNDER
from synth.sound import Layer, Sound
from synth.tone import Tone

ROOM = ("reverb", 25, 60, 35, 100, 0, -8)
BELT_LOOP = 1.6    # seconds; the rollers tick four times a round


def hum(length: float):
    """A low, soft motor: brown noise kept under 300 Hz, fading in and out
    slowly so that two rounds of it overlap without a seam."""
    return [Layer(Tone("brownnoise", "", length, ("lowpass", "300", "lowpass", "300", "highpass", "30")),
                  Envelope(0.4, 0.0, 0.4), 1.0)]


def tick():
    """One roller passing under the belt: a muted wooden tock."""
    return (ins.blip(520, 380, 0.05, wave="triangle", decay=0.012)
            + [Layer(Tone("noise", "", 0.03, ("sinc", "1500-4000")), Envelope(0.002, 0.008, 0.01), 0.3)])


def belt() -> Sound:
    # The hum rings 0.4 s past the end of the round and so into its start.
    # Kept well below the effects: it runs under everything for two seconds at a time.
    sound = Sound(BELT_LOOP, loop=True, loudness=UNDER).play(0, hum(BELT_LOOP + 0.4), 0.9)
    for i in range(4):
        sound.play(BELT_LOOP / 4 * i + 0.05, tick(), 0.22)
    return sound


def whirr(low: float, high: float, length: float, falling: bool):
    """A small electric motor changing speed, with a soft airy edge."""
    sweep = f"{high:.0f}/{low:.0f}" if falling else f"{low:.0f}/{high:.0f}"
    # The high-pass keeps the swept saw from drifting off the middle line.
    return [Layer(Tone("sawtooth", sweep, length, ("lowpass", "900", "highpass", "60")), Envelope(0.08, 0.0, 0.2), 0.45),
            Layer(Tone("sine", sweep, length), Envelope(0.08, 0.0, 0.2), 0.5),
            Layer(Tone("pinknoise", "", length, ("sinc", "800-3000")), Envelope(0.1, 0.0, 0.25), 0.12)]


def press_down() -> Sound:
    """The press drops towards the box: a falling whirr with a little hiss."""
    return (Sound(1.05, finish=ROOM)
            .play(0, whirr(150, 320, 0.95, falling=True), 0.7)
            .play(0, ins.whoosh(400, 3000, 0.5, rising=False), 0.25))


def stamp() -> Sound:
    """It lands: a soft padded thump, a puff of air and a bright little ting."""
    return (Sound(0.9, finish=ROOM)
            .play(0, ins.kick(), 0.9)
            .play(0, ins.blip(240, 90, 0.14, decay=0.05), 0.6)
            .play(0.01, [Layer(Tone("pinknoise", "", 0.35, ("sinc", "300-2500")), Envelope(0.01, 0.12, 0.1))], 0.45)
            .play(0.12, ins.glass("A6", 0.5), 0.22)
            .play(0.2, ins.glass("E7", 0.4), 0.15))


def press_up() -> Sound:
    """The press climbs back in 2 s: a rising whirr that settles."""
    return (Sound(2.05, finish=ROOM)
            .play(0, ins.whoosh(300, 2200, 0.4), 0.18)
            .play(0, whirr(150, 300, 1.9, falling=False), 0.6)
            .play(1.85, ins.blip(700, 900, 0.06, wave="triangle", decay=0.02), 0.25))


def sounds():
    return {
        "ygt_dabao/chuansong.mp3": belt(),
        "ygt_dabao/xiajiang.mp3": press_down(),
        "ygt_dabao/yinshua.mp3": stamp(),
        "ygt_dabao/shangsheng.mp3": press_up(),
    }
