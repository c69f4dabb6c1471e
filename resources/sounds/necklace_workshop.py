"""The necklace workshop's sounds: the vise closing, a hammer blow on the
crust, and the laser's hum, which loops for as long as it cuts."""

from synth import instruments as ins
from synth.envelope import Envelope
from synth.sound import Layer, Sound
from synth.tone import Tone, hz

ROOM = ("reverb", 30, 60, 40, 100, 0, -6)


def clamp() -> Sound:
    """The crank turns: a run of soft ratchet ticks, a slide, and the jaws meeting with a rubbery thud."""
    sound = Sound(0.9, finish=ROOM).play(0, ins.whoosh(500, 2500, 0.5), 0.25)
    for i in range(7):
        t = 0.06 * i
        sound.play(t, ins.blip(2100 - 60 * i, 1500, 0.03, wave="triangle", decay=0.01), 0.45)
        sound.play(t, ins.shaker(0.02), 0.2)
    return (sound
            .play(0.58, ins.kick(), 0.55)
            .play(0.58, ins.blip(330, 180, 0.16, decay=0.06), 0.6)
            .play(0.6, ins.music_box("G5", 0.4), 0.2))


def blow() -> Sound:
    """A toy hammer on rock: a round knock, a crack of crust and a small bright ting."""
    crack = [Layer(Tone("noise", "", 0.12, ("bandpass", "2500", "1.2q")), Envelope(0.001, 0.03, 0.03), 1.0)]
    return (Sound(0.55, finish=ROOM)
            .play(0, ins.kick(), 0.8)
            .play(0, ins.blip(520, 160, 0.14, wave="triangle", decay=0.05), 0.7)
            .play(0.005, crack, 0.45)
            .play(0.03, ins.glass("E7", 0.3), 0.18))


def laser_hum() -> Sound:
    """A warm buzzing hum with a fizz on top; 2.4 s that loop without a seam."""
    length = 2.4
    ring = length + 0.2
    # 880 and 440 Hz fit the loop a whole number of times, so the crossfade at the seam stays in phase.
    fade = Envelope(0.2, 0.0, 0.2)
    hum = [Layer(Tone("sine", hz(440), ring, ("tremolo", "10", "35")), fade, 0.8),
           Layer(Tone("triangle", hz(880), ring, ("lowpass", "1800", "tremolo", "10", "25")), fade, 0.35)]
    fizz = [Layer(Tone("pinknoise", "", ring, ("sinc", "3000-9000")), fade, 0.12)]
    return Sound(length, loop=True).play(0, hum).play(0, fizz)


SOUNDS = {
    "ygt_1/jiaziyidong.mp3": clamp,
    "ygt_1/chuizi.mp3": blow,
    "ygt_1/jiguang.mp3": laser_hum,
}


def sounds():
    return {name: make() for name, make in SOUNDS.items()}
