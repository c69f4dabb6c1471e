"""The instruments: each turns a note into layers of tones."""

from .envelope import Envelope
from .notes import freq
from .sound import Layer
from .tone import Tone, hz


def music_box(note, ring: float = 1.6):
    """A soft bell: a fundamental and two quieter, quicker overtones."""
    f = freq(note)
    return [
        Layer(Tone("sine", hz(f), ring), Envelope(0.004, ring * 0.45, 0.05), 1.0),
        Layer(Tone("sine", hz(f * 2), ring * 0.6), Envelope(0.002, ring * 0.18, 0.04), 0.3),
        Layer(Tone("sine", hz(f * 3.01), ring * 0.3), Envelope(0.002, ring * 0.08, 0.03), 0.12),
    ]


def glass(note, ring: float = 1.0):
    """A high glassy ping for sparkles (inharmonic overtone)."""
    f = freq(note)
    return [
        Layer(Tone("sine", hz(f), ring), Envelope(0.002, ring * 0.3, 0.04), 1.0),
        Layer(Tone("sine", hz(f * 2.76), ring * 0.4), Envelope(0.001, ring * 0.1, 0.03), 0.35),
    ]


def bass(note, length: float):
    """A round plucked bass, lowpassed."""
    f = freq(note)
    ring = length + 0.25
    return [
        Layer(Tone("triangle", hz(f), ring, ("lowpass", "700")), Envelope(0.006, 0.45, 0.08), 1.0),
        Layer(Tone("sine", hz(f), ring), Envelope(0.006, 0.6, 0.08), 0.6),
    ]


def pad(notes, length: float):
    """A soft held chord: two slightly detuned, dark saws per note."""
    layers = []
    for note in notes:
        f = freq(note)
        for detune in (0.998, 1.002):
            layers.append(Layer(Tone("sawtooth", hz(f * detune), length, ("lowpass", "900", "lowpass", "1400")),
                                Envelope(0.45, 0.0, 0.6), 0.5))
    return layers


def brass(note, length: float):
    """A friendly fanfare voice: bright saw and square, softened."""
    f = freq(note)
    return [
        Layer(Tone("sawtooth", hz(f), length, ("lowpass", "2600")), Envelope(0.03, length * 0.9, 0.12), 0.8),
        Layer(Tone("square", hz(f * 1.001), length, ("lowpass", "1800")), Envelope(0.03, length * 0.9, 0.12), 0.3),
    ]


def kick():
    return [Layer(Tone("sine", "150/45", 0.22), Envelope(0.002, 0.09, 0.03), 1.0)]


def shaker(length: float = 0.07):
    return [Layer(Tone("noise", "", length, ("highpass", "6000")), Envelope(0.004, 0.025, 0.02), 1.0)]


def blip(start_hz: float, end_hz: float, length: float, wave: str = "sine", decay: float = 0.0):
    """A pitched sweep: the stuff of pops, bubbles and button taps."""
    return [Layer(Tone(wave, f"{start_hz:.1f}/{end_hz:.1f}", length), Envelope(0.003, decay or length * 0.5, 0.02))]


def whoosh(low: float, high: float, length: float, rising: bool = True):
    """Filtered noise swelling up (or falling away)."""
    env = Envelope(length * 0.7, 0.0, length * 0.28) if rising else Envelope(0.01, length * 0.35, length * 0.2)
    return [Layer(Tone("pinknoise", "", length, ("sinc", f"{low:.0f}-{high:.0f}")), env, 1.0)]
