#!/usr/bin/env python3
"""The promotion and policy server the game talks to, for play and for the tests.

It speaks the two interfaces the game uses and nothing else:
  /port/api/appList?type=1|2|5&source_id=3   the exit, new and hot app lists (JSON)
  /port/api/protocal?p_type=1                the privacy policy (JSON holding HTML)
  /icons/NAME.png                            the icons the lists point at
and a control address for the tests:
  /control?mode=normal|fail|delay|malformed|huge|notpicture|heavy[&delay=SECONDS]
  /control/stats                             requests seen per path, as JSON

The icons are the ones the resource build draws (--icons names its
promotion-server/icons folder); an icon missing there is drawn here, plainly.
It listens on 127.0.0.1 only. With --tls it serves https with the test
certificate beside this file (signed by tls/test-ca.pem, made for the tests).
Standard library only.
"""

import argparse
import json
import os
import re
import ssl
import struct
import sys
import threading
import time
import zlib
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import parse_qs, urlsplit

HERE = os.path.dirname(os.path.abspath(__file__))
LOOPBACK_ORIGIN = re.compile(r"https?://(127\.0\.0\.1|localhost)(:[0-9]{1,5})?")

# Sample applications of our own invention: (name, package, colour).
EXIT_APPS = [
    ("Cupcake Corner", "com.trinketta.sample.cupcake", (240, 128, 160)),
    ("Pet Parlour", "com.trinketta.sample.petparlour", (120, 190, 230)),
    ("Garden Friends", "com.trinketta.sample.garden", (130, 200, 120)),
    ("Tiny Tailor", "com.trinketta.sample.tailor", (200, 150, 230)),
]
NEW_APPS = [
    ("Cookie Castle", "com.trinketta.sample.cookie", (230, 170, 100)),
    ("Bubble Bath Bunny", "com.trinketta.sample.bunny", (150, 210, 240)),
    ("Lemonade Stand", "com.trinketta.sample.lemonade", (250, 220, 90)),
    ("Star Painter", "com.trinketta.sample.starpainter", (170, 140, 240)),
    ("Pony Stables", "com.trinketta.sample.pony", (230, 140, 120)),
    ("Candy Factory", "com.trinketta.sample.candy", (250, 150, 200)),
    ("Ocean Aquarium", "com.trinketta.sample.aquarium", (90, 180, 220)),
    ("Flower Florist", "com.trinketta.sample.florist", (240, 120, 150)),
]
HOT_APPS = [
    ("Pizza Chef", "com.trinketta.sample.pizza", (240, 110, 80)),
    ("Doll Dress-Up", "com.trinketta.sample.dolls", (250, 160, 210)),
    ("Ice Cream Truck", "com.trinketta.sample.icecream", (160, 220, 240)),
    ("Hair Salon", "com.trinketta.sample.salon", (220, 130, 200)),
    ("Toy Workshop", "com.trinketta.sample.toys", (120, 170, 240)),
    ("Baby Nursery", "com.trinketta.sample.nursery", (250, 200, 150)),
    ("Farm Harvest", "com.trinketta.sample.farm", (150, 200, 90)),
    ("Cake Bakery", "com.trinketta.sample.bakery", (240, 180, 140)),
    ("Nail Studio", "com.trinketta.sample.nails", (230, 100, 150)),
    ("Juice Bar", "com.trinketta.sample.juice", (250, 170, 60)),
    ("Puppy Care", "com.trinketta.sample.puppy", (200, 160, 120)),
    ("Sushi Maker", "com.trinketta.sample.sushi", (240, 120, 110)),
    ("Magic Bakery", "com.trinketta.sample.magicbakery", (180, 130, 230)),
    ("Snow Princess", "com.trinketta.sample.snow", (170, 210, 250)),
    ("Dino Park", "com.trinketta.sample.dino", (110, 190, 140)),
    ("Rainbow Pets", "com.trinketta.sample.rainbowpets", (240, 150, 230)),
    ("Cozy Cafe", "com.trinketta.sample.cafe", (200, 150, 110)),
    ("Spa Day", "com.trinketta.sample.spa", (160, 220, 200)),
    # The same link twice: the game keeps it once.
    ("Pizza Chef Again", "com.trinketta.sample.pizza", (240, 110, 80)),
]
LISTS = {"1": EXIT_APPS, "2": NEW_APPS, "5": HOT_APPS}

POLICY_HTML = (
    "<p><b>Privacy policy of Trinketta</b></p>"
    "<p>Trinketta is a game for children. We do not ask for names, addresses or photos, "
    "and nothing you make in the shop leaves your device unless you save or share a screenshot yourself.</p>"
    "<p>What the game stores:<br/>&bull; whether music and sound are on;<br/>"
    "&bull; the language you chose;<br/>&bull; that you agreed to this policy.</p>"
    "<p>Advertising &amp; other games: the game shows advertisements and pictures of other games "
    "through the host application. Links to other games open only after a grown-up answers a question.</p>"
    "<p>Screenshots: the camera button saves a picture of your jewellery to the device's pictures. "
    "The game never sends it anywhere; sharing it is up to you and a grown-up.</p>"
    "<p>The policy itself: this text comes from our server each time the game starts and is not kept "
    "on the device. Without a connection the game plays as usual and the window waits for the text.</p>"
    "<p>Children &amp; grown-ups: we do not knowingly collect anything about a child. If you think "
    "something was collected, a grown-up can ask us to delete it and we will.</p>"
    "<p>Changes: when this policy changes, the new text shows here the next time the game starts.</p>"
    "<p>Questions? Ask a grown-up to write to the address in the store listing.</p>"
)


def slug(name):
    return "".join(c.lower() if c.isalnum() else "_" for c in name).strip("_")


def png(width, height, pixel):
    """A PNG of pixel(x, y) -> (r, g, b, a)."""
    rows = b"".join(b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")


def plain_icon(colour, seed):
    """A stand-in for an icon the resource build did not make: a tile with a white gem."""
    size, radius = 96, 22
    r, g, b = colour
    dark = (r * 3 // 5, g * 3 // 5, b * 3 // 5)
    light = (min(255, r + 40), min(255, g + 40), min(255, b + 40))
    sides = 4 + seed % 3

    def inside_round(x, y, inset):
        lo, hi = inset, size - 1 - inset
        rr = radius - inset
        cx = min(max(x, lo + rr), hi - rr)
        cy = min(max(y, lo + rr), hi - rr)
        return lo <= x <= hi and lo <= y <= hi and (x - cx) ** 2 + (y - cy) ** 2 <= rr * rr

    def in_gem(x, y):
        dx, dy = abs(x - 48), abs(y - 50)
        if sides == 4:
            return dx + dy * 0.8 <= 24
        if sides == 5:
            return dy <= 20 and dx <= 26 - dy * 0.5 * (y > 50)
        return dx * dx + dy * dy <= 22 * 22

    def pixel(x, y):
        if not inside_round(x, y, 0):
            return (0, 0, 0, 0)
        if not inside_round(x, y, 4):
            return (*dark, 255)
        if in_gem(x, y):
            shine = x < 44 and y < 46
            return (255, 255, 255, 255) if shine else (250, 246, 250, 255)
        return (*(light if y < 40 else colour), 255)

    return png(size, size, pixel)


class State:
    def __init__(self, mode, delay):
        self.lock = threading.Lock()
        self.mode = mode
        self.delay = delay
        self.stats = {}
        self.icons = {}

    def count(self, path):
        with self.lock:
            self.stats[path] = self.stats.get(path, 0) + 1


# What a hostile server answers in mode "heavy": a policy of 5 MB of short tags,
# lists of 100,000 apps and icons of 4096 x 4096 pixels (made once, on first use).
HEAVY_APPS = 100000
HEAVY_POLICY = "<p>" + "<b>x</b>" * (5000000 // 8) + "</p>"
_heavy_icon = []


def heavy_icon():
    if not _heavy_icon:
        side = 4096
        rows = (b"\x00" + bytes((200, 120, 180, 255)) * side) * side
        header = struct.pack(">IIBBBBB", side, side, 8, 6, 0, 0, 0)

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

        _heavy_icon.append(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 1)) +
                           chunk(b"IEND", b""))
    return _heavy_icon[0]


def heavy_entries(base, type_number):
    # Short fields, and icons for the first thousand only, so 100,000 of them stay
    # under the game's 8 MiB answer limit.
    entries = []
    for i in range(HEAVY_APPS):
        entry = {"app_name": "%s%d" % (type_number, i), "app_link": "id=%s%d" % (type_number, i)}
        if i < 1000:
            entry["app_image"] = base + "/icons/h%d.png" % (i % 50)
        entries.append(entry)
    return entries


def app_entries(apps, base, type_number):
    entries = []
    for number, (name, package, _) in enumerate(apps, start=1):
        entries.append({
            "app_id": int(type_number) * 100 + number,
            "app_name": name,
            "app_link": "https://play.example.com/store/apps/details?id=" + package,
            "app_image": base + "/icons/" + slug(name) + ".png",
            "ac_image1": "",
            "ac_image2": "",
        })
    return entries


class Handler(BaseHTTPRequestHandler):
    server_version = "TrinkettaPromotion/1"
    protocol_version = "HTTP/1.1"

    def log_message(self, fmt, *args):
        if self.server.verbose:
            sys.stderr.write("promotion-server: " + (fmt % args) + "\n")

    def send(self, code, body, kind="application/json"):
        self.send_response(code)
        self.send_header("Content-Type", kind)
        # The browser build's page comes from another local port: answers are shared with
        # pages of this machine's loopback only, never with a site on the web.
        origin = self.headers.get("Origin", "")
        if LOOPBACK_ORIGIN.fullmatch(origin):
            self.send_header("Access-Control-Allow-Origin", origin)
            self.send_header("Vary", "Origin")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def base(self):
        scheme = "https" if self.server.tls else "http"
        return "%s://127.0.0.1:%d" % (scheme, self.server.server_address[1])

    def do_GET(self):
        url = urlsplit(self.path)
        query = parse_qs(url.query)
        state = self.server.state
        if url.path == "/control":
            with state.lock:
                state.mode = query.get("mode", ["normal"])[0]
                state.delay = float(query.get("delay", ["0"])[0])
            return self.send(200, b"{}")
        if url.path == "/control/stats":
            with state.lock:
                return self.send(200, json.dumps(state.stats).encode())
        state.count(url.path)
        with state.lock:
            mode, delay = state.mode, state.delay
        if mode == "delay":
            time.sleep(delay)
        if mode == "fail":
            return self.send(503, b"{\"error\":\"down for the test\"}")
        if mode == "malformed" and not url.path.startswith("/icons/"):
            return self.send(200, b"{\"data\": {\"apps\": [ {\"app_name\": 3,")
        if mode == "huge":
            return self.send(200, b"[" * (16 << 20))
        if mode == "heavy":
            if url.path == "/port/api/appList":
                entries = heavy_entries(self.base(), query.get("type", ["0"])[0])
                return self.send(200, json.dumps({"data": {"apps": entries}}, separators=(",", ":")).encode())
            if url.path == "/port/api/protocal":
                return self.send(200, json.dumps({"code": 200, "data": {"p_content": HEAVY_POLICY}}).encode())
            if url.path.startswith("/icons/"):
                return self.send(200, heavy_icon(), "image/png")
        if url.path == "/port/api/appList":
            apps = LISTS.get(query.get("type", [""])[0])
            if apps is None or query.get("source_id") != ["3"]:
                return self.send(404, b"{}")
            body = {"code": 200, "data": {"apps": app_entries(apps, self.base(), query["type"][0])}}
            return self.send(200, json.dumps(body).encode())
        if url.path == "/port/api/protocal" and query.get("p_type") == ["1"]:
            return self.send(200, json.dumps({"code": 200, "data": {"p_content": POLICY_HTML}}).encode())
        if url.path.startswith("/icons/") and url.path.endswith(".png"):
            if mode == "notpicture":
                return self.send(200, b"<html>not a picture</html>", "image/png")
            picture = state.icons.get(url.path[len("/icons/"):-len(".png")])
            if picture:
                return self.send(200, picture, "image/png")
        self.send(404, b"{}")


def make_icons(folder):
    icons, missing = {}, []
    for seed, (name, _, colour) in enumerate(EXIT_APPS + NEW_APPS + HOT_APPS):
        try:
            with open(os.path.join(folder or "", slug(name) + ".png"), "rb") as f:
                icons[slug(name)] = f.read()
        except OSError:
            missing.append(slug(name))
            icons[slug(name)] = plain_icon(colour, seed)
    if missing:
        sys.stderr.write("promotion-server: %d icons not in %s, drawn plainly instead (build the resources)\n"
                         % (len(missing), folder or "any folder"))
    return icons


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, default=0, help="0 picks a free port")
    parser.add_argument("--port-file", help="write the chosen port here once listening")
    parser.add_argument("--tls", action="store_true", help="serve https with the test certificate")
    parser.add_argument("--mode", default="normal", choices=["normal", "fail", "delay", "malformed", "huge", "notpicture", "heavy"])
    parser.add_argument("--delay", type=float, default=0)
    parser.add_argument("--icons", help="the resource build's promotion-server/icons folder")
    parser.add_argument("--verbose", action="store_true")
    args = parser.parse_args()

    server = ThreadingHTTPServer(("127.0.0.1", args.port), Handler)
    server.daemon_threads = True
    server.state = State(args.mode, args.delay)
    server.state.icons = make_icons(args.icons)
    server.tls = args.tls
    server.verbose = args.verbose
    if args.tls:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(os.path.join(HERE, "tls", "server.pem"), os.path.join(HERE, "tls", "server.key"))
        server.socket = context.wrap_socket(server.socket, server_side=True)
    port = server.server_address[1]
    if args.port_file:
        temporary = args.port_file + ".part"
        with open(temporary, "w") as f:
            f.write("%d\n" % port)
        os.replace(temporary, args.port_file)
    print("promotion-server: %s://127.0.0.1:%d" % ("https" if args.tls else "http", port), flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
