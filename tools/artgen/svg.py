"""A tiny SVG writer limited to what SDL2_image's nanosvg reader draws correctly.

Gradients are always written with percentage coordinates: the reader takes bare numbers in
objectBoundingBox units as pixels, which silently paints the last stop everywhere.
"""

import contextlib
import math

OUT = "#3b2620"  # the one outline colour every sprite shares


def num(v):
    """Short, stable number text (the output must not depend on float noise)."""
    if isinstance(v, int):
        return str(v)
    r = round(v, 2)
    if r == int(r):
        return str(int(r))
    s = ("%.2f" % r).rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def pts(points):
    return " ".join("%s,%s" % (num(x), num(y)) for x, y in points)


# ---- colours ---------------------------------------------------------------------------------


def rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i : i + 2], 16) for i in (0, 2, 4))


def hexc(t):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in t)


def mix(a, b, t):
    ra, rb = rgb(a), rgb(b)
    return hexc([ra[i] + (rb[i] - ra[i]) * t for i in range(3)])


def dark(c, k=0.22):
    """Shadow tone: towards a warm plum rather than black, so shading stays cheerful."""
    return mix(c, "#4a2440", k)


def light(c, k=0.3):
    return mix(c, "#fffaf0", k)


# ---- document ---------------------------------------------------------------------------------


def _attrs(kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        if isinstance(v, float) or isinstance(v, int):
            v = num(v)
        out.append('%s="%s"' % (k, v))
    return (" " + " ".join(out)) if out else ""


class Svg:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self.grads = {}
        self.depth = 0

    # gradients: deduplicated per document so ids stay stable
    def _grad(self, key, text):
        if key not in self.grads:
            gid = "g%d" % len(self.grads)
            self.grads[key] = gid
            self.defs.append(text.replace("@ID@", gid))
        return "url(#%s)" % self.grads[key]

    @staticmethod
    def _stops(stops):
        out = []
        for st in stops:
            off, col = st[0], st[1]
            op = st[2] if len(st) > 2 else None
            extra = ' stop-opacity="%s"' % num(op) if op is not None else ""
            out.append('<stop offset="%s" stop-color="%s"%s/>' % (num(off), col, extra))
        return "".join(out)

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        """Linear gradient; coordinates are fractions of the shape's box (or pixels if user)."""
        if user:
            c = 'gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s"' % tuple(
                num(v) for v in (x1, y1, x2, y2))
        else:
            c = 'x1="%s%%" y1="%s%%" x2="%s%%" y2="%s%%"' % tuple(
                num(v * 100) for v in (x1, y1, x2, y2))
        key = ("L", tuple(map(tuple, stops)), x1, y1, x2, y2, user)
        return self._grad(key, '<linearGradient id="@ID@" %s>%s</linearGradient>' % (
            c, self._stops(stops)))

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, user=False, squash=None):
        """squash (user space only) flattens the circle vertically into an ellipse."""
        if user:
            c = 'gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s"' % tuple(
                num(v) for v in (cx, cy, r))
            if squash:
                c += ' gradientTransform="translate(0 %s) scale(1 %s)"' % (num(cy * (1 - squash)), num(squash))
        else:
            c = 'cx="%s%%" cy="%s%%" r="%s%%"' % tuple(num(v * 100) for v in (cx, cy, r))
        key = ("R", tuple(map(tuple, stops)), cx, cy, r, user, squash)
        return self._grad(key, '<radialGradient id="@ID@" %s>%s</radialGradient>' % (
            c, self._stops(stops)))

    # the house shading: two tones with a soft seam
    def cel(self, c, at=0.62, k=0.22, angle=90, soft=0.05, top=None):
        """Base colour over the lit part, shadow tone beyond `at` along `angle` (90 = downwards)."""
        a = math.radians(angle)
        dx, dy = math.cos(a) / 2, math.sin(a) / 2
        s = dark(c, k)
        first = top if top else c
        return self.lin([(0, first), (max(0, at - soft), c), (min(1, at + soft), s), (1, s)],
                        0.5 - dx, 0.5 - dy, 0.5 + dx, 0.5 + dy)

    def ball(self, c, k=0.22, at=0.7, cx=0.38, cy=0.34, soft=0.06):
        """Round volume: lit towards the upper left, shadow crescent to the lower right."""
        s = dark(c, k)
        return self.rad([(0, c), (at - soft, c), (at + soft, s), (1, s)], cx, cy, 0.78)

    def glow(self, c, op=0.8):
        return self.rad([(0, c, op), (1, c, 0)], 0.5, 0.5, 0.5)

    # elements
    def add(self, tag, **kw):
        self.body.append("  " * self.depth + "<%s%s/>" % (tag, _attrs(_style(kw))))

    def raw(self, text):
        self.body.append("  " * self.depth + text)

    @contextlib.contextmanager
    def g(self, transform=None, **kw):
        self.body.append("  " * self.depth + "<g%s>" % _attrs(_style(dict(kw, transform=transform))))
        self.depth += 1
        try:
            yield
        finally:
            self.depth -= 1
            self.body.append("  " * self.depth + "</g>")

    def rect(self, x, y, w, h, r=0, **kw):
        self.add("rect", x=x, y=y, width=w, height=h, rx=r if r else None, ry=r if r else None, **kw)

    def circle(self, cx, cy, r, **kw):
        self.add("circle", cx=cx, cy=cy, r=r, **kw)

    def ellipse(self, cx, cy, rx, ry, **kw):
        self.add("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **kw)

    def path(self, d, **kw):
        self.add("path", d=d, **kw)

    def poly(self, points, **kw):
        self.add("polygon", points=pts(points), **kw)

    def line(self, x1, y1, x2, y2, **kw):
        kw.setdefault("stroke", OUT)
        self.add("line", x1=x1, y1=y1, x2=x2, y2=y2, **kw)

    def polyline(self, points, **kw):
        kw.setdefault("fill", "none")
        self.add("polyline", points=pts(points), **kw)

    def text(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
                'viewBox="0 0 %d %d">' % (self.w, self.h, self.w, self.h))
        parts = [head]
        if self.defs:
            parts.append("<defs>")
            parts.extend(self.defs)
            parts.append("</defs>")
        parts.extend(self.body)
        parts.append("</svg>")
        return "\n".join(parts) + "\n"


def _style(kw):
    """Short keyword names used by the drawing code, and round joins wherever there is a stroke."""
    alias = {"sw": "stroke-width", "op": "opacity", "fop": "fill-opacity", "sop": "stroke-opacity",
             "lc": "stroke-linecap", "lj": "stroke-linejoin"}
    out = {}
    for k, v in kw.items():
        out[alias.get(k, k)] = v
    if out.get("stroke") and out.get("stroke") != "none":
        out.setdefault("stroke-linejoin", "round")
        out.setdefault("stroke-linecap", "round")
    return out
