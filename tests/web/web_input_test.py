#!/usr/bin/env python3
"""The player's page after the browser window changes shape: the drawing buffer follows the
window, the game stays letterboxed (black bars, never stretched), and a real finger tap or mouse
click on the consent dialog's agree button, where the page shows it, is taken (the consent is
saved). The button's place comes from the desktop build at the same frame size.

    tests/web/web_input_test.py --web build-web --desktop build/trinketta
"""
import argparse
import base64
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import web_order_test as order  # noqa: E402
import png_diff  # noqa: E402
from browser import BrowserError  # noqa: E402

FRAME = order.SIZE
# (window after the turn, how the player taps)
CASES = [((1600, 720), "touch"), ((1024, 768), "touch"), ((1600, 720), "mouse"), ((1024, 768), "mouse")]
WAIT = 10  # seconds the page may take for each step


def agree_button(desktop, work, frame=FRAME):
    """The agree button's box in the frame (x, y, width, height; origin top-left), from the desktop build."""
    script = os.path.join(work, "agree.txt")
    with open(script, "w") as f:
        f.write("wait 0.6\nprint on-window di/agree\n")
    data = os.path.join(work, "desktop-data")
    shutil.rmtree(data, ignore_errors=True)
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    run = subprocess.run([desktop, "--headless", "--size", f"{frame[0]}x{frame[1]}", "--data-dir", data,
                          "--script", script], env=env, capture_output=True, text=True, timeout=60)
    line = next((l for l in run.stdout.splitlines() if l.startswith("on-window di/agree inside=1 box=")), None)
    if line is None:
        raise SystemExit(f"web input test: the desktop shows no agree button: {run.stdout.strip()} {run.stderr.strip()}")
    return tuple(float(v) for v in line.split("box=")[1].split(","))


def letterbox(window):
    """(scale, left, top) of the frame fitted whole and centred in the window."""
    scale = min(window[0] / FRAME[0], window[1] / FRAME[1])
    return scale, (window[0] - FRAME[0] * scale) / 2, (window[1] - FRAME[1] * scale) / 2


def screenshot(browser):
    data = base64.b64decode(browser.page("Page.captureScreenshot", {"format": "png"})["data"])
    _, _, rows = png_diff.read_png(data)
    return rows


def pixel(rows, x, y):
    return tuple(rows[int(y)][int(x) * 4:int(x) * 4 + 3])


def body_points(x, y, width, height):
    """Points of a button's green body around its centre x, y: along its lower band, below its words and sign."""
    return [(x + width * dx, y + height * 0.3) for dx in (-0.3, 0, 0.35)]


def wait_for(what, test):
    deadline = time.monotonic() + WAIT
    while time.monotonic() < deadline:
        if test():
            return None
        time.sleep(0.05)
    return f"{what} within {WAIT} s"


def agreed(browser):
    return browser.evaluate("(() => { try { return JSON.parse(new TextDecoder().decode("
                            "FS.readFile('/settings/settings.json'))).yinsi_agree === true; }"
                            " catch (e) { return false; } })()")


def tap(browser, how, x, y):
    if how == "touch":
        browser.page("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y, "id": 1}]})
        browser.page("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
    else:
        for kind in ("mousePressed", "mouseReleased"):
            browser.page("Input.dispatchMouseEvent",
                         {"type": kind, "x": x, "y": y, "button": "left", "clickCount": 1})


def play_case(base, work, window, how, button):
    """What went wrong in one case, or None."""
    shutil.rmtree(os.path.join(work, "profile"), ignore_errors=True)  # fresh settings: the dialog comes
    browser = order.open_browser(work)
    try:
        browser.page("Page.navigate", {"url": f"{base}/trinketta.html?arg=--size&arg={FRAME[0]}x{FRAME[1]}"})
        started = wait_for("no first frame",
                           lambda: browser.evaluate("typeof Module === 'object' ? Module.firstFrameAt : undefined")
                           is not None)
        if started:
            return started
        # The dialog first comes up in a window of the frame's own shape: a window turned while the first
        # scenes still load would have them laid out for the new shape, not letterboxed.
        browser.page("Emulation.setDeviceMetricsOverride",
                     {"width": FRAME[0], "height": FRAME[1], "deviceScaleFactor": 1, "mobile": how == "touch"})
        rows = []
        cx, cy = button[0] + button[2] / 2, button[1] + button[3] / 2

        def green_at(p):
            r, g, b = pixel(rows, *p)
            return g > r + 40 and g > b

        def dialog_up():
            rows[:] = screenshot(browser)
            return all(green_at(p) for p in body_points(cx, cy, button[2], button[3]))
        up = wait_for(f"no agree button at {cx:.0f},{cy:.0f} before the turn", dialog_up)
        if up:
            return up
        browser.page("Emulation.setDeviceMetricsOverride",
                     {"width": window[0], "height": window[1], "deviceScaleFactor": 1, "mobile": how == "touch"})
        if how == "touch":
            browser.page("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 1})
        buffer = "(() => { const c = document.getElementById('canvas'); return [c.width, c.height]; })()"
        refit = wait_for(f"the drawing buffer did not become {window[0]}x{window[1]}",
                         lambda: browser.evaluate(buffer) == list(window))
        if refit:
            return refit
        scale, left, top = letterbox(window)
        bx, by, bw, bh = (v * scale for v in button)
        x, y = left + bx + bw / 2, top + by + bh / 2

        def button_shown():
            # The agree button's green where the fit puts it, grown to its whole size (the dialog pops in).
            rows[:] = screenshot(browser)
            return all(green_at(p) for p in body_points(x, y, bw, bh))
        shown = wait_for(f"no agree button at {x:.0f},{y:.0f}", button_shown)
        if shown:
            return shown
        bars = [(left / 2, window[1] / 2), (window[0] - left / 2, window[1] / 2)] if left >= 2 else \
            [(window[0] / 2, top / 2), (window[0] / 2, window[1] - top / 2)]
        inside = [(left + 4, top + 4), (left + FRAME[0] * scale - 5, top + FRAME[1] * scale - 5)]
        if any(pixel(rows, *p) != (0, 0, 0) for p in bars) or any(pixel(rows, *p) == (0, 0, 0) for p in inside):
            return f"the frame is not letterboxed: bars {[pixel(rows, *p) for p in bars]}, " \
                   f"frame corners {[pixel(rows, *p) for p in inside]}"
        tap(browser, how, x, y)
        return wait_for(f"the {how} on the agree button was not taken", lambda: agreed(browser))
    finally:
        browser.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--web", required=True, help="the web build folder (tools/web.sh build)")
    parser.add_argument("--desktop", required=True, help="the desktop build's trinketta")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="trinketta-web-input.") as work:
        button = agree_button(args.desktop, work)
        server, base = order.start_server(args.web, work)
        failures = []
        try:
            for window, how in CASES:
                failure = play_case(base, work, window, how, button)
                if failure:
                    failures.append(f"{how} at {window[0]}x{window[1]}: {failure}")
        except BrowserError as e:
            failures.append(str(e))
        finally:
            server.kill()
        for failure in failures:
            print("web input test: " + failure)
        if not failures:
            print(f"web input test: passed (the page refits and takes taps and clicks, {len(CASES)} windows)")
        return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
