#!/usr/bin/env python3
"""Finishes the web build after the link: the loading picture and the icons from the resource
build, the web app manifest, the service worker with this build's version and files, and a
gzip and a brotli copy beside each file the page fetches (served with Content-Encoding by
tools/web/serve.py, or by any static host set up as docs/web.md says).

    tools/web/finish_build.py BUILD_DIR RESOURCES_DIR SERVICE_WORKER_TEMPLATE FILE_PACKAGER LATER_PATHS FONTS

It also packs the second package, the resource folders and files (comma-separated, under the
resources) the first screens do not use (trinketta-later.data and its loader .js, fetched by the page after its
first frame; web/WebApp.cmake leaves them out of the first), and keeps the faces the page
fetches when a text needs them (FONTS, comma-separated, in fonts/) for offline play.

Each compressed copy is made again only when its file changed, so a build that changed nothing
returns at once."""
import gzip
import hashlib
import json
import os
import shutil
import subprocess
import sys

try:
    import brotli
except ImportError:  # Debian's python3-brotli (tools/packages/web.txt)
    brotli = None

# What the page fetches, in the order it needs them; all are kept for offline play.
GAME_FILES = ["trinketta.html", "trinketta.js", "trinketta.worker.js", "trinketta.wasm", "trinketta.data",
              "trinketta-later.js", "trinketta-later.data"]
PAGE_FILES = ["trinketta.webmanifest", "loading.png", "icon-128.png", "icon-512.png"]
# Copied from the resource build: (in the resources, in the build).
PICTURES = [("loader/loading.png", "loading.png"),
            ("icons/hicolor/128x128/apps/trinketta.png", "icon-128.png"),
            ("icons/hicolor/512x512/apps/trinketta.png", "icon-512.png")]
COMPRESSED = {".html", ".js", ".wasm", ".data", ".webmanifest", ".ttf", ".otf"}  # PNG is compressed already

MANIFEST = {
    "name": "Trinketta",
    "short_name": "Trinketta",
    "description": "A jewellery shop: make necklaces, earrings, bracelets, rings and brooches for your customers.",
    "start_url": "trinketta.html",
    "scope": "./",
    "display": "fullscreen",
    "orientation": "landscape",
    "background_color": "#3a2340",
    "theme_color": "#3a2340",
    "icons": [{"src": "icon-128.png", "sizes": "128x128", "type": "image/png"},
              {"src": "icon-512.png", "sizes": "512x512", "type": "image/png", "purpose": "any maskable"}],
}


def write_if_changed(path, data):
    if os.path.exists(path):
        with open(path, "rb") as f:
            if f.read() == data:
                return
    with open(path + ".new", "wb") as f:
        f.write(data)
    os.replace(path + ".new", path)


def compress(path):
    """path.gz and path.br beside it, when path is newer than them."""
    stamp = os.path.getmtime(path)
    wanted = [(".gz", lambda d: gzip.compress(d, 9, mtime=0))]
    if brotli is not None:
        wanted.append((".br", lambda d: brotli.compress(d, quality=11 if len(d) < (4 << 20) else 9)))
    data = None
    for suffix, packer in wanted:
        out = path + suffix
        if os.path.exists(out) and os.path.getmtime(out) >= stamp:
            continue
        if data is None:
            with open(path, "rb") as f:
                data = f.read()
        write_if_changed(out, packer(data))
        os.utime(out, (stamp, stamp))


def newest_under(path):
    """The latest change time of a file or of any file in a folder."""
    if not os.path.isdir(path):
        return os.path.getmtime(path)
    return max(os.path.getmtime(os.path.join(d, f)) for d, _, files in os.walk(path) for f in files + ["."])


def pack_later(build, resources, packager, paths):
    """The second package, made again when one of its files is newer than it."""
    data, loader = os.path.join(build, "trinketta-later.data"), os.path.join(build, "trinketta-later.js")
    missing = [p for p in paths if not os.path.exists(os.path.join(resources, p))]
    if missing:
        sys.exit(f"web build: the second package's {', '.join(missing)} are not in the resources")
    newest = max(newest_under(os.path.join(resources, p)) for p in paths)
    newest = max(newest, os.path.getmtime(os.path.abspath(__file__)))
    listed = os.path.join(build, "trinketta-later.folders")
    same_paths = os.path.exists(listed) and open(listed, encoding="utf-8").read() == ",".join(paths)
    if same_paths and os.path.exists(data) and os.path.exists(loader) and os.path.getmtime(loader) >= newest:
        return
    preload = [f"{os.path.join(resources, p)}@/resources/{p}" for p in paths]
    subprocess.run([sys.executable, packager, data, "--preload", *preload, "--js-output=" + loader, "--no-node"],
                   check=True, cwd=build, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    with open(listed, "w", encoding="utf-8") as f:
        f.write(",".join(paths))


def main():
    build, resources, template, packager, later, fonts = sys.argv[1:7]
    pack_later(build, resources, packager, later.split(","))
    for source, name in PICTURES:
        src, dst = os.path.join(resources, source), os.path.join(build, name)
        if not os.path.exists(dst) or os.path.getmtime(dst) < os.path.getmtime(src):
            shutil.copyfile(src, dst)
    write_if_changed(os.path.join(build, "trinketta.webmanifest"),
                     (json.dumps(MANIFEST, indent=2, ensure_ascii=False) + "\n").encode())

    fetched = ["fonts/" + face for face in fonts.split(",")]
    files = [f for f in GAME_FILES + PAGE_FILES + fetched if os.path.exists(os.path.join(build, f))]
    version = hashlib.sha256()
    for name in files:
        with open(os.path.join(build, name), "rb") as f:
            version.update(name.encode() + b"\0" + hashlib.sha256(f.read()).digest())
    with open(template, encoding="utf-8") as f:
        worker = f.read()
    worker = worker.replace("@VERSION@", version.hexdigest()[:16]).replace("@FILES@", json.dumps(files))
    write_if_changed(os.path.join(build, "trinketta-sw.js"), worker.encode())

    for name in files + ["trinketta-sw.js"]:
        if os.path.splitext(name)[1] in COMPRESSED:
            compress(os.path.join(build, name))
    if brotli is None:
        print("web build: no brotli module (python3-brotli); only gzip copies were made")


if __name__ == "__main__":
    main()
