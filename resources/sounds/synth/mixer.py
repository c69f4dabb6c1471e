"""Places shaped tones on a stereo timeline. A looping timeline wraps: what
rings past the end sounds at the start, so the loop point is seamless."""

import math
from itertools import repeat
from operator import add, mul


class Mixer:
    def __init__(self, frames: int, loop: bool):
        self.frames = frames
        self.loop = loop
        self.left = [0.0] * frames
        self.right = [0.0] * frames

    def place(self, samples, start: int, gain: float, pan: float):
        """pan -1 (left) .. 1 (right), constant power."""
        angle = (pan + 1) * math.pi / 4
        for channel, g in ((self.left, gain * math.cos(angle) * math.sqrt(2)),
                           (self.right, gain * math.sin(angle) * math.sqrt(2))):
            self._add(channel, samples, start, g)

    def _add(self, channel, values, start, gain):
        n = len(values)
        pos, taken = start, 0
        while taken < n:
            if pos >= self.frames:
                if not self.loop:
                    return
                pos %= self.frames
            run = min(n - taken, self.frames - pos)
            # Iterator chains keep the per-sample work inside the interpreter's C code.
            channel[pos:pos + run] = map(add, channel[pos:pos + run], map(mul, values[taken:taken + run], repeat(gain)))
            pos += run
            taken += run

    def peak(self) -> float:
        return max(max(map(abs, self.left)), max(map(abs, self.right)), 1e-9)
