#!/usr/bin/env python3
"""HTTP in the web build: the privacy-policy script plays in headless Chromium and on the desktop
build against one bundled promotion server, in its normal, failing and too-large modes, and both
print the same lines, the requests' history included ("http TAG URL 200 ok", "... 503 fail: HTTP
status 503", "... fail: answer larger than the limit of 8388608 bytes"). The page fetches from
another port than its own, so this also checks the server's CORS answer.

    tests/web/web_http_test.py --web build-web --desktop build/trinketta
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time
import urllib.parse
import urllib.request

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import web_order_test as order  # noqa: E402
from browser import BrowserError  # noqa: E402

ROOT = order.ROOT
SCRIPT = os.path.join(ROOT, "tests", "scripts", "policy_online.txt")
MODES = ["normal", "fail", "huge"]


def start_promotion_server(work):
    port_file = os.path.join(work, "promotion.port")
    if os.path.exists(port_file):
        os.remove(port_file)  # a kept folder's last run
    with open(os.path.join(work, "promotion.log"), "wb") as log:
        server = subprocess.Popen([sys.executable, os.path.join(ROOT, "tools", "promotion-server", "server.py"),
                                   "--port", "0", "--port-file", port_file], stdout=log, stderr=log,
                                  start_new_session=True)
    deadline = time.monotonic() + 20
    while not os.path.exists(port_file):
        if time.monotonic() > deadline or server.poll() is not None:
            server.kill()
            raise SystemExit("web http test: the promotion server did not start")
        time.sleep(0.05)
    with open(port_file) as f:
        return server, f"http://127.0.0.1:{int(f.read())}"


def set_mode(server_base, mode):
    with urllib.request.urlopen(f"{server_base}/control?mode={mode}", timeout=10) as answer:
        answer.read()


def play_on_desktop(desktop, script, folder, server_base):
    shutil.rmtree(folder, ignore_errors=True)  # fresh settings: the consent dialog comes first
    os.makedirs(folder)
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    run = subprocess.run([desktop, "--headless", "--size", f"{order.SIZE[0]}x{order.SIZE[1]}", "--data-dir",
                          os.path.join(folder, "data"), "--policy-server", server_base, "--script", script],
                         cwd=folder, env=env, capture_output=True, text=True, timeout=300)
    if run.returncode != 0:
        raise SystemExit(f"web http test: the desktop run failed ({run.returncode}): {run.stderr.strip()}")
    return run.stdout.splitlines()


def play_in_page(browser, base, script_text, server_base):
    data = "data:text/plain," + urllib.parse.quote(script_text)
    url = (f"{base}/trinketta.html?arg=--size&arg={order.SIZE[0]}x{order.SIZE[1]}&arg=--policy-server&arg="
           + urllib.parse.quote(server_base, safe="") + f"&frames-per-draw={order.FRAMES_PER_DRAW}&script="
           + urllib.parse.quote(data, safe=""))
    browser.page("Page.navigate", {"url": url})
    printed = []
    deadline = time.monotonic() + 300
    while time.monotonic() < deadline:
        event = browser.wait_event(deadline - time.monotonic())
        if event is None:
            break
        if event.get("method") == "Runtime.exceptionThrown":
            raise SystemExit("web http test: the page failed: " + str(event["params"]["exceptionDetails"]))
        if event.get("method") != "Runtime.consoleAPICalled":
            continue
        text = order.console_text(event)
        if text.startswith(order.ENDED):
            return int(text[len(order.ENDED):]), printed
        if event["params"]["type"] == "log":
            printed.append(text)
    raise SystemExit(f"web http test: the script did not end in the page; its last lines: {printed[-3:]}")


def check(args, work):
    with open(SCRIPT, encoding="utf-8") as f:
        # Every frame meets its answers first: in the failing modes the open window asks again after a
        # pause, and how many times it has asked by the end must not hang on how fast each side fetched.
        # Waits at the end: in the failing modes the open window has just asked again.
        script_text = "http-sync on\n" + f.read() + "http-wait\nprint http\n"
    script = os.path.join(work, "script.txt")
    with open(script, "w", encoding="utf-8") as f:
        f.write(script_text)
    started = []  # stopped whatever fails
    failures = []
    try:
        promotion, server_base = start_promotion_server(work)
        started.append(promotion.kill)
        web_server, base = order.start_server(args.web, work)
        started.append(web_server.kill)
        browser = order.open_browser(work)
        started.append(browser.close)
        for mode in MODES:
            set_mode(server_base, mode)
            desktop_lines = play_on_desktop(os.path.abspath(args.desktop), script, os.path.join(work, mode),
                                            server_base)
            status, page_lines = play_in_page(browser, base, script_text, server_base)
            history = [line for line in page_lines if line.startswith("http ")]
            print(f"web http test: {mode}: status {status}; " + ("; ".join(sorted(set(history))) or "no requests"))
            if status != 0:
                failures.append(f"{mode}: the page's run ended with status {status}")
            if not history:
                failures.append(f"{mode}: the page sent no request")
            if page_lines != desktop_lines:
                failures.append(f"{mode}: the page printed other lines than the desktop:\n" + "\n".join(
                    f"  desktop: {d!r}\n  page:    {p!r}" for d, p in
                    zip(desktop_lines + [""] * len(page_lines), page_lines + [""] * len(desktop_lines)) if d != p))
    finally:
        for stop in reversed(started):
            stop()
    for failure in failures:
        print("web http test: " + failure)
    if not failures:
        print(f"web http test: passed ({', '.join(MODES)})")
    return 1 if failures else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--web", required=True, help="the web build folder (tools/web.sh build)")
    parser.add_argument("--desktop", required=True, help="the desktop build's trinketta")
    parser.add_argument("--out", help="keep the logs here (default: a temporary folder)")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="trinketta-web-http.") as scratch:
        work = os.path.abspath(args.out) if args.out else scratch
        os.makedirs(work, exist_ok=True)
        try:
            return check(args, work)
        except BrowserError as e:
            print(f"web http test: {e} (browser log: {os.path.join(work, 'chromium.log')})")
            return 1


if __name__ == "__main__":
    sys.exit(main())
