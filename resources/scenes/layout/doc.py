"""Scene-file nodes as dicts (docs/scene-format.md)."""

FORMAT = "trinketta-scene/1"


def scene(*children, timeline=None):
    doc = {"format": FORMAT, "design": [1024, 680],
           "root": {"type": "node", "name": "root", "size": [1024, 680], "children": list(children)}}
    if timeline:
        doc["timeline"] = {"length": timeline, "fps": 60}
    return doc


def node(name, *children, **props):
    out = {"type": "node", "name": name, **props}
    if children:
        out["children"] = list(children)
    return out


def sprite(name, picture, at, *children, **props):
    out = {"type": "sprite", "name": name, "picture": picture, "position": [round(at[0], 2), round(at[1], 2)],
           **props}
    if children:
        out["children"] = list(children)
    return out


def keys(*pairs, ease=None):
    """Keyframes from (frame, value) pairs; `ease` for every one but the last."""
    out = []
    for i, (f, v) in enumerate(pairs):
        key = {"f": f, "v": v}
        if ease and i < len(pairs) - 1:
            key["ease"] = ease
        out.append(key)
    return out
