"""The background music: a calm music-box tune in F major, 16 bars at 96 beats a
minute (40 s), over a soft pad, a round bass and a light shaker. It loops
without a seam: notes ringing past the end sound again at the start."""

from synth import instruments as ins
from synth.loudness import MUSIC
from synth.notes import midi
from synth.sound import Sound

BPM = 96
BEAT = 60.0 / BPM
BAR = 4 * BEAT

# One chord per bar.
CHORDS = "F C Dm Bb F C Bb C Dm Bb F C Dm Bb Gm C".split()

# Melody, bar by bar: note:beats (r is a rest); every bar adds up to 4 beats.
MELODY = [
    "A4:1 C5:1 F5:1.5 E5:.5", "D5:1 C5:1 G4:2", "F4:.5 A4:.5 D5:1 C5:1 A4:1", "Bb4:1 D5:1 C5:2",
    "A4:1 C5:1 F5:1 G5:1", "E5:1.5 D5:.5 C5:2", "D5:.5 C5:.5 Bb4:1 D5:1 F5:1", "E5:3 G4:.5 Bb4:.5",
    "A4:1 D5:1 F5:1 E5:1", "D5:2 F5:1 D5:1", "C5:1.5 A4:.5 C5:1 F5:1", "G5:2 E5:2",
    "F5:1 E5:1 D5:1 A4:1", "Bb4:1 D5:1 F5:2", "G5:1 F5:1 D5:1 Bb4:1", "C5:1.5 D5:.5 E5:1 G4:1",
]

# chord -> (bass root, pad voicing, sparkle notes)
HARMONY = {
    "F": ("F2", ["F3", "A3", "C4"], ["C6", "F6", "A6"]),
    "C": ("C3", ["E3", "G3", "C4"], ["C6", "E6", "G6"]),
    "Dm": ("D3", ["F3", "A3", "D4"], ["D6", "F6", "A6"]),
    "Bb": ("Bb2", ["F3", "Bb3", "D4"], ["D6", "F6", "Bb6"]),
    "Gm": ("G2", ["G3", "Bb3", "D4"], ["D6", "G6", "Bb6"]),
}


def bar_notes(line: str):
    """(beat, note, beats) of one bar of the melody."""
    beat = 0.0
    for item in line.split():
        name, length = item.split(":")
        if name != "r":
            yield beat, name, float(length)
        beat += float(length)
    assert abs(beat - 4) < 1e-9, f"bar adds up to {beat} beats: {line}"


def fifth_of(root: str) -> int:
    up = midi(root) + 7
    return up if up <= 52 else up - 12


def music() -> Sound:
    song = Sound(len(CHORDS) * BAR, loop=True, stereo=True, finish=("reverb", 45, 55, 80, 100, 12, -2),
                 loudness=MUSIC, bitrate=128)
    for number, (chord, line) in enumerate(zip(CHORDS, MELODY)):
        start = number * BAR
        root, voicing, sparkles = HARMONY[chord]
        for beat, note, beats in bar_notes(line):
            song.play(start + beat * BEAT, ins.music_box(note, ring=max(1.0, beats * BEAT + 0.9)), 0.55, pan=0.12)
        song.play(start, ins.pad(voicing, BAR + 0.6), 0.13)
        for beat, note, beats in ((0, midi(root), 1.5), (1.5, midi(root), 0.5), (2, fifth_of(root), 1.5),
                                  (3.5, midi(root), 0.5)):
            song.play(start + beat * BEAT, ins.bass(note, beats * BEAT), 0.27)
        for beat in (0, 2):
            song.play(start + beat * BEAT, ins.kick(), 0.32)
        for beat in (0.5, 1.5, 2.5, 3.5):
            song.play(start + beat * BEAT, ins.shaker(), 0.3, pan=0.35)
        if number % 2 == 1:
            for i, note in enumerate(sparkles):
                song.play(start + (3 + 0.25 * i) * BEAT, ins.glass(note), 0.12, pan=-0.5 + 0.5 * i)
    return song


def sounds():
    return {"sound/bg.mp3": music()}
