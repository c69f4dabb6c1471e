"""How loud a sound is heard, and the sox effects that bring it to a given
loudness. The measure is the loudest 0.4 s of the sound (all of a shorter
one), K-weighted as in ITU-R BS.1770, in LUFS; a mono sound counts on both
speakers, as the game plays it. Peaks that the gain would push past the
ceiling are held down by a fast limiter rather than lowering the whole sound."""

import math
from array import array
from operator import mul

RATE = 44100
WINDOW = 0.4
HOP = 0.1
CEILING_DB = -1.0
LOOK_AHEAD = 132  # samples, 3 ms
KNEE_DB = 4.0
# What a limited peak may come over the ceiling by (dither, the limiter's first instant) before the aim comes down.
OVERSHOOT_DB = 0.5
# Every effect is heard about as loud as every other; a steady loop that keeps on under the play a
# little softer, still within 3 dB of them; the music well under both.
EFFECTS = -16.0
UNDER = -17.5
MUSIC = -22.0
# sox effects close to BS.1770's pre-filter: a high shelf of +4 dB from 1.5 kHz and a high-pass at 38 Hz.
K_WEIGHTING = ("highpass", "38", "treble", "4", "1500")


def loudness(weighted: array, channels: int, rate: int = RATE) -> float:
    """LUFS of the loudest window of K-weighted interleaved samples (floats, full scale 1)."""
    frames = len(weighted) // channels
    if frames == 0:
        return -120.0
    hop = max(1, int(HOP * rate)) * channels
    blocks = [sum(map(mul, part, part)) for part in (weighted[i:i + hop] for i in range(0, len(weighted), hop))]
    per_window = max(1, min(int(round(WINDOW / HOP)), len(blocks)))
    frames_in = min(frames, per_window * hop // channels)
    loudest = max(sum(blocks[i:i + per_window]) for i in range(len(blocks) - per_window + 1)) / frames_in
    both_sides = 2.0 if channels == 1 else 1.0
    return -0.691 + 10 * math.log10(loudest * both_sides + 1e-20)


def peak_db(samples: array) -> float:
    return 20 * math.log10(max(max(samples, default=0.0), -min(samples, default=0.0), 1e-9))


def levelling(level: float, peak: float, target: float, ceiling: float = CEILING_DB):
    """sox effects that take a sound measured at `level` LUFS with peaks at `peak` dBFS to `target`."""
    gain = target - level
    if peak + gain <= ceiling:
        return ["gain", f"{gain:.2f}"]
    # Linear up to KNEE_DB under the ceiling, then peaks squeezed into that last stretch; the compander's
    # own gain applies after the curve (in dB of the input: the curve is drawn before the gain).
    knee = ceiling - KNEE_DB - gain
    curve = f"-90,-90,{knee:.2f},{knee:.2f},{peak:.2f},{ceiling - gain:.2f},0,{ceiling - gain + 0.01:.2f}"
    # It looks ahead by LOOK_AHEAD samples, so it is down before a sharp attack arrives; the pad and the
    # trim keep the sound as long as it was, with that delay taken off the front again.
    return ["pad", "0", f"{LOOK_AHEAD}s", "compand", "0,0.025", curve, f"{gain:.2f}", "-90", f"{LOOK_AHEAD / RATE:.6f}",
            "trim", f"{LOOK_AHEAD}s"]


def measured(tools, path: str, channels: int):
    """(loudness in LUFS, peak in dBFS) of a sound file."""
    plain = array("f", tools.run("sox", path, "-t", "f32", "-"))
    weighted = array("f", tools.run("sox", path, "-t", "f32", "-", *K_WEIGHTING))
    return loudness(weighted, channels), peak_db(plain)


def level_to(tools, source: str, target_path: str, channels: int, target: float, passes: int = 5) -> float:
    """Writes `source` brought to `target` LUFS as 16-bit `target_path`; returns the loudness reached.
    The limiter takes some loudness from peaky sounds and may let an instant overshoot, so the aim is
    corrected by what the last pass missed."""
    level, peak = measured(tools, source, channels)
    aim, reached = target, level
    for _ in range(passes):
        tools.run("sox", "-R", source, "-b", 16, target_path, *levelling(level, peak, aim))
        reached, top = measured(tools, target_path, channels)
        if top > CEILING_DB + OVERSHOOT_DB:
            aim -= top - CEILING_DB
        elif abs(reached - target) > 0.25:
            aim += target - reached
        else:
            break
    return reached
