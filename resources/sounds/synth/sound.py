"""A sound: tones on a timeline, mixed, finished by sox effects, encoded as MP3."""

import multiprocessing
import os
from array import array
from concurrent.futures import ProcessPoolExecutor, ThreadPoolExecutor
from dataclasses import dataclass
from operator import mul

from . import loudness as heard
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
                 loudness: float = heard.EFFECTS, bitrate: int = 96):
        self.seconds = seconds
        self.loop = loop            # the end runs on into the start, without a seam
        self.stereo = stereo
        self.finish = tuple(finish)  # sox effects on the whole mix (reverb, equaliser ...)
        self.loudness = loudness    # LUFS, as synth.loudness measures it
        self.bitrate = bitrate
        self.events = []

    def play(self, time: float, layers, gain: float = 1.0, pan: float = 0.0) -> "Sound":
        for layer in layers:
            self.events.append((round(time, 5), layer.tone, layer.env, layer.gain * gain, pan))
        return self

    def recipe(self):
        return {"seconds": self.seconds, "loop": self.loop, "stereo": self.stereo, "finish": list(self.finish),
                "loudness": self.loudness, "bitrate": self.bitrate,
                "events": [[t, tone.recipe(), env.recipe(), round(g, 5), pan] for t, tone, env, g, pan in self.events]}

    def cost(self) -> float:
        return sum(tone.seconds for _, tone, _, _, _ in self.events) / 2 + 0.2

    def frames(self) -> int:
        return int(round(self.seconds * RATE))

    def mix(self, tools) -> Mixer:
        tones = list(dict.fromkeys(tone for _, tone, _, _, _ in self.events))
        with ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
            made = dict(zip(tones, pool.map(lambda tone: tone.samples(tools), tones)))
        frames = self.frames()
        # A long sound (the music) is mixed in stretches of time side by side in separate processes,
        # so that it does not hold up the whole build; each stretch adds its events in the same order.
        count = max(1, min(os.cpu_count() or 1, int(self.seconds // SECONDS_PER_STRETCH)))
        bounds = [frames * i // count for i in range(count + 1)]
        stretches = list(zip(bounds, bounds[1:]))
        if count == 1:
            parts = [_mix_stretch(self, made, lo, hi) for lo, hi in stretches]
        else:
            _STRETCH_JOB.update(sound=self, made=made)
            with ProcessPoolExecutor(max_workers=count, mp_context=multiprocessing.get_context("fork")) as pool:
                parts = list(pool.map(_mix_forked, stretches))
        mixer = Mixer(0, self.loop)
        mixer.frames = frames
        mixer.left, mixer.right = array("d"), array("d")
        for left, right in parts:
            mixer.left.extend(left)
            mixer.right.extend(right)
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
        channels = 2 if self.stereo else 1
        with tools.scratch() as tmp:
            mixed, wav = os.path.join(tmp, "mix.wav"), os.path.join(tmp, "level.wav")
            tools.run("sox", "-R", "-t", "raw", "-r", RATE, "-e", "floating-point", "-b", 32, "-c", 2, "-",
                      "-t", "wav", "-e", "floating-point", "-b", 32, "-c", channels, mixed, *finish,
                      "gain", "-n", heard.CEILING_DB, stdin=data)
            heard.level_to(tools, mixed, wav, channels, self.loudness)
            tools.run("lame", "--quiet", "--noreplaygain", "-q", 2, "-b", self.bitrate,
                      "-m", "j" if self.stereo else "m", wav, target)


# Below this many seconds a sound is mixed in one go.
SECONDS_PER_STRETCH = 5.0
# What the forked mixing processes work on: set just before they start.
_STRETCH_JOB = {}


def _mix_forked(stretch):
    return _mix_stretch(_STRETCH_JOB["sound"], _STRETCH_JOB["made"], *stretch)


def _mix_stretch(sound: Sound, made, lo: int, hi: int):
    """The frames lo..hi of the mix: every event's samples that sound there (for a loop, also those that
    ring past the end and come round again), as two arrays."""
    frames = sound.frames()
    part = Mixer(hi - lo, loop=False)
    for time, tone, env, gain, pan in sound.events:
        raw = made[tone]
        start, n = int(round(time * RATE)), len(raw)
        # A loop's event that rings past the end comes round again, as often as it is longer.
        for turn in range(1 + ((start + n - 1) // frames if sound.loop else 0)):
            at = start - turn * frames
            a, b = max(lo, at), min(hi, at + n)
            if a < b:
                shape = curve(env, n)
                part.place(list(map(mul, raw[a - at:b - at], shape[a - at:b - at])), a - lo, gain, pan)
    return array("d", part.left), array("d", part.right)
