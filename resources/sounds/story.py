"""The story screens' sounds: the start flourish, the stage-end fanfare and the
shop's cheer at the photo."""

import random

from synth import instruments as ins
from synth.envelope import Envelope
from synth.sound import Layer, Sound
from synth.tone import Tone, hz

ROOM = ("reverb", 30, 60, 40, 100, 0, -6)
HALL = ("reverb", 55, 50, 70, 100, 8, -3)


def start_flourish() -> Sound:
    """A harp-like run up two octaves, landing on a glassy chord with a shimmer."""
    sound = Sound(1.8, finish=HALL).play(0, ins.whoosh(500, 5000, 0.35), 0.25)
    run = ("C5", "E5", "G5", "A5", "C6", "E6", "G6", "C7")
    for i, note in enumerate(run):
        sound.play(0.045 * i, ins.music_box(note, 0.9), 0.55 - 0.03 * i)
    land = 0.045 * len(run)
    for note in ("C6", "E6", "G6", "C7"):
        sound.play(land, ins.glass(note, 1.2), 0.3)
    return sound.play(land, ins.shaker(0.6), 0.12)


def stage_end() -> Sound:
    """Ta-da: a bright pickup, a held major chord, bells tumbling down over it."""
    sound = Sound(2.6, finish=HALL)
    for i, note in enumerate(("G4", "C5", "E5")):
        sound.play(0.1 * i, ins.brass(note, 0.1), 0.45)
    hit = 0.32
    for note in ("C5", "E5", "G5", "C6"):
        sound.play(hit, ins.brass(note, 1.3), 0.28)
    sound.play(hit, ins.kick(), 0.5).play(hit, ins.bass("C3", 1.2), 0.5)
    sound.play(hit, [Layer(Tone("pinknoise", "", 1.4, ("highpass", "5000")), Envelope(0.005, 0.35, 0.3))], 0.18)
    for i, note in enumerate(("C7", "G6", "E6", "C6", "G5", "E6", "G6", "C7")):
        sound.play(hit + 0.12 + 0.09 * i, ins.music_box(note, 0.8), 0.28)
    return sound


def voice(start_hz: float, end_hz: float, length: float):
    """A happy "yaay": a gliding buzz through two vowel formants."""
    sweep = f"{start_hz:.1f}/{end_hz:.1f}"
    env = Envelope(0.07, length * 0.9, length * 0.35)
    return [Layer(Tone("sawtooth", sweep, length, ("bandpass", "850", "280h")), env, 1.0),
            Layer(Tone("sawtooth", sweep, length, ("bandpass", "1350", "300h")), env, 0.6),
            Layer(Tone("sine", hz(start_hz), length), env, 0.25)]


def clap():
    return [Layer(Tone("noise", "", 0.06, ("bandpass", "1700", "1400h")), Envelope(0.001, 0.014, 0.02))]


def cheer() -> Sound:
    """The shop cheering the photo: a few voices, claps and a little whistle."""
    rnd = random.Random(11)
    sound = Sound(2.4, finish=ROOM)
    # a first cheer together, then a few voices carrying on
    for start, spread, count in ((0.0, 0.16, 6), (0.55, 0.3, 3)):
        for _ in range(count):
            f0 = rnd.uniform(290, 470)
            sound.play(start + rnd.uniform(0, spread), voice(f0, f0 * rnd.uniform(1.25, 1.45), rnd.uniform(0.8, 1.1)),
                       0.3 if start == 0 else 0.2)
    for i in range(18):
        sound.play(0.25 + rnd.uniform(0, 1.8), clap(), rnd.uniform(0.35, 0.7))
    sound.play(0.5, ins.blip(1900, 2700, 0.35, decay=0.2), 0.18)
    return sound.play(0.05, ins.glass("G6", 1.0), 0.15)


def sounds():
    return {
        "sound/kaichang/kaishi.mp3": start_flourish(),
        "sound/guankajieshu.mp3": stage_end(),
        "ygt_zhaoxiang/huanhu.mp3": cheer(),
    }
