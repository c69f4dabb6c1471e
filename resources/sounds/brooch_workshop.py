"""The brooch workshop's sounds: the oven door's latch, and the oven baking,
a warm hum with a soft crackle that loops without a seam while the enamel
bakes."""

import random

from synth import instruments as ins
from synth.envelope import Envelope
from synth.sound import Layer, Sound
from synth.tone import Tone, hz

ROOM = ("reverb", 30, 60, 40, 100, 0, -6)
SEAM = 0.2


def latch() -> Sound:
    """The door's latch: a soft low clunk and a little bright click after it."""
    thud = [Layer(Tone("sine", f"{hz(140)}/{hz(90)}", 0.16), Envelope(0.003, 0.05, 0.1), 1.0)]
    knock = [Layer(Tone("noise", "", 0.05, ("lowpass", "1200")), Envelope(0.002, 0.02, 0.02), 1.0)]
    return (Sound(0.4, finish=ROOM)
            .play(0, thud, 0.55)
            .play(0, knock, 0.35)
            .play(0.07, ins.blip(2200, 1800, 0.03, decay=0.01), 0.18))


def baking() -> Sound:
    """The oven at work: a warm, even hum with a slow swell and a few soft ticks of heat."""
    length = 2.0
    bed = [Layer(Tone("brownnoise", "", length + SEAM, ("lowpass", "700", "tremolo", "0.5", "20")),
                 Envelope(SEAM, 0.0, SEAM), 0.5),
           Layer(Tone("sine", hz(110), length + SEAM, ("tremolo", "3", "15")), Envelope(SEAM, 0.0, SEAM), 0.25),
           Layer(Tone("sine", hz(220), length + SEAM, ("tremolo", "2", "25")), Envelope(SEAM, 0.0, SEAM), 0.08)]
    sound = Sound(length, loop=True, finish=ROOM).play(0, bed)
    rnd = random.Random(55)
    t = 0.1
    while t < length - 0.1:
        f = rnd.uniform(1500, 2600)
        sound.play(t, ins.blip(f, f * 0.8, 0.02, decay=0.008), rnd.uniform(0.05, 0.1))
        t += rnd.uniform(0.25, 0.5)
    return sound


SOUNDS = {
    "ygt_5/kaiguan.mp3": latch,
    "ygt_5/kaoxiang.mp3": baking,
}


def sounds():
    return {name: make() for name, make in SOUNDS.items()}
