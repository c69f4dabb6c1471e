#!/usr/bin/env python3
"""Makes the small binary fixtures under tests/data from this table, so none of
them is a hand-edited file without a source.

    tests/data/fixtures.py [--out DIR]     (default: write them in place)

Flat-colour PNGs are written with the standard library alone; the sound and
picture-format fixtures need sox, lame and ImageMagick (with WebP support).
"""

import argparse
import os
import shutil
import struct
import subprocess
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

# path, width, height, (r, g, b, a)
FLAT_PICTURES = [
    ("story/confirm/pictures/accept_zh.png", 200, 80, (230, 80, 120, 255)),
    ("story/confirm/pictures/again.png", 200, 80, (80, 160, 230, 255)),
    ("story/confirm/pictures/white.png", 8, 8, (255, 255, 255, 255)),
    ("story/confirm/ygt_1/ok/ok.png", 160, 90, (240, 190, 60, 255)),
    ("story/packaging/pictures/belt.png", 64, 16, (120, 110, 130, 255)),
    ("story/packaging/pictures/option.png", 40, 40, (90, 60, 160, 255)),
    ("story/packaging/pictures/white.png", 8, 8, (255, 255, 255, 255)),
    ("story/packaging/ygt_dabao/ygt_duandaihua1.png", 30, 20, (230, 90, 85, 255)),
    ("story/packaging/ygt_dabao/ygt_duandaihua2.png", 30, 20, (230, 90, 85, 255)),
    ("story/packaging/ygt_dabao/ygt_hezi1.png", 80, 60, (240, 150, 190, 255)),
    ("story/packaging/ygt_dabao/ygt_hezi1_1.png", 84, 20, (240, 150, 190, 255)),
    ("story/packaging/ygt_dabao/ygt_hezi1_2.png", 80, 60, (240, 150, 190, 255)),
    ("story/packaging/ygt_dabao/ygt_hezi2.png", 80, 60, (140, 210, 255, 255)),
    ("story/packaging/ygt_dabao/ygt_hezi2_1.png", 84, 20, (140, 210, 255, 255)),
    ("story/packaging/ygt_dabao/ygt_hezi2_2.png", 80, 60, (140, 210, 255, 255)),
    ("story/packaging/ygt_dabao/ygt_hezihw1_1.png", 70, 50, (255, 255, 255, 120)),
    ("story/packaging/ygt_dabao/ygt_hezihw1_2.png", 70, 50, (255, 255, 255, 120)),
    ("story/packaging/ygt_dabao/ygt_hezihw2_1.png", 70, 50, (255, 255, 255, 120)),
    ("story/packaging/ygt_dabao/ygt_hezihw2_2.png", 70, 50, (255, 255, 255, 120)),
    ("widgets/red_streak.png", 4, 4, (255, 0, 0, 255)),
]

# Files whose content does not matter, only that they exist (the recording audio back-end never decodes).
EMPTY = [
    "story/confirm/printscreen/xiangji.mp3",
    "story/confirm/sound/guankajieshu.mp3",
    "story/confirm/ygt_zhaoxiang/huanhu.mp3",
]

# Files that are deliberately not what their name says.
NOT_WHAT_THEY_SAY = {
    "audio/not_a_sound.mp3": "this is not a sound\n",
    "text/not-a-font.ttf": "this is not a font\n",
}

# path, command (run in the output folder)
MADE_BY_TOOLS = [
    ("audio/tick.wav", ["sox", "-n", "-r", "22050", "-c", "1", "-b", "16", "audio/tick.wav", "synth", "0.018", "sine", "1000"]),
    ("audio/tone.mp3", ["sh", "-c", "sox -n -r 22050 -c 1 -t wav - synth 0.3 sine 440 | lame --quiet -b 32 - audio/tone.mp3"]),
    ("network/red-5x3.jpg", ["convert", "-size", "5x3", "xc:#ff0000", "network/red-5x3.jpg"]),
    ("network/red-5x3-lossless.webp", ["convert", "-size", "5x3", "xc:#ff0000", "-define", "webp:lossless=true", "network/red-5x3-lossless.webp"]),
    ("network/red-5x3-lossy.webp", ["convert", "-size", "5x3", "xc:#ff0000", "-quality", "80", "network/red-5x3-lossy.webp"]),
]


def flat_png(width, height, rgba) -> bytes:
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    row = b"\x00" + bytes(rgba) * width
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(row * height, 9)) + chunk(b"IEND", b"")


def write(out, rel, data: bytes):
    path = os.path.join(out, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=HERE, help="where to write (default: tests/data itself)")
    out = parser.parse_args().out
    for rel, w, h, rgba in FLAT_PICTURES:
        write(out, rel, flat_png(w, h, rgba))
    for rel in EMPTY:
        write(out, rel, b"")
    for rel, text in NOT_WHAT_THEY_SAY.items():
        write(out, rel, text.encode())
    for rel, command in MADE_BY_TOOLS:
        if not shutil.which(command[0] if command[0] != "sh" else "sox"):
            print(f"fixtures: {rel} needs {command[0]}; skipped")
            continue
        os.makedirs(os.path.join(out, os.path.dirname(rel)), exist_ok=True)
        subprocess.run(command, cwd=out, check=True)


if __name__ == "__main__":
    main()
