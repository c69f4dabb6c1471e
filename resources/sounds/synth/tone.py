"""A raw waveform made by sox's synth effect, optionally filtered by sox."""

from array import array
from dataclasses import dataclass

RATE = 44100


@dataclass(frozen=True)
class Tone:
    wave: str            # sox synth type: sine, triangle, square, sawtooth, pluck, noise, pinknoise ...
    freq: str            # "440", or a sweep "440:880" (linear) / "440/880" (exponential)
    seconds: float
    effects: tuple = ()  # sox effects after the synth, e.g. ("lowpass", "1200")

    def recipe(self):
        return [self.wave, self.freq, round(self.seconds, 5), list(self.effects)]

    def samples(self, tools) -> array:
        """Mono float samples at RATE; sox runs in repeatable mode so noise is the same every build."""
        args = ["-R", "-n", "-r", RATE, "-c", 1, "-t", "raw", "-e", "floating-point", "-b", 32, "-",
                "synth", f"{self.seconds:.5f}", self.wave]
        if self.wave not in ("noise", "whitenoise", "pinknoise", "brownnoise"):
            args.append(self.freq)
        args.extend(self.effects)
        out = array("f")
        out.frombytes(tools.run("sox", *args))
        return out


def hz(value: float) -> str:
    return f"{value:.3f}"
