"""Reading the source folders: catalogue modules and mirrored file trees."""

import importlib.util
import os
import sys


# Sources that cannot be used. The build goes on with everything else, then
# names each of them and fails, so one broken file does not hold up the rest.
PROBLEMS: list[str] = []


def problem(message: str) -> None:
    PROBLEMS.append(message)


def listing(module, function: str, folder: str) -> dict:
    """What a catalogue module's `function` lists; {} (with a problem) when it fails."""
    make = getattr(module, function, None)
    if make is None:
        return {}
    try:
        return make()
    except Exception as e:
        problem(f"{folder}/{os.path.basename(module.__file__)}: {function}(): {type(e).__name__}: {e}")
        return {}


def catalogue_modules(folder: str, prefix: str):
    """Imports every top-level *.py of `folder` (its packages stay importable by name)."""
    if not os.path.isdir(folder):
        return []
    if folder not in sys.path:
        sys.path.insert(0, folder)
    modules = []
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".py") or name.startswith("_"):
            continue
        path = os.path.join(folder, name)
        found = importlib.util.spec_from_file_location(f"{prefix}_{name[:-3]}", path)
        module = importlib.util.module_from_spec(found)
        try:
            found.loader.exec_module(module)
        except Exception as e:
            problem(f"{os.path.relpath(path, os.path.dirname(folder))}: {type(e).__name__}: {e}")
            continue
        modules.append(module)
    return modules


def tree(folder: str, suffix: str):
    """(relative path, absolute path) of every file under `folder` ending in `suffix`."""
    out = []
    for root, dirs, files in os.walk(folder):
        dirs.sort()
        for name in sorted(files):
            if name.endswith(suffix):
                path = os.path.join(root, name)
                out.append((os.path.relpath(path, folder).replace(os.sep, "/"), path))
    return out


def read_bytes(path: str) -> bytes:
    with open(path, "rb") as f:
        return f.read()
