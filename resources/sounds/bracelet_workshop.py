"""The bracelet workshop's sounds: the crusher grinding and its sand running,
sand poured from a plate or a flask, water poured from the jug, and the hiss
of water on the hot mould. All but the hiss loop without a seam for as long
as the work goes on."""

import random

from synth import instruments as ins
from synth.envelope import Envelope
from synth.sound import Layer, Sound
from synth.tone import Tone, hz

ROOM = ("reverb", 30, 60, 40, 100, 0, -6)
SEAM = 0.2                       # loops run this much longer and crossfade into their start


def _bed(noise: str, length: float, effects, gain: float):
    """A noise bed for a loop, faded at both ends so the seam crossfades."""
    return [Layer(Tone(noise, "", length + SEAM, effects), Envelope(SEAM, 0.0, SEAM), gain)]


def grinding() -> Sound:
    """The crusher: a soft rumbling drum with little glassy crunches in it."""
    length = 1.6
    sound = (Sound(length, loop=True)
             .play(0, _bed("brownnoise", length, ("lowpass", "500", "tremolo", "10", "40"), 0.8))
             .play(0, [Layer(Tone("sine", hz(75), length + SEAM, ("tremolo", "5", "30")), Envelope(SEAM, 0, SEAM), 0.35)]))
    rnd = random.Random(21)
    t = 0.05
    while t < length - 0.1:
        crunch = [Layer(Tone("noise", "", 0.06, ("bandpass", f"{rnd.randint(1800, 3200)}", "1.5q")),
                        Envelope(0.002, 0.02, 0.02), 1.0)]
        sound.play(t, crunch, rnd.uniform(0.25, 0.45))
        if rnd.random() < 0.35:
            sound.play(t, ins.glass(rnd.choice(("E7", "G7", "B6")), 0.15), 0.06)
        t += rnd.uniform(0.09, 0.17)
    return sound


def _grains(sound: Sound, length: float, seed: int, gap, gain) -> Sound:
    rnd = random.Random(seed)
    t = 0.02
    while t < length - 0.03:
        sound.play(t, ins.blip(rnd.uniform(3000, 6000), rnd.uniform(2000, 4000), 0.012, decay=0.004),
                   rnd.uniform(*gain))
        t += rnd.uniform(*gap)
    return sound


def sand_running() -> Sound:
    """Sand trickling out of the chute: a fine hiss with tiny ticks of grains."""
    length = 1.8
    sound = Sound(length, loop=True).play(0, _bed("pinknoise", length, ("sinc", "3000-9000", "tremolo", "3", "25"), 0.3))
    return _grains(sound, length, 5, (0.02, 0.06), (0.05, 0.12))


def sand_pouring() -> Sound:
    """Sand sliding off a plate or out of a flask: a softer, lower rush."""
    length = 1.6
    sound = Sound(length, loop=True).play(0, _bed("pinknoise", length, ("sinc", "1200-6000", "tremolo", "2", "30"), 0.45))
    return _grains(sound, length, 8, (0.04, 0.09), (0.04, 0.09))


def water_pouring() -> Sound:
    """Water running from the jug: a round splashing rush full of little bubbles."""
    length = 1.6
    sound = Sound(length, loop=True, finish=ROOM).play(
        0, _bed("pinknoise", length, ("sinc", "500-3500", "tremolo", "7", "35"), 0.4))
    rnd = random.Random(13)
    t = 0.03
    while t < length - 0.08:
        f = rnd.uniform(500, 1100)
        sound.play(t, ins.blip(f, f * rnd.uniform(1.5, 2.2), 0.05, decay=0.02), rnd.uniform(0.12, 0.25))
        t += rnd.uniform(0.05, 0.12)
    return sound


def quench() -> Sound:
    """Cold water meets the hot mould: a soft hiss that swells and settles, with a few pops."""
    hiss = [Layer(Tone("noise", "", 1.4, ("sinc", "3500-10000")), Envelope(0.05, 0.45, 0.3), 1.0)]
    sound = (Sound(1.5, finish=ROOM)
             .play(0, hiss, 0.35)
             .play(0, ins.whoosh(800, 4000, 0.4, rising=False), 0.3))
    rnd = random.Random(2)
    for i in range(9):
        f = rnd.uniform(700, 1400)
        sound.play(0.05 + i * 0.09 + rnd.uniform(0, 0.04), ins.blip(f, f * 1.8, 0.04, decay=0.015), 0.2)
    return sound


SOUNDS = {
    "ygt_3/suishi.mp3": grinding,
    "ygt_3/shazi.mp3": sand_running,
    "ygt_3/lengque.mp3": quench,
    "sound/daotang.mp3": sand_pouring,
    "sound/daoshui.mp3": water_pouring,
}


def sounds():
    return {name: make() for name, make in SOUNDS.items()}
