"""A small SVG document builder: elements as text, gradients and filters as defs."""

from xml.sax.saxutils import escape, quoteattr

FONT = "Noto Sans, Noto Sans CJK SC, Noto Sans Arabic, Noto Sans Thai"


def attrs(**kw) -> str:
    """Keyword arguments as SVG attributes; '_' becomes '-', None is left out."""
    out = []
    for key, value in kw.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        if isinstance(value, float):
            value = f"{value:.2f}".rstrip("0").rstrip(".")
        out.append(f"{name}={quoteattr(str(value))}")
    return " ".join(out)


def el(tag: str, body: str = "", **kw) -> str:
    a = attrs(**kw)
    head = f"<{tag} {a}" if a else f"<{tag}"
    return f"{head}>{body}</{tag}>" if body else f"{head}/>"


def group(*children: str, **kw) -> str:
    return el("g", "".join(children), **kw)


def fmt(v: float) -> str:
    return f"{v:.2f}".rstrip("0").rstrip(".")


def points(pts) -> str:
    return " ".join(f"{fmt(x)},{fmt(y)}" for x, y in pts)


class Doc:
    """One picture: a size, shared definitions and the drawing in order."""

    def __init__(self, width: int, height: int):
        self.width = width
        self.height = height
        self._defs: list[str] = []
        self._body: list[str] = []
        self._ids = 0

    def _id(self, prefix: str) -> str:
        self._ids += 1
        return f"{prefix}{self._ids}"

    def add(self, *parts: str) -> "Doc":
        self._body.extend(parts)
        return self

    def linear(self, stops, x1=0.0, y1=0.0, x2=0.0, y2=1.0) -> str:
        """A gradient over the shape's box, top to bottom by default; stops are
        (offset, colour) or (offset, colour, opacity)."""
        gid = self._id("lg")
        self._defs.append(el("linearGradient", _stops(stops), id=gid, x1=x1, y1=y1, x2=x2, y2=y2))
        return f"url(#{gid})"

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None) -> str:
        gid = self._id("rg")
        self._defs.append(el("radialGradient", _stops(stops), id=gid, cx=cx, cy=cy, r=r, fx=fx, fy=fy))
        return f"url(#{gid})"

    def shadow(self, dy=4.0, blur=3.0, colour="#3A1F4A", opacity=0.25) -> str:
        """A drop-shadow filter for a group."""
        fid = self._id("sh")
        self._defs.append(
            f'<filter id="{fid}" x="-30%" y="-30%" width="160%" height="160%">'
            f'<feGaussianBlur in="SourceAlpha" stdDeviation="{fmt(blur)}"/>'
            f'<feOffset dy="{fmt(dy)}" result="b"/>'
            f'<feFlood flood-color="{colour}" flood-opacity="{fmt(opacity)}"/>'
            f'<feComposite in2="b" operator="in"/>'
            f'<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>')
        return f"url(#{fid})"

    def blur(self, amount: float) -> str:
        fid = self._id("bl")
        self._defs.append(f'<filter id="{fid}" x="-50%" y="-50%" width="200%" height="200%">'
                          f'<feGaussianBlur stdDeviation="{fmt(amount)}"/></filter>')
        return f"url(#{fid})"

    def clip(self, shape: str) -> str:
        cid = self._id("cp")
        self._defs.append(el("clipPath", shape, id=cid))
        return f"url(#{cid})"

    def text(self) -> str:
        defs = f"<defs>{''.join(self._defs)}</defs>" if self._defs else ""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                f'viewBox="0 0 {self.width} {self.height}">{defs}{"".join(self._body)}</svg>\n')


def _stops(stops) -> str:
    out = []
    for stop in stops:
        offset, colour = stop[0], stop[1]
        opacity = stop[2] if len(stop) > 2 else None
        out.append(el("stop", offset=offset, stop_color=colour, stop_opacity=opacity))
    return "".join(out)


def label(x, y, words, size, fill, font=FONT, stroke=None, stroke_width=0.0, anchor="middle", **kw) -> str:
    """Bold text centred on (x, y); an outline stroke is painted under the fill."""
    # The baseline is placed by hand: rsvg-convert does not honour dominant-baseline.
    return el("text", escape(words), x=x, y=y + size * 0.36, font_family=font, font_weight="bold", font_size=size,
              text_anchor=anchor, fill=fill, stroke=stroke,
              stroke_width=stroke_width if stroke else None, stroke_linejoin="round" if stroke else None,
              paint_order="stroke" if stroke else None, **kw)
