"""The earrings workshop's sounds: the match struck, the spirit lamp's soft
burning, the amber running into a mould and the hair dryer. The three that
last while something goes on loop without a seam."""

import random

from synth import instruments as ins
from synth.envelope import Envelope
from synth.loudness import UNDER
from synth.sound import Layer, Sound
from synth.tone import Tone, hz

ROOM = ("reverb", 30, 60, 40, 100, 0, -6)


def _loop_layer(tone: Tone, gain: float):
    """A layer of a looping sound: it rings a little past the end, and the seam crossfades it."""
    return [Layer(tone, Envelope(0.2, 0.0, 0.2), gain)]


def match() -> Sound:
    """A quick scratch along the box, then the head catching with a soft whoosh and a warm little chime."""
    scratch = [Layer(Tone("noise", "", 0.14, ("bandpass", "3200", "0.8q")), Envelope(0.01, 0.06, 0.03), 1.0)]
    return (Sound(0.8, finish=ROOM)
            .play(0, scratch, 0.5)
            .play(0.12, ins.whoosh(300, 2200, 0.35), 0.55)
            .play(0.14, ins.blip(180, 320, 0.2, decay=0.12), 0.3)
            .play(0.3, ins.glass("A5", 0.4), 0.18))


def burning() -> Sound:
    """The spirit flame: a low soft roar with a few tiny crackles; 2.4 s that loop."""
    length, ring = 2.4, 2.6
    sound = Sound(length, loop=True, loudness=UNDER)   # it sits under everything while the amber melts
    sound.play(0, _loop_layer(Tone("brownnoise", "", ring, ("lowpass", "700", "tremolo", "5", "20")), 0.7))
    sound.play(0, _loop_layer(Tone("pinknoise", "", ring, ("sinc", "900-2500")), 0.12))
    rnd = random.Random(4)
    for _ in range(9):
        sound.play(rnd.uniform(0.1, length - 0.2), ins.shaker(0.02), rnd.uniform(0.05, 0.12))
    return sound


def pouring() -> Sound:
    """Thick amber running into the mould: a soft glugging flow with bubbly plops; 1.6 s that loop."""
    length, ring = 1.6, 1.8
    sound = Sound(length, loop=True, finish=ROOM)
    sound.play(0, _loop_layer(Tone("pinknoise", "", ring, ("sinc", "250-1400", "tremolo", "7", "45")), 0.4))
    rnd = random.Random(11)
    t = 0.05
    while t < length - 0.15:
        start = rnd.uniform(240, 380)
        sound.play(t, ins.blip(start, start * rnd.uniform(1.6, 2.2), 0.08, decay=0.04), rnd.uniform(0.25, 0.4))
        t += rnd.uniform(0.16, 0.28)
    return sound


def dryer() -> Sound:
    """A small toy hair dryer: an airy rush over a gentle motor hum; 2.0 s that loop."""
    length, ring = 2.0, 2.2
    # 220 Hz and 440 Hz fit the loop a whole number of times, so the crossfade stays in phase.
    return (Sound(length, loop=True)
            .play(0, _loop_layer(Tone("pinknoise", "", ring, ("sinc", "700-6000")), 0.5))
            .play(0, _loop_layer(Tone("sine", hz(220), ring, ("tremolo", "25", "15")), 0.25))
            .play(0, _loop_layer(Tone("triangle", hz(440), ring, ("lowpass", "1200")), 0.08)))


SOUNDS = {
    "ygt_2/huochai.mp3": match,
    "ygt_2/ranshao.mp3": burning,
    "sound/daoyinliao.mp3": pouring,
    "sound/chuifengji.mp3": dryer,
}


def sounds():
    return {name: make() for name, make in SOUNDS.items()}
