#!/usr/bin/env python3
"""The page as a phone reaches it, in headless Chromium:
- the game keeps its speed whatever the frame rate: its clock runs at the wall clock's pace
  (within 10 %) at 60 frames a second and at an unlimited frame rate;
- at 844x390 and pixel ratio 3 (a phone, touch) the drawing buffer is 2532x1170, the
  consent dialog's text has sharp edges (against the same picture drawn at a third of the
  pixels and stretched, as the page drew it before), and a finger tap starts the sound;
- the files come compressed (bytes on the wire, and the time to the first frame, are printed);
- a page in English fetches no other script's face, one in Chinese the Chinese face only;
- after one visit the service worker keeps the files: with the server stopped, a reload plays
  the whole order;
- no exception and no warning of the browser's own (WebGL and the like) in any of it.

    tests/web/web_phone_test.py --web build-web --desktop build/trinketta
"""
import argparse
import base64
import os
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import web_order_test as order  # noqa: E402
import web_input_test  # noqa: E402
import png_diff  # noqa: E402
from browser import Browser, BrowserError  # noqa: E402

PHONE = (844, 390, 3)
UNLIMITED = ["--disable-frame-rate-limit", "--disable-gpu-vsync"]
# Headless Chromium draws WebGL with SwiftShader; it asks for this flag to do so without a notice.
COMMON = ["--mute-audio", "--enable-unsafe-swiftshader", "--disable-background-timer-throttling",
          "--disable-renderer-backgrounding"]
SPEED_TOLERANCE = 0.10
SAMPLE_SECONDS = 3
# The browser's notes that are no fault of the page: SDL's sound uses the older audio node, and
# the GL driver says a screenshot waited for the picture.
KNOWN_NOTES = ["The ScriptProcessorNode is deprecated", "GPU stall due to ReadPixels"]
# The phone's line: Mbit/s, ms of latency.
LINE = (10, 40)
SLOW_LINE = (0.5, 40)  # while the agree is tapped and watched
# Sharp text steps from the letter's colour to the background in one pixel; stretched, in three.
MIN_SHARPNESS_GAIN = 1.3


def open_browser(work, name, size, flags=()):
    flags = COMMON + list(flags) + (["--no-sandbox"] if os.geteuid() == 0 else [])
    profile = os.path.join(work, "profile-" + name)
    return Browser(profile, size[0], size[1], os.path.join(work, f"chromium-{name}.log"), flags)


def as_phone(browser):
    width, height, ratio = PHONE
    browser.page("Emulation.setDeviceMetricsOverride",
                 {"width": width, "height": height, "deviceScaleFactor": ratio, "mobile": True})
    browser.page("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})


class Watch:
    """The page's exceptions and the browser's own warnings, read off the events as they come."""

    def __init__(self, browser):
        self.browser = browser
        self.problems = []

    def drain(self, seconds=0.0):
        deadline = time.monotonic() + seconds
        while True:
            event = self.browser.wait_event(max(0.0, deadline - time.monotonic()))
            if event is None:
                return
            method = event.get("method")
            if method == "Runtime.exceptionThrown":
                details = event["params"]["exceptionDetails"]
                self.problems.append("exception: " + str(details.get("exception", {}).get("description")
                                                         or details.get("text")))
            elif method == "Log.entryAdded":
                entry = event["params"]["entry"]
                if not any(note in entry["text"] for note in KNOWN_NOTES):
                    self.problems.append(f"browser {entry['level']}: {entry['text']}")

    def until(self, expression, seconds):
        """Drains events until the page's `expression` is neither null nor undefined; answers it."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            value = self.browser.evaluate(expression)
            if value is not None:
                return value
            self.drain(0.1)
        return None


FIRST_FRAME = "typeof Module === 'object' && Module.firstFrameAt !== undefined ? Module.firstFrameAt : null"


def game_speed(base, work, name, flags):
    """(game seconds per wall second, frames a second) on the player's page."""
    browser = open_browser(work, name, (1280, 720), flags)
    try:
        watch = Watch(browser)
        browser.page("Page.navigate", {"url": base + "/trinketta.html"})
        if watch.until(FIRST_FRAME, 60) is None:
            raise SystemExit(f"web phone test: no first frame ({name})")
        watch.drain(1.0)
        sample = ("new Promise((done) => { const start = [performance.now(), Module.gameSeconds]; let frames = 0;"
                  " const tick = () => { ++frames; if (performance.now() - start[0] < %d) requestAnimationFrame(tick);"
                  " else done([performance.now() - start[0], Module.gameSeconds - start[1], frames]); };"
                  " requestAnimationFrame(tick); })" % (SAMPLE_SECONDS * 1000))
        wall_ms, game_s, frames = browser.evaluate(sample, timeout=SAMPLE_SECONDS + 30)
        watch.drain()
        return game_s / (wall_ms / 1000), frames / (wall_ms / 1000), watch.problems
    finally:
        browser.close()


def luminance_rows(rows, width):
    return [[(r[4 * x] * 3 + r[4 * x + 1] * 6 + r[4 * x + 2]) // 10 for x in range(width)] for r in rows]


def sharpness(gray, box):
    """Of the strong edges in `box`, the share of each edge's contrast crossed in its largest one-pixel step."""
    x0, y0, x1, y1 = box
    total, count = 0.0, 0
    for y in range(y0, y1):
        row = gray[y]
        for x in range(x0, x1 - 4, 2):
            window = row[x:x + 5]
            contrast = max(window) - min(window)
            if contrast < 96:
                continue
            step = max(abs(window[i + 1] - window[i]) for i in range(4))
            total += step / contrast
            count += 1
    return total / count if count else 0.0


def stretched(gray, factor):
    """The picture drawn at 1/factor of its pixels and stretched back (box down, linear up)."""
    height, width = len(gray), len(gray[0])
    small_w, small_h = width // factor, height // factor
    small = [[sum(gray[y * factor + j][x * factor + i] for j in range(factor) for i in range(factor)) // factor ** 2
              for x in range(small_w)] for y in range(small_h)]

    def at(x, y):
        return small[min(max(y, 0), small_h - 1)][min(max(x, 0), small_w - 1)]
    out = []
    for y in range(small_h * factor):
        sy = (y + 0.5) / factor - 0.5
        y0 = int(sy // 1)
        fy = sy - y0
        line = []
        for x in range(small_w * factor):
            sx = (x + 0.5) / factor - 0.5
            x0 = int(sx // 1)
            fx = sx - x0
            top = at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx
            bottom = at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx
            line.append(int(top * (1 - fy) + bottom * fy))
        out.append(line)
    return out


def slow_line(browser, line):
    """The page's line from now on: (Mbit/s, latency in ms)."""
    browser.page("Network.emulateNetworkConditions",
                 {"offline": False, "latency": line[1], "downloadThroughput": line[0] * 1e6 / 8,
                  "uploadThroughput": line[0] * 1e6 / 8})


def music_when_landed(browser, watch, agree):
    """Taps the consent's agree while the second package is coming: the game asks for the music then,
    must not stop for it, and starts it once the package lands. Answers (failures, facts)."""
    x, y, w, h = agree
    browser.page("Input.dispatchTouchEvent",
                 {"type": "touchStart", "touchPoints": [{"x": x + w / 2, "y": y + h / 2, "id": 1}]})
    browser.page("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
    asked = time.monotonic()
    if browser.evaluate("Module.laterPackageState()") != "coming":
        # The package came before the agree after all (the slow line below did not hold it back):
        # then the music has nothing to wait for and must start at once.
        music = watch.until("Module.musicPlaying() ? 'playing' : null", 10)
        if music is None:
            return ["the second package had landed before the agree, and the music did not start"], {}
        return [], {"music": "the second package had landed before the agree; the music started at once"}
    failures = []
    clock = browser.evaluate("Module.gameSeconds")
    watch.drain(1.0)
    ran = browser.evaluate("Module.gameSeconds") - clock
    if browser.evaluate("Module.laterPackageState()") == "coming" and ran < 0.5:
        failures.append(f"the game stood still while the music was on its way ({ran:.2f} s in one second)")
    if browser.evaluate("Module.musicPlaying()") and browser.evaluate("Module.laterPackageState()") == "coming":
        failures.append("the music played before its package had come")
    slow_line(browser, LINE)
    music = watch.until("Module.laterPackageState() !== 'coming' && Module.musicPlaying() ? 'playing' : null", 120)
    if music is None:
        failures.append("the music did not start once the second package landed"
                        f" (the package: {browser.evaluate('Module.laterPackageState()')})")
        return failures, {}
    return failures, {"music": f"asked for at the agree, started {time.monotonic() - asked:.1f} s later,"
                               " when the second package landed"}


def phone_page(base, work, agree):
    """The first visit on a phone over LINE: the drawing buffer, sharp text, compressed files, the music
    in the second package; answers (failures, facts)."""
    failures, facts = [], {}
    browser = open_browser(work, "phone", PHONE[:2])
    try:
        as_phone(browser)
        browser.page("Network.enable")
        slow_line(browser, LINE)
        watch = Watch(browser)
        browser.page("Page.navigate", {"url": base + "/trinketta.html"})
        first = watch.until(FIRST_FRAME, 60)
        if first is None:
            return ["no first frame on the phone within 60 s"], facts
        facts[f"first frame at {LINE[0]} Mbit/s + {LINE[1]} ms"] = f"{first:.0f} ms"
        buffer = browser.evaluate("[document.getElementById('canvas').width, document.getElementById('canvas').height]")
        wanted = [PHONE[0] * PHONE[2], PHONE[1] * PHONE[2]]
        if buffer != wanted:
            failures.append(f"the drawing buffer is {buffer[0]}x{buffer[1]}, not {wanted[0]}x{wanted[1]}")
        transfers = browser.evaluate(
            "performance.getEntriesByType('resource').concat(performance.getEntriesByType('navigation'))"
            ".map((e) => [e.name.split('/').pop().split('?')[0], e.transferSize, e.encodedBodySize, e.decodedBodySize])")
        wire = sum(t[1] for t in transfers)
        facts["bytes on the wire before the first frame"] = f"{wire / 1e6:.2f} MB"
        for name, _, encoded, decoded in transfers:
            if name.endswith((".wasm", ".js", ".html")) and decoded > 4096 and encoded >= decoded * 0.9:
                failures.append(f"{name} came uncompressed ({encoded} bytes for {decoded})")
        fetched = browser.evaluate(FETCHED_FONTS)
        if fetched:
            failures.append(f"a page in English fetched the faces {fetched}")
        # The rest comes over a much slower line until the agree has been watched, so the second package
        # is still on its way then, however fast this machine has fetched so far.
        slow_line(browser, SLOW_LINE)
        # The consent dialog, popped in whole.
        watch.drain(2.5)
        data = base64.b64decode(browser.page("Page.captureScreenshot", {"format": "png"})["data"])
        width, height, rows = png_diff.read_png(data)
        gray = luminance_rows(rows, width)
        # The dialog's middle, where its title and text are.
        box = (width * 3 // 10, height * 4 // 10, width * 7 // 10, height * 6 // 10)
        sharp = sharpness(gray, box)
        soft = sharpness(stretched(gray, PHONE[2]), box)
        facts["text edge sharpness"] = f"{sharp:.2f} (drawn at a third and stretched: {soft:.2f})"
        if sharp < soft * MIN_SHARPNESS_GAIN:
            failures.append(f"the text is not sharper than at a third of the pixels ({sharp:.2f} against {soft:.2f})")
        # One finger tap, as a phone has no mouse: the sound starts.
        browser.page("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": 20, "y": 20, "id": 1}]})
        browser.page("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
        sound = watch.until(f"({order.AUDIO_STATE}) === 'running' ? 'running' : null", 10)
        if sound is None:
            failures.append(f"a finger tap did not start the sound ({browser.evaluate(order.AUDIO_STATE)})")
        found, music = music_when_landed(browser, watch, agree)
        failures += found
        facts.update(music)
        failures += watch.problems
    finally:
        browser.close()
    return failures, facts


FETCHED_FONTS = ("performance.getEntriesByType('resource').map((e) => e.name.split('/').pop())"
                 ".filter((n) => n.startsWith('Noto'))")


def chinese_face(base, work):
    """A game in Chinese fetches the Chinese face, and only that one, and writes with it."""
    browser = open_browser(work, "chinese", order.SIZE)
    try:
        text = "wait 1\nscreenshot chinese.png\n"
        url = order.script_url(base, text, 1).replace("?", "?arg=--host-answer&arg=getLanguage=1&", 1)
        browser.page("Page.navigate", {"url": url})
        status, _, warnings = order.play_in_page_events(browser, 120)
        failures = [w for w in warnings if "could not be fetched" in w or "no packed font" in w]
        fetched = browser.evaluate(FETCHED_FONTS)
        print(f"web phone test: in Chinese the page fetched {fetched}")
        if status != 0 or fetched != ["NotoSansCJKSC-Bold.otf"]:
            failures.append(f"in Chinese: status {status}, faces fetched {fetched}")
        return failures
    finally:
        browser.close()


def offline_order(web, work, script):
    """A first visit, then the server stopped and the whole order played from the kept files."""
    server, base = order.start_server(web, work)
    browser = open_browser(work, "offline", order.SIZE)
    failures = []
    try:
        watch = Watch(browser)
        browser.page("Page.navigate", {"url": base + "/trinketta.html"})
        if watch.until(FIRST_FRAME, 60) is None:
            return ["no first frame on the first visit"]
        kept = watch.until("navigator.serviceWorker.ready.then(() => navigator.serviceWorker.controller ?"
                           " caches.keys().then((k) => k.length) : null)", 120)
        failures += watch.problems
        if not kept:
            return failures + ["the service worker did not take the page within 120 s"]
        server.kill()
        server.wait()
        with open(script, encoding="utf-8") as f:
            text = f.read()
        status, printed, warnings = order.play_in_page(browser, base, text, 600, order.FRAMES_PER_DRAW)
        if status != 0:
            failures.append(f"offline, the whole order ended with status {status}: {warnings[-3:]}")
        failures += [w for w in warnings if w.startswith("browser ") and not any(n in w for n in KNOWN_NOTES)]
        print(f"web phone test: offline, the whole order played from the kept files ({len(printed)} printed lines)")
    finally:
        browser.close()
        server.kill()
    return failures


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--web", required=True, help="the web build folder (tools/web.sh build)")
    parser.add_argument("--desktop", required=True, help="the desktop build, for the agree button's place")
    parser.add_argument("--script", default=os.path.join(order.ROOT, "tests", "scripts", "whole_necklace_order.txt"))
    args = parser.parse_args()
    failures = []
    with tempfile.TemporaryDirectory(prefix="trinketta-web-phone.") as work:
        try:
            agree = web_input_test.agree_button(args.desktop, work, PHONE[:2])
            server, base = order.start_server(args.web, work)
            try:
                for name, flags in (("60 frames a second", []), ("unlimited frames", UNLIMITED)):
                    speed, fps, problems = game_speed(base, work, name.split()[0], flags)
                    print(f"web phone test: at {fps:.0f} frames a second the game's clock runs at {speed:.3f}"
                          " of the wall clock's pace")
                    if abs(speed - 1) > SPEED_TOLERANCE:
                        failures.append(f"{name}: the game runs at {speed:.2f} times its speed ({fps:.0f} frames/s)")
                    failures += problems
                found, facts = phone_page(base, work, agree)
                failures += found
                failures += chinese_face(base, work)
                for what, value in facts.items():
                    print(f"web phone test: {what}: {value}")
            finally:
                server.kill()
            shutil.rmtree(os.path.join(work, "profile-offline"), ignore_errors=True)
            failures += offline_order(args.web, work, args.script)
        except BrowserError as e:
            failures.append(str(e))
    for failure in failures:
        print("web phone test: " + failure)
    if not failures:
        print("web phone test: passed (speed at two frame rates, the phone's pixels, compression, offline order)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
