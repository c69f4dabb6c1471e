"""The speech bubbles of the story and the shop hall, and the customer's
thought cloud.

The code puts a wrapped label into each speech bubble (the layouts give it a
text box inside the bubble's body), so the bodies are sized for the longest
line of every language at about 26-28 px. Run this file to print where the
label and the tail tip lie, for the scene files.
"""

from art.palette import BLUSH, CREAM, PEARL, mix
from art.shapes import rounded_rect, sparkle
from art.svg import Doc, el, fmt, group

PAD = 6

RIM = 5
TAIL = 0.3   # tail length, as a share of the body's height

# picture name -> (width, body height, where the tail leaves the body (share of the
# width), which way it leans); the tail hangs below the body
SPEECH = {
    "ygt_juqing/duihua.png": (540, 166, 0.2, -1),
    "ygt_dianmian/duihua_guke.png": (420, 146, 0.68, 1),  # the body clear of the bar on a 4:3 screen
    "ygt_dianmian/duihua_dianzhang.png": (420, 146, 0.75, 1),
}

CLOUD = "ygt_dianmian/duihua_guanka.png"
CLOUD_W, CLOUD_H = 280, 262
CLOUD_CX, CLOUD_CY = 142, 112           # where the icon goes (y down)
CLOUD_PUFFS = [(-70, 6, 46), (-36, -38, 50), (18, -50, 54), (66, -22, 48), (80, 28, 44), (40, 58, 48), (-14, 62, 46),
               (-60, 46, 42), (0, 4, 78)]
CLOUD_TRAIL = [(62, 212, 17), (32, 244, 11)]


def speech_size(name):
    w, body_h, _, _ = SPEECH[name]
    return w, int(PAD * 2 + body_h * (1 + TAIL) + RIM)


def tail_tip(name):
    """The tail's tip, y down."""
    w, body_h, at, lean = SPEECH[name]
    return PAD + (w - 2 * PAD) * at + lean * body_h * 0.16, PAD + body_h * (1 + TAIL)


def speech(name) -> str:
    """Cream body, blush rim, and a short, round tail leaning towards the speaker."""
    w, body_h, at, lean = SPEECH[name]
    doc = Doc(*speech_size(name))
    x, y, bw = PAD, PAD, w - 2 * PAD
    root = x + bw * at
    bottom = y + body_h
    tip_x, tip_y = tail_tip(name)
    base = body_h * 0.17
    tail = (f"M{fmt(root - base)},{fmt(bottom - 6)} Q{fmt(root - base * 0.2 * (1 - lean))},{fmt(bottom + body_h * 0.1)} "
            f"{fmt(tip_x)},{fmt(tip_y)} Q{fmt(root + base * 0.2 * (1 + lean))},{fmt(bottom + body_h * 0.08)} "
            f"{fmt(root + base)},{fmt(bottom - 6)} Z")
    shapes = [rounded_rect(x, y, bw, body_h, 30), el("path", d=tail)]
    fill = mix(PEARL, CREAM, 0.6)
    rim = dict(fill=BLUSH.deep, stroke=BLUSH.deep, stroke_width=2 * RIM, stroke_linejoin="round")
    # Stroked under, filled over: one rim round body and tail together.
    doc.add(group(group(*shapes, **rim), group(*shapes, fill=fill), filter=doc.shadow(dy=3, blur=2.5)))
    doc.add(el("path", d=f"M{fmt(x + 16)},{fmt(y + 44)} Q{fmt(x + 16)},{fmt(y + 16)} {fmt(x + 46)},{fmt(y + 14)}",
               fill="none", stroke=BLUSH.pale, stroke_width=6, stroke_linecap="round"))
    return doc.text()


def cloud() -> str:
    doc = Doc(CLOUD_W, CLOUD_H)
    rim = BLUSH.deep
    circles = [(CLOUD_CX + dx, CLOUD_CY + dy, r) for dx, dy, r in CLOUD_PUFFS] + CLOUD_TRAIL
    fill = PEARL
    # One outline round the union of the puffs: every puff stroked first, then every puff filled.
    doc.add(group(group(*(el("circle", cx=x, cy=y, r=r, fill=rim, stroke=rim, stroke_width=10) for x, y, r in circles)),
                  group(*(el("circle", cx=x, cy=y, r=r, fill=fill) for x, y, r in circles)),
                  filter=doc.shadow(dy=3, blur=2.5)))
    doc.add(el("path", d=f"M{CLOUD_CX - 96},{CLOUD_CY - 10} Q{CLOUD_CX - 92},{CLOUD_CY - 44} {CLOUD_CX - 62},{CLOUD_CY - 64}",
               fill="none", stroke=BLUSH.pale, stroke_width=6, stroke_linecap="round"))
    doc.add(sparkle(doc, CLOUD_CX + 88, CLOUD_CY - 60, 10, BLUSH.base, glow=False))
    return doc.text()


def layout():
    """Label centre, text box and tail tip of each speech bubble, y up; the cloud's icon centre."""
    out = {}
    for name, (w, body_h, _, _) in SPEECH.items():
        _, h = speech_size(name)
        tip_x, tip_y_down = tail_tip(name)
        out[name] = {"size": (w, h), "label": (w / 2, h - (PAD + body_h / 2)),
                     "text_area": (w - 2 * PAD - 60, body_h - 30),
                     "anchor": (round(tip_x / w, 3), round((h - tip_y_down) / h, 3))}
    out[CLOUD] = {"size": (CLOUD_W, CLOUD_H), "icon": (CLOUD_CX, CLOUD_H - CLOUD_CY),
                  "anchor": (round(CLOUD_TRAIL[-1][0] / CLOUD_W, 3), round((CLOUD_H - CLOUD_TRAIL[-1][1]) / CLOUD_H, 3))}
    return out


def pictures():
    out = {name: speech(name) for name in SPEECH}
    out[CLOUD] = cloud()
    return out


if __name__ == "__main__":
    import json
    print(json.dumps(layout(), indent=1))
