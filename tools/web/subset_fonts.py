#!/usr/bin/python3
"""The browser build's fonts: Debian's Noto faces cut down to the letters the game can show.

    subset_fonts.py RESOURCES OUT

RESOURCES is the built runtime resource folder; every text in it (language tables, scenes,
property lists) is read for its characters. The small scripts keep their whole alphabets,
since texts from a server (the policy, other apps' names) may use any letter of them; the
Chinese, Japanese and Korean faces keep only the characters the game's texts use, as whole
they would be twenty megabytes each. OUT gets one file per face, named after its family
the way the web build's font lookup asks for it ("Noto Sans CJK SC" bold:
NotoSansCJKSC-Bold.otf).

Needs Debian's fonts-noto-core, fonts-noto-cjk and python3-fonttools.
"""

import hashlib
import os
import pathlib
import sys

try:
    from fontTools import subset
    from fontTools.ttLib import TTCollection, TTFont
except ImportError:
    sys.exit("subset_fonts: no fontTools for this python (Debian's python3-fonttools, for /usr/bin/python3)")

NOTO = pathlib.Path("/usr/share/fonts/truetype/noto")
NOTO_CJK = pathlib.Path("/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc")

# Whole Unicode blocks every face keeps: punctuation, digits, arrows.
COMMON = [(0x20, 0x7E), (0xA0, 0xFF), (0x2000, 0x206F), (0x20A0, 0x20CF), (0x2190, 0x21FF)]
# Per kind of face: the blocks kept whole, and the blocks whose characters are kept only
# where the game's texts use them (None: any character of the texts the face has).
ALPHABETS = {
    "latin": ([(0x100, 0x24F), (0x300, 0x36F), (0x1E00, 0x1EFF), (0x400, 0x4FF)], None),
    "arabic": ([(0x600, 0x6FF)], None),
    "thai": ([(0xE00, 0xE7F)], None),
    # Kana and CJK punctuation are a few hundred glyphs; Han and Hangul are tens of thousands.
    # Other scripts in a CJK text are drawn by their own faces.
    "cjk": ([(0x3000, 0x30FF), (0xFF01, 0xFF5E)],
            [(0x3400, 0x4DBF), (0x4E00, 0x9FFF), (0xF900, 0xFAFF), (0x1100, 0x11FF), (0x3130, 0x318F),
             (0xAC00, 0xD7AF)]),
}

# Output file: (source file, face name inside a collection or None, alphabets kept whole).
FACES = {
    "NotoSans-Bold.ttf": (NOTO / "NotoSans-Bold.ttf", None, "latin"),
    "NotoSansArabic-Bold.ttf": (NOTO / "NotoSansArabic-Bold.ttf", None, "arabic"),
    "NotoSansThai-Bold.ttf": (NOTO / "NotoSansThai-Bold.ttf", None, "thai"),
    "NotoSansCJKSC-Bold.otf": (NOTO_CJK, "Noto Sans CJK SC Bold", "cjk"),
    "NotoSansCJKJP-Bold.otf": (NOTO_CJK, "Noto Sans CJK JP Bold", "cjk"),
    "NotoSansCJKKR-Bold.otf": (NOTO_CJK, "Noto Sans CJK KR Bold", "cjk"),
}

TEXT_SUFFIXES = {".xml", ".plist", ".csb", ".json"}


def text_characters(resources):
    chars = set()
    for path in sorted(resources.rglob("*")):
        if path.suffix in TEXT_SUFFIXES and path.is_file():
            chars.update(ord(c) for c in path.read_text(encoding="utf-8", errors="ignore") if c >= " ")
    return chars


def block_characters(blocks):
    return {c for lo, hi in blocks for c in range(lo, hi + 1)}


def open_face(source, name):
    if name is None:
        return TTFont(source)
    for font in TTCollection(source).fonts:
        if font["name"].getDebugName(4) == name:
            return font
    sys.exit(f"subset_fonts: no face '{name}' in {source}")


def subset_face(source, name, characters, dropped_features, out):
    options = subset.Options()
    # fontTools' default features are the shaping ones (Arabic joining forms, marks, kerning).
    options.layout_features = [f for f in options.layout_features if f not in dropped_features]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    font = open_face(source, name)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(characters))
    subsetter.subset(font)
    tmp = out.with_suffix(out.suffix + ".tmp")
    font.save(tmp)
    os.replace(tmp, out)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip().splitlines()[2].strip())
    resources, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    if not resources.is_dir():
        sys.exit(f"subset_fonts: no resource folder {resources}")
    texts = text_characters(resources)
    # Runs on every build: only new characters, a new tool or new source fonts make it work again.
    key = hashlib.sha256()
    key.update(pathlib.Path(__file__).read_bytes())
    key.update(" ".join(map(str, sorted(texts))).encode())
    for source, _, _ in FACES.values():
        info = source.stat()
        key.update(f"{source} {info.st_size} {info.st_mtime_ns}".encode())
    stamp = out.with_name(out.name + ".key")  # beside the folder: the folder is packed whole
    if stamp.is_file() and stamp.read_text() == key.hexdigest() and all((out / f).is_file() for f in FACES):
        return
    out.mkdir(parents=True, exist_ok=True)
    for old in out.iterdir():
        if old.name not in FACES:
            old.unlink()
    for file, (source, name, alphabet) in FACES.items():
        whole, from_texts = ALPHABETS[alphabet]
        used = texts if from_texts is None else texts & block_characters(from_texts)
        keep = used | block_characters(COMMON) | block_characters(whole)
        # Lines are never set vertically, and each CJK language has a face of its own, so
        # the vertical forms and the other languages' forms (locl) would be dead weight.
        dropped = ("vert", "vrt2", "locl") if alphabet == "cjk" else ()
        subset_face(source, name, keep, dropped, out / file)
    stamp.write_text(key.hexdigest())


if __name__ == "__main__":
    main()
