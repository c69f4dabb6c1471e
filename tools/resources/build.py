#!/usr/bin/env python3
"""Builds the runtime resource folder from the sources in resources/.

    build.py --sources resources --out BUILD/resources --state BUILD/tools/resources/state

Only what changed is made again: every product has a key (a hash of what it is
made from); the keys of the last build are kept in the state folder, and a
product whose key is unchanged and whose file exists is left alone. Files that
the sources no longer produce are removed from the output.
"""

import argparse
import json
import multiprocessing
import os
import sys
import time
from concurrent.futures import ProcessPoolExecutor

# Keep the source folders free of __pycache__.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from product import Tools  # noqa: E402
import steps  # noqa: E402
from sources import PROBLEMS  # noqa: E402


def parse_args(argv):
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--sources", required=True, help="the resources/ source folder")
    p.add_argument("--out", required=True, help="the runtime resource folder to fill")
    p.add_argument("--state", required=True, help="a folder for build state and intermediate files")
    p.add_argument("--rsvg", default="rsvg-convert")
    p.add_argument("--sox", default="sox")
    p.add_argument("--lame", default="lame")
    p.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    p.add_argument("--verbose", action="store_true", help="name every product made")
    return p.parse_args(argv)


def load_state(path):
    try:
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
        return data if isinstance(data, dict) else {}
    except (OSError, ValueError):
        return {}


def save_state(path, state):
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        json.dump(state, f, indent=0, sort_keys=True)
    os.replace(tmp, path)


def remove_stale(out, old, current):
    for name in sorted(set(old) - set(current)):
        path = os.path.join(out, name)
        if os.path.isfile(path):
            os.remove(path)
            print(f"resources: removed {name} (no longer made)")
        folder = os.path.dirname(path)
        while folder.startswith(out) and folder != out and os.path.isdir(folder) and not os.listdir(folder):
            os.rmdir(folder)
            folder = os.path.dirname(folder)


# What the forked workers make: set just before the pool starts.
_JOB = {}


def _make(index):
    p = _JOB["todo"][index]
    target = os.path.join(_JOB["out"], p.name)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    tmp = target + ".part"
    try:
        p.make(tmp, _JOB["tools"])
        os.replace(tmp, target)
        return None
    except Exception as e:  # one bad product must not stop the others
        if os.path.exists(tmp):
            os.remove(tmp)
        return str(e) or type(e).__name__


def main(argv):
    args = parse_args(argv)
    sources, out, state_dir = (os.path.abspath(p) for p in (args.sources, args.out, args.state))
    os.makedirs(out, exist_ok=True)
    os.makedirs(state_dir, exist_ok=True)
    tools = Tools(rsvg=args.rsvg, sox=args.sox, lame=args.lame, work=state_dir)
    state_file = os.path.join(state_dir, "keys.json")
    old = load_state(state_file)

    products = steps.collect(sources)

    todo = [p for p in products if old.get(p.name) != p.key or not os.path.isfile(os.path.join(out, p.name))]
    missing = tools.missing({need for p in todo for need in p.needs})
    if missing:
        print(f"resources: missing tools: {', '.join(sorted(missing))} (install the Debian packages "
              f"librsvg2-bin, sox, libsox-fmt-mp3 and lame)", file=sys.stderr)
        return 1

    new = {p.name: old[p.name] for p in products if p.name in old and p not in todo}
    failures = []
    started = time.monotonic()

    # Slow products first, so the pool is not left waiting on one at the end. Separate
    # processes, not threads: the sound synthesis is Python arithmetic, which threads
    # would run one at a time. Forked workers inherit the list and pick products by index.
    todo.sort(key=lambda p: -p.cost)
    _JOB.update(todo=todo, out=out, tools=tools)
    with ProcessPoolExecutor(max_workers=max(1, args.jobs), mp_context=multiprocessing.get_context("fork")) as pool:
        for p, error in zip(todo, pool.map(_make, range(len(todo)), chunksize=1)):
            if error is None:
                new[p.name] = p.key
                if args.verbose:
                    print(f"resources: made {p.name}")
            else:
                failures.append(f"{p.name}: {error}")

    if PROBLEMS:
        # Some sources could not be read: keep what they made last time.
        new.update({name: key for name, key in old.items() if name not in new})
    else:
        remove_stale(out, old, {p.name for p in products})
    save_state(state_file, new)
    if todo:
        print(f"resources: made {len(todo) - len(failures)} of {len(products)} files "
              f"in {time.monotonic() - started:.1f} s")
    for f in PROBLEMS + failures:
        print(f"resources: {f}", file=sys.stderr)
    return 1 if PROBLEMS or failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
