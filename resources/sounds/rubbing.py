"""Continuous-gesture sounds: sandpaper rubbed over a piece."""

from synth.envelope import Envelope
from synth.sound import Layer, Sound
from synth.tone import Tone


def stroke(length: float, low: int, high: int):
    """One pass of the paper: band-passed noise that swells and falls."""
    return [Layer(Tone("pinknoise", "", length, ("sinc", f"{low}-{high}")), Envelope(length * 0.35, length * 0.3, length * 0.3))]


def sanding() -> Sound:
    """Two soft back-and-forth strokes; played at most every 0.3 s while rubbing."""
    return (Sound(0.3)
            .play(0, stroke(0.14, 1800, 7000), 0.7)
            .play(0.13, stroke(0.15, 1400, 6000), 0.6))


def sounds():
    return {"sound/shua.mp3": sanding()}
