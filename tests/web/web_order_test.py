#!/usr/bin/env python3
"""The web build in headless Chromium: plays a driver script in the page and on the desktop build,
and checks that both print the same lines and draw the same screens.

    tests/web/web_order_test.py --web build-web --desktop build/trinketta [--script FILE] [--out DIR]
    tests/web/web_order_test.py --web build-web --first-frame     # prints the time to the first frame

The page and the desktop run at the same screen size. The desktop draws with SDL's software
renderer and the page with WebGL, so the pictures differ a little where sprites are scaled,
rotated or blended; a screenshot passes when its mean channel difference and its share of
clearly different pixels stay within the bounds below (docs/web.md)."""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Browser, BrowserError  # noqa: E402
import png_diff  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SIZE = (1280, 720)
# The screens compared: the hall, the workshop, a text-heavy popup, the packing line, the next customer.
COMPARED = ["01-hall.png", "02-workshop.png", "04-confirmation.png", "09-box.png", "19-next-customer.png"]
# Measured on the whole order: means 1.8 to 3.7 (edges one pixel over, filtering), clearly
# different pixels 0.01% to 0.41% (sparkles). A blank or black canvas, a missing figure or a
# wrong colour scheme is far beyond; the same texts and layout are checked by the dumps.
MAX_MEAN_DIFFERENCE = 5.0   # channel levels of 255, averaged over the picture
MAX_FAR_SHARE = 0.01        # pixels clearly different (png_diff.CHANNEL_TOLERANCE)
ENDED = "trinketta: script ended with status "
FRAMES_PER_DRAW = 4  # the page shows one frame in four: the run takes a quarter of the time
# Frames come as fast as the browser draws them; the virtual clock keeps the run the same.
BROWSER_FLAGS = ["--disable-frame-rate-limit", "--disable-gpu-vsync", "--mute-audio",
                 "--disable-background-timer-throttling", "--disable-renderer-backgrounding"]


def with_dumps(script_text):
    """The script with a scene-graph dump after each compared screenshot."""
    lines = []
    for line in script_text.splitlines():
        lines.append(line)
        words = line.split()
        if len(words) == 2 and words[0] == "screenshot" and words[1] in COMPARED:
            lines.append("dump " + words[1][:-len(".png")] + ".json")
    return "\n".join(lines) + "\n"


# Left out of the scene comparison: what the game's random timings move from frame to frame -
# a blink's eyelids shown or not, the sparkles of a particle system, which sparkle effects are
# alive. The page draws the desktop's random numbers, but the two runs have been seen to part
# there (an eyelid, particles 13 and 18, effects 1 and 2), and so have two desktop runs of a
# short script; the screenshots' bounds cover these instead.
UNCOMPARED = {"particles", "visible", "opacity"}
UNCOMPARED_CHILDREN = {"EffectLayer"}


def data_relative(text):
    """A picture of the data folder (the album's) named from the folder on, which the page and the
    desktop keep in different places."""
    at = text.find("/album/")
    return text[at:] if at >= 0 else text


def scene_difference(a, b, where="scene"):
    """Where two scene-graph dumps differ (numbers within a hundredth of a pixel), or None."""
    if isinstance(a, str) and isinstance(b, str):
        a, b = data_relative(a), data_relative(b)
    if isinstance(a, (int, float)) and isinstance(b, (int, float)) and not isinstance(a, bool):
        return None if abs(a - b) <= 0.01 else f"{where}: {a} and {b}"
    if type(a) is not type(b):
        return f"{where}: {a!r} and {b!r}"
    if isinstance(a, dict):
        skipped = UNCOMPARED | ({"children"} if a.get("type") in UNCOMPARED_CHILDREN else set())
        for key in sorted((set(a) | set(b)) - skipped):
            found = scene_difference(a.get(key), b.get(key), f"{where}/{a.get('name') or a.get('type', '')}.{key}")
            if found:
                return found
        return None
    if isinstance(a, list):
        if len(a) != len(b):
            return f"{where}: {len(a)} and {len(b)} entries"
        for i, (x, y) in enumerate(zip(a, b)):
            found = scene_difference(x, y, f"{where}[{i}]")
            if found:
                return found
        return None
    return None if a == b else f"{where}: {a!r} and {b!r}"


def start_server(web, work):
    with open(os.path.join(work, "server.log"), "wb") as log:
        server = subprocess.Popen([sys.executable, os.path.join(ROOT, "tools", "web", "serve.py"), web, "0"],
                                  stdout=subprocess.PIPE, stderr=log, text=True, start_new_session=True)
    line = server.stdout.readline().strip()
    if not line.startswith("web build: http://127.0.0.1:"):
        server.kill()
        raise SystemExit("web test: the server did not start: " + line)
    return server, line.split("web build: ", 1)[1].rsplit("/", 1)[0]


def open_browser(work):
    # Chromium's sandbox refuses root (containers, CI); the page is our own build on 127.0.0.1.
    flags = BROWSER_FLAGS + (["--no-sandbox"] if os.geteuid() == 0 else [])
    return Browser(os.path.join(work, "profile"), SIZE[0], SIZE[1], os.path.join(work, "chromium.log"), flags)


def console_text(event):
    return " ".join(str(a.get("value", a.get("description", ""))) for a in event["params"]["args"])


# The run keeps its data where the player's page does, in the browser's storage (web/settings.js),
# so a later visit can be asked what it found there.
PAGE_DATA = "/settings"


def script_url(base, script_text, frames_per_draw):
    """The page's address that plays `script_text` at the test's size."""
    data = "data:text/plain," + urllib.parse.quote(script_text)
    return (f"{base}/trinketta.html?arg=--size&arg={SIZE[0]}x{SIZE[1]}&arg=--data-dir&arg={PAGE_DATA}"
            f"&frames-per-draw={frames_per_draw}&script=" + urllib.parse.quote(data, safe=""))


def play_in_page(browser, base, script_text, timeout, frames_per_draw):
    """Runs the script in the page; answers (status, printed lines, warning lines)."""
    browser.page("Page.navigate", {"url": script_url(base, script_text, frames_per_draw)})
    return play_in_page_events(browser, timeout)


def play_in_page_events(browser, timeout):
    """Follows a script's run in the page until it ends; answers (status, printed lines, warning lines)."""
    printed, warnings = [], []
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        event = browser.wait_event(deadline - time.monotonic())
        if event is None:
            break
        method = event.get("method")
        if method == "Runtime.exceptionThrown":
            details = event["params"]["exceptionDetails"]
            raise SystemExit("web test: the page failed: " +
                             str(details.get("exception", {}).get("description") or details.get("text")))
        if method == "Log.entryAdded":  # the browser's own messages (WebGL, loading)
            entry = event["params"]["entry"]
            warnings.append(f"browser {entry['level']}: {entry['text']}")
            continue
        if method != "Runtime.consoleAPICalled":
            continue
        text = console_text(event)
        if text.startswith(ENDED):
            return int(text[len(ENDED):]), printed, warnings
        (printed if event["params"]["type"] == "log" else warnings).append(text)
    raise SystemExit(f"web test: the script did not end within {timeout} s; its last lines: {printed[-3:]}")


def play_on_desktop(desktop, script, folder, fresh=True):
    if fresh:
        shutil.rmtree(folder, ignore_errors=True)  # a fresh data folder, as in the page
        os.makedirs(folder)
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    run = subprocess.run([desktop, "--headless", "--size", f"{SIZE[0]}x{SIZE[1]}", "--data-dir",
                          os.path.join(folder, "data"), "--script", script],
                         cwd=folder, env=env, capture_output=True, text=True, timeout=600)
    if run.returncode != 0:
        raise SystemExit(f"web test: the desktop run failed ({run.returncode}): {run.stderr.strip()}")
    return run.stdout.splitlines()


AUDIO_STATE = "Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'"


def open_players_page(browser, base):
    """Opens the page as a player does; answers the first frame's time in ms, None if none came."""
    browser.page("Page.navigate", {"url": base + "/trinketta.html"})
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline:
        at = browser.evaluate("typeof Module === 'object' ? Module.firstFrameAt : undefined")
        if at is not None:
            return at
        time.sleep(0.05)
    return None


def check_players_page(browser, base):
    """The player's page draws, and its sound starts at the first click (browsers want a gesture)."""
    if open_players_page(browser, base) is None:
        return ["the player's page drew no frame within 60 s"]
    before = browser.evaluate(AUDIO_STATE)
    for kind in ("mousePressed", "mouseReleased"):
        browser.page("Input.dispatchMouseEvent",
                     {"type": kind, "x": SIZE[0] // 2, "y": SIZE[1] // 2, "button": "left", "clickCount": 1})
    after = before
    deadline = time.monotonic() + 10
    while after != "running" and time.monotonic() < deadline:
        time.sleep(0.05)
        after = browser.evaluate(AUDIO_STATE)
    print(f"web test: the player's page: sound {before} before the first click, {after} after it")
    return [] if after == "running" else [f"the sound did not start at the first click ({before}, then {after})"]


def first_frame(web, work):
    server, base = start_server(web, work)
    browser = open_browser(work)
    try:
        at = open_players_page(browser, base)
        if at is None:
            print("web test: no frame within 60 s")
            return 1
        print(f"first frame {at:.0f} ms after the page was opened")
        return 0
    finally:
        browser.close()
        server.kill()


ALBUM_CHECK = "print album\n"


def check_album_kept(browser, base, args, work, desktop_dir):
    """The album lives in the page's storage like the settings: a later visit finds the pieces the
    order kept, as a second desktop launch on the same data folder does."""
    script = os.path.join(work, "album.txt")
    with open(script, "w", encoding="utf-8") as f:
        f.write(ALBUM_CHECK)
    desktop = [line for line in play_on_desktop(os.path.abspath(args.desktop), script, desktop_dir, fresh=False)
               if line.startswith("album ")]
    status, lines, warnings = play_in_page(browser, base, ALBUM_CHECK, 120, args.frames_per_draw)
    page = [line for line in lines if line.startswith("album ")]
    print(f"web test: the album on a later visit: {page[0] if page else 'nothing printed'}")
    if status != 0:
        return [f"the album's run ended with status {status}: {warnings[-3:]}"]
    if not page or page[0] == "album count=0":
        return ["the page's album lost the piece of the order when the page was opened again"]
    if page != desktop:
        return ["the page's album is not the desktop's:\n" + "\n".join(f"  desktop: {d!r}\n  page:    {p!r}"
                                                                    for d, p in zip(desktop, page))]
    return []


def compare_order(args, work):
    with open(args.script, encoding="utf-8") as f:
        script_text = with_dumps(f.read())
    script = os.path.join(work, "script.txt")
    with open(script, "w", encoding="utf-8") as f:
        f.write(script_text)
    desktop_dir = os.path.join(work, "desktop")
    desktop_lines = play_on_desktop(os.path.abspath(args.desktop), script, desktop_dir)
    shots = sorted(n for n in os.listdir(desktop_dir) if n.endswith(".png") or n.endswith(".json"))

    server, base = start_server(args.web, work)
    browser = open_browser(work)
    failures = []
    try:
        started = time.monotonic()
        status, page_lines, warnings = play_in_page(browser, base, script_text, args.timeout, args.frames_per_draw)
        with open(os.path.join(work, "page.log"), "w", encoding="utf-8") as log:
            log.write("\n".join(page_lines + warnings) + "\n")
        print(f"web test: the script played in the page in {time.monotonic() - started:.1f} s, status {status}")
        if status != 0:
            failures.append(f"the page's run ended with status {status}: {warnings[-3:]}")
        if page_lines != desktop_lines:
            failures.append("the page printed other lines than the desktop:\n" + "\n".join(
                f"  desktop: {d!r}\n  page:    {p!r}" for d, p in zip(desktop_lines + [""] * len(page_lines),
                                                               page_lines + [""] * len(desktop_lines)) if d != p))
        page_dir = os.path.join(work, "page")
        os.makedirs(page_dir, exist_ok=True)
        listed = set(browser.evaluate("FS.readdir('/driver')"))
        for name in shots:
            if name not in listed:
                failures.append(f"the page wrote no {name}")
                continue
            with open(os.path.join(page_dir, name), "wb") as f:
                f.write(browser.read_file("/driver/" + name))
        failures += check_album_kept(browser, base, args, work, desktop_dir)
        failures += check_players_page(browser, base)
    finally:
        browser.close()
        server.kill()

    for name in (n for n in shots if n.endswith(".json") and os.path.exists(os.path.join(work, "page", n))):
        with open(os.path.join(desktop_dir, name), "rb") as a, open(os.path.join(work, "page", name), "rb") as b:
            found = scene_difference(json.load(a), json.load(b))
        print(f"web test: {name}: " + ("the same scene graph" if not found else "the scene graphs differ"))
        if found:
            failures.append(f"{name}: the page's scene differs from the desktop's at {found}")
    for name in (n for n in COMPARED if n in shots and os.path.exists(os.path.join(work, "page", n))):
        with open(os.path.join(desktop_dir, name), "rb") as a, open(os.path.join(work, "page", name), "rb") as b:
            mean, far = png_diff.compare(png_diff.read_png(a.read()), png_diff.read_png(b.read()),
                                         os.path.join(work, "diff-" + name))
        verdict = "ok" if mean <= MAX_MEAN_DIFFERENCE and far <= MAX_FAR_SHARE else "TOO DIFFERENT"
        print(f"web test: {name}: mean difference {mean:.2f}, {100 * far:.2f}% of pixels clearly different: {verdict}")
        if verdict != "ok":
            failures.append(f"{name} differs from the desktop's (see diff-{name} in {work})")
    for failure in failures:
        print("web test: " + failure)
    if not failures:
        print(f"web test: passed ({len(desktop_lines)} printed lines, {len(shots)} screenshots and dumps)")
    return 1 if failures else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--web", required=True, help="the web build folder (tools/web.sh build)")
    parser.add_argument("--desktop", help="the desktop build's trinketta")
    parser.add_argument("--script", default=os.path.join(ROOT, "tests", "scripts", "whole_necklace_order.txt"))
    parser.add_argument("--out", help="keep the pictures and logs here (default: a temporary folder)")
    parser.add_argument("--timeout", type=float, default=600, help="seconds the page's run may take")
    parser.add_argument("--frames-per-draw", type=int, default=FRAMES_PER_DRAW,
                        help="frames of the run for each one the page shows")
    parser.add_argument("--first-frame", action="store_true", help="only time the page's first frame")
    args = parser.parse_args()
    if not args.first_frame and not args.desktop:
        parser.error("--desktop is needed to compare with")
    with tempfile.TemporaryDirectory(prefix="trinketta-web-test.") as scratch:
        work = os.path.abspath(args.out) if args.out else scratch
        os.makedirs(work, exist_ok=True)
        try:
            return first_frame(args.web, work) if args.first_frame else compare_order(args, work)
        except BrowserError as e:
            print(f"web test: {e} (browser log: {os.path.join(work, 'chromium.log')})")
            return 1


if __name__ == "__main__":
    sys.exit(main())
