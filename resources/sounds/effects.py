"""Short sound effects: taps, pops, whooshes, sparkles and a small fanfare."""

from synth import instruments as ins
from synth.sound import Sound

ROOM = ("reverb", 30, 60, 40, 100, 0, -6)
HALL = ("reverb", 55, 50, 70, 100, 8, -3)


def click() -> Sound:
    """A soft wooden tap for bar buttons."""
    return (Sound(0.16)
            .play(0, ins.blip(1500, 900, 0.06, decay=0.016), 0.8)
            .play(0, ins.blip(720, 480, 0.09, wave="triangle", decay=0.025), 0.5)
            .play(0, ins.shaker(0.025), 0.25))


def bubbles() -> Sound:
    """Two bubbly pops rising: taps on bubbles, icons and popup buttons."""
    return (Sound(0.32, finish=ROOM)
            .play(0, ins.blip(420, 920, 0.09, decay=0.045), 0.8)
            .play(0.11, ins.blip(560, 1250, 0.09, decay=0.045), 0.7))


def popup_in() -> Sound:
    """A swell and a rising bloop ending on a little chime."""
    return (Sound(0.6, finish=ROOM)
            .play(0, ins.whoosh(300, 3000, 0.3), 0.35)
            .play(0.05, ins.blip(350, 1000, 0.22, decay=0.15), 0.7)
            .play(0.22, ins.glass("C6", 0.4), 0.35)
            .play(0.28, ins.glass("G6", 0.35), 0.25))


def popup_out() -> Sound:
    """The same bloop falling away."""
    return (Sound(0.45, finish=ROOM)
            .play(0, ins.whoosh(300, 2500, 0.28, rising=False), 0.3)
            .play(0, ins.blip(1000, 330, 0.25, decay=0.14), 0.7))


def tool_in() -> Sound:
    """A tool flies in: a short whoosh, a pop and two bright notes."""
    return (Sound(0.7, finish=ROOM)
            .play(0, ins.whoosh(400, 4000, 0.2), 0.3)
            .play(0.18, ins.blip(300, 700, 0.08, decay=0.04), 0.6)
            .play(0.22, ins.music_box("G5", 0.5), 0.45)
            .play(0.3, ins.music_box("C6", 0.45), 0.45))


def sparkle() -> Sound:
    """Something appears: a quick glassy arpeggio with a shimmer."""
    sound = Sound(1.0, finish=HALL).play(0, ins.shaker(0.45), 0.08)
    for i, note in enumerate(("C6", "E6", "G6", "C7", "E7")):
        sound.play(0.05 * i, ins.glass(note, 0.6), 0.5 - 0.06 * i)
    return sound


def fanfare() -> Sound:
    """A small cheer when a piece is done: three quick notes and a held chord."""
    sound = Sound(2.0, finish=HALL)
    for i, note in enumerate(("C5", "E5", "G5")):
        sound.play(0.12 * i, ins.brass(note, 0.13), 0.5)
    for note in ("C5", "E5", "G5", "C6"):
        sound.play(0.4, ins.brass(note, 1.0), 0.3)
    for i, note in enumerate(("C6", "E6", "G6", "C7")):
        sound.play(0.4 + 0.07 * i, ins.music_box(note, 0.9), 0.3)
    return sound.play(0.4, ins.kick(), 0.4)


def pick_up() -> Sound:
    """Lifting an item with the finger: a soft rising bloop and a ting."""
    return (Sound(0.4, finish=ROOM)
            .play(0, ins.blip(260, 620, 0.12, decay=0.06), 0.75)
            .play(0, ins.blip(520, 1240, 0.1, decay=0.04), 0.25)
            .play(0.06, ins.glass("E6", 0.3), 0.2))


EFFECTS = {
    "click_btn.mp3": click,
    "doudou.mp3": bubbles,
    "caidanchu.mp3": popup_in,
    "caidantui.mp3": popup_out,
    "daojuchuxian.mp3": tool_in,
    "chuxian.mp3": sparkle,
    "wancheng.mp3": fanfare,
    "drop_music.mp3": pick_up,
}


def sounds():
    return {f"sound/{name}": make() for name, make in EFFECTS.items()}
