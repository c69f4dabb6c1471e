"""A vessel lifted, tipped and emptied, and the stream that hangs from it: the
pieces of the pour animations (the bracelet's and the brooch's)."""

import math

from .doc import keys, sprite


def turned(offset, degrees):
    """An offset from a picture's centre after the picture turns by `degrees` (clockwise, as nodes do)."""
    a = math.radians(-degrees)
    x, y = offset
    return x * math.cos(a) - y * math.sin(a), x * math.sin(a) + y * math.cos(a)


def lifted(name, picture, start, at, tilt, *children, length=90, fade_from=None):
    """A vessel that rises from `start` to `at`, tips over by `tilt` degrees, pours and fades away."""
    fade_from = length - 12 if fade_from is None else fade_from
    return sprite(name, picture, start, *children, frames={
        "position": [{"f": 0, "v": list(start), "ease": "sineInOut"}, {"f": 18, "v": list(at)}],
        "rotation": keys((0, 0), (18, 0), (28, tilt), (fade_from, tilt), ease="sineInOut"),
        "opacity": keys((0, 255), (fade_from, 255), (length, 0)),
    })


def stream(picture, name, top, bottom_y, start, stop, width=1.0):
    """A stream hanging from `top` down to `bottom_y` from frame `start` to `stop`."""
    length = (top[1] - bottom_y) / 220
    return sprite(name, picture, top, anchor=[0.5, 1], scale=[width, 0], frames={
        "scale": [{"f": 0, "v": [width, 0]}, {"f": start, "v": [width, 0], "ease": "quadOut"},
                  {"f": start + 6, "v": [width, length]}, {"f": stop, "v": [width, length]}],
        "opacity": keys((0, 255), (stop, 255), (stop + 6, 0)),
    })
