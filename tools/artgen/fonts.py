"""The two sprite fonts (characters 32..57), built from stroked skeletons so every glyph gets the
same rounded weight, outline and depth."""

import math
import re

from svg import OUT, num

# Skeletons in a box 100 high (x grows right from 0); 'e' items are ellipses (cx, cy, rx, ry).
SKELETONS = {
    " ": [],
    "!": ["M0 0 L0 64", "M0 98 L0 98.5"],
    '"': ["M0 0 L0 30", "M24 0 L24 30"],
    "#": ["M18 10 L10 90", "M46 10 L38 90", "M2 34 L56 34", "M0 66 L54 66"],
    "$": ["M52 20 C46 10 38 8 28 8 C14 8 4 16 4 30 C4 46 20 48 30 50 C44 52 56 56 56 72 "
          "C56 86 44 92 30 92 C18 92 8 88 2 78", "M29 -4 L29 104"],
    "%": ["M4 100 L56 0", ("e", 10, 18, 10, 16), ("e", 50, 82, 10, 16)],
    "&": ["M60 100 L18 44 C8 30 10 4 30 4 C46 4 50 24 38 36 L14 56 C0 70 6 100 30 100 "
          "C44 100 54 92 60 76"],
    "'": ["M0 0 L0 30"],
    "(": ["M22 0 C-2 30 -2 70 22 100"],
    ")": ["M0 0 C24 30 24 70 0 100"],
    "*": ["M28 14 L28 66", "M5 27 L51 53", "M51 27 L5 53"],
    "+": ["M0 54 L56 54", "M28 26 L28 82"],
    ",": ["M10 90 L0 112"],
    "-": ["M0 58 L36 58"],
    ".": ["M0 98 L0 98.5"],
    "/": ["M0 100 L40 0"],
    "0": ["M31 0 C51 0 62 20 62 50 C62 80 51 100 31 100 C11 100 0 80 0 50 C0 20 11 0 31 0 Z"],
    "1": ["M0 22 L24 0 L24 100"],
    "2": ["M2 22 C4 6 16 0 31 0 C47 0 58 10 58 27 C58 44 44 56 30 68 L2 100 L62 100"],
    "3": ["M4 12 C12 4 20 0 31 0 C47 0 57 10 57 25 C57 40 45 48 28 48 C49 48 61 58 61 74 "
          "C61 92 47 100 31 100 C18 100 8 96 2 86"],
    "4": ["M46 100 L46 0 L0 68 L64 68"],
    "5": ["M57 0 L11 0 L7 44 C15 38 23 36 33 36 C51 36 61 50 61 68 C61 88 49 100 31 100 "
          "C19 100 9 96 2 88"],
    "6": ["M55 8 C49 3 42 0 34 0 C13 0 2 24 2 60 C2 86 14 100 32 100 C49 100 61 88 61 70 "
          "C61 52 49 40 33 40 C19 40 7 48 2 60"],
    "7": ["M0 0 L62 0 L24 100"],
    "8": ["M31 46 C15 46 5 38 5 23 C5 8 16 0 31 0 C46 0 57 8 57 23 C57 38 47 46 31 46 "
          "C13 46 0 56 0 73 C0 90 13 100 31 100 C48 100 62 90 62 73 C62 56 49 46 31 46 Z"],
    "9": ["M6 92 C12 97 19 100 28 100 C49 100 60 76 60 40 C60 14 47 0 30 0 C13 0 0 12 0 30 "
          "C0 48 12 60 29 60 C43 60 55 52 60 40"],
}

CHARS = [chr(c) for c in range(32, 58)]


def _bounds(items):
    xs = []
    for it in items:
        if isinstance(it, tuple):
            _, cx, cy, rx, ry = it
            xs += [cx - rx, cx + rx]
            continue
        toks = re.findall(r"[MLCZ]|-?[\d.]+", it)
        cur, i, cmd = (0, 0), 0, None
        while i < len(toks):
            t = toks[i]
            if t in "MLCZ":
                cmd = t
                i += 1
                continue
            if cmd in ("M", "L"):
                cur = (float(toks[i]), float(toks[i + 1]))
                xs.append(cur[0])
                i += 2
            elif cmd == "C":
                p = [cur] + [(float(toks[i + 2 * k]), float(toks[i + 2 * k + 1])) for k in range(3)]
                for s in range(21):
                    u = s / 20
                    xs.append((1 - u) ** 3 * p[0][0] + 3 * (1 - u) ** 2 * u * p[1][0] +
                              3 * (1 - u) * u * u * p[2][0] + u ** 3 * p[3][0])
                cur = p[3]
                i += 6
            else:
                i += 1
    return (min(xs), max(xs)) if xs else (0, 0)


class Style:
    def __init__(self, name, height, top, core, rim, depth, fill, depth_col, shine, space, wide=1.0):
        self.name, self.height, self.top, self.wide = name, height, top, wide
        self.core, self.rim, self.depth = core, rim, depth
        self.fill, self.depth_col, self.shine, self.space = fill, depth_col, shine, space


STYLES = {
    # HUD: white, chunky, dark outline, a little depth
    "fuente2": Style("fuente2", 13.2, 1.0, 4.8, 2.1, 1.5, [(0, "#ffffff"), (0.62, "#ffffff"),
                     (0.66, "#e3e9f2"), (1, "#d5dde9")], OUT, None, 9, 1.3),
    # big numbers: sunny gold with a shine line
    "fuente1": Style("fuente1", 33, 2, 10, 3.2, 3, [(0, "#fff07a"), (0.45, "#ffd23a"),
                     (0.55, "#ffb21e"), (1, "#ff8f1a")], "#7a3010", "#ffffff", 20, 1.15),
}


def glyph(d, frame, ctx, style):
    ch = CHARS[frame]
    items = SKELETONS[ch]
    half = style.core / 2 + style.rim
    k = style.height / 100.0
    kx = k * style.wide
    ka = (k + kx) / 2  # the reader scales stroke widths by the mean of the axes
    if not items:
        ctx.glyph(style.name, frame, style.space)
        return
    x0, x1 = _bounds(items)
    left = 1 + half - x0 * kx
    ty = style.top + half
    right = left + x1 * kx + half
    ctx.glyph(style.name, frame, int(math.ceil(right)))
    # the gradient lives in skeleton units (it is read inside the scaled group)
    grad = d.lin(style.fill, 0, -half / k, 0, 100 + half / k, user=True)

    def layer(dy, colour, width, op=None):
        with d.g("translate(%s %s) scale(%s %s)" % (num(left), num(ty + dy), num(kx), num(k))):
            for it in items:
                if isinstance(it, tuple):
                    _, cx, cy, rx, ry = it
                    d.ellipse(cx, cy, rx, ry, fill="none", stroke=colour, sw=width / ka, sop=op)
                else:
                    d.path(it, fill="none", stroke=colour, sw=width / ka, sop=op)

    layer(style.depth, style.depth_col, style.core + 2 * style.rim)
    layer(0, OUT, style.core + 2 * style.rim)
    layer(0, grad, style.core)
    if style.shine:
        with d.g("translate(%s %s) scale(%s %s)" % (num(left - 1.2), num(ty - 1.6), num(kx), num(k))):
            for it in items:
                if not isinstance(it, tuple):
                    d.path(it, fill="none", stroke=style.shine, sw=2.2 / ka, sop=0.55)


def _font(name):
    return lambda d, frame, ctx: glyph(d, frame, ctx, STYLES[name])


SPRITES = {"fuente1": _font("fuente1"), "fuente2": _font("fuente2")}
