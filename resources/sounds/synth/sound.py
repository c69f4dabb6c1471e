"""A sound: tones on a timeline, mixed, finished by sox effects, encoded as MP3."""

import os
from array import array
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from operator import mul

from .envelope import Envelope, curve
from .mixer import Mixer
from .tone import RATE, Tone


@dataclass(frozen=True)
class Layer:
    """One tone of an instrument's note, with its own envelope and level."""
    tone: Tone
    env: Envelope
    gain: float = 1.0


class Sound:
    def __init__(self, seconds: float, loop: bool = False, stereo: bool = False, finish=(),
                 peak_db: float = -1.0, bitrate: int = 96):
        self.seconds = seconds
        self.loop = loop            # the end runs on into the start, without a seam
        self.stereo = stereo
        self.finish = tuple(finish)  # sox effects on the whole mix (reverb, equaliser ...)
        self.peak_db = peak_db
        self.bitrate = bitrate
        self.events = []

    def play(self, time: float, layers, gain: float = 1.0, pan: float = 0.0) -> "Sound":
        for layer in layers:
            self.events.append((round(time, 5), layer.tone, layer.env, layer.gain * gain, pan))
        return self

    def recipe(self):
        return {"seconds": self.seconds, "loop": self.loop, "stereo": self.stereo, "finish": list(self.finish),
                "peak": self.peak_db, "bitrate": self.bitrate,
                "events": [[t, tone.recipe(), env.recipe(), round(g, 5), pan] for t, tone, env, g, pan in self.events]}

    def cost(self) -> float:
        return sum(tone.seconds for _, tone, _, _, _ in self.events) / 2 + 0.2

    def frames(self) -> int:
        return int(round(self.seconds * RATE))

    def mix(self, tools) -> Mixer:
        mixer = Mixer(self.frames(), self.loop)
        tones = list(dict.fromkeys(tone for _, tone, _, _, _ in self.events))
        with ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
            made = dict(zip(tones, pool.map(lambda tone: tone.samples(tools), tones)))
        for time, tone, env, gain, pan in self.events:
            raw = made[tone]
            shaped = list(map(mul, raw, curve(env, len(raw))))
            mixer.place(shaped, int(round(time * RATE)), gain, pan)
        return mixer

    def render(self, target: str, tools) -> None:
        mixer = self.mix(tools)
        # Headroom for the finishing effects; the level is set at the end.
        scale = 0.5 / mixer.peak()
        pcm = array("f", [0.0]) * (2 * mixer.frames)
        pcm[0::2] = array("f", (s * scale for s in mixer.left))
        pcm[1::2] = array("f", (s * scale for s in mixer.right))
        data = pcm.tobytes()
        finish = list(self.finish)
        if self.loop and finish:
            # Effects with a memory (reverb) are run over two rounds of the loop and
            # only the second is kept: it starts with the tail of the first.
            data = data + data
            finish += ["trim", f"{mixer.frames}s", f"{mixer.frames}s"]
        with tools.scratch() as tmp:
            wav = os.path.join(tmp, "mix.wav")
            tools.run("sox", "-R", "-t", "raw", "-r", RATE, "-e", "floating-point", "-b", 32, "-c", 2, "-",
                      "-t", "wav", "-b", 16, "-c", 2 if self.stereo else 1, wav, *finish,
                      "gain", "-n", self.peak_db, stdin=data)
            tools.run("lame", "--quiet", "--noreplaygain", "-q", 2, "-b", self.bitrate,
                      "-m", "j" if self.stereo else "m", wav, target)
