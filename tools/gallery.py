#!/usr/bin/env python3
"""Renders every scene file of the built resources to a PNG, headless, through
the game's automation driver, and writes an index.html to look at them.

    tools/gallery.py [--build build] [--out out/gallery] [--size 1280x720] [SCENE.csb ...]

Without scene names it takes every .csb under the resource folder.
"""

import argparse
import html
import os
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def parse_args(argv):
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("scenes", nargs="*", help="scene files by resource name (default: all)")
    p.add_argument("--build", default=os.path.join(ROOT, "build"), help="the build folder with the trinketta binary")
    p.add_argument("--resources", help="the runtime resource folder (default: BUILD/resources)")
    p.add_argument("--out", default=os.path.join(ROOT, "out", "gallery"), help="where the pictures go")
    p.add_argument("--size", default="1280x720", help="window size, WxH")
    p.add_argument("--wait", type=float, default=0.5, help="seconds of animation before each picture")
    p.add_argument("--backdrop", default="6e5a78", help="colour behind the layout, hex RGB")
    return p.parse_args(argv)


def all_scenes(resources):
    found = []
    for folder, dirs, files in os.walk(resources):
        dirs.sort()
        for name in sorted(files):
            if name.endswith(".csb"):
                found.append(os.path.relpath(os.path.join(folder, name), resources).replace(os.sep, "/"))
    return found


def picture_name(scene):
    return scene[:-4].replace("/", "__") + ".png"


def write_index(out, shots):
    rows = "\n".join(f'<figure><img src="{html.escape(png)}" width="640"><figcaption>{html.escape(scene)}'
                     f'</figcaption></figure>' for scene, png in shots)
    with open(os.path.join(out, "index.html"), "w", encoding="utf-8") as f:
        f.write("<!doctype html><meta charset=utf-8><title>Trinketta scenes</title>"
                "<style>body{font-family:sans-serif;background:#2b2233;color:#eee}"
                "figure{display:inline-block;margin:8px}</style>\n" + rows + "\n")


def main(argv):
    args = parse_args(argv)
    binary = os.path.join(args.build, "trinketta")
    resources = args.resources or os.path.join(args.build, "resources")
    if not os.path.isfile(binary):
        print(f"gallery: no game binary at {binary}; build first (tools/build.sh {args.build})", file=sys.stderr)
        return 1
    scenes = args.scenes or all_scenes(resources)
    if not scenes:
        print(f"gallery: no scene files under {resources}", file=sys.stderr)
        return 1
    out = os.path.abspath(args.out)
    os.makedirs(out, exist_ok=True)

    lines, shots = [], []
    for scene in scenes:
        png = picture_name(scene)
        lines += [f"show-scene {scene} {args.backdrop}", f"wait {args.wait}", f"screenshot {os.path.join(out, png)}"]
        shots.append((scene, png))
    script = os.path.join(out, "gallery.txt")
    with open(script, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")

    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    done = subprocess.run([binary, "--headless", "--resources", resources, "--size", args.size, "--script", script],
                          env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if done.returncode != 0:
        print(done.stdout, end="")
        print(f"gallery: the driver stopped (exit {done.returncode}); does it know 'show-scene'?", file=sys.stderr)
        return 1
    write_index(out, shots)
    print(f"gallery: {len(shots)} scenes in {out} (open index.html)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
