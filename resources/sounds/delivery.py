"""Delivery: the customer's happy little voice as the gift reaches her hands,
four of them. There are no words, only a cartoon "yay", "wow", a giggle and
an "ooh", sung by a soft vowel: a buzzy tone through two formant bands."""

from synth.envelope import Envelope
from synth.sound import Layer, Sound
from synth.tone import Tone

ROOM = ("reverb", 35, 60, 45, 100, 0, -6)

# Formant bands of the vowels she sings (Hz), for a light, child-like voice.
VOWELS = {
    "a": ("800-1250", "1800-2600"),
    "e": ("450-700", "2200-2900"),
    "o": ("400-650", "850-1200"),
    "u": ("300-480", "700-1000"),
}


def sung(vowel: str, start_hz: float, end_hz: float, length: float, decay: float = 0.0):
    """One syllable: a pitch glide through the vowel's two bands, with a pure
    tone under it so it stays round."""
    low, high = VOWELS[vowel]
    sweep = f"{start_hz:.1f}/{end_hz:.1f}"
    env = Envelope(0.025, decay, min(0.08, length * 0.3))
    return [Layer(Tone("sawtooth", sweep, length, ("sinc", low)), env, 1.0),
            Layer(Tone("sawtooth", sweep, length, ("sinc", high)), env, 0.45),
            Layer(Tone("sine", sweep, length), env, 0.35)]


def yay() -> Sound:
    return (Sound(0.8, finish=ROOM)
            .play(0, sung("e", 430, 560, 0.1), 0.7)
            .play(0.09, sung("a", 560, 880, 0.42, decay=0.5), 1.0))


def wow() -> Sound:
    return (Sound(0.95, finish=ROOM)
            .play(0, sung("u", 380, 620, 0.16), 0.8)
            .play(0.15, sung("o", 620, 700, 0.2), 1.0)
            .play(0.34, sung("u", 700, 420, 0.3, decay=0.3), 0.8))


def giggle() -> Sound:
    sound = Sound(0.85, finish=ROOM)
    for i, pitch in enumerate((620, 700, 780, 700)):
        sound.play(0.13 * i, sung("e", pitch, pitch * 1.12, 0.1, decay=0.06), 0.9 - 0.08 * i)
    return sound


def ooh() -> Sound:
    return (Sound(1.0, finish=ROOM)
            .play(0, sung("o", 420, 780, 0.3), 0.9)
            .play(0.28, sung("o", 780, 640, 0.4, decay=0.35), 0.8))


def sounds():
    return {f"ygt_zhaoxiang/kaixin{i}.mp3": make() for i, make in enumerate((yay, wow, giggle, ooh), start=1)}
