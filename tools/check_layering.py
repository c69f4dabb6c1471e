#!/usr/bin/env python3
"""Checks that includes run one way: down the folder order of tools/folder-order.txt.

    python3 tools/check_layering.py [SOURCE_ROOT]

A file may include its own folder's headers and those of folders below it,
never one above it or beside it (folders on the same level do not know each
other). Only engine/ includes the platform libraries, and a top folder of
sources the order does not name is a problem too (its includes would go
unchecked). Prints one line per problem, naming the file, the line and the
include, and exits 1; exits 0 when every include runs down.
"""

import pathlib
import re
import sys

# The one description of the order, which the CMake targets read as well.
ORDER_FILE = pathlib.Path(__file__).resolve().parent / "folder-order.txt"


def read_levels(path):
    """Bottom to top; folders on one line share a level."""
    lines = path.read_text(encoding="utf-8").splitlines()
    levels = [line.split() for line in lines if line.strip() and not line.lstrip().startswith("#")]
    return list(reversed(levels))


LEVELS = read_levels(ORDER_FILE)

# Top folders with sources that are no part of the order: they may use every folder of it.
OUTSIDE = {"tests", "bench", "tools", "resources", "docs"}

PLATFORM = ("SDL", "curl/", "tinyxml2", "fontconfig/", "fribidi", "thai/")

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def level_of(part):
    for number, folders in enumerate(LEVELS):
        if part in folders:
            return number
    return None


def part_of(path):
    """The folder a path of the source tree belongs to."""
    return pathlib.PurePosixPath(path).parts[0]


def allowed(part):
    own = level_of(part)
    return sorted(f for n, folders in enumerate(LEVELS) if n < own for f in folders)


def unordered(root):
    """Top folders holding sources that the order does not name: their includes would go unchecked."""
    named = {folder for folders in LEVELS for folder in folders}
    found = []
    for folder in sorted(p for p in root.iterdir() if p.is_dir()):
        if folder.name in named or folder.name in OUTSIDE or folder.name.startswith((".", "build")):
            continue
        if any(f.suffix in (".h", ".cpp") for f in folder.rglob("*")):
            found.append(f"{folder.name}/: holds sources but is not in tools/folder-order.txt")
    return found


def check(root):
    problems = unordered(root)
    for folders in LEVELS:
        for folder in folders:
            base = root / folder
            if not base.is_dir():
                continue
            for file in sorted(base.rglob("*")):
                if file.suffix not in (".h", ".cpp"):
                    continue
                name = file.relative_to(root).as_posix()
                part = part_of(name)
                own = level_of(part)
                for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    bracket, target = match.groups()
                    if bracket == "<":
                        if part != "engine" and target.startswith(PLATFORM):
                            problems.append(f"{name}:{number}: includes <{target}>: only engine/ includes the "
                                            f"platform libraries")
                        continue
                    other = part_of(target)
                    other_level = level_of(other)
                    if other_level is None or other == part:
                        continue
                    if other_level >= own:
                        way = "beside" if other_level == own else "above"
                        below = ", ".join(allowed(part)) or "nothing"
                        problems.append(f'{name}:{number}: includes "{target}", which is {way} {part}; '
                                        f"{part} may include only {below}")
    return problems


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    problems = check(root)
    for problem in problems:
        print(problem)
    if problems:
        print(f"layering: {len(problems)} problem(s) with the folder order")
        return 1
    print("layering: every include runs down the folder order")
    return 0


if __name__ == "__main__":
    sys.exit(main())
