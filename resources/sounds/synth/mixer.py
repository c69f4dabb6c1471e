"""Places shaped tones on a stereo timeline. A looping timeline wraps: what
rings past the end sounds at the start, so the loop point is seamless."""

import math
from operator import add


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
            scaled = [s * g for s in samples]
            self._add(channel, scaled, start)

    def _add(self, channel, values, start):
        n = len(values)
        pos, taken = start, 0
        while taken < n:
            if pos >= self.frames:
                if not self.loop:
                    return
                pos %= self.frames
            run = min(n - taken, self.frames - pos)
            channel[pos:pos + run] = map(add, channel[pos:pos + run], values[taken:taken + run])
            pos += run
            taken += run

    def peak(self) -> float:
        return max(max(map(abs, self.left)), max(map(abs, self.right)), 1e-9)
