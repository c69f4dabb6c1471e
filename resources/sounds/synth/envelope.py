"""Amplitude envelopes: a quick rise, an exponential decay and a short release to
silence at the very end, so no tone ever starts or stops with a click."""

import math
from itertools import accumulate, chain, repeat
from operator import mul
from dataclasses import dataclass
from functools import lru_cache

from .tone import RATE


@dataclass(frozen=True)
class Envelope:
    attack: float = 0.005   # seconds to full level
    decay: float = 0.0      # time constant of the exponential fall; 0 holds the level
    release: float = 0.03   # seconds of fade to zero at the end

    def recipe(self):
        return [self.attack, self.decay, self.release]


@lru_cache(maxsize=None)
def curve(env: Envelope, n: int) -> tuple:
    attack = max(1, int(env.attack * RATE))
    release = max(1, min(int(env.release * RATE), n // 2))
    fall = math.exp(-1.0 / (env.decay * RATE)) if env.decay > 0 else 1.0
    # The decay alone, level = fall^i, multiplied along in the interpreter's C code; then the edges.
    out = list(accumulate(repeat(fall, n - 1), mul, initial=1.0))
    for i in chain(range(min(attack, n)), range(max(0, n - release), n)):
        a = min(1.0, i / attack)
        # Sine-shaped edges are smoother to the ear than straight ramps.
        a = math.sin(a * math.pi / 2)
        r = min(1.0, (n - 1 - i) / release)
        r = math.sin(r * math.pi / 2)
        out[i] = a * r * fall ** i if fall != 1.0 else a * r
    return tuple(out)
